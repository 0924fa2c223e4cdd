// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapWorkspace.h"
#include "model/coding/Json.h"
#include "model/heatmap/HeatMapCard.h"
#include "model/heatmap/HeatMapColorScheme.h"
#include "model/heatmap/HeatMapCustomFitCard.h"
#include "model/heatmap/HeatMapFitCard.h"

#include "common/ModelTestSupport.h"

#include <QtCore/QSet>

using namespace korvane::model;
using namespace korvane::test;

namespace {

QUuid uuid(const char *text)
{
    return QUuid::fromString(QLatin1String(text));
}

HeatMapPlotRef heat(const QUuid &id)
{
    return {HeatMapPlotRef::Kind::staticHeatMap, id};
}

HeatMapPlotRef animated(const QUuid &id)
{
    return {HeatMapPlotRef::Kind::animatedField, id};
}

const QUuid A = uuid("A0000000-0000-4000-8000-000000000001");
const QUuid B = uuid("A0000000-0000-4000-8000-000000000002");
const QUuid C = uuid("A0000000-0000-4000-8000-000000000003");
const QUuid D = uuid("A0000000-0000-4000-8000-000000000004");
const QUuid E = uuid("A0000000-0000-4000-8000-000000000005");
const QUuid F = uuid("F0000000-0000-4000-8000-000000000001");

} // namespace

TEST(HeatMapWorkspace, WritingCardIdsKeepsTheAnimatedPlotsInPlace)
{
    struct Case
    {
        QList<HeatMapPlotRef> plots;
        QList<QUuid> ids;
        QList<HeatMapPlotRef> expected;
    };
    const QList<HeatMapPlotRef> mixed {heat(A), animated(F), heat(B)};
    const Case cases[] = {
        {mixed, {C}, {heat(C), animated(F)}},
        {mixed, {C, D, E}, {heat(C), animated(F), heat(D), heat(E)}},
        {mixed, {}, {animated(F)}},
        {mixed, {B, A}, {heat(B), animated(F), heat(A)}},
        {{animated(F)}, {A}, {animated(F), heat(A)}},
        {{}, {A, A}, {heat(A), heat(A)}},
    };
    for (const Case &c : cases) {
        HeatMapWorkspace workspace;
        workspace.plotRefs = c.plots;
        workspace.activePlotRef = animated(F);
        workspace.fitCardIds = {D};
        workspace.setCardIds(c.ids);
        EXPECT_EQ(workspace.plotRefs, c.expected);
        EXPECT_EQ(workspace.cardIds(), c.ids);
        EXPECT_EQ(workspace.activePlotRef, animated(F));
        EXPECT_EQ(workspace.fitCardIds, QList<QUuid> {D});
    }
    HeatMapWorkspace onlyAnimated;
    onlyAnimated.plotRefs = {animated(F)};
    EXPECT_TRUE(onlyAnimated.cardIds().isEmpty());
}

TEST(HeatMapWorkspace, StoredFormCarriesTheOlderKeys)
{
    HeatMapWorkspace workspace;
    workspace.name = QStringLiteral("Heatmaps 2");
    workspace.plotRefs = {heat(A), animated(F), heat(B)};
    workspace.customFitCardIds = {C};
    workspace.activePlotRef = heat(B);
    const Json stored = toJson(workspace);
    EXPECT_EQ(keysOf(stored), words("id name plotRefs fitCardIds customFitCardIds activePlotRef cardIds activeCardId"));
    EXPECT_EQ(compact(stored["plotRefs"][1]), R"({"animatedField":{"_0":"F0000000-0000-4000-8000-000000000001"}})");
    EXPECT_EQ(stored["cardIds"], json(R"(["A0000000-0000-4000-8000-000000000001",
        "A0000000-0000-4000-8000-000000000002"])"));
    EXPECT_EQ(stored["activeCardId"], "A0000000-0000-4000-8000-000000000002");
    EXPECT_EQ(throughText(workspace), workspace);

    // An animated active plot has no older form; no plot at all writes an empty list.
    workspace.activePlotRef = animated(F);
    EXPECT_FALSE(toJson(workspace).contains("activeCardId"));
    EXPECT_EQ(throughText(workspace).activePlotRef, animated(F));
    const Json empty = toJson(HeatMapWorkspace {});
    EXPECT_EQ(keysOf(empty), words("id name plotRefs fitCardIds customFitCardIds cardIds"));
    EXPECT_EQ(empty["cardIds"], Json::array());
}

