// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DCard.h"

#include "model/coding/Json.h"
#include "model/style/NamedColor.h"

#include <algorithm>

namespace korvane::model {

Plot3DCard::Plot3DCard(
    std::optional<QUuid> xVariableId, std::optional<QUuid> yVariableId, std::optional<QUuid> zVariableId)
    : id(QUuid::createUuid())
    , xVariableId(xVariableId)
    , yVariableId(yVariableId)
    , zVariableId(zVariableId)
    , surfaceFixedColorData(namedColor(NamedColor::teal))
    , pointColorData(namedColor(NamedColor::orange))
    , pointProjectionColorData(namedColor(NamedColor::cyan))
{ }

namespace {

CodableColor plot3DResolvedColor(Plot3DColorMode mode, const CodableColor &custom, const CodableColor &background)
{
    if (mode == Plot3DColorMode::custom)
        return custom;
    const double luminance = 0.2126 * background.r + 0.7152 * background.g + 0.0722 * background.b;
    return namedColor(luminance < 0.45 ? NamedColor::white : NamedColor::black);
}

} // namespace

CodableColor Plot3DCard::resolvedAxisColor() const
{
    return plot3DResolvedColor(axisColorMode, axisColorData, plotBackgroundColorData);
}

CodableColor Plot3DCard::resolvedColorbarColor() const
{
    return plot3DResolvedColor(colorbarColorMode, colorbarColorData, plotBackgroundColorData);
}

void encode(Json &out, const Plot3DCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("title", value.title);
    e.putIfPresent("xVariableId", value.xVariableId);
    e.putIfPresent("yVariableId", value.yVariableId);
    e.putIfPresent("zVariableId", value.zVariableId);
    e.putIfPresent("zFunctionId", value.zFunctionId);
    e.put("xAxisLabel", value.xAxisLabel);
    e.put("yAxisLabel", value.yAxisLabel);
    e.put("zAxisLabel", value.zAxisLabel);
    e.put("autoSurfaceResolution", value.autoSurfaceResolution);
    e.put("binsX", value.binsX);
    e.put("binsY", value.binsY);
    e.put("heightScale", value.heightScale);
    e.put("xyAspectMode", value.xyAspectMode);
    e.put("cameraAzimuth", value.cameraAzimuth);
    e.put("cameraInclination", value.cameraInclination);
    e.put("cameraZoom", value.cameraZoom);
    e.put("projectionMode", value.projectionMode);
    e.putIfPresent("clipXMin", value.clipXMin);
    e.putIfPresent("clipXMax", value.clipXMax);
    e.putIfPresent("clipYMin", value.clipYMin);
    e.putIfPresent("clipYMax", value.clipYMax);
    e.putIfPresent("clipZMin", value.clipZMin);
    e.putIfPresent("clipZMax", value.clipZMax);
    e.put("showSurface", value.showSurface);
    e.put("sceneContentKind", value.sceneContentKind);
    e.putIfPresent("animatedSurface", value.animatedSurface);
    e.put("isVisible", value.isVisible);
    e.put("plotBackgroundColorData", value.plotBackgroundColorData);
    e.put("axisColorMode", value.axisColorMode);
    e.put("axisColorData", value.axisColorData);
    e.put("axisLabelsVisible", value.axisLabelsVisible);
    e.put("axisLabelFontSize", value.axisLabelFontSize);
    e.put("axisTickLabelsVisible", value.axisTickLabelsVisible);
    e.put("axisTicksVisible", value.axisTicksVisible);
    e.put("axisGridVisible", value.axisGridVisible);
    e.put("xTickCount", value.xTickCount);
    e.put("yTickCount", value.yTickCount);
    e.put("zTickCount", value.zTickCount);
    e.put("axisTickLabelFontSize", value.axisTickLabelFontSize);
    e.put("surfaceStyle", value.surfaceStyle);
    e.put("surfaceFixedColorData", value.surfaceFixedColorData);
    e.put("surfaceMeshVisible", value.surfaceMeshVisible);
    e.put("surfaceMeshOpacity", value.surfaceMeshOpacity);
    e.put("contourVisible", value.contourVisible);
    e.put("contourProjectedVisible", value.contourProjectedVisible);
    e.put("contourCount", value.contourCount);
    e.put("contourOpacity", value.contourOpacity);
    e.put("colorbarVisible", value.colorbarVisible);
    e.put("colorbarTickCount", value.colorbarTickCount);
    e.put("colorbarLabel", value.colorbarLabel);
    e.put("colorbarOrientation", value.colorbarOrientation);
    e.put("colorbarFontSize", value.colorbarFontSize);
    e.put("colorbarColorMode", value.colorbarColorMode);
    e.put("colorbarColorData", value.colorbarColorData);
    e.put("scatterHeightScale", value.scatterHeightScale);
    e.put("pointColorData", value.pointColorData);
    e.put("pointOpacity", value.pointOpacity);
    e.put("pointSymbol", value.pointSymbol);
    e.put("pointSymbolSize", value.pointSymbolSize);
    e.put("pointMaxPoints", value.pointMaxPoints);
    e.put("pointUsesAllPoints", value.pointUsesAllPoints);
    e.put("pointProjectionVisible", value.pointProjectionVisible);
    e.put("pointProjectionColorData", value.pointProjectionColorData);
    e.put("pointProjectionSymbol", value.pointProjectionSymbol);
    e.put("pointProjectionSymbolSize", value.pointProjectionSymbolSize);
    e.put("pointProjectionOpacity", value.pointProjectionOpacity);
    e.put("pointStemVisible", value.pointStemVisible);
    e.put("pointStemOpacity", value.pointStemOpacity);
    e.put("pointUsesScalarColor", value.pointUsesScalarColor);
    e.putIfPresent("pointColorVariableId", value.pointColorVariableId);
    e.put("pointScalarColorStyle", value.pointScalarColorStyle);
    e.put("pointColorRangeMode", value.pointColorRangeMode);
    e.putIfPresent("pointManualColorMinimum", value.pointManualColorMinimum);
    e.putIfPresent("pointManualColorMaximum", value.pointManualColorMaximum);
    out = e.take();
}

void decode(const Json &in, Plot3DCard &value)
{
    const KeyedDecoder d(in, "Plot3DCard");
    Plot3DCard card;
    d.read("id", card.id);
    d.read("title", card.title);
    card.xVariableId = d.optional<QUuid>("xVariableId");
    card.yVariableId = d.optional<QUuid>("yVariableId");
    card.zVariableId = d.optional<QUuid>("zVariableId");
    card.zFunctionId = d.optional<QUuid>("zFunctionId");
    d.read("xAxisLabel", card.xAxisLabel);
    d.read("yAxisLabel", card.yAxisLabel);
    d.read("zAxisLabel", card.zAxisLabel);
    d.read("autoSurfaceResolution", card.autoSurfaceResolution);
    d.read("binsX", card.binsX);
    d.read("binsY", card.binsY);
    d.read("heightScale", card.heightScale);
    // Documents from before the mode was stored stretch the box.
    card.xyAspectMode = d.optional<Plot3DXYAspectMode>("xyAspectMode").value_or(Plot3DXYAspectMode::stretch);
    d.read("cameraAzimuth", card.cameraAzimuth);
    d.read("cameraInclination", card.cameraInclination);
    d.read("cameraZoom", card.cameraZoom);
    d.read("projectionMode", card.projectionMode);
    card.clipXMin = d.optional<double>("clipXMin");
    card.clipXMax = d.optional<double>("clipXMax");
    card.clipYMin = d.optional<double>("clipYMin");
    card.clipYMax = d.optional<double>("clipYMax");
    card.clipZMin = d.optional<double>("clipZMin");
    card.clipZMax = d.optional<double>("clipZMax");
    d.read("showSurface", card.showSurface);
    d.read("sceneContentKind", card.sceneContentKind);
    card.animatedSurface = d.optional<Plot3DAnimatedSurfaceConfiguration>("animatedSurface");
    d.read("isVisible", card.isVisible);
    d.read("plotBackgroundColorData", card.plotBackgroundColorData);
    d.read("axisColorMode", card.axisColorMode);
    d.read("axisColorData", card.axisColorData);
    d.read("axisLabelsVisible", card.axisLabelsVisible);
    d.read("axisLabelFontSize", card.axisLabelFontSize);
    d.read("axisTickLabelsVisible", card.axisTickLabelsVisible);
    d.read("axisTicksVisible", card.axisTicksVisible);
    d.read("axisGridVisible", card.axisGridVisible);
    d.read("xTickCount", card.xTickCount);
    d.read("yTickCount", card.yTickCount);
    d.read("zTickCount", card.zTickCount);
    d.read("axisTickLabelFontSize", card.axisTickLabelFontSize);
    d.read("surfaceStyle", card.surfaceStyle);
    d.read("surfaceFixedColorData", card.surfaceFixedColorData);
    d.read("surfaceMeshVisible", card.surfaceMeshVisible);
    d.read("surfaceMeshOpacity", card.surfaceMeshOpacity);
    d.read("contourVisible", card.contourVisible);
    d.read("contourProjectedVisible", card.contourProjectedVisible);
    d.read("contourCount", card.contourCount);
    d.read("contourOpacity", card.contourOpacity);
    d.read("colorbarVisible", card.colorbarVisible);
    d.read("colorbarTickCount", card.colorbarTickCount);
    d.read("colorbarLabel", card.colorbarLabel);
    d.read("colorbarOrientation", card.colorbarOrientation);
    d.read("colorbarFontSize", card.colorbarFontSize);
    d.read("colorbarColorMode", card.colorbarColorMode);
    d.read("colorbarColorData", card.colorbarColorData);
    d.read("scatterHeightScale", card.scatterHeightScale);
    d.read("pointColorData", card.pointColorData);
    d.read("pointOpacity", card.pointOpacity);
    d.read("pointSymbol", card.pointSymbol);
    d.read("pointSymbolSize", card.pointSymbolSize);
    d.read("pointMaxPoints", card.pointMaxPoints);
    card.pointMaxPoints = std::clamp<qint64>(card.pointMaxPoints, 1, 2147483647);
    card.pointUsesAllPoints = d.optional<bool>("pointUsesAllPoints").value_or(false);
    d.read("pointProjectionVisible", card.pointProjectionVisible);
    d.read("pointProjectionColorData", card.pointProjectionColorData);
    d.read("pointProjectionSymbol", card.pointProjectionSymbol);
    d.read("pointProjectionSymbolSize", card.pointProjectionSymbolSize);
    d.read("pointProjectionOpacity", card.pointProjectionOpacity);
    d.read("pointStemVisible", card.pointStemVisible);
    d.read("pointStemOpacity", card.pointStemOpacity);
    d.read("pointUsesScalarColor", card.pointUsesScalarColor);
    card.pointColorVariableId = d.optional<QUuid>("pointColorVariableId");
    d.read("pointScalarColorStyle", card.pointScalarColorStyle);
    d.read("pointColorRangeMode", card.pointColorRangeMode);
    card.pointManualColorMinimum = d.optional<double>("pointManualColorMinimum");
    card.pointManualColorMaximum = d.optional<double>("pointManualColorMaximum");
    value = std::move(card);
}

} // namespace korvane::model
