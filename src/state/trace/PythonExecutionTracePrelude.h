// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::state {

/// The fixed Python that opens every trace script, from the line "# %% Korvane trace prelude":
/// the imports (the script stops with a clear message when NumPy, pandas or SciPy is missing),
/// the registries `dataframes`, `variables`, `categorical_variables`, `loaded_files` and
/// `trace_outputs`, the analyses' formula whitelist, and the `korvane_` functions the sections
/// call (reading, registering, filtering, transforming and merging tables; histograms, power
/// laws, curve fits, log-log formulas and CCDFs). Kept in resources/python/trace_prelude.py and
/// built into the library. Ends without a line feed.
QString pythonExecutionTracePrelude();

} // namespace korvane::state
