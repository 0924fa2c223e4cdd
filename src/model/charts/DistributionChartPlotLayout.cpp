// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartPlotLayout.h"

#include "model/charts/ChartsNiceTicks.h"
#include "model/charts/DistributionLabelText.h"
#include "model/text/FigureNumeralFormat.h"

#include <QtCore/QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace korvane::model {

namespace {

qsizetype plotLayoutCharacterCount(const QString &text)
{
    qsizetype count = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

bool plotLayoutIsHorizontalRidgeline(const DistributionChartCard &card)
{
    return card.displayMode == DistributionDisplayMode::ridgeline
        && card.ridgelineOrientation == DistributionRidgelineOrientation::horizontal;
}

// A TeX axis title taller than its line.
bool plotLayoutTitleIsTall(const QString &title, double size, DistributionTextWeight weight, const TextMeasurer &measurer)
{
    if (!explicitLegendTeXSource(title))
        return false;
    const double line = DistributionLabelText::lineHeight(DistributionLabelText::font(size, weight, true), measurer);
    const double height = DistributionLabelText::labelSize(title, size, weight, true, measurer).height();
    return std::max(line, 1.25 * size) + 0.5 < height;
}

} // namespace

QList<std::pair<double, QString>> DistributionChartPlotLayout::valueTickLabels(
    const DistributionChartCard &card, const PreparedDistributionChart &prepared)
{
    QList<std::pair<double, QString>> labels;
    const std::optional<DistributionValueDomain> domain = DistributionRidgelineLayout::valueDomainFor(card, prepared);
    if (!domain)
        return labels;
    const ChartsTickSet ticks = ChartsNiceTicks::ticks(domain->lowerBound, domain->upperBound, 5);
    for (const double value : ticks.values)
        labels.append({value, ticks.label(value, FigureNumeralFormat::scientificLocale())});
    return labels;
}

double DistributionChartPlotLayout::legendBandHeight(
    const DistributionChartCard &card, const PreparedDistributionChart &prepared, const TextMeasurer &measurer)
{
    if (!card.showLegend || prepared.splitLevels.size() != 2)
        return 0.0;
    return DistributionLabelText::lineHeight(
               DistributionLabelText::font(card.legendFontSize, card.legendTextWeight, false), measurer)
        + 8.0;
}

double DistributionChartPlotLayout::widestNumericTickLabel(
    const DistributionChartCard &card, const PreparedDistributionChart &prepared, const TextMeasurer &measurer)
{
    const TextFont tickFont {card.tickGroupFontSize * 0.92, TextWeight::regular, true, false};
    double widest = 0.0;
    for (const auto &[value, label] : valueTickLabels(card, prepared))
        widest = std::max(widest, measurer.width(label, tickFont));
    return widest;
}

bool DistributionChartPlotLayout::requiresAdaptiveMargins(
    const DistributionChartCard &card, const PreparedDistributionChart &prepared, const TextMeasurer &measurer)
{
    if (card.displayMode == DistributionDisplayMode::ridgeline)
        return true;
    if (card.horizontalAxisTitleFontSize > 10.0 || card.verticalAxisTitleFontSize > 10.0 || card.tickGroupFontSize > 10.0)
        return true;
    if (plotLayoutCharacterCount(card.xAxisTitle) > 24 || plotLayoutCharacterCount(card.yAxisTitle) > 24)
        return true;
    if (plotLayoutTitleIsTall(card.xAxisTitle, card.horizontalAxisTitleFontSize, card.horizontalAxisTitleTextWeight, measurer))
        return true;
    if (plotLayoutTitleIsTall(card.yAxisTitle, card.verticalAxisTitleFontSize, card.verticalAxisTitleTextWeight, measurer))
        return true;
    const double tickLine = DistributionLabelText::lineHeight(
        DistributionLabelText::font(card.tickGroupFontSize, card.tickGroupTextWeight, false), measurer);
    for (const PreparedDistributionGroup &group : prepared.groups) {
        if (!explicitLegendTeXSource(group.label))
            continue;
        const double height
            = DistributionLabelText::labelSize(group.label, card.tickGroupFontSize, card.tickGroupTextWeight, false, measurer)
                  .height();
        if (height > std::max(1.25 * card.tickGroupFontSize, tickLine) + 0.5)
            return true;
    }
    return widestNumericTickLabel(card, prepared, measurer) > 30.0;
}

DistributionChartPlotLayout DistributionChartPlotLayout::resolve(const DistributionChartCard &card,
    const PreparedDistributionChart &prepared, const QSizeF &size, const TextMeasurer &measurer)
{
    const double W = size.width();
    const double H = size.height();
    const double legendBand = legendBandHeight(card, prepared, measurer);
    DistributionChartPlotLayout layout;
    if (!requiresAdaptiveMargins(card, prepared, measurer)) {
        layout.plotRect = QRectF(54.0, legendBand + 10.0, std::max(W - 70.0, 1.0), std::max(H - 54.0 - legendBand, 1.0));
        const double line = DistributionLabelText::lineHeight(
            DistributionLabelText::font(card.tickGroupFontSize, DistributionTextWeight::regular, false), measurer);
        layout.groupLabelTop = layout.plotRect.bottom() + 14.0;
        layout.groupLabelBottom = layout.plotRect.bottom() + 14.0 + line;
        layout.horizontalAxisTitleTop = H - line;
        layout.horizontalAxisTitleY = H - 2.0;
        return layout;
    }

    const bool horizontalRidgeline = plotLayoutIsHorizontalRidgeline(card);
    const QString &horizontalTitle = horizontalRidgeline ? card.yAxisTitle : card.xAxisTitle;
    const QString &verticalTitle = horizontalRidgeline ? card.xAxisTitle : card.yAxisTitle;
    const double tickSize = card.tickGroupFontSize;

    const double tickWidth = widestNumericTickLabel(card, prepared, measurer);
    double groupWidth = 0.0;
    double groupHeight = 0.0;
    for (const PreparedDistributionGroup &group : prepared.groups) {
        const QSizeF label
            = DistributionLabelText::labelSize(group.label, tickSize, card.tickGroupTextWeight, false, measurer);
        groupWidth = std::max(groupWidth, label.width());
        groupHeight = std::max(groupHeight, label.height());
    }
    const double column = horizontalRidgeline ? groupWidth : tickWidth;

    double verticalThickness = 0.0;
    double verticalGap = 0.0;
    if (!verticalTitle.isEmpty()) {
        verticalThickness = std::max(DistributionLabelText::labelSize(verticalTitle, card.verticalAxisTitleFontSize,
                                         card.verticalAxisTitleTextWeight, true, measurer)
                                         .height(),
            1.25 * card.verticalAxisTitleFontSize);
        verticalGap = 8.0;
    }
    double horizontalThickness = 0.0;
    double horizontalGap = 0.0;
    if (!horizontalTitle.isEmpty()) {
        horizontalThickness = std::max(DistributionLabelText::labelSize(horizontalTitle,
                                           card.horizontalAxisTitleFontSize, card.horizontalAxisTitleTextWeight, true,
                                           measurer)
                                           .height(),
            1.3 * card.horizontalAxisTitleFontSize);
        horizontalGap = 6.0;
    }
    const double tickLine = DistributionLabelText::lineHeight(
        DistributionLabelText::font(tickSize, card.tickGroupTextWeight, false), measurer);
    const double row = horizontalRidgeline ? std::max({1.3 * tickSize, tickLine, 0.0})
                                           : std::max({1.3 * tickSize, tickLine, groupHeight});
    const DistributionReferenceLabelLayout::Reserve reserved
        = DistributionReferenceLabelLayout::reserve(card, prepared, measurer);

    const double leftCap = std::max(0.42 * W, 64.0);
    const double room = leftCap - 4.0 - verticalThickness - verticalGap - 12.0;
    const double labelWidth = room >= 1.0 ? std::min(room, column) : std::min(column, 1.0);
    const double left = std::min(leftCap, std::max(verticalGap + verticalThickness + 4.0 + labelWidth + 12.0, 64.0));
    const double right = std::max({0.35 * tickSize + 12.0, 18.0, reserved.trailing});
    const double top = legendBand + std::max(0.25 * tickSize + 8.0, 10.0) + reserved.top;
    const double bottom = std::max(horizontalThickness + row + 4.0 + horizontalGap + 4.0, 48.0);

    layout.plotRect = QRectF(left, top, std::max(W - left - right, 1.0), std::max(H - top - bottom, 1.0));
    layout.usesAdaptiveMargins = true;
    layout.verticalAxisTitleCenterX = verticalThickness / 2.0 + 4.0;
    layout.verticalAxisTitleTrailingX = verticalTitle.isEmpty() ? 4.0 : verticalThickness + 4.0;
    layout.leadingLabelMinX = layout.plotRect.left() - 6.0 - labelWidth;
    layout.groupLabelTop = layout.plotRect.bottom() + 4.0;
    layout.groupLabelBottom = layout.groupLabelTop + row;
    layout.horizontalAxisTitleTop = layout.groupLabelBottom + horizontalGap;
    layout.horizontalAxisTitleY = layout.horizontalAxisTitleTop + horizontalThickness / 2.0;
    layout.horizontalLabelLeadingInset = verticalTitle.isEmpty() ? 0.0 : verticalGap + verticalThickness + 4.0;
    return layout;
}

namespace DistributionReferenceLabelLayout {

QString displayText(const DistributionChartCard &card, const TextMeasurer &measurer)
{
    return DistributionLabelText::fittedLabelText(
        card.referenceLineLabel, 110.0, card.tickGroupFontSize, card.tickGroupTextWeight, false, measurer);
}

QSizeF pillSize(const DistributionChartCard &card, const TextMeasurer &measurer)
{
    const QSizeF label = DistributionLabelText::labelSize(
        displayText(card, measurer), card.tickGroupFontSize, card.tickGroupTextWeight, false, measurer);
    return {label.width() + 10.0, label.height() + 3.0};
}

Reserve reserve(const DistributionChartCard &card, const PreparedDistributionChart &prepared, const TextMeasurer &measurer)
{
    if (card.displayMode != DistributionDisplayMode::ridgeline || !card.showReferenceLine
        || card.referenceLineLabel.isEmpty() || !card.referenceLineValue || !std::isfinite(*card.referenceLineValue))
        return {};
    const std::optional<DistributionValueDomain> domain = DistributionRidgelineLayout::valueDomainFor(card, prepared);
    const double value = *card.referenceLineValue;
    if (!domain || value < domain->lowerBound || value > domain->upperBound)
        return {};
    const QSizeF pill = pillSize(card, measurer);
    if (card.ridgelineOrientation == DistributionRidgelineOrientation::horizontal)
        return {pill.height() + 8.0, 0.0};
    return {0.0, pill.width() + 8.0};
}

QRectF pillRect(const DistributionChartCard &card, const DistributionRidgelineLayout::Segment &reference,
    const QRectF &plot, const TextMeasurer &measurer)
{
    const QSizeF pill = pillSize(card, measurer);
    const double pw = pill.width();
    const double ph = pill.height();
    if (card.ridgelineOrientation == DistributionRidgelineOrientation::vertical) {
        const double y = std::min(std::max(plot.top(), plot.bottom() - ph), std::max(plot.top(), reference.start.y() - ph / 2.0));
        return {plot.right() + 4.0, y, pw, ph};
    }
    const double x = std::min(std::max(plot.left(), plot.right() - pw), std::max(plot.left(), reference.start.x() - pw / 2.0));
    return {x, plot.top() - 4.0 - ph, pw, ph};
}

} // namespace DistributionReferenceLabelLayout

} // namespace korvane::model
