// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The compiled distances of the xmin sweep against the definition evaluated at every tail value.
#include "python/TailSweepKernel.h"

#include "common/TestSupport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace korvane::test {
namespace {

using python::TailSweepInput;

/// A sample folded into distinct values, with every distinct value but the last as a candidate.
struct Sweep
{
    std::vector<double> logValues;
    std::vector<double> countsBelow;
    double sampleSize = 0.0;
    std::vector<std::int64_t> candidates;
    std::vector<double> exponents;
    std::vector<double> logSpans;

    explicit Sweep(const std::vector<double> &sample, std::optional<double> xmax = std::nullopt)
    {
        std::map<double, int> counts;
        for (double value : sample)
            ++counts[value];
        sampleSize = double(sample.size());
        double below = 0.0;
        for (const auto &[value, count] : counts) {
            logValues.push_back(std::log(value));
            countsBelow.push_back(below);
            below += count;
        }
        for (std::size_t index = 0; index + 1 < logValues.size(); ++index) {
            candidates.push_back(std::int64_t(index));
            // Exponents that fit well, badly, and (with an upper limit) below one.
            exponents.push_back(0.4 + 2.0 * std::sin(double(index)) * std::sin(double(index)) - (xmax ? 0.6 : 0.0));
            if (xmax)
                logSpans.push_back(std::log(*xmax) - logValues[index]);
        }
    }

    TailSweepInput input() const { return {logValues, countsBelow, sampleSize, candidates, exponents, logSpans}; }

    /// The largest |F(x) - (tail values below x) / n_tail| over every tail value x, one by one.
    double definition(std::size_t candidate) const
    {
        const double u = exponents[candidate];
        const double tailSize = sampleSize - countsBelow[candidate];
        double largest = 0.0;
        for (std::size_t index = candidate; index < logValues.size(); ++index) {
            const double v = logValues[index] - logValues[candidate];
            const double cdf = logSpans.empty() ? 1.0 - std::exp(-u * v)
                                                : (1.0 - std::exp(-u * v)) / (1.0 - std::exp(-u * logSpans[candidate]));
            largest = std::max(largest, std::fabs(cdf - (countsBelow[index] - countsBelow[candidate]) / tailSize));
        }
        return largest;
    }
};

std::vector<double> paretoSample(int count, unsigned seed, double decimals)
{
    std::mt19937_64 generator(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<double> sample;
    for (int index = 0; index < count; ++index) {
        const double value = std::pow(1.0 - uniform(generator), -1.0 / 1.5);
        sample.push_back(decimals > 0 ? std::round(value * decimals) / decimals : value);
    }
    return sample;
}

TEST(TailSweepKernelTest, EveryDistanceIsTheDefinitionsLargestDifference)
{
    struct Row
    {
        const char *name;
        std::vector<double> sample;
        std::optional<double> xmax;
    };
    const Row rows[] = {
        {"distinct values", paretoSample(3000, 1, 0), std::nullopt},
        {"tied values", paretoSample(3000, 2, 10.0), std::nullopt},
        {"upper limit", paretoSample(3000, 3, 0), 1e9},
        {"two values", {1.0, 2.0, 2.0}, std::nullopt},
    };
    for (const Row &row : rows) {
        const Sweep sweep(row.sample, row.xmax);
        const auto distances = python::powerLawKsDistances(sweep.input(), {});
        ASSERT_TRUE(distances.has_value()) << row.name;
        ASSERT_EQ(distances->size(), sweep.candidates.size()) << row.name;
        for (std::size_t index = 0; index < distances->size(); ++index)
            ASSERT_TRUE(near((*distances)[index], sweep.definition(index), 1e-12)) << row.name << " at " << index;
    }
}

TEST(TailSweepKernelTest, StopsWhenAskedAndReportsItsProgress)
{
    const Sweep sweep(paretoSample(500, 4, 0));
    std::vector<std::size_t> seen;
    const auto stopped = python::powerLawKsDistances(sweep.input(), [&](std::size_t done) {
        seen.push_back(done);
        return done < 7;
    });
    EXPECT_FALSE(stopped.has_value());
    EXPECT_EQ(seen, (std::vector<std::size_t> {0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(TailSweepKernelTest, AnExponentThatIsNoNumberGivesNoDistance)
{
    Sweep sweep(paretoSample(100, 5, 0));
    sweep.exponents[3] = std::nan("");
    const auto distances = python::powerLawKsDistances(sweep.input(), {});
    ASSERT_TRUE(distances.has_value());
    EXPECT_TRUE(std::isnan((*distances)[3]));
    EXPECT_FALSE(std::isnan((*distances)[4]));
}

} // namespace
} // namespace korvane::test
