// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartDataPreparer.h"

#include "common/ModelTestSupport.h"

#include <algorithm>
#include <cmath>
#include <stop_token>

using namespace korvane::model;
using korvane::test::near;
namespace Preparer = korvane::model::DistributionChartDataPreparer;
namespace nonFinite = korvane::test::values;

// Expected numbers below were worked out independently with NumPy and SciPy.

TEST(DistributionStatistics, QuantilesInterpolateBetweenOrderStatistics)
{
    EXPECT_DOUBLE_EQ(Preparer::quantile({1, 2, 3, 4}, 0.25), 1.75);
    EXPECT_DOUBLE_EQ(Preparer::quantile({1, 2, 3, 4}, 1.0), 4.0);
    for (double p : {0.0, 0.3, 1.0})
        EXPECT_EQ(Preparer::quantile({7}, p), 7.0) << p;
}

TEST(DistributionStatistics, SummaryHasTukeyWhiskersAndOutliers)
{
    const DistributionSummary summary = Preparer::summarize({1, 2, 3, 4, 100});
    EXPECT_EQ(summary.q1, 2.0);
    EXPECT_EQ(summary.median, 3.0);
    EXPECT_EQ(summary.q3, 4.0);
    EXPECT_EQ(summary.lowerWhisker, 1.0);
    EXPECT_EQ(summary.upperWhisker, 4.0);
    EXPECT_EQ(summary.outliers, QList<double> {100});
    EXPECT_TRUE(near(summary.mean, 22.0));

    // Outliers on both sides, and the whiskers stop at the last value inside the fences.
    const DistributionSummary both = Preparer::summarize({-50, 10, 11, 12, 13, 14, 60});
    EXPECT_EQ(both.lowerWhisker, 10.0);
    EXPECT_EQ(both.upperWhisker, 14.0);
    EXPECT_EQ(both.outliers, (QList<double> {-50, 60}));

    const DistributionSummary single = Preparer::summarize({5});
    EXPECT_EQ(single, (DistributionSummary {5, 5, 5, 5, 5, 5, {}}));
}

TEST(DistributionStatistics, MeanOfHugeValuesDoesNotOverflow)
{
    EXPECT_EQ(Preparer::summarize({1e308, 1e308}).mean, 1e308);
    EXPECT_EQ(Preparer::summarize({-1e308, -1e308, -1e308}).mean, -1e308);
    EXPECT_EQ(Preparer::summarize({0, 0}).mean, 0.0);
}

TEST(DistributionStatistics, Bandwidths)
{
    const auto automatic = DistributionPreparationBandwidth::automatic();
    const auto custom = &DistributionPreparationBandwidth::custom;
    const struct
    {
        DistributionPreparationBandwidth rule;
        QList<double> values;
        std::optional<double> bandwidth;
    } cases[] = {
        // sd 1.5811388, IQR / 1.34 = 1.4925373 (the smaller), times 0.9 and 5^-0.2.
        {automatic, {1, 2, 3, 4, 5}, 0.9735846228506357},
        {automatic, {5, 5, 5}, std::nullopt},
        {custom(1.0), {5, 5, 5}, std::nullopt},
        {custom(1.0), {3}, std::nullopt},
        {custom(0.5), {1, 2}, 0.5},
        {custom(0.0), {1, 2}, std::nullopt},
        {custom(-1.0), {1, 2}, std::nullopt},
        {custom(nonFinite::infinity), {1, 2}, std::nullopt},
        {custom(nonFinite::notANumber), {1, 2}, std::nullopt},
        // The quartile spread is 0 here, so the standard deviation (0.4472136) decides.
        {automatic, {1, 1, 1, 1, 2}, 0.29171818740469724},
    };
    for (const auto &c : cases) {
        const std::optional<double> bandwidth
            = Preparer::resolveBandwidth(c.rule, c.values, Preparer::summarize(c.values));
        ASSERT_EQ(bandwidth.has_value(), c.bandwidth.has_value()) << c.values.size();
        if (bandwidth) {
            EXPECT_TRUE(near(*bandwidth, *c.bandwidth, 1e-12));
        }
    }
}

TEST(DistributionStatistics, DensityIsAGaussianKernelEstimateOnAFixedGrid)
{
    // Untrimmed: the grid runs three bandwidths beyond the data, -0.5 ... 5.5.
    const auto samples = Preparer::densitySamples({1, 2, 4}, 0.5, false, 0.8, std::nullopt);
    ASSERT_TRUE(samples);
    ASSERT_EQ(samples->size(), 128);
    EXPECT_TRUE(near(samples->front().value, -0.5));
    EXPECT_TRUE(near(samples->back().value, 5.5));
    EXPECT_TRUE(near(samples->at(0).density, 0.002955556754301829, 1e-12));
    EXPECT_TRUE(near(samples->at(64).value, 2.5236220472440944));
    EXPECT_TRUE(near(samples->at(64).density, 0.15966021729879112, 1e-12));
    EXPECT_TRUE(near(samples->at(43).density, 0.3226285652054611, 1e-12));
    EXPECT_EQ(samples->at(43).halfWidth, 0.8);
    for (const DistributionDensitySample &sample : *samples) {
        EXPECT_GE(sample.halfWidth, 0.0);
        EXPECT_LE(sample.halfWidth, 0.8);
    }

    // Trimmed: the grid spans the data, in steps of 2/127.
    const auto trimmed = Preparer::densitySamples({1, 3}, 0.5, true, 1.0, std::nullopt);
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->front().value, 1.0);
    EXPECT_TRUE(near(trimmed->at(1).value, 1.0 + 2.0 / 127.0));
    EXPECT_TRUE(near(trimmed->back().value, 3.0));
    // Symmetric data: both ends are the densest samples and both reach the full half width.
    EXPECT_EQ(trimmed->front().halfWidth, 1.0);
    EXPECT_EQ(trimmed->back().halfWidth, 1.0);
}

