// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/TailSweepKernel.h"

#include "python/KorvaneEngineModule.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>

namespace korvane::python {

namespace {

/// CDF of the power law with alpha = 1 + u at v = ln(x / xmin), on [xmin, xmin e^span] (span
/// infinite without an upper limit). The analysis module's fallback uses the same formulas, so
/// both measure the same D.
class PowerLawCdf
{
public:
    PowerLawCdf(double u, double span)
        : m_u(u)
        , m_span(span)
        , m_bounded(std::isfinite(span))
        , m_flat(m_bounded && std::fabs(u * span) < 1e-12)
        , m_denominator(m_bounded ? std::expm1(-u * span) : 1.0)
    { }

    double operator()(double v) const
    {
        if (!m_bounded)
            return -std::expm1(-m_u * v);
        if (m_flat)
            return v / m_span;
        return std::expm1(-m_u * v) / m_denominator;
    }

    /// dF/dv at v, given F there.
    double slope(double cdf) const
    {
        if (!m_bounded)
            return m_u * (1.0 - cdf);
        if (m_flat)
            return 1.0 / m_span;
        return -m_u * (1.0 + cdf * m_denominator) / m_denominator;
    }

    /// How far F runs below and above its chord over a run of ln x as wide as width (F concave for u > 0,
    /// convex for u < 0): at most the height of the triangle that the tangents at both ends
    /// make with the chord.
    std::pair<double, double> chordDeparture(double cdfFirst, double cdfLast, double width) const
    {
        if (!(width > 0.0))
            return {0.0, 0.0};
        const double chord = (cdfLast - cdfFirst) / width;
        const double first = slope(cdfFirst) - chord;
        const double last = chord - slope(cdfLast);
        const double spread = first + last;
        const double height = spread != 0.0 ? std::fabs(first * last / spread) * width : 0.0;
        return m_u >= 0.0 ? std::pair {0.0, height} : std::pair {height, 0.0};
    }

private:
    double m_u;
    double m_span;
    bool m_bounded;
    bool m_flat;
    double m_denominator;
};

/// For blocks of 2^level distinct values (level >= leafLevel) that start at multiples of their
/// size, the least and greatest gap between the counts below each value and the straight line in
/// ln x through the block's ends. With it a block's differences are bounded from its two ends:
/// between the ends the fitted CDF departs from its chord by a bounded amount, and the empirical
/// CDF from its chord by these gaps.
class CountResiduals
{
public:
    static constexpr int leafLevel = 4; // blocks of 16 values and fewer are measured value by value

    CountResiduals(std::span<const double> logValues, std::span<const double> counts)
    {
        const std::size_t last = logValues.size() - 1;
        for (int level = leafLevel; last > 0; ++level) {
            const std::size_t size = std::size_t(1) << level;
            auto &blocks = m_levels.emplace_back();
            for (std::size_t first = 0; first < last; first += size) {
                const std::size_t end = std::min(first + size, last);
                const double width = logValues[end] - logValues[first];
                if (!(width > 0.0)) {
                    blocks.push_back({-inf, inf});
                    continue;
                }
                const double slope = (counts[end] - counts[first]) / width;
                Range range {0.0, 0.0};
                for (std::size_t index = first + 1; index < end; ++index) {
                    const double gap = (counts[index] - counts[first]) - slope * (logValues[index] - logValues[first]);
                    range.least = std::min(range.least, gap);
                    range.greatest = std::max(range.greatest, gap);
                }
                blocks.push_back(range);
            }
            if (size >= last)
                break;
        }
    }

    struct Range
    {
        double least;
        double greatest;
    };

    int topLevel() const { return leafLevel + int(m_levels.size()) - 1; }
    const Range &at(int level, std::size_t first) const { return m_levels[level - leafLevel][first >> level]; }

private:
    static constexpr double inf = std::numeric_limits<double>::infinity();
    std::vector<std::vector<Range>> m_levels;
};

/// A block [first, last] of the distinct values, with the fitted CDF at both ends and an upper
/// bound of the differences inside it.
struct Block
{
    int level;
    std::size_t first;
    std::size_t last;
    double cdfFirst;
    double cdfLast;
    double bound;
};

class CandidateDistance
{
public:
    explicit CandidateDistance(const TailSweepInput &input)
        : m_input(input)
        , m_residuals(input.logValues, input.countsBelow)
    { }

