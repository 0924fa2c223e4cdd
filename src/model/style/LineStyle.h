// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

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
inline constexpr std::array<LineStyle, 3> allLineStyles{LineStyle::solid, LineStyle::dashed, LineStyle::dotted};
/// The order pickers offer the styles in.
inline constexpr std::array<LineStyle, 3> lineStyleMenuOrder{LineStyle::solid, LineStyle::dotted, LineStyle::dashed};

QString storedText(LineStyle style);
std::optional<LineStyle> lineStyleFromText(const QString &text);
/// The stroke for a line of @p style and @p lineWidth points: dashed and dotted lines are
/// rows of round dots (a drawn length of 0.01 with round caps).
StrokeStyle strokeStyle(LineStyle style, double lineWidth);

/// The marker symbol of a data point.
enum class PlotSymbolType { circle, square, diamond, triangle, plus, cross };

inline constexpr std::array<PlotSymbolType, 6> allPlotSymbolTypes{PlotSymbolType::circle, PlotSymbolType::square,
                                                                  PlotSymbolType::diamond, PlotSymbolType::triangle,
                                                                  PlotSymbolType::plus, PlotSymbolType::cross};

QString storedText(PlotSymbolType symbol);
std::optional<PlotSymbolType> plotSymbolTypeFromText(const QString &text);

void encode(Json &out, LineStyle value);
void decode(const Json &in, LineStyle &value);
void encode(Json &out, PlotSymbolType value);
void decode(const Json &in, PlotSymbolType &value);

} // namespace korvane::model
