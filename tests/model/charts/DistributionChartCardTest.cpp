// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartCard.h"
#include "model/data/CategoricalVariable.h"
#include "model/data/Variable.h"

#include "ChartsTestSupport.h"

#include <limits>

using namespace korvane::model;
using namespace korvane::test;

namespace {

// The stored form of a new card, without its id, typed from the record's table.
const char *const newCard = R"({"title": "Distribution Chart", "subtitle": "", "dataMode": "long",
    "wideVariableIds": [], "wideVariableDisplayLabels": [], "showViolin": true, "showBox": true, "showMedian": true,
    "showPoints": false, "showOutliers": true, "displayMode": "violin", "ridgelineOrientation": "horizontal",
    "ridgelineOverlap": 0.55, "densityNormalization": "perGroup", "ridgeFillMode": "solid",
    "ridgeColorMode": "single", "ridgelineMarkerMode": "none", "showRidgelineRug": false,
    "showReferenceLine": false, "referenceLineLabel": "", "referenceLineWidth": 1, "referenceLineStyle": "dashed",
    "includeReferenceInRange": false, "valueRangeMode": "automatic", "bandwidthMode": "automatic",
    "customBandwidth": 1, "trimDensity": true, "widthScale": "equalWidth", "groupOrder": "input",
    "violinFillOpacity": 0.32, "violinOutlineWidth": 1.5, "boxFillOpacity": 0.75, "boxOutlineWidth": 1,
    "medianLineWidth": 1.5, "pointSize": 2.0625, "pointOpacity": 0.55, "jitterWidth": 0.75, "palette": "modern",
    "firstSplitColorData": {"r": 0.259, "g": 0.412, "b": 0.816, "a": 1},
    "secondSplitColorData": {"r": 0.937, "g": 0.694, "b": 0.094, "a": 1},
    "xAxisTitle": "Group", "yAxisTitle": "Value", "showGridLines": true, "showLegend": true,
    "panelBorderWidth": 1, "panelShadowRadius": 12, "titleFontSize": 16, "subtitleFontSize": 12,
    "legendFontSize": 11, "titleTextWeight": "medium", "subtitleTextWeight": "regular",
    "horizontalAxisTitleFontSize": 10, "horizontalAxisTitleTextWeight": "medium", "verticalAxisTitleFontSize": 10,
    "verticalAxisTitleTextWeight": "medium", "tickGroupFontSize": 10, "tickGroupTextWeight": "regular",
    "legendTextWeight": "regular", "canvasX": 40, "canvasY": 40, "canvasWidth": 420, "canvasHeight": 340,
    "zIndex": 1, "isVisible": true})";

const char *const optionalKeys[] = {"valueVariableId", "groupSource", "splitSource", "referenceLineValue",
    "referenceLineColorData", "valueAxisMinimum", "valueAxisMaximum", "boxColorData", "medianColorData",
    "pointColorData", "panelBackgroundColorData", "panelBorderColorData", "titleTextColorData", "subtitleTextColorData",
    "horizontalAxisTitleTextColorData", "verticalAxisTitleTextColorData", "tickGroupTextColorData",
    "legendTextColorData"};

DistributionChartCard everyFieldSet()
{
    DistributionChartCard card;
    card.dataMode = DistributionDataMode::wide;
    card.valueVariableId = QUuid::createUuid();
    card.groupSource = DistributionGroupSource {DistributionGroupSource::Kind::categorical, QUuid::createUuid()};
    card.splitSource = DistributionGroupSource {DistributionGroupSource::Kind::numeric, QUuid::createUuid()};
    card.wideVariableIds = {QUuid::createUuid(), QUuid::createUuid()};
    card.wideVariableDisplayLabels = {{card.wideVariableIds[0], QStringLiteral("Länge")}};
    card.referenceLineValue = -0.0;
    card.valueAxisMinimum = -std::numeric_limits<double>::infinity();
    card.valueAxisMaximum = 10;
    const CodableColor grey {0.5, 0.5, 0.5, 0.25};
    card.referenceLineColorData = card.boxColorData = card.medianColorData = card.pointColorData
        = card.panelBackgroundColorData = card.panelBorderColorData = card.titleTextColorData
        = card.subtitleTextColorData = card.horizontalAxisTitleTextColorData = card.verticalAxisTitleTextColorData
        = card.tickGroupTextColorData = card.legendTextColorData = grey;
    card.displayMode = DistributionDisplayMode::ridgeline;
    card.ridgelineMarkerMode = DistributionRidgelineMarkerMode::meanAndMedian;
    card.palette = ChartPalette::paulTolMuted;
    card.groupOrder = DistributionGroupOrder::medianDescending;
    card.jitterWidth = 3; // no range is enforced
    return card;
}

} // namespace

