// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace pybind11 {
class module_;
}

namespace korvane::python {

class EngineControl;

/// The power-law fits of an xmin sweep, for measuring their Kolmogorov-Smirnov distances.
/// Ties are folded: each distinct sample value appears once, with how many values lie below it.
struct TailSweepInput
{
    std::span<const double> logValues; ///< ln of each distinct sample value, ascending
    std::span<const double> countsBelow; ///< how many sample values lie below each distinct value
    double sampleSize = 0.0; ///< how many sample values there are in all
    std::span<const std::int64_t> candidates; ///< indices of the candidate xmins into logValues
    std::span<const double> exponents; ///< alpha - 1 of the power law fitted at each candidate
    std::span<const double> logSpans; ///< ln(xmax / xmin) of each candidate; empty without an xmax
};

/// Called before each candidate with how many are done; answers false to stop the sweep.
using TailSweepProgress = std::function<bool(std::size_t done)>;

/// The distance D of each candidate: the largest |F(x) - (tail values below x) / n_tail| over
/// its tail values x, F being the fitted power law's CDF. Exact, but it skips every run of
/// values whose bound (F and the empirical CDF are both monotone) cannot exceed the largest
/// difference found so far. None when @p progress asked to stop.
std::optional<std::vector<double>> powerLawKsDistances(const TailSweepInput &input, const TailSweepProgress &progress);

/// Adds power_law_ks_distances(...) to the built-in module: the sweep above on NumPy arrays,
/// run without the interpreter lock, stopping with InterruptedError when the stop flag of
/// @p control is raised and publishing its progress there.
void addTailSweepKernel(pybind11::module_ &module, EngineControl *(*control)());

} // namespace korvane::python
