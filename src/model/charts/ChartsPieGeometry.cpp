// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsPieGeometry.h"

#include "model/charts/ChartsPieText.h"
#include "model/charts/ChartsTextMeasure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane::model::ChartsPieGeometry {

namespace {

constexpr double pieTwoPi = 2.0 * std::numbers::pi;

} // namespace

QList<Sector> sectors(const QList<double> &shares)
{
    QList<Sector> result;
    double running = 0.0;
    for (qsizetype i = 0; i < shares.size(); ++i) {
        const double end = running + std::max(shares.at(i), 0.0) * pieTwoPi;
        result.append({int(i), running, end});
        running = end;
    }
    return result;
}

QPointF pointAt(const QPointF &center, double radius, double angle)
{
    return {center.x() + radius * std::sin(angle), center.y() - radius * std::cos(angle)};
}

QList<QPointF> arcPoints(const QPointF &center, double radius, double from, double to)
{
    const int segments = std::max(2, int(std::ceil(std::fabs(to - from) / (std::numbers::pi / 180.0))));
    QList<QPointF> points;
    points.reserve(segments + 1);
    for (int k = 0; k <= segments; ++k)
        points.append(pointAt(center, radius, from + (to - from) * double(k) / double(segments)));
    return points;
}

std::optional<SectorShape> sectorShape(
    const QPointF &center, double outerRadius, double innerRadius, const Sector &sector, int sectorCount)
{
    const double a0 = sector.startAngle;
    const double a1 = sector.endAngle;
    const double span = a1 - a0;
    if (outerRadius <= 0.0 || span <= 0.0)
        return std::nullopt;
    SectorShape shape;
    if (span >= pieTwoPi - 1e-9 || sectorCount == 1) {
        shape.circles.append(outerRadius);
        if (innerRadius > 0.0)
            shape.circles.append(innerRadius);
        return shape;
    }
    const double g = halfGap;
    const double outerInset = std::asin(std::min(g / outerRadius, 1.0));
    if (a0 + outerInset >= a1 - outerInset)
        return std::nullopt;
    shape.polygon = arcPoints(center, outerRadius, a0 + outerInset, a1 - outerInset);
    if (innerRadius > g) {
        const double innerInset = std::asin(std::min(g / innerRadius, 1.0));
        if (span > 2.0 * innerInset) {
            shape.polygon.append(arcPoints(center, innerRadius, a1 - innerInset, a0 + innerInset));
            return shape;
        }
    }
    if (span < std::numbers::pi) {
        const double k = g / std::sin(span / 2.0);
        if (k >= outerRadius - 0.5)
            return std::nullopt;
        shape.polygon.append(pointAt(center, k, (a0 + a1) / 2.0));
    } else {
        shape.polygon.append(arcPoints(center, g, a1 - std::numbers::pi / 2.0, a0 + std::numbers::pi / 2.0));
    }
    return shape;
}

double outerRadius(double width, double height)
{
    return std::max(std::min(width, height) / 2.0 - 1.0, 0.0);
}

double labelRadius(double outerRadius, double innerRadius)
{
    return innerRadius > 0.0 ? (outerRadius + innerRadius) / 2.0 : 0.62 * outerRadius;
}

bool labelFits(const QSizeF &labelSize, const Sector &sector, double outerRadius, double innerRadius)
{
    const double span = sector.endAngle - sector.startAngle;
    const double v = labelRadius(outerRadius, innerRadius);
    const double chord = std::max(2.0 * v * std::sin(std::min(span, std::numbers::pi) / 2.0) - 2.0 * halfGap, 0.0);
    const double room = innerRadius > 0.0 ? 0.85 * (outerRadius - innerRadius) : 0.85 * 0.7 * outerRadius;
    return labelSize.width() <= 0.9 * chord && labelSize.height() <= room;
}

double legendSwatchSize(double legendFontSize)
{
    return std::clamp(0.8 * legendFontSize, 8.0, 10.0);
}

double legendWidth(
    const PieDonutChartCard &card, const QList<ChartsPreparedPieSlice> &slices, double available, const TextMeasurer &measurer)
{
    if (card.legendWidth)
        return *card.legendWidth;
    const double f = card.legendFontSize;
    const bool inlineDetail = card.legendLabelMode == PieLegendLabelMode::categoryValue
        || card.legendLabelMode == PieLegendLabelMode::categoryPercentage;
    const bool stackedDetail = card.legendLabelMode == PieLegendLabelMode::categoryValuePercentage;
    double names = 0.0;
    double inlineDetails = 0.0;
    double stackedDetails = 0.0;
    for (const ChartsPreparedPieSlice &slice : slices) {
        names = std::max(names, ChartsTextMeasure::size(slice.label, f, TextWeight::regular, measurer).width());
        const std::optional<QString> detail = ChartsPieText::legendDetail(slice, card.legendLabelMode);
        if (detail && inlineDetail)
            inlineDetails = std::max(inlineDetails, ChartsTextMeasure::size(*detail, f, TextWeight::regular, measurer).width());
        if (detail && stackedDetail)
            stackedDetails
                = std::max(stackedDetails, ChartsTextMeasure::size(*detail, 0.9 * f, TextWeight::regular, measurer).width());
    }
    double total = inlineDetails > 0.0 ? names + 6.0 + inlineDetails : names;
    if (stackedDetail)
        total = std::max(total, stackedDetails);
    const double swatch = legendSwatchSize(f);
    return std::min(std::max(0.42 * available, 120.0), std::max(std::ceil(total + swatch + 7.0 + 2.0), 120.0));
}

} // namespace korvane::model::ChartsPieGeometry