TEST(DistributionChartCard, ANewCard)
{
    const DistributionChartCard card;
    EXPECT_EQ(without(toJson(card), {"id"}), json(newCard));
    EXPECT_EQ(card.firstSplitColorData, distributionColors(ChartPalette::modern, 2)[0]);
    EXPECT_EQ(card.secondSplitColorData, distributionColors(ChartPalette::modern, 2)[1]);
    EXPECT_NE(card.id, DistributionChartCard {}.id);
}

TEST(DistributionChartCard, WritesEveryKeyInOrderAndReadsStrictly)
{
    const DistributionChartCard card = everyFieldSet();
    const Json stored = toJson(card);
    EXPECT_EQ(keysOf(stored),
        words("id title subtitle dataMode valueVariableId groupSource splitSource wideVariableIds "
              "wideVariableDisplayLabels showViolin showBox showMedian showPoints showOutliers displayMode "
              "ridgelineOrientation ridgelineOverlap densityNormalization ridgeFillMode ridgeColorMode "
              "ridgelineMarkerMode showRidgelineRug showReferenceLine referenceLineValue referenceLineLabel "
              "referenceLineColorData referenceLineWidth referenceLineStyle includeReferenceInRange valueRangeMode "
              "valueAxisMinimum valueAxisMaximum bandwidthMode customBandwidth trimDensity widthScale groupOrder "
              "violinFillOpacity violinOutlineWidth boxFillOpacity boxOutlineWidth medianLineWidth pointSize "
              "pointOpacity jitterWidth palette firstSplitColorData secondSplitColorData boxColorData "
              "medianColorData pointColorData panelBackgroundColorData panelBorderColorData titleTextColorData "
              "subtitleTextColorData xAxisTitle yAxisTitle showGridLines showLegend panelBorderWidth "
              "panelShadowRadius titleFontSize subtitleFontSize legendFontSize titleTextWeight subtitleTextWeight "
              "horizontalAxisTitleFontSize horizontalAxisTitleTextWeight verticalAxisTitleFontSize "
              "verticalAxisTitleTextWeight tickGroupFontSize tickGroupTextWeight legendTextWeight "
              "horizontalAxisTitleTextColorData verticalAxisTitleTextColorData tickGroupTextColorData "
              "legendTextColorData canvasX canvasY canvasWidth canvasHeight zIndex isVisible"));
    EXPECT_EQ(stored["groupSource"],
        json(
            ("{\"categorical\": {\"_0\": \"" + uuidText(card.groupSource->variableId).toStdString() + "\"}}").c_str()));
    EXPECT_EQ(
        stored["wideVariableDisplayLabels"], Json::array({uuidText(card.wideVariableIds[0]).toStdString(), "Länge"}));
    EXPECT_EQ(throughText(card), card);

    EXPECT_TRUE(requiresEveryKeyBut<DistributionChartCard>(stored, optionalKeys));

    const DistributionChartCard plain;
    const Json plainStored = toJson(plain);
    for (const char *key : optionalKeys)
        EXPECT_FALSE(plainStored.contains(key)) << key;
    EXPECT_EQ(fromJson<DistributionChartCard>(plainStored), plain);

    EXPECT_TRUE(failsWithEach<DistributionChartCard>(stored,
        {
            {"displayMode", R"("box")"},
            {"densityNormalization", R"("per_group")"},
            {"groupOrder", R"("Input Order")"},
            {"titleTextWeight", R"("Medium")"},
            {"referenceLineStyle", R"("Dashed")"},
            {"palette", R"("Scientific")"},
            {"wideVariableDisplayLabels", R"(["11111111-2222-3333-4444-555555555555"])"},
            {"wideVariableDisplayLabels", R"({"11111111-2222-3333-4444-555555555555": "a"})"},
            {"pointSize", R"("2")"},
            {"referenceLineValue", "false"},
        }));
}

