// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The drawing of HeatMapChart: backgrounds, the plot canvas (grid image or cells, overlay
// series, grid contours), border, ticks and axis labels.
#include "render/heatmap/HeatMapChart.h"

#include "model/heatmap/HeatMapAxisTicks.h"
#include "model/heatmap/HeatMapColorScheme.h"
#include "model/results/HeatMapFitPaintOrder.h"
#include "model/text/FigureNumeralFormat.h"
#include "model/text/NumberText.h"
#include "render/chart/ChartMarker.h"
#include "render/chart/ChartStroke.h"
#include "render/style/PlatformColor.h"
#include "render/tex/TeXLabelView.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace korvane::render {

namespace {

using Role = model::PlotLiveContrastPolicy::Role;

QFont monospacedFont(double pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setWeight(QFont::Normal);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

/// A straight structural line: butt caps, mitre joins, no dashes.
model::StrokeStyle plainStroke(double width)
{
    model::StrokeStyle stroke;
    stroke.lineWidth = width;
    stroke.cap = model::StrokeStyle::Cap::butt;
    return stroke;
}

QPointF mapped(const model::HeatMapData::OverlaySeriesData::Point &point, const QSizeF &size)
{
    return {size.width() * point.x, size.height() * (1.0 - point.y)};
}

/// A uniform Catmull-Rom spline through every point.
void addSmoothPath(QPainterPath &path, const QList<model::HeatMapData::OverlaySeriesData::Point> &points,
    const QSizeF &size)
{
    const qsizetype n = points.size();
    if (n < 2)
        return;
    const auto at = [&](qsizetype i) { return mapped(points[std::clamp<qsizetype>(i, 0, n - 1)], size); };
    path.moveTo(at(0));
    for (qsizetype k = 0; k + 1 < n; ++k)
        path.cubicTo(at(k) + (at(k + 1) - at(k - 1)) / 6.0, at(k + 1) - (at(k + 2) - at(k)) / 6.0, at(k + 1));
}

void drawText(QPainter &painter, const QString &text, const QPointF &centre, const QFont &font, const QColor &color)
{
    const QFontMetricsF metrics(font);
    const QRectF box(centre.x() - metrics.horizontalAdvance(text) / 2.0, centre.y() - metrics.height() / 2.0,
        metrics.horizontalAdvance(text), metrics.height());
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, text);
}

/// The cells one by one, for grids without an image (hexagons without smoothing).
void drawCells(QPainter &painter, const model::HeatMapData &grid, const model::HeatMapCard &card, const QSizeF &size)
{
    const double lo = (card.useManualColorScale ? card.manualVMin : grid.zMin) * card.colorScaleMultiplier;
    const double hi = (card.useManualColorScale ? card.manualVMax : grid.zMax) * card.colorScaleMultiplier;
    const model::HeatMapColorScheme scheme = model::enumFromStoredText<model::HeatMapColorScheme>(card.colorScheme)
                                                 .value_or(model::HeatMapColorScheme::viridis);
    const double w = size.width(), h = size.height();
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const model::HeatMapData::DataPoint &cell : grid.cells) {
        if (std::isnan(cell.value))
            continue;
        double t = (cell.value - lo) / (hi - lo);
        t = std::max(std::isnan(t) ? 1.0 : std::min(t, 1.0), 0.0);
        painter.setBrush(toQColor(model::heatMapColor(scheme, t)));
        const QPointF centre(w * cell.x, h * (1.0 - cell.y));
        if (cell.shape == model::HeatMapData::DataPoint::Shape::hexagon) {
            const double radius = std::max(w * cell.xSize, h * cell.ySize);
            QPolygonF hexagon;
            for (int corner = 0; corner < 6; ++corner) {
                const double angle = (30.0 + 60.0 * corner) * M_PI / 180.0;
                hexagon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
            }
            painter.drawPolygon(hexagon);
        } else {
            // The extra half point closes seams between neighbours.
            const double width = w * (cell.xSize > 0.0 ? cell.xSize : grid.xStep) + 0.5;
            const double height = h * (cell.ySize > 0.0 ? cell.ySize : grid.yStep) + 0.5;
            painter.drawRect(QRectF(centre.x() - width / 2.0, centre.y() - height / 2.0, width, height));
        }
    }
    painter.restore();
}

