// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionLabelText.h"

#include <QtCore/QList>
#include <QtCore/QTextBoundaryFinder>

#include <cmath>

namespace korvane::model::DistributionLabelText {

TextWeight fontWeight(DistributionTextWeight weight)
{
    switch (weight) {
    case DistributionTextWeight::regular:
        return TextWeight::regular;
    case DistributionTextWeight::medium:
        return TextWeight::semibold;
    case DistributionTextWeight::bold:
        return TextWeight::bold;
    }
    return TextWeight::regular;
}

TextFont font(double size, DistributionTextWeight weight, bool monospaced)
{
    return {size, fontWeight(weight), monospaced, false};
}

double lineHeight(const TextFont &font, const TextMeasurer &measurer)
{
    return std::ceil(measurer.lineHeight(font));
}

QSizeF labelSize(const QString &text, double size, DistributionTextWeight weight, bool monospaced,
    const TextMeasurer &measurer)
{
    const TextFont measuringFont = font(size, weight, monospaced);
    const std::optional<QString> source = explicitLegendTeXSource(text);
    if (source && measurer.usesStructuredTeXLayout(*source))
        return measurer.structuredTeXSize(*source, measuringFont, monospaced);
    const QString display = source ? measurer.plainTeXText(*source) : text;
    return {measurer.width(display, measuringFont), lineHeight(measuringFont, measurer)};
}

QString fittedLabelText(const QString &text, double availableWidth, double fontSize, DistributionTextWeight weight,
    bool monospaced, const TextMeasurer &measurer)
{
    const TextFont measuringFont = font(fontSize, weight, monospaced);
    const std::optional<QString> source = explicitLegendTeXSource(text);
    const QString display = source ? measurer.plainTeXText(*source) : text;
    const double needed = source && measurer.usesStructuredTeXLayout(*source)
        ? measurer.structuredTeXSize(*source, measuringFont, monospaced).width()
        : measurer.width(display, measuringFont);
    if (needed <= availableWidth)
        return text;
    const QString ellipsis = QStringLiteral("...");
    if (measurer.width(ellipsis, measuringFont) > availableWidth)
        return {};

    // Cut only between user-perceived characters.
    QList<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, display);
    for (qsizetype position = finder.toNextBoundary(); position != -1; position = finder.toNextBoundary())
        boundaries.append(position);
    const auto prefix = [&](qsizetype characters) {
        return display.left(characters == 0 ? 0 : boundaries.at(characters - 1)) + ellipsis;
    };
    qsizetype lower = 0;
    qsizetype upper = boundaries.size();
    while (lower < upper) {
        const qsizetype middle = (lower + upper + 1) / 2;
        if (measurer.width(prefix(middle), measuringFont) <= availableWidth)
            lower = middle;
        else
            upper = middle - 1;
    }
    return prefix(lower);
}

} // namespace korvane::model::DistributionLabelText