TEST(DistributionChartCard, GroupSourcesNeedExactlyOneCase)
{
    using K = DistributionGroupSource::Kind;
    const QUuid id = QUuid::fromString(QStringLiteral("11111111-2222-3333-4444-555555555555"));
    EXPECT_EQ(
        fromJson<DistributionGroupSource>(json(R"({"categorical": {"_0": "11111111-2222-3333-4444-555555555555"}})")),
        (DistributionGroupSource {K::categorical, id}));
    EXPECT_EQ(fromJson<DistributionGroupSource>(json(R"({"numeric": {"_0": "11111111-2222-3333-4444-555555555555"}})")),
        (DistributionGroupSource {K::numeric, id}));
    for (const char *text : {R"({"numeric": {"_0": "11111111-2222-3333-4444-555555555555"},
                                 "categorical": {"_0": "11111111-2222-3333-4444-555555555555"}})",
             "{}", R"({"numeric": {}})", R"({"numeric": {"_0": "11111111"}})",
             R"({"numericVariable": {"_0": "11111111-2222-3333-4444-555555555555"}})"})
        EXPECT_TRUE(failsToRead<DistributionGroupSource>(json(text))) << text;
    EXPECT_NE((DistributionGroupSource {K::numeric, id}), (DistributionGroupSource {K::categorical, id}));
    EXPECT_NE(qHash(DistributionGroupSource {K::numeric, id}), qHash(DistributionGroupSource {K::categorical, id}));
}

TEST(DistributionChartCard, VisibleLayers)
{
    struct Case
    {
        DistributionDisplayMode display;
        bool violin, box, median, points, outliers;
        bool visible;
    };
    const auto violin = DistributionDisplayMode::violin;
    const Case cases[] = {
        {DistributionDisplayMode::ridgeline, false, false, false, false, false, true},
        {violin, false, false, false, false, true, false},
        {violin, false, false, false, false, false, false},
        {violin, true, false, false, false, false, true},
        {violin, false, true, false, false, false, true},
        {violin, false, false, true, false, false, true},
        {violin, false, false, false, true, false, true},
    };
    for (const Case &c : cases) {
        DistributionChartCard card;
        card.displayMode = c.display;
        card.showViolin = c.violin;
        card.showBox = c.box;
        card.showMedian = c.median;
        card.showPoints = c.points;
        card.showOutliers = c.outliers;
        EXPECT_EQ(card.hasVisibleLayer(), c.visible) << &c - cases;
    }
}

TEST(DistributionChartCard, CustomValueDomain)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        DistributionValueRangeMode mode;
        std::optional<double> minimum, maximum;
        std::optional<DistributionValueDomain> expected;
    };
    const auto custom = DistributionValueRangeMode::custom;
    const Case cases[] = {
        {custom, 0, 10, DistributionValueDomain {0, 10}},
        {custom, -2.5, -1, DistributionValueDomain {-2.5, -1}},
        {DistributionValueRangeMode::automatic, 0, 10, std::nullopt},
        {custom, std::nullopt, 10, std::nullopt},
        {custom, 0, std::nullopt, std::nullopt},
        {custom, 3, 3, std::nullopt},
        {custom, 4, 3, std::nullopt},
        {custom, -inf, 3, std::nullopt},
        {custom, 0, inf, std::nullopt},
        {custom, nan, 3, std::nullopt},
        {custom, 0, nan, std::nullopt},
        {custom, -1e308, 1e308, std::nullopt},
        {custom, -1e307, 1e308, DistributionValueDomain {-1e307, 1e308}},
    };
    for (const Case &c : cases) {
        DistributionChartCard card;
        card.valueRangeMode = c.mode;
        card.valueAxisMinimum = c.minimum;
        card.valueAxisMaximum = c.maximum;
        EXPECT_EQ(card.resolvedCustomValueDomain(), c.expected) << &c - cases;
    }
}

