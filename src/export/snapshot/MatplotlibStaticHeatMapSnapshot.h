// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibAnnotationSnapshot.h"
#include "export/snapshot/MatplotlibClosedRange.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::exporting {

/// A cell outline; the case order is written into the archive as 0 or 1.
enum class MatplotlibHeatMapCellShape { rectangle, hexagon };

/// Which fit produced a surface over a heat map.
enum class MatplotlibHeatMapFitKind { gaussian, gaussianMixture, custom };

/// One heat-map cell. A rectangle has its full width and height, a hexagon (vertex at the
/// top) its radii along X and Y.
struct MatplotlibHeatMapCellSnapshot
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    /// A non-finite value leaves the cell empty.
    double value = 0.0;
    MatplotlibHeatMapCellShape shape = MatplotlibHeatMapCellShape::rectangle;

    friend bool operator==(const MatplotlibHeatMapCellSnapshot &, const MatplotlibHeatMapCellSnapshot &) = default;
};

/// One point in data coordinates.
struct MatplotlibHeatMapPointSnapshot
{
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const MatplotlibHeatMapPointSnapshot &, const MatplotlibHeatMapPointSnapshot &) = default;
};

/// An XY layer drawn over a heat map.
struct MatplotlibHeatMapOverlaySnapshot
{
    QString label;
    QList<double> x;
    QList<double> y;
    /// Marker colour.
    QString colorHex;
    QString lineColorHex;
    double lineWidth = 0.0;
    QString lineStyle;
    QString markerStyle;
    /// A length in the application's plot points (see canvasWidth), unlike the area of an XY
    /// series.
    double markerSize = 0.0;
    bool showsLine = false;
    bool showsMarkers = false;
    /// A smooth Catmull-Rom curve through the points instead of straight segments.
    bool interpolatesLine = false;
    QString labelColorHex;

    friend bool operator==(const MatplotlibHeatMapOverlaySnapshot &, const MatplotlibHeatMapOverlaySnapshot &);
};

/// A fitted surface drawn over a heat map.
struct MatplotlibHeatMapFitLayerSnapshot
{
    MatplotlibHeatMapFitKind kind = MatplotlibHeatMapFitKind::gaussian;
    QList<double> xAxis;
    QList<double> yAxis;
    /// One row per yAxis value, X varying fastest.
    QList<double> z;
    QString colorMap;
    MatplotlibClosedRange colorRange;
    double opacity = 1.0;
    bool showsSurface = false;
    /// A colour bar of its own; requires the surface.
    bool showsColorbar = false;
    QString colorbarLabel;
    /// Drawn only with levels: there is no count fallback here.
    bool showsContours = false;
    QList<double> contourLevels;
    QString contourColorHex;
    double contourLineWidth = 0.0;
    QString contourLineStyle;
    bool showsContourLabels = false;
    QList<MatplotlibHeatMapPointSnapshot> centers;
    QString centerColorHex;
    /// Scatter area, square points.
    double centerSize = 0.0;
    double surfaceZOrder = 0.0;
    double contourZOrder = 0.0;
    double centerZOrder = 0.0;

    friend bool operator==(const MatplotlibHeatMapFitLayerSnapshot &, const MatplotlibHeatMapFitLayerSnapshot &);
};

/// The matplotlib payload of a heat map with its overlays and fit layers.
struct MatplotlibStaticHeatMapSnapshot
{
    QString title;
    QString xLabel;
    QString yLabel;
    QString colorbarLabel;
    QString colorMap;
    QList<MatplotlibHeatMapCellSnapshot> cells;
    QList<MatplotlibHeatMapOverlaySnapshot> overlays;
    QList<MatplotlibHeatMapFitLayerSnapshot> fitLayers;
    MatplotlibClosedRange xRange;
    MatplotlibClosedRange yRange;
    MatplotlibClosedRange colorRange;
    bool showsHeatMap = false;
    bool showsColorbar = false;
    /// Below the map instead of at its right.
    bool colorbarHorizontal = false;
    bool showsContours = false;
    /// When empty, contourCount levels are used.
    QList<double> contourLevels;
    int contourCount = 0;
    QString contourColorHex;
    double contourLineWidth = 0.0;
    bool showsContourLabels = false;
    QString contourLabelColorHex;
    std::optional<QString> backgroundHex;
    bool showsBorder = false;
    QString borderColorHex;
    double borderWidth = 0.0;
    /// False removes ticks and tick labels.
    bool showsTicks = false;
    int xTickCount = 0;
    int yTickCount = 0;
    bool showsGridX = false;
    bool showsGridY = false;
    QString tickColorHex;
    double xLabelFontSize = 0.0;
    double yLabelFontSize = 0.0;
    QString xLabelColorHex;
    QString yLabelColorHex;
    /// Also used by the fit layers' colour bars.
    double colorbarFontSize = 0.0;
    QString colorbarTextColorHex;
    QList<MatplotlibAnnotationSnapshot> annotations;
    /// Width in points of the plot the application draws, which the overlays' marker sizes are
    /// measured on; the script scales them to its own plot. 0 leaves them as points.
    double canvasWidth = 0.0;

    /// Field by field; numbers compare as numbers, so a NaN never equals anything.
    friend bool operator==(const MatplotlibStaticHeatMapSnapshot &, const MatplotlibStaticHeatMapSnapshot &);
};

} // namespace korvane::exporting
