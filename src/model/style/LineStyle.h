// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <optional>

namespace korvane::model {

/// How a line is drawn: width, caps, joins and dash pattern, handed to the drawing layer.
struct StrokeStyle
{
    enum class Cap { butt, round, square };
    enum class Join { miter, round, bevel };

    double lineWidth = 1.0;
    Cap cap = Cap::round;
    Join join = Join::miter;
    double miterLimit = 10.0;
    QList<double> dash;
    double dashPhase = 0.0;

    friend bool operator==(const StrokeStyle &, const StrokeStyle &) = default;
};

/// The dash style of a drawn line.
enum class LineStyle { solid, dashed, dotted };

/// All line styles in their declared order.
inline constexpr std::array<LineStyle, 3> allLineStyles {LineStyle::solid, LineStyle::dashed, LineStyle::dotted};
/// The order pickers offer the styles in.
inline constexpr std::array<LineStyle, 3> lineStyleMenuOrder {LineStyle::solid, LineStyle::dotted, LineStyle::dashed};

template <> struct StoredEnum<LineStyle>
{
    static constexpr const char *name = "LineStyle";
    static constexpr EnumText<LineStyle> texts[] = {
        {LineStyle::solid, "Solid"},
        {LineStyle::dashed, "Dashed"},
        {LineStyle::dotted, "Dotted"},
    };
};

/// The stroke for a line of @p style and @p lineWidth points: dashed and dotted lines are
/// rows of round dots (a drawn length of 0.01 with round caps).
StrokeStyle strokeStyle(LineStyle style, double lineWidth);

/// The marker symbol of a data point.
enum class PlotSymbolType { circle, square, diamond, triangle, plus, cross };

inline constexpr std::array<PlotSymbolType, 6> allPlotSymbolTypes {PlotSymbolType::circle, PlotSymbolType::square,
    PlotSymbolType::diamond, PlotSymbolType::triangle, PlotSymbolType::plus, PlotSymbolType::cross};

template <> struct StoredEnum<PlotSymbolType>
{
    static constexpr const char *name = "PlotSymbolType";
    static constexpr EnumText<PlotSymbolType> texts[] = {
        {PlotSymbolType::circle, "Circle"},
        {PlotSymbolType::square, "Square"},
        {PlotSymbolType::diamond, "Diamond"},
        {PlotSymbolType::triangle, "Triangle"},
        {PlotSymbolType::plus, "Plus"},
        {PlotSymbolType::cross, "Cross"},
    };
};

} // namespace korvane::model