TEST(DistributionChartCard, EnumerationTextsTitlesAndMarks)
{
    EXPECT_TRUE(storedCasesAre<DistributionDataMode>(
        {{DistributionDataMode::long_, "long", "Long"}, {DistributionDataMode::wide, "wide", "Wide"}}));
    EXPECT_TRUE(storedCasesAre<DistributionDisplayMode>({{DistributionDisplayMode::violin, "violin", "Violin"},
        {DistributionDisplayMode::ridgeline, "ridgeline", "Ridgeline"}}));
    EXPECT_TRUE(storedCasesAre<DistributionRidgelineOrientation>(
        {{DistributionRidgelineOrientation::horizontal, "horizontal", "Horizontal"},
            {DistributionRidgelineOrientation::vertical, "vertical", "Vertical"}}));
    EXPECT_TRUE(storedCasesAre<DistributionDensityNormalization>(
        {{DistributionDensityNormalization::perGroup, "perGroup", "Per Group"},
            {DistributionDensityNormalization::common, "common", "Common"}}));
    EXPECT_TRUE(storedCasesAre<DistributionRidgeFillMode>({{DistributionRidgeFillMode::solid, "solid", "Solid"},
        {DistributionRidgeFillMode::gradient, "gradient", "Gradient"},
        {DistributionRidgeFillMode::outline, "outline", "Outline"}}));
    EXPECT_TRUE(
        storedCasesAre<DistributionRidgeColorMode>({{DistributionRidgeColorMode::single, "single", "Single Color"},
            {DistributionRidgeColorMode::paletteByGroup, "paletteByGroup", "Palette by Group"}}));
    using M = DistributionRidgelineMarkerMode;
    EXPECT_TRUE(storedCasesAre<M>({{M::none, "none", "None"}, {M::median, "median", "Median"},
        {M::mean, "mean", "Mean"}, {M::meanAndMedian, "meanAndMedian", "Mean + Median"}}));
    EXPECT_TRUE(storedCasesAre<DistributionReferenceLineStyle>({{DistributionReferenceLineStyle::solid, "solid"},
        {DistributionReferenceLineStyle::dashed, "dashed"}, {DistributionReferenceLineStyle::dotted, "dotted"}}));
    EXPECT_TRUE(
        storedCasesAre<DistributionValueRangeMode>({{DistributionValueRangeMode::automatic, "automatic", "Auto"},
            {DistributionValueRangeMode::custom, "custom", "Custom"}}));
    EXPECT_TRUE(
        storedCasesAre<DistributionBandwidthMode>({{DistributionBandwidthMode::automatic, "automatic", "Automatic"},
            {DistributionBandwidthMode::custom, "custom", "Custom"}}));
    EXPECT_TRUE(
        storedCasesAre<DistributionWidthScale>({{DistributionWidthScale::equalWidth, "equalWidth", "Equal Width"},
            {DistributionWidthScale::count, "count", "Count"}}));
    using G = DistributionGroupOrder;
    EXPECT_TRUE(
        storedCasesAre<G>({{G::input, "input", "Input Order"}, {G::alphabetical, "alphabetical", "Alphabetical"},
            {G::medianAscending, "medianAscending", "Median: Low to High"},
            {G::medianDescending, "medianDescending", "Median: High to Low"}}));
    EXPECT_TRUE(storedCasesAre<DistributionTextWeight>({{DistributionTextWeight::regular, "regular", "Regular"},
        {DistributionTextWeight::medium, "medium", "Medium"}, {DistributionTextWeight::bold, "bold", "Bold"}}));
    EXPECT_TRUE(failsToRead<DistributionDensityNormalization>(json(R"("per_group")")));

    const std::tuple<M, bool, bool> marks[]
        = {{M::none, false, false}, {M::median, true, false}, {M::mean, false, true}, {M::meanAndMedian, true, true}};
    for (const auto &[mode, median, mean] : marks) {
        EXPECT_EQ(showsMedian(mode), median) << storedText(mode).toStdString();
        EXPECT_EQ(showsMean(mode), mean) << storedText(mode).toStdString();
    }
}

TEST(DistributionChartCard, CleaningAgainstTheLoadedVariables)
{
    Variable kept, other;
    CategoricalVariable team;
    const QUuid deleted = QUuid::createUuid();
    using K = DistributionGroupSource::Kind;

    DistributionChartCard card = everyFieldSet();
    card.valueVariableId = deleted;
    card.groupSource = DistributionGroupSource {K::categorical, team.id};
    card.splitSource = DistributionGroupSource {K::categorical, kept.id}; // a numeric id under the categorical case
    card.wideVariableIds = {deleted, other.id, team.id, kept.id};
    card.wideVariableDisplayLabels
        = {{deleted, QStringLiteral("gone")}, {kept.id, QStringLiteral("kept")}, {team.id, QStringLiteral("team")}};

    const DistributionChartCard cleaned = sanitizedDistributionChartCard(card, {kept, other}, {team});
    EXPECT_FALSE(cleaned.valueVariableId);
    EXPECT_EQ(cleaned.groupSource, card.groupSource);
    EXPECT_FALSE(cleaned.splitSource);
    EXPECT_EQ(cleaned.wideVariableIds, (QList<QUuid> {other.id, kept.id}));
    EXPECT_EQ(cleaned.wideVariableDisplayLabels, (QMap<QUuid, QString> {{kept.id, QStringLiteral("kept")}}));
    EXPECT_EQ(cleaned.title, card.title);
    EXPECT_EQ(cleaned.referenceLineColorData, card.referenceLineColorData);

    DistributionChartCard valid = card;
    valid.valueVariableId = kept.id;
    valid.splitSource = DistributionGroupSource {K::numeric, other.id};
    EXPECT_EQ(sanitizedDistributionChartCard(valid, {kept, other}, {team}).valueVariableId, kept.id);
    EXPECT_EQ(sanitizedDistributionChartCard(valid, {kept, other}, {team}).splitSource, valid.splitSource);
    EXPECT_FALSE(sanitizedDistributionChartCard(valid, {}, {}).groupSource);
}