void drawOverlaySeries(QPainter &painter, const model::HeatMapData &grid, const QSizeF &size)
{
    for (const model::HeatMapData::OverlaySeriesData &series : grid.overlaySeries) {
        if (series.showLine && series.points.size() >= 2) {
            QPainterPath path;
            if (series.interpolate) {
                addSmoothPath(path, series.points, size);
            } else {
                path.moveTo(mapped(series.points.first(), size));
                for (qsizetype i = 1; i < series.points.size(); ++i)
                    path.lineTo(mapped(series.points[i], size));
            }
            chart::strokePath(
                painter, path, chart::figureStroke(series.lineWidth, series.lineStyle), toQColor(series.lineColor));
        }
        if (series.showSymbols && series.symbolSize > 0.0) {
            const QColor fill = toQColor(series.color);
            const double side = series.symbolSize;
            for (const auto &point : series.points) {
                const QPointF centre = mapped(point, size);
                chart::ChartMarker::paint(painter, series.symbolType,
                    QRectF(centre.x() - side / 2.0, centre.y() - side / 2.0, side, side), fill,
                    chart::ChartMarker::edgeColor(fill));
            }
        }
    }
}

/// How one set of contour lines is drawn: lower levels fully, higher ones fading to a floor.
struct ContourLook
{
    QColor color;
    model::StrokeStyle stroke;
    double opacityFloor = 0.35;
    std::optional<QColor> labelColor;
};

/// Each level's paths of at least two points (points that are not finite skipped), and with a
/// label colour the level's value at the middle point of its longest path.
void drawContourLevels(QPainter &painter, const python::Gaussian2DContours &contours, const model::HeatMapData &grid,
    const ContourLook &look, const QSizeF &size)
{
    const double xSpan = grid.xMax - grid.xMin;
    const double ySpan = grid.yMax - grid.yMin;
    if (contours.segments.isEmpty() || !(xSpan > 0.0) || !(ySpan > 0.0))
        return;
    const auto toCanvas = [&](double x, double y) {
        return QPointF(size.width() * (x - grid.xMin) / xSpan, size.height() * (1.0 - (y - grid.yMin) / ySpan));
    };
    const qsizetype n = contours.segments.size();
    for (qsizetype i = 0; i < n; ++i) {
        const double opacity = n == 1 ? 1.0 : std::max(1.0 - 0.55 * double(i) / double(n - 1), look.opacityFloor);
        QColor color = look.color;
        color.setAlphaF(float(color.alphaF() * opacity));
        const QList<QList<double>> &polylines = contours.segments[i];
        for (const QList<double> &line : polylines) {
            if (line.size() <= 3 || line.size() % 2 != 0)
                continue;
            QPainterPath path;
            bool started = false;
            for (qsizetype k = 0; k + 1 < line.size(); k += 2) {
                if (!std::isfinite(line[k]) || !std::isfinite(line[k + 1]))
                    continue;
                // A first point that is not finite leaves the line to start at the next one.
                if (!started) {
                    path.moveTo(toCanvas(line[k], line[k + 1]));
                    started = true;
                } else {
                    path.lineTo(toCanvas(line[k], line[k + 1]));
                }
            }
            chart::strokePath(painter, path, look.stroke, color);
        }
        if (!look.labelColor || i >= contours.levels.size())
            continue;
        const QList<double> *longest = nullptr;
        for (const QList<double> &line : polylines) {
            if (line.size() > 3 && (!longest || line.size() > longest->size()))
                longest = &line;
        }
        if (!longest)
            continue;
        const qsizetype middle = (longest->size() / 2) / 2 * 2;
        const double x = (*longest)[middle], y = (*longest)[middle + 1];
        if (std::isfinite(x) && std::isfinite(y))
            drawText(painter, model::formatNumber(contours.levels[i], 'g', 3), toCanvas(x, y), QFont(), *look.labelColor);
    }
}

