// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/heatmap/HeatMapImage.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// The prepared grid of one heat map: its cells, its visible overlay series and the data and
/// value extents they span.
struct HeatMapData
{
    /// One cell: its centre as fractions 0...1 of the x and y ranges, its value and its size
    /// (width and height of a rectangle, the radius of a hexagon) as fractions of the ranges.
    struct DataPoint
    {
        enum class Shape { rectangle, hexagon };

        double x = 0.0;
        double y = 0.0;
        double value = 0.0;
        double xSize = 0.0;
        double ySize = 0.0;
        Shape shape = Shape::rectangle;
    };

    /// One overlay series ready to draw, its points as fractions of the x and y ranges.
    struct OverlaySeriesData
    {
        struct Point
        {
            double x = 0.0;
            double y = 0.0;
        };

        QUuid id;
        QList<Point> points;
        CodableColor color;
        PlotSymbolType symbolType = PlotSymbolType::circle;
        double symbolSize = 0.0;
        bool showSymbols = false;
        bool showLine = false;
        CodableColor lineColor;
        double lineWidth = 0.0;
        bool interpolate = false;
        bool isVisible = true;
        QString label;
        CodableColor labelColor;
        LineStyle lineStyle = LineStyle::solid;
    };

    QList<DataPoint> cells;
    /// The card's visible overlay series.
    QList<OverlaySeriesData> overlaySeries;
    /// One image column and row as fractions of the x and y ranges (0 in the empty grid).
    double xStep = 0.0;
    double yStep = 0.0;
    double xMin = 0.0;
    double xMax = 1.0;
    double yMin = 0.0;
    double yMax = 1.0;
    double zMin = 0.0;
    double zMax = 1.0;
    /// The cells painted in the card's colours, one pixel per grid place; none for hexagons
    /// drawn one by one and when the heat map is hidden.
    std::optional<HeatMapImage> renderedImage;
    /// The request's key, handed back so the caller can tell which inputs the grid shows.
    QString sourceKey;
};

} // namespace korvane::model
