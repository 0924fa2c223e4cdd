// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::state {

/// What the split of the last variable creation found. Not saved; has no equality, so every
/// assignment of the state's field tells its observers.
struct SplitCalculationInfo
{
    /// The largest value of the metric (reference) column.
    double maxMetric = 0.0;
    /// The alpha column's value in the row of that largest value.
    double criticalValue = 0.0;
    QString sourceFileName;
    QString metricColumnName;
    QString alphaColumnName;
};

} // namespace korvane::state