void drawGridContours(QPainter &painter, const python::Gaussian2DContours &contours, const model::HeatMapData &grid,
    const model::HeatMapCard &card, const model::HeatMapChartColors &colors, const QSizeF &size)
{
    if (!card.showGridContours)
        return;
    ContourLook look {toQColor(card.gridContourColor), chart::structuralStroke(card.gridContourLineWidth), 0.35, {}};
    if (card.showGridContourValues)
        look.labelColor = toQColor(colors.exportSafeLabelColor(card.gridContourValueColorData));
    drawContourLevels(painter, contours, grid, look, size);
}

/// A fit's lines in its own colour and line style, a half point thinner than the card's width,
/// then a cross at each centre.
template <typename Card>
void drawFitOverlay(QPainter &painter, const Card &fit, const model::CodableColor &fitColor,
    const QHash<QUuid, python::Gaussian2DContours> &contours, const QList<QPointF> &centres,
    const model::HeatMapData &grid, const model::HeatMapChartColors &colors, const QSizeF &size)
{
    const double xSpan = grid.xMax - grid.xMin;
    const double ySpan = grid.yMax - grid.yMin;
    if (xSpan == 0.0 || ySpan == 0.0)
        return;
    if (const auto found = contours.constFind(fit.id); fit.showContours && found != contours.cend()) {
        const double width = fit.lineWidth > 0.0 ? std::max(fit.lineWidth - 0.5, 0.5) : 0.0;
        ContourLook look {toQColor(fitColor), chart::figureStroke(width, fit.lineStyle), 0.25, {}};
        if (fit.showContourValues)
            look.labelColor = toQColor(colors.exportSafeLabelColor(fitColor));
        drawContourLevels(painter, *found, grid, look, size);
    }
    if (!fit.showCenter)
        return;
    const double arm = 0.4 * fit.centerSymbolSize;
    const model::StrokeStyle stroke = plainStroke(std::max(fit.lineWidth, 1.0));
    for (const QPointF &centre : centres) {
        const QPointF c(size.width() * (centre.x() - grid.xMin) / xSpan,
            size.height() * (1.0 - (centre.y() - grid.yMin) / ySpan));
        chart::strokeLine(painter, QLineF(c.x() - arm, c.y() - arm, c.x() + arm, c.y() + arm), stroke, toQColor(fitColor));
        chart::strokeLine(painter, QLineF(c.x() - arm, c.y() + arm, c.x() + arm, c.y() - arm), stroke, toQColor(fitColor));
    }
}

void drawTicks(QPainter &painter, const model::HeatMapData &grid, const model::HeatMapCard &card,
    const model::HeatMapChartColors &colors, const QSizeF &size)
{
    const model::HeatMapChart::AxisTicks ticks
        = model::HeatMapChart::axisTicks(card, grid.xMin, grid.xMax, grid.yMin, grid.yMax);
    if (ticks.x.isEmpty() && ticks.y.isEmpty())
        return;
    const QColor labelColor = toQColor(colors.structuralColor(Role::text, card.tickColorData));
    const QColor markColor = toQColor(colors.structuralColor(Role::line, card.tickColorData));
    const QColor gridColor = toQColor(colors.structuralColor(Role::minorLine, card.tickColorData));
    const QFont font = monospacedFont(std::clamp(card.xAxisLabelFontSize * 0.75, 8.0, 11.0) * 0.92);
    const QLocale &locale = model::FigureNumeralFormat::scientificLocale();
    const double w = size.width(), h = size.height();
    for (const model::HeatMapChart::AxisTick &tick : ticks.x) {
        const double x = tick.position * w;
        if (card.showGridX)
            chart::strokeLine(painter, QLineF(x, 0, x, h), plainStroke(0.75), gridColor);
        chart::strokeLine(painter, QLineF(x, h, x, h - 6.0), plainStroke(0.5), markColor);
        chart::strokeLine(painter, QLineF(x, 0, x, 6.0), plainStroke(0.5), markColor);
        drawText(painter, model::HeatMapChart::formatTickValue(tick.value, locale), {x, h + 12.0}, font, labelColor);
    }
    for (const model::HeatMapChart::AxisTick &tick : ticks.y) {
        const double y = (1.0 - tick.position) * h;
        if (card.showGridY)
            chart::strokeLine(painter, QLineF(0, y, w, y), plainStroke(0.75), gridColor);
        chart::strokeLine(painter, QLineF(0, y, 6.0, y), plainStroke(0.5), markColor);
        chart::strokeLine(painter, QLineF(w, y, w - 6.0, y), plainStroke(0.5), markColor);
        drawText(painter, model::HeatMapChart::formatTickValue(tick.value, locale), {-20.0, y}, font, labelColor);
    }
}

