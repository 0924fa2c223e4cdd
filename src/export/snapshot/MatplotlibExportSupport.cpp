// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibExportSupport.h"

#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"
#include "model/figure/Figure.h"

#include <algorithm>
#include <cmath>

namespace korvane::exporting::MatplotlibExportSupport {

using model::CodableColor;
using model::LineStyle;

QString colorText(const CodableColor &color)
{
    const QString hex = color.toHex();
    return hex.isEmpty() ? QStringLiteral("#007AFF") : hex;
}

QString opaqueHex(const CodableColor &color, const CodableColor &background)
{
    const auto over = [&](double channel, double backgroundChannel) {
        const double base = backgroundChannel * background.a + (1.0 - background.a);
        return channel * color.a + (1.0 - color.a) * base;
    };
    const CodableColor flat {
        over(color.r, background.r), over(color.g, background.g), over(color.b, background.b), 1.0};
    const QString hex = flat.toHex();
    return hex.isEmpty() ? QStringLiteral("#000000") : hex;
}

QString lineStyleText(LineStyle style)
{
    switch (style) {
    case LineStyle::dashed:
        return QStringLiteral("korvane-fine-dotted");
    case LineStyle::dotted:
        return QStringLiteral("korvane-dotted");
    case LineStyle::solid:
        break;
    }
    return QStringLiteral("-");
}

QString markerCode(model::PlotSymbolType symbol)
{
    switch (symbol) {
    case model::PlotSymbolType::square:
        return QStringLiteral("s");
    case model::PlotSymbolType::diamond:
        return QStringLiteral("D");
    case model::PlotSymbolType::triangle:
        return QStringLiteral("^");
    case model::PlotSymbolType::plus:
        return QStringLiteral("+");
    case model::PlotSymbolType::cross:
        return QStringLiteral("x");
    case model::PlotSymbolType::circle:
        break;
    }
    return QStringLiteral("o");
}

MatplotlibSeriesSnapshot baseSeries()
{
    MatplotlibSeriesSnapshot series;
    series.opacity = 1.0;
    series.lineStyle = QStringLiteral("-");
    series.markerSize = 30.0;
    series.markerStyle = QStringLiteral("o");
    series.stepWhere = QStringLiteral("mid");
    return series;
}

int cappedCount(qint64 count, int minimum, int maximum)
{
    return int(std::clamp<qint64>(count, minimum, maximum));
}

QString labelOr(const QString &label, const char *fallback)
{
    return label.isEmpty() ? QString::fromUtf8(fallback) : label;
}

void failMissingData(const char *detail)
{
    throw MatplotlibFigureExportError::missingData(QString::fromUtf8(detail));
}

MatplotlibSeriesSnapshot lineLayer(const QString &label, QList<double> x, QList<double> y, const CodableColor &color,
    double lineWidth, LineStyle lineStyle)
{
    MatplotlibSeriesSnapshot series = baseSeries();
    series.label = label;
    series.x = std::move(x);
    series.y = std::move(y);
    series.colorHex = colorText(color);
    series.lineWidth = lineWidth;
    series.showsLine = true;
    series.kind = MatplotlibStaticSeriesKind::line;
    series.lineStyle = lineStyleText(lineStyle);
    return series;
}

MatplotlibSeriesSnapshot markerLayer(const QString &label, QList<double> x, QList<double> y, const CodableColor &color,
    double lineWidth, double markerSize)
{
    MatplotlibSeriesSnapshot series = lineLayer(label, std::move(x), std::move(y), color, lineWidth, LineStyle::solid);
    series.showsLine = false;
    series.showsMarkers = true;
    series.kind = MatplotlibStaticSeriesKind::scatter;
    series.markerSize = markerSize;
    return series;
}

PointArrays pointArrays(const model::PlotPoints &points, double yOffset)
{
    PointArrays arrays;
    arrays.x.reserve(points.size());
    arrays.y.reserve(points.size());
    for (const model::PlotPoint &point : points) {
        arrays.x.append(point.x);
        arrays.y.append(point.y + yOffset);
    }
    return arrays;
}

namespace {

std::optional<MatplotlibClosedRange> manualRange(double lower, double upper)
{
    if (!std::isfinite(lower) || !std::isfinite(upper) || !(lower < upper))
        return std::nullopt;
    return MatplotlibClosedRange {lower, upper};
}

} // namespace

void applyStaticAppearance(
    const model::Figure &figure, const state::AppState &appState, MatplotlibStaticXYSnapshot &snapshot)
{
    const model::ChartAppearanceSettings &ui = figure.ui;
    snapshot.showGridX = ui.showGridX;
    snapshot.showGridY = ui.showGridY;
    snapshot.xLogScale = ui.xLogScale;
    snapshot.yLogScale = ui.yLogScale;
    snapshot.manualXRange.reset();
    snapshot.manualYRange.reset();
    if (!ui.autoAxisRange) {
        snapshot.manualXRange = manualRange(ui.xMin, ui.xMax);
        snapshot.manualYRange = manualRange(ui.yMin, ui.yMax);
    }
    // A background this transparent counts as none.
    snapshot.backgroundHex.reset();
    if (ui.plotBackgroundColorData.a > 0.001)
        snapshot.backgroundHex = colorText(ui.plotBackgroundColorData);
    snapshot.showLegend = ui.showLegend;
    snapshot.legendPosition = ui.legendPosition;
    snapshot.annotations = MatplotlibFigureSnapshotBuilder::annotations(
        QStringLiteral("figure:") + figure.id.toString(QUuid::WithoutBraces).toUpper(), appState);
}

MatplotlibSeriesSnapshot histogramLayer(const QList<double> &x, const QList<double> &y, const QString &label,
    const CodableColor &color, model::HistogramVizStyle style, double opacity, double lineWidth, LineStyle lineStyle,
    double markerSize)
{
    MatplotlibSeriesSnapshot series = baseSeries();
    series.label = label;
    series.x = x;
    series.y = y;
    series.colorHex = colorText(color);
    series.lineWidth = lineWidth;
    series.opacity = opacity;
    series.lineStyle = lineStyleText(lineStyle);
    series.markerSize = markerSize;
    switch (style) {
    case model::HistogramVizStyle::bars:
        series.kind = MatplotlibStaticSeriesKind::bars;
        break;
    case model::HistogramVizStyle::step:
        series.kind = MatplotlibStaticSeriesKind::step;
        series.showsLine = true;
        break;
    case model::HistogramVizStyle::line:
        series.kind = MatplotlibStaticSeriesKind::line;
        series.showsLine = true;
        break;
    case model::HistogramVizStyle::scatter:
        series.kind = MatplotlibStaticSeriesKind::scatter;
        series.showsMarkers = true;
        break;
    }
    return series;
}

std::optional<double> histogramBarWidth(const model::HistogramBinnedData &bins)
{
    const QList<double> &edges = bins.edges;
    const QList<double> &centers = bins.allCenters;
    // The engine's bins are equal, so the edges' span over the bin count is each bin's width.
    if (edges.size() >= 2 && edges.size() == bins.allDensities.size() + 1)
        return (edges.last() - edges.first()) / double(edges.size() - 1);
    if (centers.size() == 1)
        return 0.01;
    if (centers.size() >= 2)
        return std::max(0.9 * (centers[1] - centers[0]), 1e-6);
    return std::nullopt;
}

MatplotlibSeriesSnapshot verticalRule(double x, const CodableColor &color, double width, LineStyle style)
{
    MatplotlibSeriesSnapshot series = baseSeries();
    series.x = {x};
    series.colorHex = colorText(color);
    series.lineWidth = width;
    series.showsLine = true;
    series.kind = MatplotlibStaticSeriesKind::verticalRule;
    series.lineStyle = lineStyleText(style);
    return series;
}

} // namespace korvane::exporting::MatplotlibExportSupport
