// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A 3D scene as a static3D payload: its surface, its own points and its scatter and trajectory
// layers, sampled and clipped as the 3D view draws them, with the axis ranges, camera and axes.
#include "export/package/MatplotlibFigureFileName.h"
#include "export/snapshot/MatplotlibExportSupport.h"
#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"
#include "model/plot3d/Plot3DColorDomainResolver.h"
#include "model/plot3d/Plot3DLineData.h"
#include "model/plot3d/Plot3DScatterSampling.h"
#include "model/plot3d/Plot3DStaticScatterColorResolver.h"
#include "model/plot3d/Plot3DSurfaceOverlayPointResolver.h"
#include "model/plot3d/Plot3DSurfaceSampler.h"
#include "model/plot3d/SurfaceFunctionSampleEvaluator.h"
#include "state/core/AppState.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace korvane::exporting {

namespace {

using MatplotlibExportSupport::cappedCount;
using MatplotlibExportSupport::colorText;
using model::Plot3DCard;
using model::Variable;

constexpr qint64 static3DPointCap = 2147483647;

std::optional<Variable> static3DVariable(const std::optional<QUuid> &id, const QList<Variable> &variables)
{
    if (!id)
        return std::nullopt;
    const auto found = std::find_if(
        variables.cbegin(), variables.cend(), [&](const Variable &variable) { return variable.id == *id; });
    return found == variables.cend() ? std::nullopt : std::optional(*found);
}

QString static3DMarker(model::Plot3DPointSymbol symbol)
{
    switch (symbol) {
    case model::Plot3DPointSymbol::sphere:
        return QStringLiteral("o");
    case model::Plot3DPointSymbol::cylinder:
        return QStringLiteral("P");
    case model::Plot3DPointSymbol::cone:
        return QStringLiteral("^");
    case model::Plot3DPointSymbol::cube:
        return QStringLiteral("s");
    }
    return QStringLiteral("o");
}

/// Counts as the live scene draws them: 2 ... 12 ticks per axis, up to 24 surface contours,
/// 2 ... 9 colour-bar ticks.
int static3DTickCount(qint64 count)
{
    return cappedCount(count, 2, 12);
}

/// Whether a point lies within the scene's set clip bounds; a NaN coordinate fails every
/// comparison that is made.
bool static3DInsideClip(const Plot3DCard &scene, double x, double y, double z)
{
    const auto within = [](double value, const std::optional<double> &lower, const std::optional<double> &upper) {
        return (!lower || value >= *lower) && (!upper || value <= *upper);
    };
    return within(x, scene.clipXMin, scene.clipXMax) && within(y, scene.clipYMin, scene.clipYMax)
        && within(z, scene.clipZMin, scene.clipZMax);
}

/// What a point layer draws, from the scene's own point settings or from a scatter card.
struct Static3DPointLayer
{
    QString label;
    Variable x;
    Variable y;
    Variable z;
    std::optional<Variable> colorSource;
    bool usesScalarColor = false;
    model::Plot3DSurfaceStyle scalarColorStyle = model::Plot3DSurfaceStyle::viridis;
    model::AnimatedFieldColorRangeMode colorRangeMode = model::AnimatedFieldColorRangeMode::global;
    std::optional<double> manualMinimum;
    std::optional<double> manualMaximum;
    model::CodableColor color;
    double opacity = 1.0;
    model::Plot3DPointSymbol symbol = model::Plot3DPointSymbol::sphere;
    double size = 0.0;
    qint64 budget = 1;
    bool projectionVisible = false;
    model::CodableColor projectionColor;
    double projectionOpacity = 0.0;
    model::Plot3DPointSymbol projectionSymbol = model::Plot3DPointSymbol::cube;
    double projectionSize = 0.0;
    bool stemVisible = false;
    double stemOpacity = 0.0;
};

/// Colours @p scatter by @p values when the layer asks for it and a colour range results; with
/// one frame, per-frame colouring is the global range.
void colorStatic3DScatter(
    Matplotlib3DScatterSnapshot &scatter, const Static3DPointLayer &layer, const QList<double> &values)
{
    if (!layer.usesScalarColor)
        return;
    const auto mode = layer.colorRangeMode == model::AnimatedFieldColorRangeMode::perFrame
        ? model::AnimatedFieldColorRangeMode::global
        : layer.colorRangeMode;
    const auto range = model::Plot3DColorDomainResolver::resolve(mode, layer.manualMinimum, layer.manualMaximum,
        model::Plot3DColorDomainResolver::finiteRange(values, true), values);
    if (range) {
        scatter.colorValues = values;
        scatter.paletteHex = MatplotlibFigureSnapshotBuilder::paletteHex(layer.scalarColorStyle);
        scatter.colorRange = MatplotlibClosedRange {range->lower, range->upper};
    }
}

/// The layer's marker, projection and stem settings on @p scatter.
void styleStatic3DScatter(Matplotlib3DScatterSnapshot &scatter, const Static3DPointLayer &layer)
{
    scatter.label = layer.label;
    scatter.colorHex = colorText(layer.color);
    scatter.opacity = layer.opacity;
    scatter.marker = static3DMarker(layer.symbol);
    scatter.size = layer.size;
    scatter.showsProjection = layer.projectionVisible;
    scatter.projectionColorHex = colorText(layer.projectionColor);
    scatter.projectionOpacity = layer.projectionOpacity;
    scatter.projectionMarker = static3DMarker(layer.projectionSymbol);
    scatter.projectionSize = layer.projectionSize;
    scatter.showsStems = layer.stemVisible;
    scatter.stemOpacity = layer.stemOpacity;
}

/// The layer of @p layer's sampled points; none when no point survives. Without a surface
/// heights are drawn as they are, so the scaled height is the identity and nothing is lifted.
std::optional<Matplotlib3DScatterSnapshot> static3DScatter(const Static3DPointLayer &layer, const Plot3DCard &scene)
{
    const QList<double> &xs = layer.x.data();
    const QList<double> &ys = layer.y.data();
    const QList<double> &zs = layer.z.data();
    const QList<qsizetype> indices = model::Plot3DScatterSampling::sampledIndices(
        xs, ys, zs, layer.budget, static3DPointCap, [](double z) { return z; },
        [&](double x, double y, double z) { return static3DInsideClip(scene, x, y, z); });
    if (indices.isEmpty())
        return std::nullopt;

    Matplotlib3DScatterSnapshot scatter;
    QList<double> colorValues;
    for (const qsizetype i : indices) {
        scatter.x.append(xs[i]);
        scatter.y.append(ys[i]);
        scatter.z.append(zs[i]);
        if (layer.usesScalarColor) {
            const bool fromSource = layer.colorSource && i < layer.colorSource->data().size();
            colorValues.append(fromSource ? layer.colorSource->data()[i] : zs[i]);
        }
    }
    colorStatic3DScatter(scatter, layer, colorValues);
    styleStatic3DScatter(scatter, layer);
    scatter.colorbarTickCount = 5;
    scatter.colorbarFontSize = 11.0;
    scatter.colorbarTextColorHex = QStringLiteral("#FFFFFF");
    return scatter;
}

/// The scene's colour-bar label for a point layer: its own trimmed label, else the default.
QString static3DColorbarLabel(const Plot3DCard &scene, const std::optional<Variable> &colorSource)
{
    const QString label = scene.colorbarLabel.trimmed();
    return label.isEmpty() ? model::Plot3DStaticScatterColorResolver::defaultColorbarLabel(colorSource, scene) : label;
}

/// The scene's colour-bar tick count, orientation, font size and text colour on a point layer.
void applyStatic3DColorbarSettings(Matplotlib3DScatterSnapshot &scatter, const Plot3DCard &scene)
{
    scatter.colorbarTickCount = int(std::clamp<qint64>(scene.colorbarTickCount, 2, 9));
    scatter.colorbarHorizontal = scene.colorbarOrientation == model::Plot3DColorbarOrientation::horizontal;
    scatter.colorbarFontSize = scene.colorbarFontSize;
    scatter.colorbarTextColorHex = colorText(scene.resolvedColorbarColor());
}

/// Gives @p scatter the scene's one colour bar when it is still free, shown and the layer is
/// coloured by value.
void claimStatic3DColorbar(Matplotlib3DScatterSnapshot &scatter, const std::optional<Variable> &colorSource,
    const Plot3DCard &scene, bool &claimed)
{
    if (claimed || !scene.colorbarVisible || !scatter.colorRange)
        return;
    scatter.showsColorbar = true;
    scatter.colorbarLabel = static3DColorbarLabel(scene, colorSource);
    applyStatic3DColorbarSettings(scatter, scene);
    claimed = true;
}

bool static3DSingleColorStyle(model::Plot3DSurfaceStyle style)
{
    using Style = model::Plot3DSurfaceStyle;
    return style == Style::blue || style == Style::teal || style == Style::orange || style == Style::graphite;
}

/// The sampler's grid as the script draws it: heights outside the clip box or without a value
/// are masked out.
Matplotlib3DSurfaceSnapshot static3DSurface(const model::Plot3DSurfaceSampler &sampler, const Plot3DCard &scene)
{
    Matplotlib3DSurfaceSnapshot surface;
    // The sampler's own nodes: evenly spaced, or the lattice the samples lie on.
    surface.xAxis = sampler.xCoordinates;
    surface.yAxis = sampler.yCoordinates;
    QList<double> visibleHeights;
    for (const double y : std::as_const(surface.yAxis)) {
        for (const double x : std::as_const(surface.xAxis)) {
            const double v = sampler.finiteValue(x, y).value_or(std::numeric_limits<double>::quiet_NaN());
            const bool visible = std::isfinite(v) && static3DInsideClip(scene, x, y, v);
            surface.z.append(visible ? v : 0.0);
            surface.validMask.append(visible ? 1.0 : 0.0);
            if (visible)
                visibleHeights.append(v);
        }
    }
    surface.colorRange = MatplotlibFigureSnapshotBuilder::clippedDomain(visibleHeights, scene.clipZMin, scene.clipZMax);
    surface.paletteHex = MatplotlibFigureSnapshotBuilder::paletteHex(scene.surfaceStyle);
    const bool singleColor = static3DSingleColorStyle(scene.surfaceStyle);
    if (singleColor)
        surface.fixedColorHex = colorText(scene.surfaceFixedColorData);
    surface.showsMesh = scene.surfaceMeshVisible;
    surface.meshOpacity = scene.surfaceMeshOpacity;
    surface.showsContours = scene.contourVisible;
    surface.showsProjectedContours = scene.contourProjectedVisible;
    surface.contourCount = cappedCount(scene.contourCount, 2, 24);
    surface.contourOpacity = scene.contourOpacity;
    surface.showsColorbar = scene.colorbarVisible && !singleColor;
    surface.colorbarLabel = scene.colorbarLabel;
    surface.colorbarTickCount = cappedCount(scene.colorbarTickCount, 2, 9);
    surface.colorbarHorizontal = scene.colorbarOrientation == model::Plot3DColorbarOrientation::horizontal;
    surface.colorbarFontSize = scene.colorbarFontSize;
    surface.colorbarTextColorHex = colorText(scene.resolvedColorbarColor());
    return surface;
}

Static3DPointLayer scenePointLayer(
    const Plot3DCard &scene, const Variable &x, const Variable &y, const Variable &z, const QList<Variable> &variables)
{
    Static3DPointLayer layer;
    layer.label = scene.title;
    layer.x = x;
    layer.y = y;
    layer.z = z;
    if (scene.pointUsesScalarColor)
        layer.colorSource = static3DVariable(scene.pointColorVariableId, variables);
    layer.usesScalarColor = scene.pointUsesScalarColor;
    layer.scalarColorStyle = scene.pointScalarColorStyle;
    layer.colorRangeMode = scene.pointColorRangeMode;
    layer.manualMinimum = scene.pointManualColorMinimum;
    layer.manualMaximum = scene.pointManualColorMaximum;
    layer.color = scene.pointColorData;
    layer.opacity = scene.pointOpacity;
    layer.symbol = scene.pointSymbol;
    layer.size = scene.pointSymbolSize;
    layer.budget
        = scene.pointUsesAllPoints ? static3DPointCap : std::clamp<qint64>(scene.pointMaxPoints, 1, static3DPointCap);
    layer.projectionVisible = scene.pointProjectionVisible;
    layer.projectionColor = scene.pointProjectionColorData;
    layer.projectionOpacity = scene.pointProjectionOpacity;
    layer.projectionSymbol = scene.pointProjectionSymbol;
    layer.projectionSize = scene.pointProjectionSymbolSize;
    layer.stemVisible = scene.pointStemVisible;
    layer.stemOpacity = scene.pointStemOpacity;
    return layer;
}

/// A scatter card's settings, without its sources.
Static3DPointLayer scatterCardStyle(const model::Plot3DScatterCard &card)
{
    Static3DPointLayer layer;
    layer.label = card.title;
    layer.usesScalarColor = card.usesScalarColor;
    layer.scalarColorStyle = card.scalarColorStyle;
    layer.colorRangeMode = card.colorRangeMode;
    layer.manualMinimum = card.manualColorMinimum;
    layer.manualMaximum = card.manualColorMaximum;
    layer.color = card.colorData;
    layer.opacity = card.opacity;
    layer.symbol = card.symbol;
    layer.size = card.symbolSize;
    layer.budget = card.effectiveMaxPoints();
    layer.projectionVisible = card.projectionVisible;
    layer.projectionColor = card.projectionColorData;
    layer.projectionOpacity = card.projectionOpacity;
    layer.projectionSymbol = card.projectionSymbol;
    layer.projectionSize = card.projectionSymbolSize;
    layer.stemVisible = card.stemVisible;
    layer.stemOpacity = card.stemOpacity;
    return layer;
}

Static3DPointLayer scatterCardLayer(const model::Plot3DScatterCard &card, const QList<Variable> &variables)
{
    const auto x = static3DVariable(card.xVariableId, variables);
    const auto y = static3DVariable(card.yVariableId, variables);
    const auto z = static3DVariable(card.zVariableId, variables);
    if (!x || !y || !z) {
        throw MatplotlibFigureExportError::missingData(
            QStringLiteral("Assign all sources for the visible 3D scatter layer ") + card.title + QLatin1Char('.'));
    }
    Static3DPointLayer layer = scatterCardStyle(card);
    layer.x = *x;
    layer.y = *y;
    layer.z = *z;
    // A missing colour variable is no error: heights then colour the points.
    if (card.usesScalarColor)
        layer.colorSource = static3DVariable(card.colorVariableId, variables);
    return layer;
}

/// A scatter card drawn over a shown surface: the surface's grid nodes inside the clip box,
/// at the surface height; none when no node is left.
std::optional<Matplotlib3DScatterSnapshot> static3DOverlay(const model::Plot3DScatterCard &card,
    const model::Plot3DSurfaceSampler &sampler, const Plot3DCard &scene, bool &colorbarClaimed)
{
    const QList<model::Plot3DSurfaceOverlayPoint> points
        = model::Plot3DSurfaceOverlayPointResolver::points(sampler, scene);
    if (points.isEmpty())
        return std::nullopt;
    Matplotlib3DScatterSnapshot scatter;
    for (const model::Plot3DSurfaceOverlayPoint &point : points) {
        scatter.x.append(point.x);
        scatter.y.append(point.y);
        scatter.z.append(point.z);
    }
    const Static3DPointLayer layer = scatterCardStyle(card);
    colorStatic3DScatter(scatter, layer, scatter.z);
    styleStatic3DScatter(scatter, layer);
    scatter.showsColorbar = !colorbarClaimed && card.usesScalarColor && scene.colorbarVisible && scatter.colorRange;
    if (scatter.showsColorbar)
        colorbarClaimed = true;
    scatter.colorbarLabel = static3DColorbarLabel(scene, std::nullopt);
    applyStatic3DColorbarSettings(scatter, scene);
    return scatter;
}

/// The trajectory of @p card at scaled and lifted heights; none with fewer than two usable
/// points.
std::optional<Matplotlib3DLineSnapshot> static3DLine(const model::Plot3DLineCard &card, const Plot3DCard &scene,
    const QList<Variable> &variables, const std::function<double(double)> &scaledHeight, double lift)
{
    const auto x = static3DVariable(card.xVariableId, variables);
    const auto y = static3DVariable(card.yVariableId, variables);
    const auto z = static3DVariable(card.zVariableId, variables);
    if (!x || !y || !z) {
        throw MatplotlibFigureExportError::missingData(
            QStringLiteral("Assign all sources for the visible 3D trajectory layer ") + card.title + QLatin1Char('.'));
    }
    std::optional<Variable> colorSource;
    if (card.lineColorMode == model::Plot3DLineColorMode::variable) {
        colorSource = static3DVariable(card.lineColorVariableId, variables);
        if (!colorSource) {
            throw MatplotlibFigureExportError::missingData(
                QStringLiteral("Assign the color source for the visible 3D trajectory layer ") + card.title
                + QLatin1Char('.'));
        }
    }
    const QList<model::Plot3DLinePoint> points = model::Plot3DLineData::points(*x, *y, *z, colorSource, card.maxPoints,
        scaledHeight, lift, [&](double px, double py, double pz) { return static3DInsideClip(scene, px, py, pz); });
    if (points.size() < 2)
        return std::nullopt;

    Matplotlib3DLineSnapshot line;
    line.label = card.title;
    QList<double> colorValues;
    for (const model::Plot3DLinePoint &point : points) {
        line.x.append(point.x);
        line.y.append(point.y);
        line.z.append(point.z);
        colorValues.append(point.colorValue);
    }
    line.colorHex = colorText(card.lineColorData);
    line.opacity = card.lineOpacity;
    line.width = card.lineWidth;
    if (card.lineColorMode != model::Plot3DLineColorMode::solid)
        line.colorValues = colorValues;
    line.paletteHex = MatplotlibFigureSnapshotBuilder::paletteHex(card.lineGradientStyle);
    line.showsMarkers = card.showMarkers;
    line.marker = static3DMarker(card.markerPointSymbol);
    line.markerColorHex = colorText(card.markerColorData);
    line.markerSize = card.markerSize;
    line.markerIndices = MatplotlibFigureSnapshotBuilder::markerSampleIndices(points.size(), card.markerDensity);
    return line;
}

/// The Z source from the scene's surface function: its heights at the scene's X and Y points,
/// as a variable of the export alone.
Variable static3DSurfaceFunctionHeights(
    const Plot3DCard &scene, const Variable &x, const Variable &y, const state::AppState &appState)
{
    const QList<model::DerivedFunction> functions = appState.derivedFunctions();
    const auto function = std::find_if(functions.cbegin(), functions.cend(),
        [&](const model::DerivedFunction &f) { return f.id == *scene.zFunctionId && model::isSurface(f.kind); });
    const auto request = function == functions.cend() || function->isStale
        ? std::nullopt
        : model::SurfaceFunctionSampleRequest::make(*function, x, y);
    // Evaluated here, synchronously: nothing can stop it, so it always gives its samples.
    const auto samples = request ? model::SurfaceFunctionSampleEvaluator::evaluate(*request) : std::nullopt;
    if (!samples)
        MatplotlibExportSupport::failMissingData("The selected 3D surface function is unavailable or stale.");
    Variable heights;
    heights.name = samples->functionName;
    heights.setData(samples->zValues);
    return heights;
}

/// The box around every point and trajectory of a scene without a surface.
void static3DLayerRanges(MatplotlibStatic3DSnapshot &snapshot, const Plot3DCard &scene)
{
    QList<double> xs, ys, zs;
    for (const Matplotlib3DScatterSnapshot &scatter : std::as_const(snapshot.scatters)) {
        xs += scatter.x;
        ys += scatter.y;
        zs += scatter.z;
    }
    for (const Matplotlib3DLineSnapshot &line : std::as_const(snapshot.lines)) {
        xs += line.x;
        ys += line.y;
        zs += line.z;
    }
    snapshot.xRange = MatplotlibFigureSnapshotBuilder::clippedDomain(xs, scene.clipXMin, scene.clipXMax);
    snapshot.yRange = MatplotlibFigureSnapshotBuilder::clippedDomain(ys, scene.clipYMin, scene.clipYMax);
    snapshot.zRange = MatplotlibFigureSnapshotBuilder::clippedDomain(zs, scene.clipZMin, scene.clipZMax);
}

} // namespace