TEST(DistributionStatistics, ValuesFarFromAGridPositionAreSkippedWithoutChangingItsDensity)
{
    // Each density must equal the plain sum over every value, bit for bit: with a tail reaching
    // 1e6, where most grid positions lie far from most values, and with two values 77.2
    // bandwidths apart, so that the positions between them hold only the kernel's last tiny
    // (subnormal) terms.
    const double bandwidth = 0.25;
    const QList<QList<double>> cases {
        {-1.0, -0.5, 0.0, 0.0, 0.3, 0.9, 2.0, 50.0, 3e3, 1e6},
        {0.0, 77.2 * bandwidth},
    };
    const double exponentFactor = -0.5 / (bandwidth * bandwidth);
    for (const QList<double> &sorted : cases) {
        const auto samples = Preparer::densitySamples(sorted, bandwidth, true, 1.0, std::nullopt);
        ASSERT_TRUE(samples);
        const double normalisation = bandwidth * double(sorted.size()) * 2.5066282746310002;
        for (const DistributionDensitySample &sample : *samples) {
            double sum = 0.0;
            for (const double value : sorted)
                sum += std::exp(exponentFactor * (value - sample.value) * (value - sample.value));
            EXPECT_EQ(sample.density, sum / normalisation) << "at " << sample.value;
        }
    }
}

TEST(DistributionStatistics, DensityStopsRightAfterTheObserverAsksForIt)
{
    std::stop_source stop;
    QList<int> visited;
    const DistributionPreparationCheckpointObserver observer {[&](const DistributionPreparationCheckpoint &checkpoint) {
        visited.append(checkpoint.sampleIndex);
        if (checkpoint.sampleIndex == 3)
            stop.request_stop();
    }};
    EXPECT_FALSE(Preparer::densitySamples({1, 2}, 0.5, true, 1.0, observer, stop.get_token()));
    EXPECT_EQ(visited, (QList<int> {0, 1, 2, 3}));

    // Already stopped: nothing is computed, not even the first sample.
    visited.clear();
    EXPECT_FALSE(Preparer::densitySamples({1, 2}, 0.5, true, 1.0, observer, stop.get_token()));
    EXPECT_TRUE(visited.isEmpty());
}

TEST(DistributionStatistics, ValueDomains)
{
    const struct
    {
        QList<double> values;
        std::optional<DistributionValueDomain> domain;
    } cases[] = {
        {{10}, DistributionValueDomain {9, 11}},
        {{100, 100}, DistributionValueDomain {95, 105}},
        {{0}, DistributionValueDomain {-1, 1}},
        {{-40}, DistributionValueDomain {-42, -38}},
        {{5, 2}, DistributionValueDomain {2, 5}},
        {{}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Preparer::domain(c.values), c.domain) << c.values.size();
}

TEST(DistributionStatistics, EvenStrideOrdinals)
{
    const QList<qint64> thinned = Preparer::evenStrideOrdinals(5000, 2000);
    EXPECT_EQ(thinned.mid(0, 8), (QList<qint64> {0, 2, 5, 7, 10, 12, 15, 17}));
    EXPECT_EQ(thinned.size(), 2000);
    EXPECT_EQ(thinned.back(), 4997);
    EXPECT_EQ(Preparer::evenStrideOrdinals(3, 2000), (QList<qint64> {0, 1, 2}));
    EXPECT_EQ(Preparer::evenStrideOrdinals(3, 3), (QList<qint64> {0, 1, 2}));
    EXPECT_TRUE(Preparer::evenStrideOrdinals(0, 2000).isEmpty());
    EXPECT_TRUE(Preparer::evenStrideOrdinals(5, 0).isEmpty());
    EXPECT_TRUE(Preparer::evenStrideOrdinals(-1, 5).isEmpty());
}

TEST(DistributionStatistics, HashIsFnv1a64OverUtf8)
{
    EXPECT_EQ(Preparer::fnv1a64(QString()), 14695981039346656037ULL);
    EXPECT_EQ(Preparer::fnv1a64(QStringLiteral("a")), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(Preparer::fnv1a64(QStringLiteral("foobar")), 0x85944171f73967e8ULL);
}

TEST(DistributionStatistics, FinaliserIsSplitMix64)
{
    // The first output of the SplitMix64 generator seeded with 0 finalises the golden gamma.
    EXPECT_EQ(Preparer::splitMix64(0x9e3779b97f4a7c15ULL), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(Preparer::splitMix64(0), 0u);
}
