// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/workspace/AnalysisCardRef.h"
#include "model/coding/Json.h"
#include "model/figure/FigureCardEntry.h"

#include "common/TestSupport.h"

#include <QtCore/QSet>

using namespace korvane::model;
using K = AnalysisCardKind;

namespace {

const QUuid cardId = QUuid::fromString(QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000f"));
const QString cardText = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000F");

} // namespace

TEST(AnalysisCardRef, EveryKindRoundTripsUnderItsCaseName)
{
    ASSERT_EQ(allAnalysisCardKinds.size(), 25u);
    EXPECT_EQ(allAnalysisCardKinds.front(), K::xy);
    EXPECT_EQ(allAnalysisCardKinds.back(), K::distributionChart);
    QSet<QString> texts;
    for (const AnalysisCardKind kind : allAnalysisCardKinds) {
        const AnalysisCardRef ref {kind, cardId};
        const Json json = toJson(ref);
        EXPECT_EQ(writeJson(json, JsonLayout::compact),
            QStringLiteral(R"({"kind":"%1","cardId":"%2"})").arg(storedText(kind), cardText).toUtf8());
        EXPECT_EQ(fromJson<AnalysisCardRef>(json), ref);
        EXPECT_EQ(enumFromStoredText<AnalysisCardKind>(storedText(kind)), kind);
        texts.insert(ref.id());
        EXPECT_TRUE(ref.id().endsWith(QLatin1Char(':') + cardText));
    }
    EXPECT_EQ(texts.size(), 25);
    EXPECT_EQ(storedText(K::histogramCustomFit), QStringLiteral("histogramCustomFit"));
    EXPECT_EQ(storedText(K::plot3DCustomFit), QStringLiteral("plot3DCustomFit"));
    EXPECT_EQ(storedText(K::correlationMatrix), QStringLiteral("correlationMatrix"));
}

TEST(AnalysisCardRef, TextIdsUseShortPrefixes)
{
    struct Case
    {
        AnalysisCardKind kind;
        const char *prefix;
    };
    const Case cases[] = {{K::histogram, "hist:"}, {K::histogramCustomFit, "histCF:"}, {K::xminDiagnostic, "xmin:"},
        {K::fssCollapse, "fss:"}, {K::esScaling, "es:"}, {K::correlationMatrix, "correlation:"},
        {K::pieDonutChart, "pieDonut:"}, {K::distributionChart, "distribution:"}, {K::plot3D, "plot3D:"},
        {K::heatMapCustomFit, "heatMapCustomFit:"}};
    for (const Case &c : cases)
        EXPECT_EQ((AnalysisCardRef {c.kind, cardId}).id(), QString::fromUtf8(c.prefix) + cardText);
}

TEST(AnalysisCardRef, EqualityHashingAndBadInput)
{
    const AnalysisCardRef a {K::histogram, cardId};
    const AnalysisCardRef b {K::cdf, cardId};
    EXPECT_NE(a, b);
    EXPECT_EQ(QSet<AnalysisCardRef>({a, b, a}).size(), 2);
    EXPECT_EQ(qHash(a), qHash(AnalysisCardRef {K::histogram, cardId}));

    for (const char *bad : {R"({"kind":"scatter","cardId":"0A1B2C3D-0000-4000-8000-00000000000F"})",
             R"({"kind":"XY","cardId":"0A1B2C3D-0000-4000-8000-00000000000F"})",
             R"({"cardId":"0A1B2C3D-0000-4000-8000-00000000000F"})", R"({"kind":"xy"})",
             R"({"kind":"xy","cardId":"xy"})"}) {
        EXPECT_THROW(fromJson<AnalysisCardRef>(parseJson(bad)), CodingError) << bad;
    }
    try {
        fromJson<AnalysisCardRef>(parseJson(R"({"kind":"scatter","cardId":"0A1B2C3D-0000-4000-8000-00000000000F"})"));
    } catch (const CodingError &error) {
        EXPECT_TRUE(error.reason().contains(QStringLiteral("scatter")));
        EXPECT_TRUE(error.reason().contains(QStringLiteral("AnalysisCardKind")));
        EXPECT_EQ(error.path(), QStringLiteral("kind"));
    }
}

TEST(AnalysisCardRef, FigureReferencesConvertBothWays)
{
    int primary = 0;
    for (const AnalysisCardKind kind : allAnalysisCardKinds) {
        const AnalysisCardRef ref {kind, cardId};
        if (const std::optional<FigureCardRef> figure = ref.xyWorkspaceRef()) {
            ++primary;
            EXPECT_EQ(figure->cardUUID, cardId);
            EXPECT_EQ(figure->analysisRef(), ref);
            EXPECT_EQ(figure->analysisRef().xyWorkspaceRef(), figure);
        }
    }
    EXPECT_EQ(primary, 14);
    for (const AnalysisCardKind none : {K::heatMap, K::plot3DScatter, K::animatedField, K::pieDonutChart})
        EXPECT_FALSE((AnalysisCardRef {none, cardId}).xyWorkspaceRef());
    const std::optional<FigureCardRef> plot = AnalysisCardRef {K::plot3D, cardId}.xyWorkspaceRef();
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->kind, FigureCardKind::plot3d);
    EXPECT_EQ(plot->id(), QStringLiteral("plot3d:") + cardText);
    EXPECT_EQ(writeJson(toJson(*plot), JsonLayout::compact),
        QStringLiteral(R"({"kind":"plot3d","cardId":"%1"})").arg(cardText).toUtf8());
}

TEST(FigureCardEntry, AllKeysRequired)
{
    const FigureCardEntry entry {QUuid::createUuid(), {FigureCardKind::histogram, cardId}, false};
    const Json json = toJson(entry);
    EXPECT_EQ(fromJson<FigureCardEntry>(json), entry);
    for (const char *key : {"id", "ref", "isVisible"}) {
        Json partial = json;
        partial.erase(key);
        EXPECT_THROW(fromJson<FigureCardEntry>(partial), CodingError) << key;
    }
}