/// One axis label centred in @p frame, turned a quarter counter-clockwise for the Y axis.
void drawAxisLabel(QPainter &painter, const QString &text, double fontSize, const QRectF &frame, bool rotated,
    const QColor &color)
{
    if (text.isEmpty())
        return;
    const TeXRenderer::TeXLabelView label(text, monospacedFont(fontSize), fontSize, 1.0, monospacedFont, true);
    painter.save();
    painter.setPen(color);
    painter.translate(frame.center());
    if (rotated)
        painter.rotate(-90.0);
    label.paint(painter, QPointF(-label.size().width() / 2.0, -label.size().height() / 2.0));
    painter.restore();
}

} // namespace

namespace {

/// Calls @p gaussian or @p custom with each fit card in paint order, back to front.
template <typename Gaussian, typename Custom>
void forEachFitInOrder(const QList<model::AnalysisCardRef> &order, const QList<model::HeatMapFitCard> &fitCards,
    const QList<model::HeatMapCustomFitCard> &customFitCards, Gaussian gaussian, Custom custom)
{
    const auto withId = [](const auto &cards, const QUuid &id) {
        return std::find_if(cards.cbegin(), cards.cend(), [&](const auto &card) { return card.id == id; });
    };
    for (const model::AnalysisCardRef &ref : order) {
        if (ref.kind == model::AnalysisCardKind::heatMapFit) {
            if (const auto fit = withId(fitCards, ref.cardUUID); fit != fitCards.cend())
                gaussian(*fit);
        } else if (ref.kind == model::AnalysisCardKind::heatMapCustomFit) {
            if (const auto fit = withId(customFitCards, ref.cardUUID); fit != customFitCards.cend())
                custom(*fit);
        }
    }
}

} // namespace

QList<model::AnalysisCardRef> HeatMapChart::fitPaintOrder() const
{
    QList<model::AnalysisCardRef> existing;
    for (const model::HeatMapFitCard &fit : m_inputs.fitCards)
        existing.append({model::AnalysisCardKind::heatMapFit, fit.id});
    for (const model::HeatMapCustomFitCard &fit : m_inputs.customFitCards)
        existing.append({model::AnalysisCardKind::heatMapCustomFit, fit.id});
    return model::HeatMapFitPaintOrder::backToFront(existing, m_inputs.fitParentOrder);
}

void HeatMapChart::drawFitSurfaces(QPainter &painter, const QSizeF &size) const
{
    const auto drawImage = [&](const QHash<QUuid, model::HeatMapImage> &images, const QUuid &id) {
        if (const auto image = images.constFind(id); image != images.cend())
            painter.drawImage(QRectF(QPointF(0, 0), size), toQImage(*image));
    };
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    forEachFitInOrder(
        fitPaintOrder(), m_inputs.fitCards, m_inputs.customFitCards,
        [&](const model::HeatMapFitCard &fit) {
            if (fit.isVisible && fit.showOverlay && fit.showSurface && matchesDisplayedCard(fit))
                drawImage(m_state.fitSurfaceImages, fit.id);
        },
        [&](const model::HeatMapCustomFitCard &fit) {
            if (fit.isVisible && fit.showCustomFit && fit.showSurface && matchesDisplayedCard(fit))
                drawImage(m_state.customSurfaceImages, fit.id);
        });
    painter.restore();
}