    double operator()(std::size_t candidate, double u, double span)
    {
        if (!std::isfinite(u) || std::isnan(span))
            return std::numeric_limits<double>::quiet_NaN();
        const std::size_t last = m_input.logValues.size() - 1;
        if (candidate >= last)
            return 0.0;
        m_base = m_input.logValues[candidate];
        m_below = m_input.countsBelow[candidate];
        m_tailSize = m_input.sampleSize - m_below;
        m_cdf.emplace(u, span);
        // At xmin itself F = 0 and no tail value lies below: the difference is 0. The largest
        // difference of the previous candidate usually lies close to this one's.
        m_best = 0.0;
        if (m_bestIndex > candidate && m_bestIndex <= last)
            consider(m_bestIndex, cdfAt(m_bestIndex));
        // The tail as aligned blocks: the largest that start at each point, up to the end.
        m_blocks.clear();
        double cdfFirst = cdfAt(candidate);
        for (std::size_t first = candidate; first < last;) {
            int level = first == 0 ? m_residuals.topLevel() : std::min(std::countr_zero(first), m_residuals.topLevel());
            const std::size_t end = std::min(first + (std::size_t(1) << level), last);
            const double cdfLast = cdfAt(end);
            consider(end, cdfLast);
            push({level, first, end, cdfFirst, cdfLast, 0.0});
            first = end;
            cdfFirst = cdfLast;
        }
        std::sort(m_blocks.begin(), m_blocks.end(), [](const Block &a, const Block &b) { return a.bound < b.bound; });
        while (!m_blocks.empty()) {
            const Block block = m_blocks.back();
            m_blocks.pop_back();
            if (!(block.bound > m_best))
                continue;
            if (block.level <= CountResiduals::leafLevel) {
                for (std::size_t index = block.first + 1; index < block.last; ++index)
                    consider(index, cdfAt(index));
                continue;
            }
            const std::size_t middle = block.first + (std::size_t(1) << (block.level - 1));
            if (middle >= block.last) {
                push({block.level - 1, block.first, block.last, block.cdfFirst, block.cdfLast, 0.0});
                continue;
            }
            const double cdfMiddle = cdfAt(middle);
            consider(middle, cdfMiddle);
            Block lower {block.level - 1, block.first, middle, block.cdfFirst, cdfMiddle, 0.0};
            Block upper {block.level - 1, middle, block.last, cdfMiddle, block.cdfLast, 0.0};
            // The more promising half goes on top, so a large difference is found early and
            // prunes more of the rest.
            lower.bound = bound(lower);
            upper.bound = bound(upper);
            if (lower.bound > upper.bound)
                std::swap(lower, upper);
            m_blocks.push_back(lower);
            m_blocks.push_back(upper);
        }
        return m_best;
    }

private:
    double cdfAt(std::size_t index) const { return (*m_cdf)(m_input.logValues[index] - m_base); }
    double rank(std::size_t index) const { return (m_input.countsBelow[index] - m_below) / m_tailSize; }
    double difference(std::size_t index, double cdf) const { return cdf - rank(index); }

    void consider(std::size_t index, double cdf)
    {
        const double value = std::fabs(difference(index, cdf));
        if (value > m_best) {
            m_best = value;
            m_bestIndex = index;
        }
    }

    void push(Block block)
    {
        block.bound = bound(block);
        m_blocks.push_back(block);
    }

    /// No difference inside the block exceeds this. Between the ends, the difference is the
    /// straight line through the ends' differences, plus how far F departs from its chord, less
    /// the counts' gap to theirs (over n_tail). A small margin covers rounding.
    double bound(const Block &block) const
    {
        const double first = difference(block.first, block.cdfFirst);
        const double last = difference(block.last, block.cdfLast);
        if (block.level < CountResiduals::leafLevel)
            return std::numeric_limits<double>::infinity();
        const auto &gaps = m_residuals.at(block.level, block.first);
        const double width = m_input.logValues[block.last] - m_input.logValues[block.first];
        const auto [below, above] = m_cdf->chordDeparture(block.cdfFirst, block.cdfLast, width);
        const double highest = std::max(first, last) + above - gaps.least / m_tailSize;
        const double lowest = std::min(first, last) - below - gaps.greatest / m_tailSize;
        return std::max(highest, -lowest) + 1e-12;
    }

