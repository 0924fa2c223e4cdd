// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapOverlaySeries.h"
#include "model/coding/Json.h"

#include "common/ModelTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

TEST(HeatMapOverlaySeries, ANewSeriesIsAnAddedOverlay)
{
    const HeatMapOverlaySeries series;
    EXPECT_FALSE(series.id.isNull());
    EXPECT_NE(series.id, HeatMapOverlaySeries {}.id);
    const Json stored = toJson(series);
    EXPECT_EQ(keysOf(stored),
        words("id label colorData symbolType symbolSize showSymbols showLine lineColorData lineWidth interpolate "
              "isVisible labelColorData lineStyle"))
        << "no variable ids while there are none";
    EXPECT_EQ(stored["label"], "Overlay");
    EXPECT_EQ(stored["symbolType"], "Circle");
    EXPECT_EQ(stored["symbolSize"], 22.5);
    EXPECT_EQ(stored["showSymbols"], true);
    EXPECT_EQ(stored["showLine"], false);
    EXPECT_EQ(stored["lineWidth"], 1.5);
    EXPECT_EQ(stored["interpolate"], false);
    EXPECT_EQ(stored["isVisible"], true);
    EXPECT_EQ(stored["lineStyle"], "Solid");
    EXPECT_EQ(series.colorData, namedColor(NamedColor::red));
    EXPECT_EQ(series.lineColorData(), namedColor(NamedColor::red));
    EXPECT_EQ(series.labelColorData, namedColor(NamedColor::primary));
}

TEST(HeatMapOverlaySeries, MarkersFollowALineColourTheyMatched)
{
    const CodableColor red {1, 0, 0, 1}, green {0, 1, 0, 1}, blue {0, 0, 1, 1};
    struct Case
    {
        const char *what;
        CodableColor markers, line, newLine, expectedMarkers;
    };
    const Case cases[] = {
        {"red markers on a red line", red, red, blue, blue},
        {"green markers on a red line", green, red, blue, green},
        {"opacity takes no part", red, {1, 0, 0, 0.3}, {0, 0, 1, 0.7}, {0, 0, 1, 0.7}},
        {"0.5 and 0.501 both give 80", {0.5, 0.2, 0.2, 1}, {0.501, 0.2, 0.2, 1}, blue, blue},
        {"the same line colour again still carries the opacity along", {1, 0, 0, 0.5}, red, red, red},
    };
    for (const Case &c : cases) {
        HeatMapOverlaySeries series;
        series.colorData = c.markers;
        series.setLineColorData(c.line); // the markers follow a line of their own colour
        series.colorData = c.markers;
        series.setLineColorData(c.newLine);
        EXPECT_EQ(series.lineColorData(), c.newLine) << c.what;
        EXPECT_EQ(series.colorData, c.expectedMarkers) << c.what;
    }

    // Changing the markers never moves the line, and reading applies no rule.
    HeatMapOverlaySeries series;
    series.colorData = green;
    EXPECT_EQ(series.lineColorData(), namedColor(NamedColor::red));
    const Json stored = toJson(series);
    const HeatMapOverlaySeries reread = fromJson<HeatMapOverlaySeries>(stored);
    EXPECT_EQ(reread.colorData, green);
    EXPECT_EQ(reread.lineColorData(), namedColor(NamedColor::red));
}

TEST(HeatMapOverlaySeries, EveryKeyButTheVariablesIsRequired)
{
    HeatMapOverlaySeries series;
    series.xVariableId = QUuid::createUuid();
    series.yVariableId = QUuid::createUuid();
    series.label = QStringLiteral("Trajektorie");
    series.setLineColorData({0.2, 0.4, 0.6, 0.8});
    series.showLine = true;
    series.symbolType = PlotSymbolType::diamond;
    series.lineStyle = LineStyle::dashed;
    const Json stored = toJson(series);
    EXPECT_EQ(compact(toJson(throughText(series))), compact(stored));
    EXPECT_EQ(keysOf(stored),
        words("id xVariableId yVariableId label colorData symbolType symbolSize showSymbols showLine lineColorData "
              "lineWidth interpolate isVisible labelColorData lineStyle"));

    const char *const optionalKeys[] = {"xVariableId", "yVariableId"};
    EXPECT_TRUE(requiresEveryKeyBut<HeatMapOverlaySeries>(stored, optionalKeys));
    EXPECT_FALSE(fromJson<HeatMapOverlaySeries>(without(stored, {"xVariableId"})).xVariableId);

    Json wrong = stored;
    wrong["symbolSize"] = "22.5";
    EXPECT_TRUE(failsToRead<HeatMapOverlaySeries>(wrong));
    wrong = stored;
    wrong["lineStyle"] = "solid";
    EXPECT_TRUE(failsToRead<HeatMapOverlaySeries>(wrong));
}
