// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

class QLocale;

namespace korvane::model {

/// A stepped control for a marker size or a line width, as an inspector hands it to its
/// slider row; each inspector chooses its own range and step.
struct PlotSizeControl
{
    /// How the value reads: a width with two fraction digits, a size with up to four.
    enum class Readout { width, size };

    /// The closed range of allowed values.
    double lowerBound = 0.0;
    double upperBound = 0.0;
    double step = 0.0;
    Readout readout = Readout::width;

    /// @p value in @p locale's digits: `width` with exactly two fraction digits and the
    /// locale's grouping, `size` with as few as needed up to four and no grouping.
    QString text(double value, const QLocale &locale) const;

    friend bool operator==(const PlotSizeControl &, const PlotSizeControl &) = default;
};

} // namespace korvane::model
