// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/DistributionChartCanvas.h"

#include "model/charts/ChartPalette.h"
#include "model/charts/ChartsNiceTicks.h"
#include "model/charts/DistributionLabelText.h"
#include "model/export/ExportArtifactPolicy.h"
#include "model/text/FigureNumeralFormat.h"
#include "render/chart/ChartStroke.h"
#include "render/chart/ChartsPaintText.h"
#include "render/chart/ChartsPanelChrome.h"
#include "render/style/PlatformColor.h"
#include "render/text/QtTextMeasurer.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>
#include <QtGui/QLinearGradient>

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::render::chart {

namespace {

QColor canvasAtOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

model::StrokeStyle canvasStroke(
    double width, model::StrokeStyle::Cap cap = model::StrokeStyle::Cap::butt,
    model::StrokeStyle::Join join = model::StrokeStyle::Join::miter)
{
    model::StrokeStyle stroke;
    stroke.lineWidth = width;
    stroke.cap = cap;
    stroke.join = join;
    stroke.miterLimit = 10.0;
    return stroke;
}

model::TextFont canvasTickFont(const model::DistributionChartCard &card)
{
    return {card.tickGroupFontSize * 0.92, model::TextWeight::regular, true, false};
}

model::TextFont canvasGroupFont(const model::DistributionChartCard &card)
{
    return model::DistributionLabelText::font(card.tickGroupFontSize, card.tickGroupTextWeight, false);
}

// A closed circle of @p radius traced from angle 0 round to @p sweep (±360 degrees).
QPainterPath canvasCircle(const QPointF &center, double radius, double sweep)
{
    QPainterPath path;
    const QRectF box(center.x() - radius, center.y() - radius, 2.0 * radius, 2.0 * radius);
    path.arcMoveTo(box, 0.0);
    path.arcTo(box, 0.0, sweep);
    path.closeSubpath();
    return path;
}

} // namespace

double DistributionChartCanvas::strokeWidth(double stored)
{
    return stored > 0.0 ? std::max(stored - 0.5, 0.5) : 0.0;
}

double DistributionChartCanvas::referenceLineWidth(double stored)
{
    if (!(stored > 0.5))
        return 0.5;
    if (stored > 8.0)
        return 7.5;
    return std::max(stored - 0.5, 0.5);
}

QColor DistributionChartCanvas::splitColor(int splitIndex) const
{
    return toQColor(splitIndex == 0 ? card.firstSplitColorData : card.secondSplitColorData);
}

QColor DistributionChartCanvas::ridgelineColor(int groupIndex, const model::DistributionRidgelineLayout::Curve &curve) const
{
    if (prepared.splitLevels.size() == 2) {
        const auto found = std::find_if(prepared.splitLevels.cbegin(), prepared.splitLevels.cend(),
            [&](const model::PreparedDistributionSplitLevel &level) { return curve.splitID && level.id == *curve.splitID; });
        return toQColor(found != prepared.splitLevels.cend() && found != prepared.splitLevels.cbegin()
                ? card.secondSplitColorData
                : card.firstSplitColorData);
    }
    if (card.ridgeColorMode == model::DistributionRidgeColorMode::paletteByGroup) {
        const QList<model::CodableColor> colors = model::distributionColors(card.palette, int(prepared.groups.size()));
        if (groupIndex >= 0 && groupIndex < colors.size())
            return toQColor(colors.at(groupIndex));
    }
    return toQColor(card.firstSplitColorData);
}

void DistributionChartCanvas::drawGroup(QPainter &painter, const model::PreparedDistributionGroup &group, double center,
    double slot, const std::function<double(double)> &y) const
{
    const double h = slot * 0.38;
    const bool split = prepared.splitLevels.size() == 2;
    const QColor boxColor = toQColor(card.boxColorData.value_or(model::ExportArtifactPolicy::paperForeground()));
    for (qsizetype s = 0; s < group.subgroups.size(); ++s) {
        const model::PreparedDistributionSubgroup &subgroup = group.subgroups.at(s);
        int splitIndex = int(s);
        if (subgroup.splitID) {
            for (qsizetype l = 0; l < prepared.splitLevels.size(); ++l) {
                if (prepared.splitLevels.at(l).id == *subgroup.splitID) {
                    splitIndex = int(l);
                    break;
                }
            }
        }
        const QColor base = splitColor(splitIndex);

        if (card.showViolin && !subgroup.density.isEmpty()) {
            const double side = split && splitIndex == 0 ? -1.0 : 1.0;
            QPainterPath violin;
            violin.setFillRule(Qt::WindingFill);
            const auto outline = [&](const model::DistributionDensitySample &sample, double direction) {
                return QPointF(center + direction * h * sample.halfWidth, y(sample.value));
            };
            if (split) {
                violin.moveTo(center, y(subgroup.density.front().value));
                for (const model::DistributionDensitySample &sample : subgroup.density)
                    violin.lineTo(outline(sample, side));
                violin.lineTo(center, y(subgroup.density.back().value));
            } else {
                violin.moveTo(outline(subgroup.density.front(), 1.0));
                for (qsizetype k = 1; k < subgroup.density.size(); ++k)
                    violin.lineTo(outline(subgroup.density.at(k), 1.0));
                for (qsizetype k = subgroup.density.size(); k-- > 0;)
                    violin.lineTo(outline(subgroup.density.at(k), -1.0));
            }
            violin.closeSubpath();
            painter.fillPath(violin, canvasAtOpacity(base, card.violinFillOpacity));
            strokePath(painter, violin,
                canvasStroke(strokeWidth(card.violinOutlineWidth), model::StrokeStyle::Cap::butt,
                    model::StrokeStyle::Join::round),
                base);
        }

        if (card.showPoints && !subgroup.points.isEmpty() && card.pointSize > 0.0) {
            const QColor pointColor = canvasAtOpacity(card.pointColorData ? toQColor(*card.pointColorData) : base, card.pointOpacity);
            const model::CodableColor c = codableColor(pointColor);
            const double luminance = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
            const auto shifted = [&](double towardsWhite, double towardsBlack) {
                const auto channel = [&](double v) { return towardsWhite > 0 ? v + (1.0 - v) * towardsWhite : v - v * towardsBlack; };
                return QColor::fromRgbF(float(channel(c.r)), float(channel(c.g)), float(channel(c.b)), float(c.a));
            };
            const QColor edge = luminance < 0.18 ? shifted(0.38, 0.0) : shifted(0.0, 0.32);
            const QColor highlight = shifted(0.24, 0.0);
            const QColor core = QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a));
            const double m = card.pointSize;
            const double ring = std::min(std::max(std::min(0.09 * m, 0.6), 0.3), 0.2 * m);
            const double outer = m / 2.0;
            const double inner = outer - std::clamp(ring, 0.0, outer);
            for (const model::DistributionDisplayedPoint &point : subgroup.points) {
                const QPointF at(center + h * point.jitter, y(point.value));
                const QRectF square(at.x() - m / 2.0, at.y() - m / 2.0, m, m);
                if (inner > 0.0) {
                    QRadialGradient gradient(QPointF(square.left() + 0.32 * m, square.top() + 0.3 * m), 0.62 * m);
                    gradient.setColorAt(0.0, highlight);
                    gradient.setColorAt(1.0, core);
                    painter.fillPath(canvasCircle(at, inner, 360.0), gradient);
                }
                QPainterPath bead = canvasCircle(at, outer, 360.0);
                bead.setFillRule(Qt::WindingFill);
                if (inner > 0.0)
                    bead.addPath(canvasCircle(at, inner, -360.0));
                painter.fillPath(bead, edge);
            }
        }

        const double bx = center + (split ? slot * (splitIndex != 0 ? 0.12 : -0.12) : 0.0);
        const double w = split ? 4.5 : 6.0;
        const double b = strokeWidth(card.boxOutlineWidth);
        const model::DistributionSummary &summary = subgroup.summary;
        if (card.showBox) {
            strokeLine(painter, QLineF(bx, y(summary.lowerWhisker), bx, y(summary.upperWhisker)), canvasStroke(b), boxColor);
            const double top = y(summary.q3);
            const double height = std::max(y(summary.q1) - top, 1.0);
            const QPainterPath box = chartsRoundedRect(QRectF(bx - w / 2.0, top, w, height), std::min(height * 0.5, 1.5));
            painter.fillPath(box, canvasAtOpacity(boxColor, card.boxFillOpacity));
            if (card.boxOutlineWidth > 0.0)
                strokePath(painter, box, canvasStroke(b), boxColor);
        }
        if (card.showMedian) {
            const double q = (card.showBox ? w : w + 6.0) / 2.0;
            const double at = y(summary.median);
            strokeLine(painter, QLineF(bx - q, at, bx + q, at), canvasStroke(strokeWidth(card.medianLineWidth)),
                toQColor(card.violinMedianColor()));
        }
        if (card.showBox && card.showOutliers) {
            for (const double outlier : summary.outliers) {
                QPainterPath dot;
                dot.addEllipse(QRectF(bx - 1.125, y(outlier) - 1.125, 2.25, 2.25));
                strokePath(painter, dot, canvasStroke(0.6), canvasAtOpacity(boxColor, 0.55));
            }
        }
    }
}

