// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/style/LineStyle.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

constexpr EnumText<LineStyle> lineStyleTexts[] = {
    {LineStyle::solid, "Solid"},
    {LineStyle::dashed, "Dashed"},
    {LineStyle::dotted, "Dotted"},
};

constexpr EnumText<PlotSymbolType> symbolTexts[] = {
    {PlotSymbolType::circle, "Circle"},     {PlotSymbolType::square, "Square"}, {PlotSymbolType::diamond, "Diamond"},
    {PlotSymbolType::triangle, "Triangle"}, {PlotSymbolType::plus, "Plus"},     {PlotSymbolType::cross, "Cross"},
};

} // namespace

QString storedText(LineStyle style)
{
    return enumText(lineStyleTexts, style);
}

std::optional<LineStyle> lineStyleFromText(const QString &text)
{
    return enumFromText(lineStyleTexts, text);
}

StrokeStyle strokeStyle(LineStyle style, double lineWidth)
{
    StrokeStyle stroke;
    stroke.lineWidth = lineWidth;
    switch (style) {
    case LineStyle::solid:
        break;
    case LineStyle::dashed:
        stroke.lineWidth = lineWidth / 2.0;
        stroke.dash = {0.01, 1.5};
        break;
    case LineStyle::dotted:
        stroke.dash = {0.01, 3.0};
        break;
    }
    return stroke;
}

QString storedText(PlotSymbolType symbol)
{
    return enumText(symbolTexts, symbol);
}

std::optional<PlotSymbolType> plotSymbolTypeFromText(const QString &text)
{
    return enumFromText(symbolTexts, text);
}

void encode(Json &out, LineStyle value)
{
    encodeEnum(out, value, lineStyleTexts);
}

void decode(const Json &in, LineStyle &value)
{
    decodeEnum(in, value, lineStyleTexts, "LineStyle");
}

void encode(Json &out, PlotSymbolType value)
{
    encodeEnum(out, value, symbolTexts);
}

void decode(const Json &in, PlotSymbolType &value)
{
    decodeEnum(in, value, symbolTexts, "PlotSymbolType");
}

} // namespace korvane::model