    const TailSweepInput &m_input;
    CountResiduals m_residuals;
    std::optional<PowerLawCdf> m_cdf;
    std::vector<Block> m_blocks;
    double m_base = 0.0;
    double m_below = 0.0;
    double m_tailSize = 0.0;
    double m_best = 0.0;
    std::size_t m_bestIndex = 0;
};

} // namespace

std::optional<std::vector<double>> powerLawKsDistances(const TailSweepInput &input, const TailSweepProgress &progress)
{
    std::vector<double> distances;
    distances.reserve(input.candidates.size());
    CandidateDistance distance(input);
    for (std::size_t index = 0; index < input.candidates.size(); ++index) {
        if (progress && !progress(index))
            return std::nullopt;
        const double span = input.logSpans.empty() ? std::numeric_limits<double>::infinity() : input.logSpans[index];
        distances.push_back(distance(std::size_t(input.candidates[index]), input.exponents[index], span));
    }
    return distances;
}

namespace py = pybind11;

void addTailSweepKernel(py::module_ &module, EngineControl *(*control)())
{
    using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;
    using Indices = py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>;
    module.def(
        "power_law_ks_distances",
        [control](const Doubles &logValues, const Doubles &countsBelow, double sampleSize, const Indices &candidates,
            const Doubles &exponents, const std::optional<Doubles> &logSpans) {
            const auto count = std::size_t(candidates.size());
            if (logValues.ndim() != 1 || countsBelow.ndim() != 1 || candidates.ndim() != 1 || exponents.ndim() != 1
                || logValues.size() != countsBelow.size() || exponents.size() != candidates.size()
                || (logSpans && (logSpans->ndim() != 1 || logSpans->size() != candidates.size())))
                throw py::value_error("power_law_ks_distances: the arrays must be one-dimensional and pair up.");
            const std::span<const std::int64_t> indices(candidates.data(), count);
            const auto outside = [&](std::int64_t index) { return index < 0 || index >= logValues.size(); };
            if (std::any_of(indices.begin(), indices.end(), outside))
                throw py::value_error("power_law_ks_distances: a candidate index lies outside the values.");
            const TailSweepInput input {
                {logValues.data(), std::size_t(logValues.size())},
                {countsBelow.data(), std::size_t(countsBelow.size())},
                sampleSize,
                indices,
                {exponents.data(), count},
                logSpans ? std::span<const double>(logSpans->data(), count) : std::span<const double>(),
            };
            std::optional<std::vector<double>> distances;
            {
                py::gil_scoped_release unlocked;
                using Clock = std::chrono::steady_clock;
                auto nextReport = Clock::now();
                distances = powerLawKsDistances(input, [&](std::size_t done) {
                    EngineControl *engine = control();
                    if (engine == nullptr)
                        return true;
                    if (engine->cancelRequested.load())
                        return false;
                    if (const auto now = Clock::now(); now >= nextReport) {
                        nextReport = now + std::chrono::milliseconds(100);
                        engine->setProgress(QStringLiteral("Testing xmin candidates: %1/%2").arg(done).arg(count));
                    }
                    return true;
                });
            }
            if (!distances) {
                PyErr_SetString(PyExc_InterruptedError, "The analysis was stopped.");
                throw py::error_already_set();
            }
            return Doubles(py::ssize_t(distances->size()), distances->data());
        },
        py::arg("log_values"), py::arg("counts_below"), py::arg("sample_size"), py::arg("candidates"),
        py::arg("exponents"), py::arg("log_spans") = py::none(),
        "Kolmogorov-Smirnov distance of the power-law fit at each candidate xmin of a sweep.");
}

} // namespace korvane::python