void DistributionChartCanvas::drawHorizontalAxisTitle(
    QPainter &painter, const QString &title, const model::DistributionChartPlotLayout &layout) const
{
    if (title.isEmpty())
        return;
    const double limit = layout.plotRect.width();
    const QString fitted = limit > 0.0
        ? model::DistributionLabelText::fittedLabelText(title, limit, card.horizontalAxisTitleFontSize,
              card.horizontalAxisTitleTextWeight, true, QtTextMeasurer(painter.device()))
        : QString();
    if (fitted.isEmpty())
        return;
    ChartsPaintText::drawLabel(painter, fitted,
        model::DistributionLabelText::font(card.horizontalAxisTitleFontSize, card.horizontalAxisTitleTextWeight, true),
        toQColor(card.horizontalAxisTitleColor()), QPointF(layout.plotRect.center().x(), layout.horizontalAxisTitleY),
        layout.usesAdaptiveMargins ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignBottom, true);
}

void DistributionChartCanvas::drawVerticalAxisTitle(
    QPainter &painter, const QString &title, const model::DistributionChartPlotLayout &layout) const
{
    if (title.isEmpty())
        return;
    const double limit = layout.plotRect.height();
    const QString fitted = limit > 0.0
        ? model::DistributionLabelText::fittedLabelText(title, limit, card.verticalAxisTitleFontSize,
              card.verticalAxisTitleTextWeight, true, QtTextMeasurer(painter.device()))
        : QString();
    if (fitted.isEmpty())
        return;
    painter.save();
    painter.translate(layout.verticalAxisTitleCenterX, layout.plotRect.center().y());
    painter.rotate(-90.0);
    ChartsPaintText::drawLabel(painter, fitted,
        model::DistributionLabelText::font(card.verticalAxisTitleFontSize, card.verticalAxisTitleTextWeight, true),
        toQColor(card.verticalAxisTitleColor()), QPointF(0.0, 0.0), Qt::AlignCenter, true);
    painter.restore();
}

