// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/appearance/ChartAppearanceSettings.h"
#include "model/coding/Json.h"
#include "model/style/NamedColor.h"

#include "common/TestSupport.h"

using namespace korvane::model;

namespace {

const char *requiredOnly = R"({"xAxisLabel":"t","yAxisLabel":"v","xMin":0,"xMax":1,"yMin":-1,"yMax":1})";

} // namespace

TEST(ChartAppearanceSettings, RequiredKeysOnlyReadsWithAllDefaults)
{
    const auto s = fromJson<ChartAppearanceSettings>(parseJson(requiredOnly));
    ChartAppearanceSettings expected(QStringLiteral("t"), QStringLiteral("v"));
    expected.xMax = 1;
    expected.yMin = -1;
    expected.yMax = 1;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s.fontName, QStringLiteral("Helvetica"));
    EXPECT_EQ(s.legendPosition, QStringLiteral("Top"));
    EXPECT_EQ(s.plotWidth, 640.0);
    EXPECT_EQ(s.plotHeight, 480.0);
    EXPECT_EQ(s.xTickCount, 6);
    EXPECT_EQ(s.yTickCount, 6);
    EXPECT_TRUE(s.useActiveRendering);
    EXPECT_EQ(s.tickLabelColorData, namedColor(NamedColor::primary));
    EXPECT_EQ(s.minorTickColorData, namedColor(NamedColor::secondary));
    EXPECT_EQ(s.plotBackgroundColorData, (CodableColor {0, 0, 0, 0}));
    EXPECT_EQ(s.yAxisLabelRotation, -90.0);

    const ChartAppearanceSettings fresh;
    EXPECT_EQ(fresh.xAxisLabel, QStringLiteral("x"));
    EXPECT_EQ(fresh.yAxisLabel, QStringLiteral("y"));
    EXPECT_EQ(fresh.xMax, 100.0);
    EXPECT_EQ(fresh.yMax, 100.0);
}

TEST(ChartAppearanceSettings, SixKeysAreRequiredAndTypesAreStrict)
{
    for (const char *key : {"xAxisLabel", "yAxisLabel", "xMin", "xMax", "yMin", "yMax"}) {
        Json json = parseJson(requiredOnly);
        json.erase(key);
        EXPECT_THROW(fromJson<ChartAppearanceSettings>(json), CodingError) << key;
    }
    for (const auto &[key, value] : std::vector<std::pair<const char *, Json>> {{"xTickCount", 6.5}, {"isBold", 1},
             {"plotWidth", "640"}, {"tickColorData", Json::object()}, {"legendFractionX", true}}) {
        Json json = parseJson(requiredOnly);
        json[key] = value;
        EXPECT_THROW(fromJson<ChartAppearanceSettings>(json), CodingError) << key;
    }
    Json json = parseJson(requiredOnly);
    json["plotWidth"] = nullptr;
    EXPECT_EQ(fromJson<ChartAppearanceSettings>(json).plotWidth, 640.0);
}

TEST(ChartAppearanceSettings, WritesFiftyTwoOrFiftyFourKeysInOrder)
{
    ChartAppearanceSettings s;
    Json json = toJson(s);
    EXPECT_EQ(json.size(), 52u);
    EXPECT_EQ(json.begin().key(), "xAxisLabel");
    EXPECT_EQ((--json.end()).key(), "yLogScale");
    s.legendFractionX = 0.25;
    s.legendFractionY = 0.75;
    s.xLogScale = true;
    s.tickLabelColorData = {0.1, 0.2, 0.3, 1};
    s.xMin = -1e-300;
    json = toJson(s);
    ASSERT_EQ(json.size(), 54u);
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys[45], "legendYOffset");
    EXPECT_EQ(keys[46], "legendFractionX");
    EXPECT_EQ(keys[47], "legendFractionY");
    EXPECT_EQ(keys[48], "plotWidth");
    EXPECT_EQ(fromJson<ChartAppearanceSettings>(parseJson(writeJson(json))), s);
}

TEST(ChartAppearanceSettings, ChangingTheLegendPlacementClearsADraggedPosition)
{
    ChartAppearanceSettings s;
    const auto dragged = [&] {
        s.legendFractionX = 0.2;
        s.legendFractionY = 0.8;
    };
    dragged();
    s.setLegendPosition(QStringLiteral("Top"));
    s.setLegendInside(false);
    s.setLegendXOffset(0);
    s.setLegendYOffset(0);
    EXPECT_EQ(s.legendFractionX, 0.2);
    EXPECT_EQ(s.legendFractionY, 0.8);

    s.setLegendPosition(QStringLiteral("bottomLeft"));
    EXPECT_FALSE(s.legendFractionX);
    EXPECT_FALSE(s.legendFractionY);
    EXPECT_EQ(s.legendPosition, QStringLiteral("bottomLeft"));
    dragged();
    s.setLegendInside(true);
    EXPECT_FALSE(s.legendFractionX);
    dragged();
    s.setLegendXOffset(3);
    EXPECT_FALSE(s.legendFractionY);
    dragged();
    s.setLegendYOffset(-3);
    EXPECT_FALSE(s.legendFractionX);
    EXPECT_EQ(s.legendYOffset, -3.0);

    // Decoding assigns the fields as stored.
    Json json = toJson(s);
    json["legendFractionX"] = 0.5;
    json["legendFractionY"] = 0.5;
    EXPECT_EQ(fromJson<ChartAppearanceSettings>(json).legendFractionX, 0.5);
}

TEST(ChartAppearanceSettings, ApplyStyleKeepsWhatThePlotShows)
{
    ChartAppearanceSettings panel(QStringLiteral("t"), QStringLiteral("Density"));
    panel.xMin = -5;
    panel.xMax = 5;
    panel.yMin = 1;
    panel.yMax = 2;
    panel.autoAxisRange = false;
    panel.xLogScale = true;
    panel.legendFractionX = 0.1;
    panel.legendFractionY = 0.1;

    ChartAppearanceSettings figure;
    figure.fontName = QStringLiteral("Courier");
    figure.plotWidth = 800;
    figure.plotHeight = 300;
    figure.plotAspectLocked = true;
    figure.useActiveRendering = false;
    figure.legendPosition = QStringLiteral("Trailing");
    figure.legendInside = true;
    figure.borderColorData = {1, 0, 0, 1};
    figure.yLogScale = true;

    ChartAppearanceSettings styled = panel;
    styled.applyStyle(figure);
    ChartAppearanceSettings expected = figure;
    expected.xAxisLabel = panel.xAxisLabel;
    expected.yAxisLabel = panel.yAxisLabel;
    expected.xMin = -5;
    expected.xMax = 5;
    expected.yMin = 1;
    expected.yMax = 2;
    expected.autoAxisRange = false;
    expected.xLogScale = true;
    expected.yLogScale = false;
    EXPECT_EQ(styled, expected);
    EXPECT_FALSE(styled.legendFractionX); // the figure's fractions, copied last
}
