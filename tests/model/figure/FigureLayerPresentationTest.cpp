// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureLayerPresentation.h"
#include "model/coding/Json.h"
#include "model/figure/FigureLayerID.h"

#include "model/figure/FigureTestSupport.h"

#include <QtCore/QSet>

using namespace korvane::model;
using namespace korvane::test;
using Key = FigureOutputKey::Kind;
using K = AnalysisCardKind;

namespace {

const QUuid item = testId(42);
const QString itemText = QStringLiteral("00000000-0000-4000-8000-000000000042");

QString failureOf(const char *text)
{
    try {
        (void)fromJson<FigureOutputKey>(json(text));
    } catch (const CodingError &error) {
        return error.reason();
    }
    return {};
}

} // namespace

TEST(FigureOutputKey, StoredFormsAndStableKeys)
{
    struct Case
    {
        FigureOutputKey key;
        const char *caseName;
        const char *stableKey; // followed by the item's UUID for the cases with one
    };
    const Case cases[] = {
        {Key::primary, "primary", "primary"},
        {Key::data, "data", "data"},
        {Key::fit, "fit", "fit"},
        {{Key::additionalSeries, item}, "additionalSeries", "series:"},
        {{Key::heatMapOverlay, item}, "heatMapOverlay", "heatMapOverlay:"},
        {{Key::functionOverlay, item}, "functionOverlay", "function:"},
        {{Key::operation, item}, "operation", "operation:"},
        {Key::runningAverage, "runningAverage", "runningAverage"},
        {{Key::fssSeries, item}, "fssSeries", "fss:"},
        {Key::fssMaster, "fssMaster", "fssMaster"},
        {Key::peakComponents, "peakComponents", "peakComponents"},
        {Key::peakMarkers, "peakMarkers", "peakMarkers"},
    };
    QSet<QString> stableKeys;
    QSet<FigureOutputKey> keys;
    for (const Case &c : cases) {
        const bool payload = FigureOutputKey::hasPayload(c.key.kind);
        const QString stored = payload ? QStringLiteral(R"({"%1":{"_0":"%2"}})").arg(c.caseName, itemText)
                                       : QStringLiteral(R"({"%1":{}})").arg(c.caseName);
        EXPECT_EQ(compact(toJson(c.key)), stored.toUtf8());
        EXPECT_EQ(fromJson<FigureOutputKey>(json(stored.toUtf8().constData())), c.key);
        EXPECT_EQ(c.key.stableKey(), QString::fromUtf8(c.stableKey) + (payload ? itemText : QString()));
        stableKeys.insert(c.key.stableKey());
        keys.insert(c.key);
    }
    EXPECT_EQ(stableKeys.size(), 12);
    EXPECT_EQ(keys.size(), 12);

    // The same item under two cases names two outputs.
    const FigureOutputKey series {Key::additionalSeries, item};
    const FigureOutputKey dataset {Key::fssSeries, item};
    EXPECT_NE(series, dataset);
    EXPECT_NE(series, (FigureOutputKey {Key::additionalSeries, testId(43)}));
    EXPECT_EQ((FigureOutputKey {Key::fit, item}), FigureOutputKey(Key::fit));
    EXPECT_EQ(qHash(FigureOutputKey {Key::fit, item}), qHash(FigureOutputKey(Key::fit)));
}

TEST(FigureOutputKey, ReadingNeedsExactlyOneKnownCase)
{
    const QString wrongCount = QString::fromUtf8(invalidCaseCountMessage);
    EXPECT_EQ(fromJson<FigureOutputKey>(json(R"({"legend":1,"fit":{"extra":true}})")), FigureOutputKey(Key::fit));
    EXPECT_EQ(failureOf(R"({"legend":{}})"), wrongCount);
    EXPECT_EQ(failureOf(R"({})"), wrongCount);
    EXPECT_EQ(failureOf(R"({"fit":{},"data":{}})"), wrongCount);
    for (const char *bad : {R"({"fit":3})", R"({"fit":"x"})", R"({"additionalSeries":{}})",
             R"({"operation":{"_0":"not a uuid"}})", R"("fit")", R"({"fssSeries":{"_0":null}})"})
        EXPECT_TRUE(failsToRead<FigureOutputKey>(json(bad))) << bad;
}

