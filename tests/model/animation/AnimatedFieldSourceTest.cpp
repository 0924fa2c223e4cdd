// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldSource.h"

#include "model/animation/AnimationTestSupport.h"

#include <QtCore/QSet>

using namespace korvane::model;
using namespace korvane::test;
using S = AnimatedFieldSource;

namespace {

QList<VariableFieldFrameReference> variableFrames()
{
    return {{testId(10), 0.0, testId(11), QStringLiteral("first")}, {testId(12), 0.5, testId(13), std::nullopt}};
}

QList<ColumnFieldFrameReference> columnFrames()
{
    return {{testId(20), -1.0, testId(21), std::nullopt}, {testId(22), 2.0, testId(23), QStringLiteral("")}};
}

const AnimatedFieldImplicitGrid grid {3, 2, 0.0, 1.0, -2.0, 2.0};

} // namespace

TEST(AnimatedFieldSource, EveryCaseRoundTripsUnderItsCaseNameWithItsPayloadKeys)
{
    struct Case
    {
        AnimatedFieldSource source;
        const char *caseName;
        const char *payloadKeys;
    };
    const Case cases[] = {
        {S::VariableWideCoordinates {testId(1), testId(2), variableFrames()}, "variableWideCoordinates",
            "xVariableId yVariableId frames"},
        {S::VariableWideAxes {testId(1), testId(2), AnimatedFieldGridStorageOrder::yFastest, variableFrames()},
            "variableWideAxes", "xAxisVariableId yAxisVariableId storageOrder frames"},
        {S::VariableWideImplicit {grid, AnimatedFieldGridStorageOrder::xFastest, variableFrames()},
            "variableWideImplicit", "grid storageOrder frames"},
        {S::LoadedColumnWideCoordinates {testId(3), testId(4), testId(5), columnFrames()},
            "loadedColumnWideCoordinates", "fileId xColumnId yColumnId frames"},
        {S::LoadedColumnWideImplicit {testId(3), grid, AnimatedFieldGridStorageOrder::yFastest, columnFrames()},
            "loadedColumnWideImplicit", "fileId grid storageOrder frames"},
        {S::VariableLongTable {testId(1), testId(2), testId(3), testId(4)}, "variableLongTable", "_0"},
        {S::LoadedColumnLongTable {testId(5), testId(1), testId(2), testId(3), testId(4)}, "loadedColumnLongTable",
            "_0"},
    };
    for (const Case &c : cases) {
        const Json stored = toJson(c.source);
        ASSERT_EQ(keysOf(stored), words(c.caseName));
        EXPECT_EQ(keysOf(stored[c.caseName]), words(c.payloadKeys)) << c.caseName;
        EXPECT_EQ(throughText(c.source), c.source) << c.caseName;
    }

    EXPECT_EQ(compact(toJson(AnimatedFieldSource(S::VariableLongTable {testId(1), testId(2), testId(3), testId(4)}))),
        QByteArray(R"({"variableLongTable":{"_0":{"timeVariableId":"00000000-0000-4000-8000-000000000001",)"
                   R"("xVariableId":"00000000-0000-4000-8000-000000000002",)"
                   R"("yVariableId":"00000000-0000-4000-8000-000000000003",)"
                   R"("valueVariableId":"00000000-0000-4000-8000-000000000004"}}})"));
    EXPECT_EQ(compact(toJson(grid)), QByteArray(R"({"nx":3,"ny":2,"xMin":0.0,"xMax":1.0,"yMin":-2.0,"yMax":2.0})"));
}

TEST(AnimatedFieldSource, ReadingNeedsExactlyOneCaseKeyAndEveryPayloadKey)
{
    const char *const implicitCase = R"("variableWideImplicit":{"grid":{"nx":2,"ny":2,"xMin":0,"xMax":1,"yMin":0,)"
                                     R"("yMax":1},"storageOrder":"xFastest","frames":[]})";
    const char *const longCase
        = R"("variableLongTable":{"_0":{"timeVariableId":"00000000-0000-4000-8000-000000000001",)"
          R"("xVariableId":"00000000-0000-4000-8000-000000000002",)"
          R"("yVariableId":"00000000-0000-4000-8000-000000000003",)"
          R"("valueVariableId":"00000000-0000-4000-8000-000000000004"}})";
    const QString twoCases = QStringLiteral("{%1,%2}").arg(QLatin1String(implicitCase), QLatin1String(longCase));
    EXPECT_EQ(readFailure<AnimatedFieldSource>(json(twoCases.toUtf8())),
        QStringLiteral("Invalid number of keys found, expected one."));
    EXPECT_EQ(
        readFailure<AnimatedFieldSource>(json("{}")), QStringLiteral("Invalid number of keys found, expected one."));
    EXPECT_EQ(readFailure<AnimatedFieldSource>(json(R"({"variableWide":{}})")),
        QStringLiteral("Invalid number of keys found, expected one."));

    const auto withStranger
        = fromJson<AnimatedFieldSource>(json(QStringLiteral(R"({"note":1,%1})").arg(QLatin1String(longCase)).toUtf8()));
    ASSERT_TRUE(withStranger.as<S::VariableLongTable>());
    EXPECT_EQ(withStranger.as<S::VariableLongTable>()->valueVariableId, testId(4));

    // A storage order is read exactly; every payload key is required.
    for (const char *bad : {R"({"variableWideImplicit":{"grid":{"nx":2,"ny":2,"xMin":0,"xMax":1,"yMin":0,"yMax":1},)"
                            R"("storageOrder":"XFastest","frames":[]}})",
             R"({"variableWideImplicit":{"grid":{"nx":2,"ny":2,"xMin":0,"xMax":1,"yMin":0,"yMax":1},"frames":[]}})",
             R"({"variableWideImplicit":{"grid":{"nx":2,"ny":2,"xMin":0,"xMax":1,"yMin":0},)"
             R"("storageOrder":"xFastest","frames":[]}})",
             R"({"variableLongTable":{"timeVariableId":"00000000-0000-4000-8000-000000000001"}})"}) {
        EXPECT_TRUE(failsToRead<AnimatedFieldSource>(json(bad))) << bad;
    }
    EXPECT_EQ(fromJson<AnimatedFieldGridStorageOrder>(json(R"("yFastest")")), AnimatedFieldGridStorageOrder::yFastest);
}