MatplotlibFigureExportSnapshot MatplotlibFigureSnapshotBuilder::buildStatic3D(const model::Figure &figure,
    const Plot3DCard &scene, const QList<model::Plot3DScatterCard> &scatterCards,
    const QList<model::Plot3DLineCard> &lineCards, const state::AppState &appState)
{
    if (scene.animatedSurface) {
        throw MatplotlibFigureExportError::unsupportedFigure(
            QStringLiteral("Animated 3D Surface is not supported by Matplotlib export. Export the current frame or a "
                           "GIF/MP4 instead."));
    }
    const QList<Variable> variables = appState.variables();
    const auto x = static3DVariable(scene.xVariableId, variables);
    const auto y = static3DVariable(scene.yVariableId, variables);
    if (!x || !y)
        MatplotlibExportSupport::failMissingData("Assign the 3D scene X and Y sources before exporting.");
    const auto z = scene.zFunctionId ? std::optional(static3DSurfaceFunctionHeights(scene, *x, *y, appState))
                                     : static3DVariable(scene.zVariableId, variables);
    if (!z)
        MatplotlibExportSupport::failMissingData("Assign the 3D scene Z source before exporting.");
    std::optional<model::Plot3DSurfaceSampler> sampler;
    if (scene.showSurface) {
        const model::Plot3DSurfaceSamplingConfiguration configuration {
            scene.autoSurfaceResolution, scene.binsX, scene.binsY, scene.heightScale, std::nullopt};
        sampler = model::Plot3DSurfaceSampler::fromSamples(configuration, x->data(), y->data(), z->data());
        if (!sampler)
            MatplotlibExportSupport::failMissingData("The 3D surface contains no finite samples.");
    }

    MatplotlibStatic3DSnapshot snapshot;
    // Trajectories float just above a surface so that it does not hide them.
    double lift = 0.0;
    std::function<double(double)> scaledHeight = [](double height) { return height; };
    if (sampler) {
        snapshot.surface = static3DSurface(*sampler, scene);
        snapshot.surface->source = z->name + QStringLiteral(" over ") + x->name + QStringLiteral(", ") + y->name;
        const double span = sampler->heightMax - sampler->heightMin;
        lift = std::isfinite(span) && span > 0 ? std::max(0.12, 0.14 * span) : 0.05;
        scaledHeight = [center = sampler->zCenter, scale = sampler->heightScale](
                           double height) { return center + (height - center) * scale; };
    }
    bool colorbarClaimed = snapshot.surface && snapshot.surface->showsColorbar;
    if (!sampler && scene.pointOpacity > 0) {
        const Static3DPointLayer layer = scenePointLayer(scene, *x, *y, *z, variables);
        if (auto scatter = static3DScatter(layer, scene)) {
            claimStatic3DColorbar(*scatter, layer.colorSource, scene, colorbarClaimed);
            snapshot.scatters.append(*scatter);
        }
    }
    for (const model::Plot3DScatterCard &card : scatterCards) {
        if (card.isAnimatedParticleCard) {
            throw MatplotlibFigureExportError::unsupportedFigure(
                QStringLiteral("Animated Particles cannot be mixed with static 3D content."));
        }
        if (sampler) {
            // Over a shown surface a scatter card marks the surface's nodes, not its own sources.
            if (auto overlay = static3DOverlay(card, *sampler, scene, colorbarClaimed))
                snapshot.scatters.append(*overlay);
            continue;
        }
        const Static3DPointLayer layer = scatterCardLayer(card, variables);
        if (auto scatter = static3DScatter(layer, scene)) {
            claimStatic3DColorbar(*scatter, layer.colorSource, scene, colorbarClaimed);
            snapshot.scatters.append(*scatter);
        }
    }
    for (const model::Plot3DLineCard &card : lineCards) {
        if (auto line = static3DLine(card, scene, variables, scaledHeight, lift))
            snapshot.lines.append(*line);
    }
    if (!snapshot.surface && snapshot.scatters.isEmpty() && snapshot.lines.isEmpty())
        throw MatplotlibFigureExportError::noVisiblePlot();

    if (const auto &surface = snapshot.surface) {
        // The surface alone sets the box; points and trajectories lie on or just above it.
        snapshot.xRange = clippedDomain(surface->xAxis, scene.clipXMin, scene.clipXMax);
        snapshot.yRange = clippedDomain(surface->yAxis, scene.clipYMin, scene.clipYMax);
        snapshot.zRange = surface->colorRange;
    } else {
        static3DLayerRanges(snapshot, scene);
    }

    snapshot.title = scene.title;
    snapshot.xLabel = scene.xAxisLabel;
    snapshot.yLabel = scene.yAxisLabel;
    snapshot.zLabel = scene.zAxisLabel;
    snapshot.cameraElevation = scene.cameraInclination;
    snapshot.cameraAzimuth = scene.cameraAzimuth;
    snapshot.cameraZoom = scene.cameraZoom;
    snapshot.zAspectScale = scene.showSurface ? scene.heightScale : scene.scatterHeightScale;
    snapshot.xyAspectMode = scene.xyAspectMode;
    snapshot.usesOrthographicProjection = scene.projectionMode == model::Plot3DProjectionMode::orthographic;
    snapshot.backgroundHex = colorText(scene.plotBackgroundColorData);
    snapshot.axisColorHex = colorText(scene.resolvedAxisColor());
    snapshot.showsAxisLabels = scene.axisLabelsVisible;
    snapshot.showsTickLabels = scene.axisTickLabelsVisible;
    snapshot.showsTicks = scene.axisTicksVisible;
    snapshot.showsGrid = scene.axisGridVisible;
    snapshot.axisLabelFontSize = scene.axisLabelFontSize;
    snapshot.axisTickLabelFontSize = scene.axisTickLabelFontSize;
    snapshot.xTickCount = static3DTickCount(scene.xTickCount);
    snapshot.yTickCount = static3DTickCount(scene.yTickCount);
    snapshot.zTickCount = static3DTickCount(scene.zTickCount);
    snapshot.annotations
        = annotations(QStringLiteral("plot3D:") + figure.id.toString(QUuid::WithoutBraces).toUpper(), appState);
    return {MatplotlibFigureFileName::sanitizedStem(figure.name), snapshot};
}