TEST(FigureLayerID, OutputIsOptionalAndPartOfTheIdentity)
{
    const AnalysisCardRef card = ref(K::peakFit, 1);
    const FigureLayerID parent {testId(100), card, std::nullopt};
    const FigureLayerID primary {testId(100), card, FigureOutputKey(Key::primary)};
    const FigureLayerID otherFigure {testId(101), card, std::nullopt};
    EXPECT_NE(parent, primary);
    EXPECT_NE(parent, otherFigure);
    EXPECT_EQ(QSet<FigureLayerID>({parent, primary, otherFigure, parent}).size(), 3);

    const Json written = toJson(parent);
    EXPECT_EQ(keysOf(written), words("figureID card"));
    Json withNull = written;
    withNull["output"] = nullptr;
    EXPECT_EQ(fromJson<FigureLayerID>(withNull), parent);
    EXPECT_EQ(keysOf(toJson(primary)), words("figureID card output"));
    EXPECT_EQ(throughText(primary), primary);
    EXPECT_TRUE(requiresEveryKeyBut<FigureLayerID>(toJson(primary), std::array {"output"}));
    Json badOutput = written;
    badOutput["output"] = json(R"({"nothing":{}})");
    EXPECT_TRUE(failsToRead<FigureLayerID>(badOutput));
}

TEST(FigureLayerPresentation, VisibilityActsOnTheFirstMatchingEntry)
{
    const AnalysisCardRef card = ref(K::psd, 1);
    const FigureOutputKey fit(Key::fit);
    FigureLayerPresentation presentation;
    EXPECT_TRUE(presentation.preferredVisibility(card, fit));
    presentation.setVisibility(false, card, fit);
    EXPECT_FALSE(presentation.preferredVisibility(card, fit));
    EXPECT_TRUE(presentation.preferredVisibility(card, Key::data));
    EXPECT_TRUE(presentation.preferredVisibility(ref(K::psd, 2), fit));

    // Two entries for one pair, as a document may hold: the first answers and is the one changed.
    presentation.outputs.push_back({card, fit, true});
    presentation.setVisibility(true, card, fit);
    EXPECT_EQ(presentation.outputs.size(), 2);
    EXPECT_TRUE(presentation.outputs[0].isVisible);
    presentation.outputs[1].isVisible = false;
    EXPECT_TRUE(presentation.preferredVisibility(card, fit));

    // A new parent entry goes at the end, whatever its text id, and the order stays.
    presentation.parentOrder = QList<AnalysisCardRef> {ref(K::xy, 3)};
    presentation.setParentVisibility(false, ref(K::xy, 3));
    presentation.setParentVisibility(true, ref(K::histogram, 4));
    presentation.setParentVisibility(true, ref(K::xy, 3));
    EXPECT_EQ(
        presentation.parents, (QList<FigureParentPresentation> {{ref(K::xy, 3), true}, {ref(K::histogram, 4), true}}));
    EXPECT_EQ(presentation.parentOrder, QList<AnalysisCardRef> {ref(K::xy, 3)});
}

