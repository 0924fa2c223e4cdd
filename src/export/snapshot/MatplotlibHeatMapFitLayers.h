// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibClosedRange.h"
#include "export/snapshot/MatplotlibExportOutcome.h"
#include "export/snapshot/MatplotlibStaticHeatMapSnapshot.h"
#include "model/heatmap/HeatMapCustomFitCard.h"
#include "model/heatmap/HeatMapFitCard.h"
#include "model/heatmap/HeatMapWorkspace.h"
#include "model/results/HeatMapGaussian2DFitResult.h"
#include "model/workspace/AnalysisCardRef.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

class QObject;

namespace korvane::state {
class AppState;
}

namespace korvane::exporting {

/// The fitted surfaces a heat-map export draws over the cells: which fit cards take part, their
/// sampled surfaces, contour levels and centres, their paint order and colour bars.
namespace MatplotlibHeatMapFitLayers {

/// The data extents of the heat map's grid.
struct Extents
{
    double xMin = 0.0;
    double xMax = 1.0;
    double yMin = 0.0;
    double yMax = 1.0;
};

/// The layers back to front, colour bars decided, and whether one of them shows its surface.
struct Stage
{
    QList<MatplotlibHeatMapFitLayerSnapshot> layers;
    bool showsSurface = false;
};

/// One layer before the paint order and the colour bars are decided.
struct Candidate
{
    model::AnalysisCardRef ref;
    MatplotlibHeatMapFitLayerSnapshot layer;
    bool showColorbar = false;
    bool pinColorbar = false;
};

/// Builds the fit layers of @p card in @p workspace on the main thread; custom surfaces are
/// evaluated by the state's Python engine one card after another. @p done hears once, on the
/// main thread (not at all once @p context is gone), with the stage or the first error.
void build(const model::HeatMapWorkspace &workspace, const model::HeatMapCard &card, const Extents &extents,
    const std::optional<QList<model::AnalysisCardRef>> &parentOrder, state::AppState &appState, QObject *context,
    std::function<void(MatplotlibExportOutcome<Stage>)> done);

/// Arranges @p candidates (Gaussian layers first, then custom ones) back to front by the
/// figure's stored layer order, elects the colour bars and sets the z-orders.
Stage arranged(const QList<Candidate> &candidates, const std::optional<QList<model::AnalysisCardRef>> &parentOrder);

/// @p count points from @p min to @p max; the single value @p min below 2 points.
QList<double> fitGridAxis(double min, double max, qint64 count);
/// The surface over the axes, X varying fastest.
QList<double> gaussianGrid(
    const model::HeatMapGaussian2DFitResult &result, const QList<double> &xAxis, const QList<double> &yAxis);
QList<double> gaussianMixtureGrid(
    const model::HeatMapGaussianMixture2DFitResult &result, const QList<double> &xAxis, const QList<double> &yAxis);
/// The smallest and largest finite value; throws missingData naming @p name when there are
/// none or they are equal.
MatplotlibClosedRange finiteFitRange(const QList<double> &z, const QString &name);

/// @p title trimmed when not empty, else @p fallback.
QString resolvedSharedColorbarTitle(const QString &title, const QString &fallback);
QString resolvedFitColorbarTitle(const model::HeatMapFitCard &card);
QString resolvedCustomColorbarTitle(const model::HeatMapCustomFitCard &card);

/// The finite numbers of a level text whose pieces are separated by commas, blanks or line
/// breaks (not tabs), in text order.
QList<double> parsedContourLevels(const QString &text);
/// The contour levels of a Gaussian or mixture layer, ascending, each once; the sigma mode
/// draws at most 64.
QList<double> fitContourLevels(model::HeatMapFitContourMode mode, const QString &text, qint64 sigmaMax, double offset,
    double peakScale, double peakSum);
/// The contour levels of a custom layer over its colour range, ascending, each once.
QList<double> customFitContourLevels(
    model::HeatMapFitContourMode mode, const QString &text, qint64 sigmaMax, double zMin, double zMax);

/// Whether the fit card draws on @p heatMap: the heat map was made for it, or the fit names it,
/// or (naming none) both plot the same x, y and z variables.
bool heatMapFit(const model::HeatMapFitCardCommon &fit, const model::HeatMapCard &heatMap);

} // namespace MatplotlibHeatMapFitLayers

} // namespace korvane::exporting
