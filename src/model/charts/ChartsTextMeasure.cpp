// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsTextMeasure.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>

namespace korvane::model::ChartsTextMeasure {

QSizeF size(const QString &text, double fontSize, TextWeight weight, const TextMeasurer &measurer)
{
    const TextFont font {fontSize, weight, false, true};
    const QStringList lines = text.split(QLatin1Char('\n'));
    double widest = 0.0;
    for (const QString &line : lines)
        widest = std::max(widest, measurer.width(line, font));
    const double lineHeight = std::ceil(measurer.lineHeight(font));
    return {std::ceil(widest), lineHeight * double(std::max<qsizetype>(lines.size(), 1))};
}

} // namespace korvane::model::ChartsTextMeasure