TEST(HeatMapWorkspace, ReadingPrefersTheNewerKeys)
{
    const HeatMapWorkspace older = fromJson<HeatMapWorkspace>(json(R"({"cardIds":
        ["A0000000-0000-4000-8000-000000000001", "A0000000-0000-4000-8000-000000000002"],
        "activeCardId": "A0000000-0000-4000-8000-000000000002"})"));
    EXPECT_EQ(older.plotRefs, (QList<HeatMapPlotRef> {heat(A), heat(B)}));
    EXPECT_EQ(older.activePlotRef, heat(B));
    EXPECT_EQ(older.name, QStringLiteral("Heatmaps"));
    EXPECT_FALSE(older.id.isNull());
    EXPECT_NE(older.id, fromJson<HeatMapWorkspace>(json("{}")).id);
    EXPECT_TRUE(older.fitCardIds.isEmpty() && older.customFitCardIds.isEmpty());
    const Json rewritten = toJson(older);
    EXPECT_TRUE(rewritten.contains("plotRefs") && rewritten.contains("activePlotRef"));
    EXPECT_EQ(rewritten["activeCardId"], "A0000000-0000-4000-8000-000000000002");

    struct Case
    {
        const char *text;
        QList<HeatMapPlotRef> plots;
        std::optional<HeatMapPlotRef> active;
    };
    const Case cases[] = {
        {R"({"plotRefs": [], "cardIds": ["A0000000-0000-4000-8000-000000000001"]})", {}, std::nullopt},
        {R"({"plotRefs": null, "cardIds": ["A0000000-0000-4000-8000-000000000001"]})", {heat(A)}, std::nullopt},
        {R"({"plotRefs": [], "cardIds": "not read"})", {}, std::nullopt},
        {R"({"activePlotRef": {"animatedField": {"_0": "F0000000-0000-4000-8000-000000000001"}},
             "activeCardId": "A0000000-0000-4000-8000-000000000001"})",
            {}, animated(F)},
        // Nothing is repaired: the active plot need not be among the plots.
        {R"({"plotRefs": [{"staticHeatMap": {"_0": "A0000000-0000-4000-8000-000000000001"}}],
             "activeCardId": "A0000000-0000-4000-8000-000000000003"})",
            {heat(A)}, heat(C)},
        {"{}", {}, std::nullopt},
    };
    for (const Case &c : cases) {
        const HeatMapWorkspace workspace = fromJson<HeatMapWorkspace>(json(c.text));
        EXPECT_EQ(workspace.plotRefs, c.plots) << c.text;
        EXPECT_EQ(workspace.activePlotRef, c.active) << c.text;
    }
}

