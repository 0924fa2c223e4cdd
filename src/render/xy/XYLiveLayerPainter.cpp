// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/xy/XYLiveLayerPainter.h"

#include "render/chart/ChartMarks.h"
#include "render/chart/ChartPlotFrame.h"
#include "render/chart/ChartStroke.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace korvane::render::XYLiveLayerPainter {

namespace {

double leftAxisY(double y, const WorkspaceXYSeries &series, const FigureLiveSeriesPayload &payload)
{
    return render::leftAxisY(y, series, payload.rightBounds, payload.leftMin, payload.leftMax);
}

void paintSeries(QPainter &painter, const chart::ChartPlotFrame &frame, const WorkspaceXYSeries &series,
    const FigureLiveSeriesPayload &payload)
{
    using Style = model::XYPlotSeriesStyle;
    model::PlotPoints points;
    points.reserve(series.data.size());
    for (const model::PlotPoint &point : series.data)
        points.append({point.x, leftAxisY(point.y, series, payload)});

    QColor fill = series.color;
    fill.setAlphaF(static_cast<float>(fill.alphaF() * std::clamp(series.fillOpacity, 0.0, 1.0)));
    if (series.band) {
        QList<XYBandPoint> band;
        band.reserve(series.band->size());
        for (const XYBandPoint &point : *series.band)
            band.append({point.x, leftAxisY(point.y0, series, payload), leftAxisY(point.y1, series, payload)});
        chart::ChartMarks::area(painter, frame, band, fill);
    } else if (series.seriesStyle == Style::area) {
        QList<XYBandPoint> band;
        const double base = leftAxisY(series.baselineY, series, payload);
        for (const model::PlotPoint &point : points)
            band.append({point.x, base, point.y});
        chart::ChartMarks::area(painter, frame, band, fill);
    }
    if (series.showLine && series.seriesStyle != Style::bars)
        chart::ChartMarks::line(
            painter, frame, points, chart::figureStroke(series.lineWidth, series.lineStyle), series.color);
    if (series.showSymbol)
        chart::ChartMarks::points(painter, frame, points, series.symbolType, series.symbolSize, series.symbolColor);
    if (!series.errorBars.isEmpty()) {
        QList<WorkspaceXYErrorBarPoint> bars;
        for (const WorkspaceXYErrorBarPoint &bar : series.errorBars)
            bars.append(
                {bar.x, leftAxisY(bar.yLow, series, payload), leftAxisY(bar.yHigh, series, payload), bar.capWidth});
        chart::ChartMarks::errorBars(
            painter, frame, bars, chart::figureStroke(series.lineWidth, model::LineStyle::solid), series.color);
    }
}

} // namespace

void paint(QPainter &painter, const FigureLiveSeriesPayload &payload, const QSizeF &plotSize,
    FigurePlotPerformanceDiagnostics *diagnostics)
{
    if (diagnostics)
        ++diagnostics->liveCanvasDrawCount;
    const chart::ChartPlotFrame frame(QRectF(QPointF(0, 0), plotSize), payload.xDomain,
        payload.canUseLogX ? chart::ScaleType::log : chart::ScaleType::linear, payload.yDomain,
        payload.canUseLogY ? chart::ScaleType::log : chart::ScaleType::linear);
    for (const WorkspaceXYSeries &series : payload.xySeries)
        paintSeries(painter, frame, series, payload);
    for (const WorkspacePointSeries &series : payload.cdfPointSeries) {
        QColor color = series.color;
        color.setAlphaF(static_cast<float>(color.alphaF() * series.opacity));
        chart::ChartMarks::points(painter, frame, series.data, series.symbolType, series.symbolSize, color);
    }
}

QImage image(const FigureLiveSeriesPayload &payload, const QSizeF &plotSize, double scale,
    FigurePlotPerformanceDiagnostics *diagnostics)
{
    const double pixelScale = scale > 0 && std::isfinite(scale) ? scale : 1.0;
    // Beyond what a raster may hold there is no image to make.
    constexpr double largestSide = 32767;
    if (!(plotSize.width() * pixelScale <= largestSide) || !(plotSize.height() * pixelScale <= largestSide))
        return {};
    const QSize pixels(static_cast<int>(std::ceil(plotSize.width() * pixelScale)),
        static_cast<int>(std::ceil(plotSize.height() * pixelScale)));
    if (pixels.isEmpty())
        return {};
    QImage made(pixels, QImage::Format_ARGB32_Premultiplied);
    made.setDevicePixelRatio(pixelScale);
    made.fill(Qt::transparent);
    QPainter painter(&made);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, payload, plotSize, diagnostics);
    return made;
}

} // namespace korvane::render::XYLiveLayerPainter