void HeatMapChart::drawFitOverlays(QPainter &painter, const model::HeatMapData &grid,
    const model::HeatMapChartColors &colors, const QSizeF &size) const
{
    const auto gaussian = [&](const model::HeatMapFitCard &fit) {
        if (!fit.isVisible || !fit.showOverlay || !matchesDisplayedCard(fit))
            return;
        QList<QPointF> centres;
        if (const auto single = m_inputs.gaussianFitResults.constFind(fit.id);
            single != m_inputs.gaussianFitResults.cend()) {
            centres = {QPointF(single->x0, single->y0)};
        } else if (const auto mixture = m_inputs.gaussianMixtureFitResults.constFind(fit.id);
                   mixture != m_inputs.gaussianMixtureFitResults.cend()) {
            for (const auto &component : mixture->components)
                centres.append(QPointF(component.x0, component.y0));
        } else {
            return;
        }
        drawFitOverlay(painter, fit, fit.overlayColorData, m_state.fitMatplotlibContours, centres, grid, colors, size);
    };
    const auto custom = [&](const model::HeatMapCustomFitCard &fit) {
        const auto result = m_inputs.customFitResults.constFind(fit.id);
        if (!fit.isVisible || !fit.showCustomFit || result == m_inputs.customFitResults.cend()
            || !matchesDisplayedCard(fit))
            return;
        QList<QPointF> centres;
        for (const model::PlotPoint &point : result->detectedCenters())
            centres.append(QPointF(point.x, point.y));
        drawFitOverlay(
            painter, fit, fit.customFitColorData, m_state.customMatplotlibContours, centres, grid, colors, size);
    };
    forEachFitInOrder(fitPaintOrder(), m_inputs.fitCards, m_inputs.customFitCards, gaussian, custom);
}

void HeatMapChart::paint(QPainter &painter, const QSizeF &size) const
{
    if (!m_state.gridData)
        return;
    const model::HeatMapData &grid = *m_state.gridData;
    const model::HeatMapCard card = m_inputs.card.get();
    const model::HeatMapChartColors colors = this->colors();
    const HeatMapChartLayout layout = HeatMapChartLayout::compute(layoutInput(card), size);
    const QSizeF plotSize = layout.plot.size();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(layout.chart,
        toQColor(m_inputs.isExport ? colors.exportSurfaceBackgroundColor() : colors.liveStructuralBackgroundColorData()));
    painter.fillRect(layout.plot, toQColor(colors.plotAreaBackgroundColor()));
    painter.fillRect(layout.plot, toQColor(card.backgroundColorData));

    painter.save();
    painter.translate(layout.plot.topLeft());
    const bool fitSurface = isFitSurfaceDisplayed();
    if (card.showHeatmap && !fitSurface) {
        if (grid.renderedImage) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), plotSize), toQImage(*grid.renderedImage));
        } else {
            drawCells(painter, grid, card, plotSize);
        }
    }
    drawFitSurfaces(painter, plotSize);
    drawOverlaySeries(painter, grid, plotSize);
    if (m_state.cardGridContours)
        drawGridContours(painter, *m_state.cardGridContours, grid, card, colors, plotSize);
    drawFitOverlays(painter, grid, colors, plotSize);
    painter.restore();

    if (card.showBorder) {
        // Drawn inside the plot's frame, as a border is.
        const model::StrokeStyle stroke = chart::structuralStroke(card.borderThickness);
        const double inset = stroke.lineWidth / 2.0;
        QPainterPath frame;
        frame.addRect(layout.plot.adjusted(inset, inset, -inset, -inset));
        chart::strokePath(painter, frame, stroke, toQColor(colors.structuralColor(Role::line, card.borderColorData)));
    }

    painter.save();
    painter.translate(layout.plot.topLeft());
    drawTicks(painter, grid, card, colors, plotSize);
    painter.restore();

    drawAxisLabel(painter, card.yAxisLabel, card.yAxisLabelFontSize,
        axisLabelHitRect(layout, AxisLabelDragAxis::y), true,
        toQColor(colors.structuralColor(Role::text, card.yAxisLabelColor)));
    drawAxisLabel(painter, card.xAxisLabel, card.xAxisLabelFontSize,
        axisLabelHitRect(layout, AxisLabelDragAxis::x), false,
        toQColor(colors.structuralColor(Role::text, card.xAxisLabelColor)));
    painter.restore();
}

} // namespace korvane::render
