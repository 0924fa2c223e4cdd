// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

#include <limits>

namespace korvane::model {

/// Summary of a column's values; never stored, always computed from the values. NaN entries
/// count in `count` only; infinities are valid entries.
struct ColumnStats
{
    qsizetype count = 0;
    qsizetype validCount = 0;
    double min = std::numeric_limits<double>::quiet_NaN();
    double max = std::numeric_limits<double>::quiet_NaN();
    double mean = std::numeric_limits<double>::quiet_NaN();
    /// Population standard deviation (divided by validCount); 0 when the mean is not finite.
    double std = std::numeric_limits<double>::quiet_NaN();
    /// A fingerprint of every value's bits in order, so that an edit keeping the count and the
    /// statistics still tells a column's old content from its new one.
    quint64 contentHash = 0;
};

/// Summary of a variable's values; like ColumnStats without a deviation, with the number of
/// entries greater than 0.
struct VariableStats
{
    qsizetype count = 0;
    qsizetype validCount = 0;
    qsizetype positiveCount = 0;
    double min = std::numeric_limits<double>::quiet_NaN();
    double max = std::numeric_limits<double>::quiet_NaN();
    double mean = std::numeric_limits<double>::quiet_NaN();
};

/// Linear-time statistics of @p values without sorting or copying.
ColumnStats makeColumnStats(const QList<double> &values);
VariableStats makeVariableStats(const QList<double> &values);
/// The fingerprint ColumnStats::contentHash holds: position-sensitive over the bit patterns.
quint64 columnContentHash(const QList<double> &values);

} // namespace korvane::model