TEST(HeatMapWorkspace, PlotReferencesNeedExactlyOneCase)
{
    struct Case
    {
        const char *text;
        bool fails;
    };
    const Case cases[] = {
        {R"({"staticHeatMap": {"_0": "A0000000-0000-4000-8000-000000000001"}, "note": 1})", false},
        {R"({"staticHeatMap": {"_0": "A0000000-0000-4000-8000-000000000001"},
             "animatedField": {"_0": "F0000000-0000-4000-8000-000000000001"}})",
            true},
        {R"({})", true},
        {R"({"static": {"_0": "A0000000-0000-4000-8000-000000000001"}})", true},
        {R"({"animatedField": {}})", true},
        {R"({"animatedField": {"_0": "F"}})", true},
        {R"("A0000000-0000-4000-8000-000000000001")", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(failsToRead<HeatMapPlotRef>(json(c.text)), c.fails) << c.text;
    try {
        (void)fromJson<HeatMapPlotRef>(json(cases[1].text));
    } catch (const CodingError &error) {
        EXPECT_EQ(error.reason(), QStringLiteral("Invalid number of keys found, expected one."));
    }
    EXPECT_TRUE(failsToRead<HeatMapWorkspace>(json(R"({"plotRefs": [{}]})")));
    EXPECT_TRUE(failsToRead<HeatMapWorkspace>(json(R"({"name": 7})")));
    EXPECT_TRUE(failsToRead<HeatMapWorkspace>(json(R"({"cardIds": ["A"]})")));
}

TEST(HeatMapWorkspace, EqualityAndHashing)
{
    HeatMapWorkspace one;
    one.fitCardIds = {A, B};
    HeatMapWorkspace other = one;
    EXPECT_EQ(one, other);
    other.fitCardIds = {B, A};
    EXPECT_NE(one, other) << "the order of the fit cards counts";

    EXPECT_NE(heat(A), animated(A));
    const QSet<HeatMapPlotRef> refs {heat(A), animated(A), heat(A)};
    EXPECT_EQ(refs.size(), 2);
}

TEST(HeatMapWorkspace, AnOlderDocumentOpensAndSavesInTheNewerForm)
{
    const Json document = jsonFixture(QStringLiteral("heatmap/older-heatmap-records.json"));
    ASSERT_TRUE(document.is_object());

    const auto cards = fromJson<QList<HeatMapCard>>(document["heatMapCards"]);
    ASSERT_EQ(cards.size(), 1);
    const HeatMapCard &card = cards[0];
    EXPECT_EQ(card.aggregationMode, HeatMapAggregationMode::sampleCount);
    EXPECT_EQ(card.minimumSamplesPerBin, 1);
    EXPECT_FALSE(card.autoBinResolution);
    EXPECT_EQ(card.binsX, 80);
    EXPECT_EQ(card.binsY, 60);
    EXPECT_EQ(card.legendTitle, QStringLiteral("Density"));
    EXPECT_EQ(card.gridContourValueColorData, card.gridContourColor);
    EXPECT_EQ(namedHeatMapColorScheme(card.colorScheme), HeatMapColorScheme::redYellowBlueReversed);
    ASSERT_EQ(card._legacyAnnotations.size(), 2);
    EXPECT_EQ(card._legacyAnnotations[1].label, QStringLiteral("Ridge"));
    const Json savedCard = toJson(card);
    EXPECT_FALSE(savedCard.contains("annotations"));
    EXPECT_EQ(savedCard["aggregationMode"], "Sample Count");

    const auto fits = fromJson<QList<HeatMapFitCard>>(document["heatMapFitCards"]);
    EXPECT_EQ(fits[0].overlayHeatMapCardId, card.id);
    EXPECT_EQ(fits[0].peakCount, 2);
    const auto customFits = fromJson<QList<HeatMapCustomFitCard>>(document["heatMapCustomFitCards"]);
    EXPECT_EQ(customFits[0].fittedFormula(), QStringLiteral("amp*exp(-(x**2+y**2))"));
    EXPECT_EQ(customFits[0].overlayHeatMapCardId, card.id);

    const auto workspaces = fromJson<QList<HeatMapWorkspace>>(document["heatMapWorkspaces"]);
    ASSERT_EQ(workspaces.size(), 1);
    EXPECT_EQ(workspaces[0].cardIds(), (QList<QUuid> {A, B}));
    EXPECT_EQ(workspaces[0].activePlotRef, heat(B));
    EXPECT_EQ(workspaces[0].fitCardIds, QList<QUuid> {fits[0].id});
    EXPECT_EQ(throughText(workspaces[0]), workspaces[0]);
}
