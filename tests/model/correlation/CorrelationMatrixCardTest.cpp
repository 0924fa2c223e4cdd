// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/correlation/CorrelationMatrixCard.h"

#include "model/charts/ChartsTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

namespace {

// The stored form of a card with the record defaults, without its id, typed from the table.
const char *const defaultCard = R"({"selectedVariableIds": [], "displayMode": "correlogram",
    "orderingMode": "clustered", "correlationThreshold": 0.55, "displayLabelsByVariableID": {},
    "networkNodeOffsets": {}, "networkAnimationEnabled": false, "colorScheme": "balanced", "showValues": true,
    "valueFontSize": 10, "showLegend": true, "legendWidth": 10, "legendHeight": 150, "legendTitle": "Correlation",
    "legendFontSize": 10, "cellSize": 60, "labelFontSize": 12, "isVisible": false})";

const char *const optionalKeys[] = {"legendPosition", "legendTextColorData", "labelColorData"};

CorrelationMatrixCard everyFieldSet()
{
    CorrelationMatrixCard card;
    card.selectedVariableIds = {QUuid::createUuid(), QUuid::createUuid()};
    card.displayMode = CorrelationDisplayMode::network;
    card.orderingMode = CorrelationOrderingMode::original;
    card.correlationThreshold = -0.25;
    const QString first = uuidText(card.selectedVariableIds[0]);
    card.displayLabelsByVariableID = {{first, QStringLiteral("Druck")}, {QStringLiteral("not an id"), QString()}};
    card.networkNodeOffsets = {{first, {12.5, -3}}};
    card.colorScheme = MatrixColorScheme::inferno;
    card.legendPosition = CorrelationCanvasOffset {300, 20};
    card.legendTextColorData = card.labelColorData = CodableColor {1, 1, 1, 1};
    return card;
}

} // namespace

TEST(CorrelationMatrixCard, RecordDefaults)
{
    EXPECT_EQ(without(toJson(CorrelationMatrixCard {}), {"id"}), json(defaultCard));
    EXPECT_NE(CorrelationMatrixCard {}.id, CorrelationMatrixCard {}.id);
}

TEST(CorrelationMatrixCard, WritesEveryKeyInOrderAndReadsStrictly)
{
    const CorrelationMatrixCard card = everyFieldSet();
    const Json stored = toJson(card);
    EXPECT_EQ(keysOf(stored),
        words("id selectedVariableIds displayMode orderingMode correlationThreshold displayLabelsByVariableID "
              "networkNodeOffsets networkAnimationEnabled colorScheme showValues valueFontSize showLegend "
              "legendPosition legendWidth legendHeight legendTitle legendFontSize legendTextColorData cellSize "
              "labelFontSize labelColorData isVisible"));
    const std::string first = uuidText(card.selectedVariableIds[0]).toStdString();
    EXPECT_EQ(stored["displayLabelsByVariableID"][first], "Druck");
    EXPECT_EQ(stored["networkNodeOffsets"][first], json(R"({"x": 12.5, "y": -3})"));
    EXPECT_EQ(stored["legendPosition"], json(R"({"x": 300, "y": 20})"));
    EXPECT_EQ(compact(toJson(throughText(card))), compact(stored));

    EXPECT_TRUE(requiresEveryKeyBut<CorrelationMatrixCard>(stored, optionalKeys));
    const CorrelationMatrixCard automatic = fromJson<CorrelationMatrixCard>(without(stored, {"legendPosition"}));
    EXPECT_FALSE(automatic.legendPosition);
    EXPECT_FALSE(toJson(automatic).contains("legendPosition"));

    EXPECT_TRUE(failsWithEach<CorrelationMatrixCard>(stored,
        {
            {"displayMode", R"("matrix")"},
            {"orderingMode", R"("Clustered")"},
            {"colorScheme", R"("Balanced")"},
            {"colorScheme", R"("turbo")"},
            {"networkNodeOffsets", R"({"a": {"x": 3}})"},
            {"legendPosition", R"({"y": 3})"},
            {"displayLabelsByVariableID", R"({"a": 1})"},
            {"displayLabelsByVariableID", R"([])"},
            {"selectedVariableIds", R"(["nope"])"},
            {"correlationThreshold", "true"},
        }));
    Json emptyMaps = stored;
    emptyMaps["networkNodeOffsets"] = Json::object();
    emptyMaps["displayLabelsByVariableID"] = Json::object();
    const CorrelationMatrixCard readEmpty = fromJson<CorrelationMatrixCard>(emptyMaps);
    EXPECT_TRUE(readEmpty.networkNodeOffsets.isEmpty() && readEmpty.displayLabelsByVariableID.isEmpty());
}

TEST(CorrelationMatrixCard, EnumerationTexts)
{
    using M = MatrixColorScheme;
    EXPECT_TRUE(storedCasesAre<M>({{M::balanced, "balanced"}, {M::coolWarm, "coolWarm"}, {M::viridis, "viridis"},
        {M::magma, "magma"}, {M::plasma, "plasma"}, {M::inferno, "inferno"}}));
    EXPECT_TRUE(storedCasesAre<CorrelationDisplayMode>(
        {{CorrelationDisplayMode::network, "network"}, {CorrelationDisplayMode::correlogram, "correlogram"}}));
    EXPECT_TRUE(storedCasesAre<CorrelationOrderingMode>(
        {{CorrelationOrderingMode::original, "original"}, {CorrelationOrderingMode::clustered, "clustered"}}));
    EXPECT_EQ((CorrelationCanvasOffset {1, 2}), (CorrelationCanvasOffset {1, 2}));
    EXPECT_NE((CorrelationCanvasOffset {1, 2}), (CorrelationCanvasOffset {2, 1}));
}
