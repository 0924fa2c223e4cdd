// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Static 3D payloads made by hand: a masked surface, point layers and trajectories.

#include "export/snapshot/MatplotlibFigureExportSnapshot.h"

namespace korvane::test {

/// A 3 x 2 surface with one hidden cell, its palette and colour bar shown.
inline exporting::Matplotlib3DSurfaceSnapshot static3DSurface()
{
    exporting::Matplotlib3DSurfaceSnapshot surface;
    surface.xAxis = {0, 1, 2};
    surface.yAxis = {10, 20};
    surface.z = {1, 2, 3, 4, 5, 6};
    surface.validMask = {1, 1, 1, 1, 0, 1};
    surface.colorRange = {1, 6};
    surface.paletteHex = {QStringLiteral("#440154"), QStringLiteral("#FDE725")};
    surface.showsMesh = true;
    surface.meshOpacity = 0.18;
    surface.showsContours = true;
    surface.showsProjectedContours = true;
    surface.contourCount = 4;
    surface.contourOpacity = 0.55;
    surface.showsColorbar = true;
    surface.colorbarLabel = QStringLiteral("Height");
    surface.colorbarTickCount = 5;
    surface.colorbarFontSize = 11;
    surface.colorbarTextColorHex = QStringLiteral("#FFFFFF");
    return surface;
}

/// A point layer of two points in one colour.
inline exporting::Matplotlib3DScatterSnapshot static3DScatter(const char *label = "points")
{
    exporting::Matplotlib3DScatterSnapshot scatter;
    scatter.label = QString::fromUtf8(label);
    scatter.x = {0.5, 1.5};
    scatter.y = {12, 18};
    scatter.z = {2, 5};
    scatter.colorHex = QStringLiteral("#FF9500");
    scatter.opacity = 0.8;
    scatter.marker = QStringLiteral("o");
    scatter.size = 13.5;
    scatter.projectionColorHex = QStringLiteral("#32ADE6");
    scatter.projectionOpacity = 0.4;
    scatter.projectionMarker = QStringLiteral("s");
    scatter.projectionSize = 13.5;
    scatter.stemOpacity = 0.45;
    scatter.colorbarTickCount = 5;
    scatter.colorbarFontSize = 11;
    scatter.colorbarTextColorHex = QStringLiteral("#FFFFFF");
    return scatter;
}

/// A trajectory of three points in one colour.
inline exporting::Matplotlib3DLineSnapshot static3DLine(const char *label = "path")
{
    exporting::Matplotlib3DLineSnapshot line;
    line.label = QString::fromUtf8(label);
    line.x = {0, 1, 2};
    line.y = {10, 15, 20};
    line.z = {1, 3, 6};
    line.colorHex = QStringLiteral("#FFFFFF");
    line.opacity = 1;
    line.width = 2;
    line.paletteHex = {QStringLiteral("#440154"), QStringLiteral("#FDE725")};
    line.marker = QStringLiteral("o");
    line.markerColorHex = QStringLiteral("#FFFFFF");
    line.markerSize = 7.5;
    line.markerIndices = {0, 2};
    return line;
}

/// A scene's frame without layers: ranges, camera and axes.
inline exporting::MatplotlibStatic3DSnapshot static3DScene()
{
    exporting::MatplotlibStatic3DSnapshot scene;
    scene.title = QStringLiteral("Scene");
    scene.xLabel = QStringLiteral("x");
    scene.yLabel = QStringLiteral("y");
    scene.zLabel = QStringLiteral("z");
    scene.xRange = {0, 2};
    scene.yRange = {10, 20};
    scene.zRange = {1, 6};
    scene.cameraElevation = 35;
    scene.cameraAzimuth = 45;
    scene.cameraZoom = 0.8;
    scene.zAspectScale = 1;
    scene.backgroundHex = QStringLiteral("#1E1E1E");
    scene.axisColorHex = QStringLiteral("#FFFFFF");
    scene.showsAxisLabels = true;
    scene.showsTickLabels = true;
    scene.showsTicks = true;
    scene.showsGrid = true;
    scene.axisLabelFontSize = 11;
    scene.axisTickLabelFontSize = 13;
    scene.xTickCount = 5;
    scene.yTickCount = 5;
    scene.zTickCount = 5;
    return scene;
}

} // namespace korvane::test
