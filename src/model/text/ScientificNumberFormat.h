// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/text/FigureNumeralFormat.h"

#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// The format of numeric text fields: the caller's precision, always "." as the decimal
/// separator and no grouping; typed text is read with FigureNumeralFormat::parseNumber.
struct ScientificNumberFormat
{
    /// Digits after the point; none shows the shortest digits that read back as the value.
    std::optional<int> fractionLength;

    QString format(double value) const;
    static std::optional<double> parse(QStringView text) { return FigureNumeralFormat::parseNumber(text); }

    friend bool operator==(const ScientificNumberFormat &, const ScientificNumberFormat &) = default;
};

} // namespace korvane::model