MatplotlibClosedRange MatplotlibFigureSnapshotBuilder::clippedDomain(
    const QList<double> &values, std::optional<double> lower, std::optional<double> upper)
{
    const auto finite = model::Plot3DColorDomainResolver::finiteRange(values, false);
    const double lo = finite ? finite->lower : -1.0;
    const double hi = finite ? finite->upper : 1.0;
    const double pad = std::max(0.05 * std::abs(lo), 0.5);
    const double autoLower = lo != hi ? lo : lo - pad;
    const double autoUpper = lo != hi ? hi : hi + pad;
    // A clip bound that would invert the range is ignored.
    const double chosenLower = lower && std::isfinite(*lower) && *lower < autoUpper ? *lower : autoLower;
    const double chosenUpper = upper && std::isfinite(*upper) && *upper > chosenLower ? *upper : autoUpper;
    return {chosenLower, chosenUpper};
}

QList<double> MatplotlibFigureSnapshotBuilder::axis(double minimum, double maximum, qint64 count)
{
    if (count < 2)
        return {minimum};
    QList<double> values;
    values.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        values.append(minimum + (maximum - minimum) * double(i) / double(count - 1));
    return values;
}

QStringList MatplotlibFigureSnapshotBuilder::paletteHex(model::Plot3DSurfaceStyle style)
{
    const auto channel = [](double component) {
        // Single precision, then rounded to the nearest step with halves away from zero.
        const long step = std::lround(float(component) * 255.0f);
        return QStringLiteral("%1").arg(step, 2, 16, QLatin1Char('0')).toUpper();
    };
    QStringList texts;
    for (const model::CodableColor &color : model::surfaceStyleColors(style))
        texts.append(QLatin1Char('#') + channel(color.r) + channel(color.g) + channel(color.b));
    if (texts.size() == 1)
        texts.append(texts.first());
    return texts;
}

QList<qint64> MatplotlibFigureSnapshotBuilder::markerSampleIndices(
    qint64 pointCount, model::Plot3DLineMarkerDensity density)
{
    using Density = model::Plot3DLineMarkerDensity;
    const qint64 n = pointCount;
    if (n < 1)
        return {};
    qint64 target = 1;
    switch (density) {
    case Density::automatic:
        target = n <= 19 ? 1 : (n >= 10000 ? 500 : n / 20);
        break;
    case Density::sparse:
        target = std::min<qint64>(n, 250);
        break;
    case Density::medium:
        target = std::min<qint64>(n, 600);
        break;
    case Density::dense:
        target = std::min<qint64>(n, 1200);
        break;
    }
    const qint64 stride = std::max<qint64>(qint64(std::ceil(double(n) / double(target))), 1);
    QList<qint64> indices;
    for (qint64 i = 0; i < n; i += stride)
        indices.append(i);
    if (indices.last() != n - 1)
        indices.append(n - 1);
    return indices;
}

} // namespace korvane::exporting
