// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/workspace/AnalysisCardRef.h"
#include "model/coding/Json.h"
#include "model/figure/FigureCardEntry.h"

#include "common/TestSupport.h"

#include <QtCore/QSet>

#include <iterator>

using namespace korvane::model;
using K = AnalysisCardKind;

namespace {

const QUuid cardId = QUuid::fromString(QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000f"));
const QString cardText = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000F");

} // namespace

TEST(AnalysisCardRef, EveryKindRoundTripsUnderItsCaseNameWithItsTextIdPrefix)
{
    struct Case
    {
        AnalysisCardKind kind;
        const char *text;
        const char *prefix;
    };
    const Case cases[] = {
        {K::xy, "xy", "xy:"},
        {K::animatedLine, "animatedLine", "animatedLine:"},
        {K::animatedField, "animatedField", "animatedField:"},
        {K::histogram, "histogram", "hist:"},
        {K::histogramCustomFit, "histogramCustomFit", "histCF:"},
        {K::analysis, "analysis", "analysis:"},
        {K::auc, "auc", "auc:"},
        {K::cdf, "cdf", "cdf:"},
        {K::xminDiagnostic, "xminDiagnostic", "xmin:"},
        {K::fssCollapse, "fssCollapse", "fss:"},
        {K::esScaling, "esScaling", "es:"},
        {K::psd, "psd", "psd:"},
        {K::peakFit, "peakFit", "peakFit:"},
        {K::dualAxis, "dualAxis", "dualAxis:"},
        {K::heatMap, "heatMap", "heatMap:"},
        {K::heatMapFit, "heatMapFit", "heatMapFit:"},
        {K::heatMapCustomFit, "heatMapCustomFit", "heatMapCustomFit:"},
        {K::plot3D, "plot3D", "plot3D:"},
        {K::plot3DScatter, "plot3DScatter", "plot3DScatter:"},
        {K::plot3DLine, "plot3DLine", "plot3DLine:"},
        {K::plot3DFit, "plot3DFit", "plot3DFit:"},
        {K::plot3DCustomFit, "plot3DCustomFit", "plot3DCustomFit:"},
        {K::correlationMatrix, "correlationMatrix", "correlation:"},
        {K::pieDonutChart, "pieDonutChart", "pieDonut:"},
        {K::distributionChart, "distributionChart", "distribution:"},
    };
    ASSERT_EQ(allAnalysisCardKinds.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.text);
        EXPECT_EQ(allAnalysisCardKinds[i], c.kind) << "the list of all kinds keeps this order";
        const AnalysisCardRef ref {c.kind, cardId};
        const Json json = toJson(ref);
        EXPECT_EQ(writeJson(json, JsonLayout::compact),
            QStringLiteral(R"({"kind":"%1","cardId":"%2"})").arg(QString::fromUtf8(c.text), cardText).toUtf8());
        EXPECT_EQ(fromJson<AnalysisCardRef>(json), ref);
        EXPECT_EQ(storedText(c.kind), QString::fromUtf8(c.text));
        EXPECT_EQ(enumFromStoredText<AnalysisCardKind>(QString::fromUtf8(c.text)), c.kind);
        EXPECT_EQ(ref.id(), QString::fromUtf8(c.prefix) + cardText);
    }
}

TEST(FigureCardRef, EveryKindRoundTripsUnderItsCaseNameWithItsTextIdPrefix)
{
    using F = FigureCardKind;
    struct Case
    {
        FigureCardKind kind;
        const char *text;
        const char *prefix;
    };
    const Case cases[] = {
        {F::xy, "xy", "xy:"},
        {F::animatedLine, "animatedLine", "animatedLine:"},
        {F::histogram, "histogram", "hist:"},
        {F::histogramCustomFit, "histogramCustomFit", "histCF:"},
        {F::analysis, "analysis", "analysis:"},
        {F::auc, "auc", "auc:"},
        {F::cdf, "cdf", "cdf:"},
        {F::xminDiagnostic, "xminDiagnostic", "xmin:"},
        {F::fssCollapse, "fssCollapse", "fss:"},
        {F::esScaling, "esScaling", "es:"},
        {F::psd, "psd", "psd:"},
        {F::peakFit, "peakFit", "peakFit:"},
        {F::dualAxis, "dualAxis", "dualAxis:"},
        {F::plot3d, "plot3d", "plot3d:"},
    };
    ASSERT_EQ(std::size(StoredEnum<FigureCardKind>::texts), std::size(cases));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const FigureCardRef ref {c.kind, cardId};
        EXPECT_EQ(writeJson(toJson(ref), JsonLayout::compact),
            QStringLiteral(R"({"kind":"%1","cardId":"%2"})").arg(QString::fromUtf8(c.text), cardText).toUtf8());
        EXPECT_EQ(fromJson<FigureCardRef>(toJson(ref)), ref);
        EXPECT_EQ(ref.id(), QString::fromUtf8(c.prefix) + cardText);
    }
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
