// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The export of a heat-map workspace: its displayed static heat map with cells, overlays, fit
// layers, contours, styling and annotations.
#include "export/snapshot/MatplotlibHeatMapSnapshotBuilder.h"

#include "export/package/MatplotlibFigureFileName.h"
#include "export/snapshot/MatplotlibExportSupport.h"
#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"
#include "export/snapshot/MatplotlibHeatMapFitLayers.h"
#include "model/animation/AnimationError.h"
#include "model/figure/FigureState.h"
#include "model/heatmap/HeatMapColorScheme.h"
#include "model/text/NumberText.h"
#include "state/core/AppState.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

#include <algorithm>
#include <cmath>

namespace korvane::exporting {

using MatplotlibExportSupport::colorText;

QString MatplotlibHeatMapSnapshotBuilder::matplotlibColorMap(const QString &colorScheme)
{
    using Scheme = model::HeatMapColorScheme;
    switch (model::namedHeatMapColorScheme(colorScheme)) {
    case Scheme::viridis:
        break;
    case Scheme::plasma:
        return QStringLiteral("plasma");
    case Scheme::inferno:
        return QStringLiteral("inferno");
    case Scheme::magma:
        return QStringLiteral("magma");
    case Scheme::cividis:
        return QStringLiteral("cividis");
    case Scheme::turbo:
        return QStringLiteral("turbo");
    case Scheme::coolWarm:
        return QStringLiteral("coolwarm");
    case Scheme::redYellowBlue:
        return QStringLiteral("RdYlBu");
    case Scheme::redYellowBlueReversed:
        return QStringLiteral("RdYlBu_r");
    case Scheme::spectral:
        return QStringLiteral("Spectral");
    case Scheme::grayscale:
        return QStringLiteral("gray");
    }
    return QStringLiteral("viridis");
}

MatplotlibClosedRange MatplotlibHeatMapSnapshotBuilder::colorRange(
    const model::HeatMapCard &card, const model::HeatMapData &grid)
{
    const double m = card.colorScaleMultiplier;
    const double lo = m * (card.useManualColorScale ? card.manualVMin : grid.zMin);
    const double hi = m * (card.useManualColorScale ? card.manualVMax : grid.zMax);
    MatplotlibClosedRange range {std::min(lo, hi), std::max(lo, hi)};
    if (range.lower == range.upper)
        range.upper = range.lower + std::max(0.05 * std::abs(range.lower), 0.5);
    return range;
}

QList<double> MatplotlibHeatMapSnapshotBuilder::contourLevels(const QString &text)
{
    QList<double> levels;
    for (const QString &piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (const std::optional<double> level = model::parseNumber(piece.trimmed()))
            levels.append(*level);
    }
    return ascendingLevels(std::move(levels));
}

QList<double> MatplotlibHeatMapSnapshotBuilder::ascendingLevels(QList<double> levels)
{
    levels.removeIf([](double level) { return !std::isfinite(level); });
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

namespace {

using HeatMapOutcome = MatplotlibExportOutcome<MatplotlibFigureExportSnapshot>;

QList<MatplotlibHeatMapCellSnapshot> heatMapCells(const model::HeatMapData &grid)
{
    const double xSpan = grid.xMax - grid.xMin;
    const double ySpan = grid.yMax - grid.yMin;
    QList<MatplotlibHeatMapCellSnapshot> cells;
    cells.reserve(grid.cells.size());
    bool anyFinite = false;
    for (const model::HeatMapData::DataPoint &cell : grid.cells) {
        cells.append(
            {grid.xMin + xSpan * cell.x, grid.yMin + ySpan * cell.y, xSpan * cell.xSize, ySpan * cell.ySize, cell.value,
                cell.shape == model::HeatMapData::DataPoint::Shape::hexagon ? MatplotlibHeatMapCellShape::hexagon
                                                                            : MatplotlibHeatMapCellShape::rectangle});
        anyFinite = anyFinite || std::isfinite(cell.value);
    }
    if (!anyFinite)
        throw MatplotlibFigureExportError::noVisiblePlot();
    return cells;
}

QList<MatplotlibHeatMapOverlaySnapshot> heatMapOverlays(const model::HeatMapData &grid)
{
    QList<MatplotlibHeatMapOverlaySnapshot> overlays;
    for (const model::HeatMapData::OverlaySeriesData &series : grid.overlaySeries) {
        if (!series.isVisible)
            continue;
        MatplotlibHeatMapOverlaySnapshot overlay;
        overlay.label = series.label;
        for (const model::HeatMapData::OverlaySeriesData::Point &point : series.points) {
            overlay.x.append(grid.xMin + (grid.xMax - grid.xMin) * point.x);
            overlay.y.append(grid.yMin + (grid.yMax - grid.yMin) * point.y);
        }
        overlay.colorHex = colorText(series.color);
        overlay.lineColorHex = colorText(series.lineColor);
        overlay.labelColorHex = colorText(series.labelColor);
        overlay.lineWidth = series.lineWidth;
        overlay.lineStyle = MatplotlibExportSupport::lineStyleText(series.lineStyle);
        overlay.markerStyle = MatplotlibExportSupport::markerCode(series.symbolType);
        overlay.markerSize = series.symbolSize;
        overlay.showsLine = series.showLine;
        overlay.showsMarkers = series.showSymbols;
        overlay.interpolatesLine = series.interpolate;
        overlays.append(overlay);
    }
    return overlays;
}

/// Everything but the fit layers and what they decide.
MatplotlibStaticHeatMapSnapshot heatMapPayload(
    const model::HeatMapWorkspace &workspace, const model::HeatMapCard &card, const model::HeatMapData &grid)
{
    MatplotlibStaticHeatMapSnapshot snapshot;
    snapshot.title = workspace.name;
    snapshot.xLabel = card.xAxisLabel;
    snapshot.yLabel = card.yAxisLabel;
    snapshot.colorbarLabel = card.legendTitle;
    snapshot.colorMap = MatplotlibHeatMapSnapshotBuilder::matplotlibColorMap(card.colorScheme);
    snapshot.cells = heatMapCells(grid);
    snapshot.overlays = heatMapOverlays(grid);
    snapshot.xRange = {grid.xMin, grid.xMax};
    snapshot.yRange = {grid.yMin, grid.yMax};
    snapshot.colorRange = MatplotlibHeatMapSnapshotBuilder::colorRange(card, grid);
    snapshot.colorbarHorizontal = std::abs(card.legendRotation - 90.0) <= 0.5;
    snapshot.showsContours = card.showGridContours;
    snapshot.contourLevels = MatplotlibHeatMapSnapshotBuilder::contourLevels(card.gridContourLevelsText);
    // The card's steppers offer 2 ... 20 levels and ticks.
    snapshot.contourCount = MatplotlibExportSupport::cappedCount(card.gridContourLevelCount, 2, 20);
    snapshot.contourColorHex = colorText(card.gridContourColor);
    snapshot.contourLineWidth = card.gridContourLineWidth;
    snapshot.showsContourLabels = card.showGridContourValues;
    snapshot.contourLabelColorHex = colorText(card.gridContourValueColorData);
    if (card.backgroundColorData.a > 0.001)
        snapshot.backgroundHex = colorText(card.backgroundColorData);
    snapshot.showsBorder = card.showBorder;
    snapshot.borderColorHex = colorText(card.borderColorData);
    snapshot.borderWidth = card.borderThickness;
    snapshot.showsTicks = card.showTicks;
    snapshot.xTickCount = MatplotlibExportSupport::cappedCount(card.xTickCount, 2, 20);
    snapshot.yTickCount = MatplotlibExportSupport::cappedCount(card.yTickCount, 2, 20);
    snapshot.showsGridX = card.showGridX;
    snapshot.showsGridY = card.showGridY;
    snapshot.tickColorHex = colorText(card.tickColorData);
    snapshot.xLabelFontSize = card.xAxisLabelFontSize;
    snapshot.yLabelFontSize = card.yAxisLabelFontSize;
    // The live plot's natural width, at least 240 points.
    snapshot.canvasWidth = card.plotWidth > 240.0 ? card.plotWidth : 240.0;
    snapshot.xLabelColorHex = colorText(card.xAxisLabelColor);
    snapshot.yLabelColorHex = colorText(card.yAxisLabelColor);
    snapshot.colorbarFontSize = card.legendFontSize;
    snapshot.colorbarTextColorHex = colorText(card.legendTextColorData);
    return snapshot;
}

/// The checks before the grid is prepared; the card to prepare.
model::HeatMapCard heatMapCardToExport(const model::HeatMapWorkspace &workspace, const state::AppState &appState)
{
    const std::optional<model::HeatMapPlotRef> plot
        = MatplotlibFigureSnapshotBuilder::displayedHeatMapPlot(workspace.id, appState);
    if (!plot)
        throw MatplotlibFigureExportError::noVisiblePlot();
    const std::optional<model::HeatMapCard> card = appState.resolvedHeatMapCard(plot->cardUUID, workspace.id);
    if (!card)
        throw MatplotlibFigureExportError::noVisiblePlot();
    if (!(card->smoothingRadius <= 0.01)) {
        throw MatplotlibFigureExportError::unsupportedFigure(
            QStringLiteral("Smoothed Heat Maps are not supported yet. Set smoothing to zero before exporting."));
    }
    if (card->purpose == model::HeatMapCardPurpose::spectrogram
        && (!card->hasRun || !appState.spectrogramResults().contains(card->id)))
        throw MatplotlibFigureExportError::noVisiblePlot();
    if (!appState.heatMapGridPreparation)
        MatplotlibExportSupport::failMissingData("The heat-map grid cannot be prepared.");
    return *card;
}

} // namespace

void MatplotlibFigureSnapshotBuilder::buildHeatMapWorkspace(const QUuid &id, state::AppState &appState,
    QObject *context, MatplotlibExportCompletion<MatplotlibFigureExportSnapshot> done)
{
    const QPointer<QObject> receiver(context);
    // Every way out is queued to the receiver, also the ones found before the first wait.
    const auto deliver = [receiver, done = std::move(done)](HeatMapOutcome outcome) {
        if (receiver) {
            QMetaObject::invokeMethod(
                receiver, [done, outcome = std::move(outcome)] { done(outcome); }, Qt::QueuedConnection);
        }
    };
    const QList<model::HeatMapWorkspace> workspaces = appState.heatMapWorkspaces();
    const auto workspace = std::find_if(
        workspaces.cbegin(), workspaces.cend(), [&](const model::HeatMapWorkspace &each) { return each.id == id; });
    if (workspace == workspaces.cend()) {
        deliver(MatplotlibFigureExportError::figureNotFound());
        return;
    }
    std::optional<QList<model::AnalysisCardRef>> parentOrder;
    if (const std::optional<model::Figure> figure = appState.figure().figure(id))
        parentOrder = figure->layerPresentation.parentOrder;
    // An animated field shown by the workspace is the animated family's.
    const std::optional<model::HeatMapPlotRef> plot = displayedHeatMapPlot(workspace->id, appState);
    if (plot && plot->kind == model::HeatMapPlotRef::Kind::animatedField) {
        try {
            deliver(buildAnimatedField(*workspace, plot->cardUUID, appState));
        } catch (const MatplotlibFigureExportError &error) {
            deliver(error);
        } catch (const model::AnimationError &error) {
            deliver(MatplotlibExportFailure::other(error.errorDescription()));
        }
        return;
    }
    model::HeatMapCard card;
    try {
        card = heatMapCardToExport(*workspace, appState);
    } catch (const MatplotlibFigureExportError &error) {
        deliver(error);
        return;
    }
    const QPointer<state::AppState> alive(&appState);
    // A spectrogram card shows its run's result; the checks above found it for such a card.
    std::optional<model::SpectrogramResult> spectrogramResult;
    if (card.purpose == model::HeatMapCardPurpose::spectrogram)
        spectrogramResult = appState.spectrogramResults().value(card.id);
    appState.heatMapGridPreparation(card, appState.variables(), appState.derivedFunctions(), spectrogramResult,
        [=, workspace = *workspace](const model::HeatMapData &grid) {
            if (!alive || !receiver)
                return;
            std::optional<MatplotlibStaticHeatMapSnapshot> payload;
            try {
                payload = heatMapPayload(workspace, card, grid);
            } catch (const MatplotlibFigureExportError &error) {
                deliver(error);
                return;
            }
            MatplotlibHeatMapFitLayers::build(workspace, card, {grid.xMin, grid.xMax, grid.yMin, grid.yMax},
                parentOrder, *alive, receiver,
                [=, payload = std::move(*payload)](
                    MatplotlibExportOutcome<MatplotlibHeatMapFitLayers::Stage> stage) mutable {
                    if (!alive)
                        return;
                    if (!stage.isSuccess()) {
                        deliver(stage.failure());
                        return;
                    }
                    payload.fitLayers = stage.value().layers;
                    payload.showsHeatMap = card.showHeatmap && !stage.value().showsSurface;
                    payload.showsColorbar = card.showLegend && payload.showsHeatMap;
                    payload.annotations = annotations(
                        QStringLiteral("heatMap:") + workspace.id.toString(QUuid::WithoutBraces).toUpper(), *alive);
                    MatplotlibFigureExportSnapshot snapshot;
                    snapshot.suggestedStem = MatplotlibFigureFileName::sanitizedStem(workspace.name);
                    snapshot.payload.emplace<MatplotlibStaticHeatMapSnapshot>(std::move(payload));
                    deliver(std::move(snapshot));
                });
        });
}

} // namespace korvane::exporting