TEST(AnimatedFieldSource, FrameReferencesKeepAnAbsentLabelAbsentAndNeedTheirTime)
{
    const Json noLabel = json(R"({"id":"00000000-0000-4000-8000-000000000001","time":1.5,)"
                              R"("zVariableId":"00000000-0000-4000-8000-000000000002"})");
    const auto frame = fromJson<VariableFieldFrameReference>(noLabel);
    EXPECT_FALSE(frame.label.has_value());
    EXPECT_EQ(compact(toJson(frame)), compact(noLabel));
    EXPECT_FALSE(fromJson<VariableFieldFrameReference>(json(R"({"id":"00000000-0000-4000-8000-000000000001",)"
                                                            R"("time":1.5,"label":null,)"
                                                            R"("zVariableId":"00000000-0000-4000-8000-000000000002"})"))
                     .label.has_value());
    EXPECT_TRUE(failsToRead<VariableFieldFrameReference>(without(noLabel, {"time"})));
    EXPECT_TRUE(failsToRead<ColumnFieldFrameReference>(noLabel)) << "a column frame needs zColumnId";
}

TEST(AnimatedFieldSource, EqualityAndHashingCoverEveryFieldAndTreatSignedZerosAlike)
{
    const AnimatedFieldSource a = S::VariableWideCoordinates {testId(1), testId(2), variableFrames()};
    auto relabelled = variableFrames();
    relabelled[1].label = QStringLiteral("second");
    const AnimatedFieldSource b = S::VariableWideCoordinates {testId(1), testId(2), relabelled};
    EXPECT_NE(a, b);

    auto negativeZero = variableFrames();
    negativeZero[0].time = -0.0;
    const AnimatedFieldSource c = S::VariableWideCoordinates {testId(1), testId(2), negativeZero};
    EXPECT_EQ(a, c);
    EXPECT_EQ(qHash(a), qHash(c));

    // The same ids under another case are another source.
    const AnimatedFieldSource coordinates = S::VariableWideCoordinates {testId(1), testId(2), {}};
    const AnimatedFieldSource axes
        = S::VariableWideAxes {testId(1), testId(2), AnimatedFieldGridStorageOrder::xFastest, {}};
    EXPECT_NE(coordinates, axes);
    EXPECT_EQ(QSet<AnimatedFieldSource>({a, b, c, coordinates, axes}).size(), 4);
}

TEST(AnimatedFieldSource, ImplicitNodesAndStorageOrders)
{
    EXPECT_EQ(grid.xNode(0), 0.0);
    EXPECT_EQ(grid.xNode(1), 0.5);
    EXPECT_EQ(grid.xNode(2), 1.0);
    EXPECT_EQ(grid.yNode(1), 2.0);

    // Values a b c d e f of a 3 by 2 grid, gathered x-fastest from each stored order.
    const QString values = QStringLiteral("abcdef");
    const auto xFastestFrom = [&](AnimatedFieldGridStorageOrder order) {
        QString gathered;
        for (qint64 j = 0; j < 2; ++j) {
            for (qint64 i = 0; i < 3; ++i)
                gathered += values[storageIndex(order, i, j, 3, 2)];
        }
        return gathered;
    };
    EXPECT_EQ(xFastestFrom(AnimatedFieldGridStorageOrder::xFastest), QStringLiteral("abcdef"));
    EXPECT_EQ(xFastestFrom(AnimatedFieldGridStorageOrder::yFastest), QStringLiteral("acebdf"));
}

TEST(AnimatedFieldSource, LongTablesRefuseARoleUsedTwice)
{
    try {
        requireDistinctRoles(VariableAnimatedFieldLongTableSource {testId(1), testId(2), testId(2), testId(3)});
        ADD_FAILURE() << "x and y name the same variable";
    } catch (const AnimatedFieldSourceBuilderError &error) {
        EXPECT_EQ(error.errorCase(), AnimatedFieldSourceBuilderError::Case::reusedRole);
        EXPECT_EQ(
            error.errorDescription(), QStringLiteral("Time, X, Y, and Value must use different variables or columns."));
    }
    EXPECT_THROW(requireDistinctRoles(
                     LoadedColumnAnimatedFieldLongTableSource {testId(9), testId(1), testId(2), testId(3), testId(1)}),
        AnimatedFieldSourceBuilderError);
    // The file id takes no part in the test.
    EXPECT_NO_THROW(requireDistinctRoles(
        LoadedColumnAnimatedFieldLongTableSource {testId(1), testId(1), testId(2), testId(3), testId(4)}));
    EXPECT_NO_THROW(
        requireDistinctRoles(VariableAnimatedFieldLongTableSource {testId(1), testId(2), testId(3), testId(4)}));
}