TEST(FigureLayerPresentation, RemovingACardKeepsEverythingElseInOrder)
{
    const AnalysisCardRef a = ref(K::xy, 1);
    const AnalysisCardRef b = ref(K::cdf, 2);
    struct Case
    {
        std::optional<QList<AnalysisCardRef>> order;
        std::optional<QList<AnalysisCardRef>> expected;
    };
    const Case cases[] = {
        {QList {a, b, a}, QList {b}},
        {QList {a}, QList<AnalysisCardRef> {}},
        {std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        FigureLayerPresentation presentation;
        presentation.parentOrder = c.order;
        presentation.parents = {{b, false}, {a, true}, {b, true}};
        presentation.outputs
            = {{a, Key::data, false}, {b, Key::fit, true}, {a, {Key::operation, item}, true}, {b, Key::data, false}};
        presentation.remove(a);
        EXPECT_EQ(presentation.parentOrder, c.expected);
        EXPECT_EQ(presentation.parents, (QList<FigureParentPresentation> {{b, false}, {b, true}}));
        EXPECT_EQ(presentation.outputs, (QList<FigureOutputPresentation> {{b, Key::fit, true}, {b, Key::data, false}}));
    }
}

TEST(FigureLayerPresentation, WritesItsEntriesSortedAndReadsThemAsStored)
{
    const AnalysisCardRef xy = ref(K::xy, 1);
    const AnalysisCardRef hist = ref(K::histogram, 2);
    const AnalysisCardRef peak = ref(K::peakFit, 3);
    FigureLayerPresentation presentation;
    presentation.version = 3;
    presentation.parentOrder = QList {xy, hist, xy};
    presentation.parents = {{xy, true}, {hist, false}};
    presentation.outputs
        = {{xy, Key::peakComponents, true}, {peak, Key::fit, false}, {xy, {Key::functionOverlay, item}, false},
            {xy, Key::data, true}, {xy, Key::fit, false}, {hist, Key::data, true}};

    const Json written = toJson(presentation);
    EXPECT_EQ(keysOf(written), words("version parentOrder parents outputs"));
    EXPECT_EQ(written["version"], 3);
    // "hist:" before "peakFit:" before "xy:"; within a card by stable key.
    const auto cardText = [](const Json &entry) { return fromJson<AnalysisCardRef>(entry["card"]).id(); };
    EXPECT_EQ(cardText(written["parents"][0]), hist.id());
    EXPECT_EQ(cardText(written["parents"][1]), xy.id());
    QStringList outputs;
    for (const Json &entry : written["outputs"])
        outputs.push_back(cardText(entry).section(QLatin1Char(':'), 0, 0) + QLatin1Char(' ')
            + fromJson<FigureOutputKey>(entry["output"]).stableKey().section(QLatin1Char(':'), 0, 0));
    EXPECT_EQ(
        outputs, QStringList({"hist data", "peakFit fit", "xy data", "xy fit", "xy function", "xy peakComponents"}));
    // The order is written as it stands, duplicates included; memory keeps its own order.
    EXPECT_EQ(fromJson<QList<AnalysisCardRef>>(written["parentOrder"]), (QList {xy, hist, xy}));
    EXPECT_EQ(presentation.parents.front().card, xy);

    const FigureLayerPresentation read = throughText(presentation);
    EXPECT_NE(read, presentation);
    EXPECT_EQ(read.version, 3);
    EXPECT_EQ(read.parents, (QList<FigureParentPresentation> {{hist, false}, {xy, true}}));
    EXPECT_EQ(read.outputs.size(), 6);
    // Once sorted, writing and reading changes nothing.
    EXPECT_EQ(throughText(read), read);
    EXPECT_EQ(compact(toJson(read)), compact(written));
}

TEST(FigureLayerPresentation, MissingKeysReadAsTheEmptyPresentation)
{
    EXPECT_EQ(compact(toJson(FigureLayerPresentation())), QByteArray(R"({"version":1,"parents":[],"outputs":[]})"));
    EXPECT_EQ(fromJson<FigureLayerPresentation>(json("{}")), FigureLayerPresentation());
    EXPECT_FALSE(fromJson<FigureLayerPresentation>(json(R"({"parentOrder":null})")).parentOrder);
    for (const char *bad :
        {R"({"parents":[{"card":{"kind":"xy","cardId":"00000000-0000-4000-8000-000000000001"}}]})",
            R"({"outputs":[{"card":{"kind":"xy","cardId":"00000000-0000-4000-8000-000000000001"},"isVisible":true}]})",
            R"({"outputs":[{"card":{"kind":"xy","cardId":"00000000-0000-4000-8000-000000000001"},"output":{"hidden":{}},"isVisible":true}]})",
            R"({"version":"1"})",
            R"({"parentOrder":[{"kind":"xyz","cardId":"00000000-0000-4000-8000-000000000001"}]})"})
        EXPECT_TRUE(failsToRead<FigureLayerPresentation>(json(bad))) << bad;
}