void DistributionChartCanvas::drawReferenceLabel(QPainter &painter,
    const model::DistributionRidgelineLayout::Segment &reference, const model::DistributionChartPlotLayout &chartLayout) const
{
    const QtTextMeasurer measurer(painter.device());
    const QString text = model::DistributionReferenceLabelLayout::displayText(card, measurer);
    const QRectF pill = model::DistributionReferenceLabelLayout::pillRect(card, reference, chartLayout.plotRect, measurer);
    const QColor foreground = toQColor(card.foregroundColor());
    const QPainterPath shape = chartsRoundedRect(pill, pill.height() / 2.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, toQColor(card.panelBackgroundColorData.value_or(model::ExportArtifactPolicy::paperBackground())));
    painter.fillPath(shape, canvasAtOpacity(foreground, card.hasLightForeground() ? 0.08 : 0.045));
    strokePath(painter, shape, canvasStroke(0.5), canvasAtOpacity(foreground, 0.1));
    ChartsPaintText::drawLabel(painter, text, canvasGroupFont(card), toQColor(card.referenceLabelColor()), pill.center(),
        Qt::AlignCenter);
    painter.restore();
}

void DistributionChartCanvas::drawRidgelineAxes(QPainter &painter, const model::DistributionRidgelineLayout &layout,
    const model::DistributionChartPlotLayout &chartLayout) const
{
    const QRectF plot = chartLayout.plotRect;
    const bool horizontal = layout.orientation == model::DistributionRidgelineOrientation::horizontal;
    const double lower = layout.valueDomain.lowerBound;
    const double span = std::max(layout.valueDomain.upperBound - lower, std::numeric_limits<double>::denorm_min());
    const QColor foreground = toQColor(card.foregroundColor());
    const QColor tickInk = toQColor(card.numericTickColor());
    const model::ChartsTickSet ticks = model::ChartsNiceTicks::ticks(lower, layout.valueDomain.upperBound, 5);
    for (const double value : ticks.values) {
        const double t = (value - lower) / span;
        const QString label = ticks.label(value, model::FigureNumeralFormat::scientificLocale());
        if (horizontal) {
            const double x = plot.left() + t * plot.width();
            if (card.showGridLines)
                strokeLine(painter, QLineF(x, plot.top(), x, plot.bottom()), canvasStroke(0.6), canvasAtOpacity(foreground, 0.09));
            ChartsPaintText::drawLabel(
                painter, label, canvasTickFont(card), tickInk, QPointF(x, plot.bottom() + 4.0), Qt::AlignHCenter | Qt::AlignTop);
        } else {
            const double y = plot.bottom() - t * plot.height();
            if (card.showGridLines && std::fabs(y - plot.bottom()) >= 3.0)
                strokeLine(painter, QLineF(plot.left(), y, plot.right(), y), canvasStroke(0.6), canvasAtOpacity(foreground, 0.09));
            ChartsPaintText::drawLabel(
                painter, label, canvasTickFont(card), tickInk, QPointF(plot.left() - 5.0, y), Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    strokeLine(painter, QLineF(plot.bottomLeft(), plot.bottomRight()), canvasStroke(0.5), canvasAtOpacity(foreground, 0.25));
    drawHorizontalAxisTitle(painter, layout.horizontalAxisTitle, chartLayout);
    drawVerticalAxisTitle(painter, layout.verticalAxisTitle, chartLayout);
}

void DistributionChartCanvas::drawRidgeline(QPainter &painter, const model::DistributionChartPlotLayout &chartLayout) const
{
    const model::DistributionRidgelineLayout layout = model::DistributionRidgelineLayout::resolve(
        card, prepared, chartLayout.plotRect, chartLayout.horizontalLabelLeadingInset);
    drawRidgelineAxes(painter, layout, chartLayout);
    const bool horizontal = layout.orientation == model::DistributionRidgelineOrientation::horizontal;
    const QColor foreground = toQColor(card.foregroundColor());
    const QtTextMeasurer measurer(painter.device());
    for (qsizetype i = 0; i < layout.lanes.size(); ++i) {
        const model::DistributionRidgelineLayout::Lane &lane = layout.lanes.at(i);
        if (card.showGridLines)
            strokeLine(painter, QLineF(lane.baseline.start, lane.baseline.end), canvasStroke(0.5), canvasAtOpacity(foreground, 0.06));
        for (const model::DistributionRidgelineLayout::Curve &curve : lane.curves) {
            painter.save();
            painter.setClipRect(chartLayout.plotRect);
            const QColor c = ridgelineColor(int(i), curve);
            if (!curve.polygon.isEmpty() && card.ridgeFillMode != model::DistributionRidgeFillMode::outline) {
                QPainterPath fill;
                fill.setFillRule(Qt::WindingFill);
                fill.addPolygon(QPolygonF(curve.polygon));
                fill.closeSubpath();
                if (card.ridgeFillMode == model::DistributionRidgeFillMode::solid) {
                    painter.fillPath(fill, canvasAtOpacity(c, card.violinFillOpacity));
                } else {
                    const double amplitude = std::max(curve.maximumAmplitude, 1.0);
                    const QPointF start = lane.baseline.start;
                    QLinearGradient gradient(start,
                        horizontal ? QPointF(start.x(), start.y() - amplitude) : QPointF(start.x() + amplitude, start.y()));
                    gradient.setColorAt(0.0, canvasAtOpacity(c, card.violinFillOpacity * 0.3));
                    gradient.setColorAt(1.0, canvasAtOpacity(c, std::min(card.violinFillOpacity * 1.4, 1.0)));
                    painter.fillPath(fill, gradient);
                }
            }
            if (!curve.points.isEmpty()) {
                QPainterPath outline;
                outline.addPolygon(QPolygonF(curve.points));
                strokePath(painter, outline,
                    canvasStroke(strokeWidth(card.violinOutlineWidth), model::StrokeStyle::Cap::round,
                        model::StrokeStyle::Join::round),
                    c);
                strokeLine(painter, QLineF(curve.points.front(), curve.points.back()), canvasStroke(0.5), canvasAtOpacity(c, 0.7));
            }
            for (const model::DistributionRidgelineLayout::Segment &rug : curve.rugSegments)
                strokeLine(painter, QLineF(rug.start, rug.end), canvasStroke(0.6), canvasAtOpacity(c, 0.5));
            const QColor marker = toQColor(card.ridgelineMarkerColor(codableColor(c)));
            if (curve.medianSegment)
                strokeLine(painter, QLineF(curve.medianSegment->start, curve.medianSegment->end),
                    canvasStroke(strokeWidth(card.medianLineWidth)), marker);
            if (curve.meanAnchor) {
                QPainterPath dot;
                dot.addEllipse(*curve.meanAnchor, 2.25, 2.25);
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                painter.fillPath(dot, marker);
                painter.restore();
            }
            painter.restore();
        }
        const double available = horizontal ? std::max(lane.labelFrame.width(), 1.0) : std::max(lane.labelFrame.width() - 4.0, 1.0);
        const QString label = model::DistributionLabelText::fittedLabelText(
            lane.label, available, card.tickGroupFontSize, card.tickGroupTextWeight, false, measurer);
        const QPointF anchor = horizontal ? QPointF(lane.labelFrame.right(), lane.labelFrame.center().y())
                                          : QPointF(lane.labelFrame.center().x(), lane.labelFrame.top());
        ChartsPaintText::drawLabel(painter, label, canvasGroupFont(card), toQColor(card.groupLabelColor()), anchor,
            horizontal ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignTop);
    }
    if (layout.referenceLine) {
        const double width = referenceLineWidth(card.referenceLineWidth);
        model::StrokeStyle stroke = canvasStroke(width, model::StrokeStyle::Cap::round);
        if (card.referenceLineStyle == model::DistributionReferenceLineStyle::dashed) {
            stroke.lineWidth = width / 2.0;
            stroke.dash = {0.01, 1.5};
        } else if (card.referenceLineStyle == model::DistributionReferenceLineStyle::dotted) {
            stroke.dash = {0.01, 3.0};
        }
        strokeLine(painter, QLineF(layout.referenceLine->start, layout.referenceLine->end), stroke,
            toQColor(card.referenceLineColor()));
        if (!card.referenceLineLabel.isEmpty())
            drawReferenceLabel(painter, *layout.referenceLine, chartLayout);
    }
}

void DistributionChartCanvas::paint(QPainter &painter, const QRectF &rect) const
{
    painter.save();
    painter.translate(rect.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    const QtTextMeasurer measurer(painter.device());
    const model::DistributionChartPlotLayout layout
        = model::DistributionChartPlotLayout::resolve(card, prepared, rect.size(), measurer);
    const QRectF plot = layout.plotRect;
    const bool ridgeline = card.displayMode == model::DistributionDisplayMode::ridgeline;

    if (const std::optional<model::DistributionValueDomain> domain
        = model::DistributionRidgelineLayout::valueDomainFor(card, prepared)) {
        if (ridgeline) {
            drawRidgeline(painter, layout);
        } else {
            const double lower = domain->lowerBound;
            double span = domain->upperBound - lower;
            if (!(span > std::numeric_limits<double>::denorm_min()))
                span = std::numeric_limits<double>::denorm_min();
            const auto y = [&](double v) { return plot.bottom() - (v - lower) / span * plot.height(); };
            const QColor foreground = toQColor(card.foregroundColor());
            const model::ChartsTickSet ticks = model::ChartsNiceTicks::ticks(lower, domain->upperBound, 5);
            for (const double value : ticks.values) {
                const double at = y(value);
                if (card.showGridLines && std::fabs(at - plot.bottom()) >= 3.0)
                    strokeLine(painter, QLineF(plot.left(), at, plot.right(), at), canvasStroke(0.6),
                        canvasAtOpacity(foreground, 0.09));
                ChartsPaintText::drawLabel(painter, ticks.label(value, model::FigureNumeralFormat::scientificLocale()),
                    canvasTickFont(card), toQColor(card.numericTickColor()), QPointF(plot.left() - 6.0, at),
                    Qt::AlignRight | Qt::AlignVCenter);
            }
            strokeLine(painter, QLineF(plot.bottomLeft(), plot.bottomRight()), canvasStroke(0.5), canvasAtOpacity(foreground, 0.25));

            const qsizetype n = prepared.groups.size();
            const double slot = plot.width() / double(std::max<qsizetype>(n, 1));
            for (qsizetype i = 0; i < n; ++i) {
                const double center = plot.left() + slot * (double(i) + 0.5);
                painter.save();
                painter.setClipRect(plot);
                drawGroup(painter, prepared.groups.at(i), center, slot, y);
                painter.restore();
                const QString label = model::DistributionLabelText::fittedLabelText(prepared.groups.at(i).label,
                    std::max(slot - 6.0, 1.0), card.tickGroupFontSize, card.tickGroupTextWeight, false, measurer);
                ChartsPaintText::drawLabel(painter, label, canvasGroupFont(card), toQColor(card.groupLabelColor()),
                    QPointF(center, layout.usesAdaptiveMargins ? layout.groupLabelTop : plot.bottom() + 14.0),
                    Qt::AlignHCenter | Qt::AlignTop);
            }
            drawHorizontalAxisTitle(painter, card.xAxisTitle, layout);
            if (layout.usesAdaptiveMargins)
                drawVerticalAxisTitle(painter, card.yAxisTitle, layout);
        }
    }

    // The vertical title of fixed margins: turned, hugging the leading edge, not fitted.
    if (!ridgeline && !layout.usesAdaptiveMargins && !card.yAxisTitle.isEmpty()) {
        const model::TextFont font
            = model::DistributionLabelText::font(card.verticalAxisTitleFontSize, card.verticalAxisTitleTextWeight, true);
        const QSizeF size = ChartsPaintText::labelSize(card.yAxisTitle, font, true);
        painter.save();
        painter.translate(2.0 + size.height() / 2.0, rect.height() / 2.0);
        painter.rotate(-90.0);
        ChartsPaintText::drawLabel(painter, card.yAxisTitle, font, toQColor(card.verticalAxisTitleColor()), QPointF(0, 0),
            Qt::AlignCenter, true);
        painter.restore();
    }

    // The split legend at the top trailing corner.
    if (card.showLegend && prepared.splitLevels.size() == 2) {
        const model::TextFont font = model::DistributionLabelText::font(card.legendFontSize, card.legendTextWeight, false);
        const QColor ink = toQColor(card.legendColor());
        double right = rect.width() - 4.0;
        for (qsizetype l = 1; l >= 0; --l) {
            // The side word is plain text; the level's label may be TeX.
            const QString &label = prepared.splitLevels.at(l).label;
            const QSizeF labelBox = ChartsPaintText::labelSize(label, font);
            const QString side = ridgeline ? QString() : (l == 0 ? QStringLiteral("Left: ") : QStringLiteral("Right: "));
            const QFont sideFont = QtTextMeasurer::qFont(font);
            const QSizeF sideBox = side.isEmpty() ? QSizeF() : ChartsPaintText::size(side, sideFont, painter.device());
            const double middle = 2.0 + std::max({labelBox.height(), sideBox.height(), 8.0}) / 2.0;
            ChartsPaintText::drawLabel(painter, label, font, ink, QPointF(right, middle), Qt::AlignRight | Qt::AlignVCenter);
            double left = right - labelBox.width();
            if (!side.isEmpty())
                left = ChartsPaintText::draw(painter, side, sideFont, ink, QPointF(left, middle), Qt::AlignRight | Qt::AlignVCenter).left();
            const double swatchLeft = left - 5.0 - 8.0;
            painter.fillPath(chartsRoundedRect(QRectF(swatchLeft, middle - 4.0, 8.0, 8.0), 2.0), splitColor(int(l)));
            right = swatchLeft - 12.0;
        }
    }
    painter.restore();
}

} // namespace korvane::render::chart
