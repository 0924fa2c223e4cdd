// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/LineStyle.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <optional>

class QPainter;

namespace korvane::render::chart {

/// One legend row: its identity, its label and the swatch that shows how the layer is drawn.
/// A row shows a box when it has a box colour; otherwise a line sample when the line colour,
/// style and width are all set and a marker when the symbol colour, type and size are.
struct LegendItem
{
    QString id;
    QString label;
    std::optional<QColor> boxColor;
    std::optional<QColor> lineColor;
    std::optional<model::LineStyle> lineStyle;
    std::optional<double> lineWidth;
    std::optional<QColor> symbolColor;
    std::optional<model::PlotSymbolType> symbolType;
    std::optional<double> symbolSize;

    bool hasLineSample() const { return lineColor && lineStyle && lineWidth; }
    bool hasMarkerSample() const { return symbolColor && symbolType && symbolSize; }

    friend bool operator==(const LegendItem &, const LegendItem &) = default;
};

/// The lengths a legend box is laid out with (points).
struct LegendMetrics
{
    double fontSize = 12;
    double padding = 8;
    double cornerRadius = 6;
    double borderWidth = 0.5;
    double sampleColumnWidth = 38;
    double rowSpacing = 8;
    double rowVerticalSpacing = 8;
    double sampleSpacing = 6;
    double boxWidth = 14;
    double boxHeight = 10;
    double lineWidth = 18;
    double lineHeight = 8;
    double sampleBorderWidth = 1;
    double sampleInkScale = 1;
    double rowHeightFloor = 15;

    /// The default metrics for a font size and the box's padding, corner and outline.
    static LegendMetrics defaults(double fontSize, double padding, double cornerRadius, double borderWidth);

    friend bool operator==(const LegendMetrics &, const LegendMetrics &) = default;
};

/// The colours and font of a legend box.
struct LegendStyle
{
    QFont font;
    QColor background;
    QColor border;
    QColor text;
    QColor sampleBorder;
};

/// The side of a marker sample of @p symbolSize square points for the metrics' line length.
double legendMarkerSide(double symbolSize, const LegendMetrics &metrics);

/// The size of a legend box: the rows' samples and labels (each label at most
/// @p maxLabelWidth wide when given) within the padding; the rows stack with the vertical
/// spacing, each at least the row height floor. An empty legend has no size.
QSizeF legendSize(const QList<LegendItem> &items, const LegendMetrics &metrics, const QFont &font,
    std::optional<double> maxLabelWidth = std::nullopt);

/// Paints the legend box centred on @p center: the rounded fill and outline, then each row's
/// sample and label. @p containerSize, when given, fixes the box's width (and its height when
/// @p fixesHeight). Nothing is drawn for an empty legend.
void paintLegend(QPainter &painter, const QList<LegendItem> &items, const QPointF &center, const LegendMetrics &metrics,
    const LegendStyle &style, std::optional<double> maxLabelWidth = std::nullopt,
    std::optional<QSizeF> containerSize = std::nullopt, bool fixesHeight = false);

} // namespace korvane::render::chart
