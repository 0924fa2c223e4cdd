// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/PieDonutChartCard.h"

#include "ChartsTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

namespace {

// The stored form of a new card, without its id, typed from the record's table.
const char *const newCard = R"({"title": "Chart", "subtitle": "", "chartType": "donut", "stackedBarMode": "long",
    "stackedBarValueVariableIds": [], "stackedBarShowTotal": true, "stackedBarTotalLabel": "active issues",
    "sliceLabelMode": "percentage", "legendLabelMode": "categoryPercentage", "sortMode": "descending",
    "palette": "modern", "showLegend": true, "showLabels": true, "holeRatio": 0.58, "panelBorderWidth": 1,
    "panelShadowRadius": 12, "titleFontSize": 16, "subtitleFontSize": 12, "centerLabelFontSize": 10,
    "centerValueFontSize": 14, "sliceLabelFontSize": 10, "legendFontSize": 12, "canvasX": 40, "canvasY": 40,
    "canvasWidth": 360, "canvasHeight": 320, "zIndex": 1, "isVisible": true})";

const char *const optionalKeys[] = {"categorySource", "valueVariableId", "stackedBarDateSource",
    "stackedBarCategorySource", "panelBackgroundColorData", "panelBorderColorData", "legendTextColorData",
    "titleTextColorData", "subtitleTextColorData", "sliceLabelTextColorData", "legendWidth"};

PieDonutChartCard everyFieldSet()
{
    PieDonutChartCard card;
    card.title = QStringLiteral("Issues by team");
    card.chartType = PieDonutChartType::stackedBar;
    card.categorySource = PieCategorySource {PieCategorySource::Kind::categoricalVariable, QUuid::createUuid()};
    card.valueVariableId = QUuid::createUuid();
    card.stackedBarMode = StackedBarDataMode::wide;
    card.stackedBarDateSource = PieCategorySource {PieCategorySource::Kind::numericVariable, QUuid::createUuid()};
    card.stackedBarCategorySource = card.categorySource;
    card.stackedBarValueVariableIds = {QUuid::createUuid(), QUuid::createUuid()};
    card.panelBackgroundColorData = card.panelBorderColorData = card.legendTextColorData = card.titleTextColorData
        = card.subtitleTextColorData = card.sliceLabelTextColorData = CodableColor {0.1, 0.2, 0.3, 0.4};
    card.legendWidth = 140;
    card.holeRatio = 1.5; // no range is enforced
    card.zIndex = -2;
    return card;
}

} // namespace

TEST(PieDonutChartCard, ANewCardIsAModernDonut)
{
    const Json stored = toJson(PieDonutChartCard {});
    EXPECT_EQ(without(stored, {"id"}), json(newCard));
    EXPECT_NE(PieDonutChartCard {}.id, PieDonutChartCard {}.id);
}

TEST(PieDonutChartCard, WritesEveryKeyInOrderAndReadsStrictly)
{
    const PieDonutChartCard card = everyFieldSet();
    const Json stored = toJson(card);
    EXPECT_EQ(keysOf(stored),
        words("id title subtitle chartType categorySource valueVariableId stackedBarMode stackedBarDateSource "
              "stackedBarCategorySource stackedBarValueVariableIds stackedBarShowTotal stackedBarTotalLabel "
              "sliceLabelMode legendLabelMode sortMode palette showLegend showLabels holeRatio "
              "panelBackgroundColorData panelBorderColorData legendTextColorData titleTextColorData "
              "subtitleTextColorData sliceLabelTextColorData panelBorderWidth panelShadowRadius titleFontSize "
              "subtitleFontSize centerLabelFontSize centerValueFontSize sliceLabelFontSize legendFontSize legendWidth "
              "canvasX canvasY canvasWidth canvasHeight zIndex isVisible"));
    EXPECT_EQ(throughText(card), card);

    EXPECT_TRUE(requiresEveryKeyBut<PieDonutChartCard>(stored, optionalKeys));

    // Absent optionals are left out and read back absent.
    PieDonutChartCard plain;
    plain.chartType = PieDonutChartType::pie;
    const Json plainStored = toJson(plain);
    for (const char *key : optionalKeys)
        EXPECT_FALSE(plainStored.contains(key)) << key;
    EXPECT_EQ(fromJson<PieDonutChartCard>(plainStored), plain);
    Json withNull = plainStored;
    withNull["legendWidth"] = nullptr;
    EXPECT_EQ(fromJson<PieDonutChartCard>(withNull), plain);
}

