// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposeSourceRef.h"
#include "model/compose/ComposeAnimatedFrameReference.h"

#include "ComposeTestSupport.h"

#include <QtCore/QSet>

using namespace korvane::model;
using namespace korvane::test;
using K = ComposeSourceRef::Kind;

TEST(ComposeSourceRef, EveryKindWithItsCaseNameAndTitle)
{
    struct Case
    {
        K kind;
        const char *caseName;
        const char *title;
    };
    const Case cases[] = {
        {K::figure, "figure", "Figure"},
        {K::workspaceXYCard, "workspaceXYCard", "Plot Data"},
        {K::histogramCard, "histogramCard", "Histogram"},
        {K::cdfCard, "cdfCard", "CDF"},
        {K::heatMapCard, "heatMapCard", "Heat Map"},
        {K::esScalingCard, "esScalingCard", "E-S Scaling"},
        {K::analysisFitCard, "analysisFitCard", "Analysis Fit"},
        {K::correlationMatrixCard, "correlationMatrixCard", "Correlation"},
        {K::pieDonutChart, "pieDonutChart", "Pie / Donut"},
        {K::distributionChart, "distributionChart", "Distribution Chart"},
        {K::plot3DCard, "plot3DCard", "3D Plot"},
    };
    QSet<ComposeSourceRef> distinct;
    for (const Case &c : cases) {
        const ComposeSourceRef ref {c.kind, testId(1)};
        EXPECT_EQ(ref.kindTitle(), QString::fromUtf8(c.title)) << c.caseName;
        const Json stored = toJson(ref);
        EXPECT_EQ(stored, Json({{c.caseName, {{"_0", testIdText(1).toStdString()}}}})) << c.caseName;
        EXPECT_EQ(throughText(ref), ref) << c.caseName;
        distinct.insert(ref);
    }
    EXPECT_EQ(distinct.size(), qsizetype(std::size(cases)));
}

TEST(ComposeSourceRef, KindAndIdMakeTheKey)
{
    const ComposeSourceRef figure {K::figure, testId(1)};
    const ComposeSourceRef heatMap {K::heatMapCard, testId(1)};
    EXPECT_NE(figure, heatMap);
    EXPECT_EQ(qHash(figure, 3), qHashMulti(3, 0, testId(1)));
    EXPECT_EQ(qHash(heatMap, 3), qHashMulti(3, 4, testId(1)));
    EXPECT_EQ(figure, (ComposeSourceRef {K::figure, testId(1)}));
    EXPECT_NE(figure, (ComposeSourceRef {K::figure, testId(2)}));
}

TEST(ComposeSourceRef, ReadingNeedsExactlyOneCase)
{
    const QString id = testIdText(5);
    const Json withUnknownKey
        = json(QStringLiteral(R"({"figure": {"_0": "%1"}, "board": {"_0": "%1"}})").arg(id).toUtf8().constData());
    EXPECT_EQ(fromJson<ComposeSourceRef>(withUnknownKey), (ComposeSourceRef {K::figure, testId(5)}));

    for (const char *text :
        {R"({"figure": {"_0": "%1"}, "cdfCard": {"_0": "%1"}})", "{}", R"({"Figure": {"_0": "%1"}})"})
        EXPECT_EQ(readFailure<ComposeSourceRef>(json(QString::fromUtf8(text).arg(id).toUtf8().constData())),
            QStringLiteral("Invalid number of keys found, expected one."))
            << text;
    for (const char *text : {R"({"figure": {}})", R"({"figure": {"_0": "not-an-id"}})", R"({"figure": {"_0": 1}})",
             R"({"figure": "%1"})", R"(["figure"])"})
        EXPECT_TRUE(failsToRead<ComposeSourceRef>(json(QString::fromUtf8(text).arg(id).toUtf8().constData()))) << text;
}

TEST(ComposeAnimatedFrameReference, FieldFramesRoundTripAndNeedEveryKey)
{
    const ComposeAnimatedFieldFrameReference frame = fieldFrame(3, -0.125);
    const Json stored = toJson(frame);
    EXPECT_EQ(keysOf(stored), words("cardId source frameIndex physicalTime"));
    EXPECT_EQ(throughText(frame), frame);
    const char *none[] = {"(none)"};
    EXPECT_TRUE(requiresEveryKeyBut<ComposeAnimatedFieldFrameReference>(stored, none));
    EXPECT_TRUE(failsWithEach<ComposeAnimatedFieldFrameReference>(
        stored, {{"frameIndex", "1.5"}, {"physicalTime", R"("0.5")"}, {"source", "{}"}}));

    EXPECT_NE(frame, fieldFrame(4, -0.125));
    EXPECT_EQ(qHash(frame), qHash(fieldFrame(3, -0.125)));
}

TEST(ComposeAnimatedFrameReference, ParticleFramesRoundTripAndNeedEveryKey)
{
    const ComposeAnimatedParticleFrameReference frame {testId(80),
        AnimatedParticleSource::VariableLongTable {testId(81), testId(82), testId(83), {}, {}, {}, {}}, 12, 3.75};
    const Json stored = toJson(frame);
    EXPECT_EQ(keysOf(stored), words("particleCardId source frameIndex physicalTime"));
    EXPECT_EQ(throughText(frame), frame);
    const char *none[] = {"(none)"};
    EXPECT_TRUE(requiresEveryKeyBut<ComposeAnimatedParticleFrameReference>(stored, none));
    ComposeAnimatedParticleFrameReference later = frame;
    later.physicalTime = 4.0;
    EXPECT_NE(later, frame);
}
