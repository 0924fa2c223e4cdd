// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/FSSCollapseCard.h"

#include "CardsTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

namespace {

FSSCollapsedSeries series()
{
    FSSCollapsedSeries s;
    s.id = QUuid::createUuid();
    s.rowId = QUuid::createUuid();
    s.label = QStringLiteral("L=64");
    s.colorData = {0.2, 0.4, 0.6, 1};
    s.logX = {-1, 0, 1};
    s.logY = {0.5, 0, -2};
    s.nRaw = 1000;
    s.nUsed = 900;
    s.nBins = 3;
    return s;
}

FSSCollapseResult result()
{
    FSSCollapseResult r;
    r.id = QUuid::createUuid();
    r.bestTau = 1.5;
    r.bestD = 2.25;
    r.quality = 0.000123;
    r.series = {series()};
    r.masterLogX = {-1, 0};
    r.masterLogY = {0, -1};
    r.warnings = {QStringLiteral("Row 3 skipped: no variable")};
    return r;
}

} // namespace

TEST(FSSCollapseCard, EveryKeyMayBeMissing)
{
    const FSSCollapseCard card = fromJson<FSSCollapseCard>(json(R"({"id":"11111111-2222-3333-4444-555555555555"})"));
    ASSERT_EQ(card.rows.size(), 3);
    EXPECT_EQ(card.rows[0].colorData, namedColor(NamedColor::blue));
    EXPECT_EQ(card.rows[1].colorData, namedColor(NamedColor::red));
    EXPECT_EQ(card.rows[2].colorData, namedColor(NamedColor::green));
    EXPECT_NE(card.rows[0].id, card.rows[1].id);
    EXPECT_TRUE(card.rows[0].systemSize.isEmpty() && !card.rows[0].variableId);
    EXPECT_EQ(card.defaultBins, QStringLiteral("30"));
    EXPECT_EQ(card.tauMin, QStringLiteral("0.5"));
    EXPECT_EQ(card.tauMax, QStringLiteral("2.5"));
    EXPECT_EQ(card.dMin, QStringLiteral("0.05"));
    EXPECT_EQ(card.dMax, QStringLiteral("2.0"));
    EXPECT_EQ(card.interpolationPoints, QStringLiteral("80"));
    EXPECT_TRUE(card.useFineSearch);
    EXPECT_FALSE(card.masterCurveShowSymbols || card.showErrorBars);
    EXPECT_EQ(card.masterCurveLineColorData(), namedColor(NamedColor::white));
    EXPECT_EQ(card.masterCurveSymbolSize, 22.5);
    EXPECT_EQ(card.errorBarCapFraction, 0.35);

    // Apart from the ids, what a new card holds.
    FSSCollapseCard made;
    made.id = card.id;
    for (int i = 0; i < 3; ++i)
        made.rows[i].id = card.rows[i].id;
    EXPECT_EQ(made, card);

    EXPECT_TRUE(fromJson<FSSCollapseCard>(json(R"({"rows":[]})")).rows.isEmpty());
    EXPECT_EQ(fromJson<FSSCollapseCard>(json(R"({"tauMin":null})")).tauMin, QStringLiteral("0.5"));
    EXPECT_NE(fromJson<FSSCollapseCard>(json("{}")).id, fromJson<FSSCollapseCard>(json("{}")).id);
    EXPECT_TRUE(failsToRead<FSSCollapseCard>(json(R"({"tauMin":0.5})")));
    EXPECT_TRUE(failsToRead<FSSCollapseCard>(json(R"({"masterCurveLineStyle":"solid"})")));

    const Json stored = toJson(card);
    EXPECT_EQ(keysOf(stored),
        words("id rows defaultBins tauMin tauMax tauSteps dMin dMax dSteps useFineSearch fineSteps "
              "interpolationPoints minimumOverlap dataLabel masterCurveLineColorData masterCurveSymbolColorData "
              "masterCurveLineStyle masterCurveLineWidth masterCurveShowSymbols masterCurveSymbolType "
              "masterCurveSymbolSize masterCurveXMin masterCurveXMax showErrorBars errorBarCapFraction"));
    EXPECT_EQ(fromJson<FSSCollapseCard>(stored), card);
}

TEST(FSSCollapseCard, RowsRequireEveryKeyButTheVariable)
{
    FSSCollapseCard card;
    card.rows[0].variableId = QUuid::createUuid();
    card.rows[0].systemSize = QStringLiteral("64");
    card.derivedFunctionId = card.exportedMasterXVarId = card.exportedMasterYVarId = QUuid::createUuid();
    EXPECT_EQ(throughText(card), card);
    EXPECT_EQ(keysOf(toJson(card)).back(), "exportedMasterYVarId");

    const Json row = toJson(card.rows[1]);
    EXPECT_EQ(keysOf(row), words("id systemSize xminLog xmaxLog bins label colorData"));
    for (const char *key : {"id", "systemSize", "xminLog", "xmaxLog", "bins", "label", "colorData"}) {
        EXPECT_TRUE(failsToRead<FSSCollapseDatasetRow>(without(row, {key}))) << key;
        Json inCard = toJson(card);
        inCard["rows"][1] = without(row, {key});
        EXPECT_TRUE(failsToRead<FSSCollapseCard>(inCard)) << key;
    }
    Json nullLabel = row;
    nullLabel["label"] = nullptr;
    EXPECT_TRUE(failsToRead<FSSCollapseDatasetRow>(nullLabel));
}

