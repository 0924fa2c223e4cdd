// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibStatic3DSnapshot.h"

#include "model/results/NumericEquality.h"

namespace korvane::exporting {

namespace {

// Every field in order: a field added to a record without a place here fails to compile.
auto static3DFieldsOf(const Matplotlib3DSurfaceSnapshot &surface)
{
    const auto &[xAxis, yAxis, z, colorRange, validMask, paletteHex, fixedColorHex, showsMesh, meshOpacity,
        showsContours, showsProjectedContours, contourCount, contourOpacity, showsColorbar, colorbarLabel,
        colorbarTickCount, colorbarHorizontal, colorbarFontSize, colorbarTextColorHex, source]
        = surface;
    return std::tie(xAxis, yAxis, z, colorRange, validMask, paletteHex, fixedColorHex, showsMesh, meshOpacity,
        showsContours, showsProjectedContours, contourCount, contourOpacity, showsColorbar, colorbarLabel,
        colorbarTickCount, colorbarHorizontal, colorbarFontSize, colorbarTextColorHex, source);
}

auto static3DFieldsOf(const Matplotlib3DScatterSnapshot &scatter)
{
    const auto &[label, x, y, z, colorHex, opacity, marker, size, showsProjection, projectionColorHex,
        projectionOpacity, projectionMarker, projectionSize, showsStems, stemOpacity, colorValues, paletteHex,
        colorRange, showsColorbar, colorbarLabel, colorbarTickCount, colorbarHorizontal, colorbarFontSize,
        colorbarTextColorHex]
        = scatter;
    return std::tie(label, x, y, z, colorHex, opacity, marker, size, showsProjection, projectionColorHex,
        projectionOpacity, projectionMarker, projectionSize, showsStems, stemOpacity, colorValues, paletteHex,
        colorRange, showsColorbar, colorbarLabel, colorbarTickCount, colorbarHorizontal, colorbarFontSize,
        colorbarTextColorHex);
}

auto static3DFieldsOf(const Matplotlib3DLineSnapshot &line)
{
    const auto &[label, x, y, z, colorHex, opacity, width, colorValues, paletteHex, showsMarkers, marker,
        markerColorHex, markerSize, markerIndices]
        = line;
    return std::tie(label, x, y, z, colorHex, opacity, width, colorValues, paletteHex, showsMarkers, marker,
        markerColorHex, markerSize, markerIndices);
}

auto static3DFieldsOf(const MatplotlibStatic3DSnapshot &snapshot)
{
    const auto &[title, xLabel, yLabel, zLabel, surface, scatters, lines, xRange, yRange, zRange, cameraElevation,
        cameraAzimuth, cameraZoom, zAspectScale, xyAspectMode, usesOrthographicProjection, backgroundHex, axisColorHex,
        showsAxisLabels, showsTickLabels, showsTicks, showsGrid, axisLabelFontSize, axisTickLabelFontSize, xTickCount,
        yTickCount, zTickCount, annotations]
        = snapshot;
    return std::tie(title, xLabel, yLabel, zLabel, surface, scatters, lines, xRange, yRange, zRange, cameraElevation,
        cameraAzimuth, cameraZoom, zAspectScale, xyAspectMode, usesOrthographicProjection, backgroundHex, axisColorHex,
        showsAxisLabels, showsTickLabels, showsTicks, showsGrid, axisLabelFontSize, axisTickLabelFontSize, xTickCount,
        yTickCount, zTickCount, annotations);
}

} // namespace

bool operator==(const Matplotlib3DSurfaceSnapshot &a, const Matplotlib3DSurfaceSnapshot &b)
{
    return model::numericallyEqualFields(static3DFieldsOf(a), static3DFieldsOf(b));
}

bool operator==(const Matplotlib3DScatterSnapshot &a, const Matplotlib3DScatterSnapshot &b)
{
    return model::numericallyEqualFields(static3DFieldsOf(a), static3DFieldsOf(b));
}

bool operator==(const Matplotlib3DLineSnapshot &a, const Matplotlib3DLineSnapshot &b)
{
    return model::numericallyEqualFields(static3DFieldsOf(a), static3DFieldsOf(b));
}

bool operator==(const MatplotlibStatic3DSnapshot &a, const MatplotlibStatic3DSnapshot &b)
{
    return model::numericallyEqualFields(static3DFieldsOf(a), static3DFieldsOf(b));
}

} // namespace korvane::exporting