TEST(PieDonutChartCard, ReadingFailsOnUnknownTextsAndWrongTypes)
{
    const Json stored = toJson(PieDonutChartCard {});
    EXPECT_TRUE(failsWithEach<PieDonutChartCard>(stored,
        {
            {"chartType", R"("bar")"},
            {"chartType", R"("Pie")"},
            {"sortMode", R"("alphabetical")"},
            {"stackedBarMode", R"("Long")"},
            {"palette", R"("Modern")"},
            {"categorySource", R"({"numericVariable": {"_0": "x"}})"},
            {"categorySource", R"({})"},
            {"holeRatio", R"("0.58")"},
            {"showLegend", "1"},
            {"stackedBarValueVariableIds", R"(["not an id"])"},
            {"legendWidth", "true"},
        }));
}

TEST(PieDonutChartCard, EnumerationTexts)
{
    using T = PieDonutChartType;
    EXPECT_TRUE(storedCasesAre<T>({{T::pie, "pie"}, {T::donut, "donut"}, {T::stackedBar, "stackedBar"}}));
    EXPECT_TRUE(
        storedCasesAre<StackedBarDataMode>({{StackedBarDataMode::long_, "long"}, {StackedBarDataMode::wide, "wide"}}));
    using S = PieSliceLabelMode;
    EXPECT_TRUE(storedCasesAre<S>({{S::none, "none"}, {S::category, "category"}, {S::value, "value"},
        {S::percentage, "percentage"}, {S::categoryPercentage, "categoryPercentage"}}));
    using L = PieLegendLabelMode;
    EXPECT_TRUE(storedCasesAre<L>({{L::category, "category"}, {L::categoryValue, "categoryValue"},
        {L::categoryPercentage, "categoryPercentage"}, {L::categoryValuePercentage, "categoryValuePercentage"}}));
    using O = PieSortMode;
    EXPECT_TRUE(storedCasesAre<O>({{O::none, "none"}, {O::descending, "descending"}, {O::ascending, "ascending"}}));
}

TEST(PieDonutChartCard, AssistantChartTypes)
{
    using T = PieDonutChartType;
    struct Case
    {
        const char *text;
        std::optional<T> expected;
    };
    const Case cases[] = {
        {"pie", T::pie},
        {"PIE CHART", T::pie},
        {"Donut", T::donut},
        {"doughnut", T::donut},
        {"stacked bar", T::stackedBar},
        {"Stacked-Bar", T::stackedBar},
        {"stacked_bar", T::stackedBar},
        {"StackedBar", T::stackedBar},
        {"st-ack", T::stackedBar},
        {"stacked pie", T::stackedBar},
        {"pie or donut", T::pie},
        {"donutpie", T::pie},
        {"bar", std::nullopt},
        {"ring", std::nullopt},
        {"", std::nullopt},
        {"p i e", T::pie},
        {"Tortendiagramm", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chartTypeFromAssistantValue(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(PieDonutChartCard, EqualityComparesEveryField)
{
    const PieDonutChartCard card = everyFieldSet();
    PieDonutChartCard other = card;
    EXPECT_EQ(other, card);
    other.legendWidth.reset();
    EXPECT_NE(other, card);
    other = card;
    other.stackedBarValueVariableIds.swapItemsAt(0, 1);
    EXPECT_NE(other, card);
}