template <typename Card> constexpr bool masterLineColorAssignable = requires(Card card, CodableColor color)
{
    card.masterCurveLineColorData = color;
};

TEST(FSSCollapseCard, MasterCurveSymbolColourFollowsTheLine)
{
    // Only the setter changes the line colour, so the rule always runs.
    EXPECT_FALSE(masterLineColorAssignable<FSSCollapseCard>);
    FSSCollapseCard card;
    card.masterCurveSymbolColorData = {1, 1, 1, 0.3}; // same text as the white line
    card.setMasterCurveLineColorData({1, 0, 0, 1});
    EXPECT_EQ(card.masterCurveSymbolColorData, (CodableColor {1, 0, 0, 1}));
    card.masterCurveSymbolColorData = {1, 1.0 / 255.0, 0, 1}; // one unit away
    card.setMasterCurveLineColorData({0, 0, 1, 1});
    EXPECT_EQ(card.masterCurveSymbolColorData, (CodableColor {1, 1.0 / 255.0, 0, 1}));
    EXPECT_EQ(card.masterCurveLineColorData(), (CodableColor {0, 0, 1, 1}));
}

TEST(FSSCollapseResult, StoredFormAndTexts)
{
    FSSCollapseResult r = result();
    const Json stored = toJson(r);
    EXPECT_EQ(keysOf(stored), words("id bestTau bestD quality series masterLogX masterLogY warnings"));
    EXPECT_EQ(keysOf(stored.at("series")[0]), words("id rowId label colorData logX logY nRaw nUsed nBins"));
    EXPECT_EQ(fromJson<FSSCollapseResult>(stored), r);
    EXPECT_FALSE(fromJson<FSSCollapseResult>(stored).tauError);

    const FSSCollapseResult a = fromJson<FSSCollapseResult>(without(stored, {"id"}));
    const FSSCollapseResult b = fromJson<FSSCollapseResult>(without(stored, {"id"}));
    EXPECT_NE(a.id, b.id);
    EXPECT_NE(a, b);
    for (const char *key : {"bestTau", "bestD", "quality", "series", "masterLogX", "masterLogY", "warnings"})
        EXPECT_TRUE(failsToRead<FSSCollapseResult>(without(stored, {key}))) << key;

    const Json seriesJson = toJson(series());
    EXPECT_NE(fromJson<FSSCollapsedSeries>(without(seriesJson, {"id"})).id, series().id);
    for (const char *key : {"rowId", "label", "colorData", "logX", "logY", "nRaw", "nUsed", "nBins"}) {
        EXPECT_TRUE(failsToRead<FSSCollapsedSeries>(without(seriesJson, {key}))) << key;
        Json inResult = stored;
        inResult["series"][0] = without(seriesJson, {key});
        EXPECT_TRUE(failsToRead<FSSCollapseResult>(inResult)) << key;
    }

    r.tauError = 0.01;
    r.dError = 0.02;
    r.masterA = 3.5;
    r.masterLambda = 0.0;
    r.series[0].usedMin = 1;
    r.series[0].usedMax = 1e6;
    r.series[0].binCounts = QList<int> {10, 0, 3};
    EXPECT_EQ(keysOf(toJson(r)),
        words("id bestTau bestD tauError dError quality series masterLogX masterLogY warnings masterA masterLambda"));
    EXPECT_EQ(keysOf(toJson(r.series[0])),
        words("id rowId label colorData logX logY nRaw nUsed nBins usedMin usedMax binCounts"));
    EXPECT_EQ(throughText(r), r);

    struct Case
    {
        double tau, d, quality;
        const char *tauText, *dText, *qualityText;
    };
    const Case cases[] = {
        {1.5, 2.0, 0.000123, "1.5000", "2.0000", "1.230e-04"},
        {-0.25, 0.123456, 0, "-0.2500", "0.1235", "0.000e+00"},
        {2.00006, 1e-7, 12345.6, "2.0001", "0.0000", "1.235e+04"},
    };
    for (const Case &c : cases) {
        FSSCollapseResult f;
        f.bestTau = c.tau;
        f.bestD = c.d;
        f.quality = c.quality;
        EXPECT_EQ(f.formattedTau(), QString::fromLatin1(c.tauText));
        EXPECT_EQ(f.formattedD(), QString::fromLatin1(c.dText));
        EXPECT_EQ(f.formattedQuality(), QString::fromLatin1(c.qualityText));
    }
}
