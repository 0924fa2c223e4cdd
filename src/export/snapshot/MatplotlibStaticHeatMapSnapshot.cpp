// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibStaticHeatMapSnapshot.h"

#include "model/results/NumericEquality.h"

namespace korvane::exporting {

namespace {

// Every field in order: a field added to a record without a place here fails to compile.
auto heatMapFieldsOf(const MatplotlibHeatMapOverlaySnapshot &overlay)
{
    const auto &[label, x, y, colorHex, lineColorHex, lineWidth, lineStyle, markerStyle, markerSize, showsLine,
        showsMarkers, interpolatesLine, labelColorHex]
        = overlay;
    return std::tie(label, x, y, colorHex, lineColorHex, lineWidth, lineStyle, markerStyle, markerSize, showsLine,
        showsMarkers, interpolatesLine, labelColorHex);
}

auto heatMapFieldsOf(const MatplotlibHeatMapFitLayerSnapshot &layer)
{
    const auto &[kind, xAxis, yAxis, z, colorMap, colorRange, opacity, showsSurface, showsColorbar, colorbarLabel,
        showsContours, contourLevels, contourColorHex, contourLineWidth, contourLineStyle, showsContourLabels, centers,
        centerColorHex, centerSize, surfaceZOrder, contourZOrder, centerZOrder]
        = layer;
    return std::tie(kind, xAxis, yAxis, z, colorMap, colorRange, opacity, showsSurface, showsColorbar, colorbarLabel,
        showsContours, contourLevels, contourColorHex, contourLineWidth, contourLineStyle, showsContourLabels, centers,
        centerColorHex, centerSize, surfaceZOrder, contourZOrder, centerZOrder);
}

auto heatMapFieldsOf(const MatplotlibStaticHeatMapSnapshot &snapshot)
{
    const auto &[title, xLabel, yLabel, colorbarLabel, colorMap, cells, overlays, fitLayers, xRange, yRange, colorRange,
        showsHeatMap, showsColorbar, colorbarHorizontal, showsContours, contourLevels, contourCount, contourColorHex,
        contourLineWidth, showsContourLabels, contourLabelColorHex, backgroundHex, showsBorder, borderColorHex,
        borderWidth, showsTicks, xTickCount, yTickCount, showsGridX, showsGridY, tickColorHex, xLabelFontSize,
        yLabelFontSize, xLabelColorHex, yLabelColorHex, colorbarFontSize, colorbarTextColorHex, annotations,
        canvasWidth]
        = snapshot;
    return std::tie(title, xLabel, yLabel, colorbarLabel, colorMap, cells, overlays, fitLayers, xRange, yRange,
        colorRange, showsHeatMap, showsColorbar, colorbarHorizontal, showsContours, contourLevels, contourCount,
        contourColorHex, contourLineWidth, showsContourLabels, contourLabelColorHex, backgroundHex, showsBorder,
        borderColorHex, borderWidth, showsTicks, xTickCount, yTickCount, showsGridX, showsGridY, tickColorHex,
        xLabelFontSize, yLabelFontSize, xLabelColorHex, yLabelColorHex, colorbarFontSize, colorbarTextColorHex,
        annotations, canvasWidth);
}

} // namespace

bool operator==(const MatplotlibHeatMapOverlaySnapshot &a, const MatplotlibHeatMapOverlaySnapshot &b)
{
    return model::numericallyEqualFields(heatMapFieldsOf(a), heatMapFieldsOf(b));
}

bool operator==(const MatplotlibHeatMapFitLayerSnapshot &a, const MatplotlibHeatMapFitLayerSnapshot &b)
{
    return model::numericallyEqualFields(heatMapFieldsOf(a), heatMapFieldsOf(b));
}

bool operator==(const MatplotlibStaticHeatMapSnapshot &a, const MatplotlibStaticHeatMapSnapshot &b)
{
    return model::numericallyEqualFields(heatMapFieldsOf(a), heatMapFieldsOf(b));
}

} // namespace korvane::exporting
