// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/coding/Json.h"
#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"
#include "model/style/NamedColor.h"

#include "common/TestSupport.h"

#include <cmath>

using namespace korvane::model;

TEST(CodableColor, HexTextRoundsInSinglePrecisionAndIgnoresAlpha)
{
    struct Case {
        CodableColor color;
        const char *hex;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, "#FF0000"},
        {{0.5, 0.5, 0.5, 0.3}, "#808080"},
        {{0.5, 0.5, 0.5, 1.0}, "#808080"},
        {{0, 122 / 255.0, 1, 0}, "#007AFF"},
        {{0.001, 0.998, 0.0019, 1}, "#00FE00"},
        {{1, 0.5, 0, 1}, "#FF8000"},
        {{1, 1, 1, 0.5}, "#FFFFFF"},
        // Extended-range components are held to 0...1 and NaN counts as 0: always six digits.
        {{1.5, -0.2, std::nan(""), 1}, "#FF0000"},
        {{-1e300, 2, 0.5, 1}, "#00FF80"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.color.toHex(), QString::fromLatin1(c.hex));
}

TEST(CodableColor, StoredFormRequiresAllFourComponents)
{
    const CodableColor color{0.25, -0.5, 1.5, 1.0};
    const Json json = toJson(color);
    EXPECT_EQ(writeJson(json, JsonLayout::compact), QByteArray(R"({"r":0.25,"g":-0.5,"b":1.5,"a":1.0})"));
    EXPECT_EQ(fromJson<CodableColor>(json), color);
    EXPECT_EQ(fromJson<CodableColor>(parseJson(R"({"a":1,"b":0,"g":0,"r":1,"x":"ignored"})")), (CodableColor{1, 0, 0, 1}));

    for (const char *bad : {R"({"r":1,"g":0,"b":0})", R"({"r":1,"g":0,"b":0,"a":null})", R"({"r":1,"g":0,"b":"0","a":1})"}) {
        EXPECT_THROW(fromJson<CodableColor>(parseJson(bad)), CodingError) << bad;
    }
}

TEST(CodableColor, EqualColoursHashAlikeWhateverTheSignOfZero)
{
    EXPECT_EQ(qHash(CodableColor{0.0, 1, 1, 1}), qHash(CodableColor{-0.0, 1, 1, 1}));
    EXPECT_EQ((CodableColor{0.0, 1, 1, 1}), (CodableColor{-0.0, 1, 1, 1}));
}

TEST(NamedColor, FixedComponents)
{
    EXPECT_EQ(namedColor(NamedColor::clear), (CodableColor{0, 0, 0, 0}));
    EXPECT_EQ(namedColor(NamedColor::blue).toHex(), QStringLiteral("#007AFF"));
    EXPECT_EQ(namedColor(NamedColor::red).toHex(), QStringLiteral("#FF3B30"));
    EXPECT_EQ(namedColor(NamedColor::white), (CodableColor{1, 1, 1, 1}));
}

TEST(LineStyle, StoredTextsAreExact)
{
    EXPECT_EQ(writeJson(toJson(LineStyle::dashed), JsonLayout::compact), QByteArray("\"Dashed\""));
    EXPECT_EQ(fromJson<LineStyle>(parseJson("\"Dotted\"")), LineStyle::dotted);
    EXPECT_THROW(fromJson<LineStyle>(parseJson("\"dashed\"")), CodingError);
    EXPECT_EQ(enumFromStoredText<LineStyle>(QStringLiteral("Solid")), LineStyle::solid);
    EXPECT_EQ(enumFromStoredText<LineStyle>(QStringLiteral("solid")), std::nullopt);

    for (const PlotSymbolType symbol : allPlotSymbolTypes)
        EXPECT_EQ(fromJson<PlotSymbolType>(toJson(symbol)), symbol);
    EXPECT_EQ(storedText(PlotSymbolType::triangle), QStringLiteral("Triangle"));
    EXPECT_EQ(enumFromStoredText<PlotSymbolType>(QStringLiteral("Star")), std::nullopt);
}

TEST(LineStyle, StrokesDrawRowsOfRoundDots)
{
    const StrokeStyle dashed = strokeStyle(LineStyle::dashed, 2);
    EXPECT_EQ(dashed.lineWidth, 1.0);
    EXPECT_EQ(dashed.dash, (QList<double>{0.01, 1.5}));
    const StrokeStyle dotted = strokeStyle(LineStyle::dotted, 2);
    EXPECT_EQ(dotted.lineWidth, 2.0);
    EXPECT_EQ(dotted.dash, (QList<double>{0.01, 3.0}));
    const StrokeStyle solid = strokeStyle(LineStyle::solid, 2);
    EXPECT_EQ(solid.lineWidth, 2.0);
    EXPECT_TRUE(solid.dash.isEmpty());
    for (const StrokeStyle &s : {dashed, dotted, solid}) {
        EXPECT_EQ(s.cap, StrokeStyle::Cap::round);
        EXPECT_EQ(s.join, StrokeStyle::Join::miter);
        EXPECT_EQ(s.miterLimit, 10.0);
        EXPECT_EQ(s.dashPhase, 0.0);
    }
    EXPECT_EQ(lineStyleMenuOrder[1], LineStyle::dotted);
}
