// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedLineSource.h"

#include "model/animation/AnimationTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;
using S = AnimatedLineSource;

namespace {

QList<VariableFrameReference> framesAt(std::initializer_list<double> times)
{
    QList<VariableFrameReference> frames;
    int n = 100;
    for (const double time : times)
        frames.push_back({testId(n++), time, testId(n++), std::nullopt});
    return frames;
}

} // namespace

TEST(AnimatedLineSource, TimesAndDeclaredFrameCountFollowTheListAsStored)
{
    const AnimatedLineSource empty = S::Variables {std::nullopt, {}};
    EXPECT_TRUE(empty.times().isEmpty());
    EXPECT_EQ(empty.declaredFrameCount(), 0);

    const AnimatedLineSource unordered = S::Variables {testId(1), framesAt({0.0, 2.0, 1.0})};
    EXPECT_EQ(unordered.times(), (QList<double> {0.0, 2.0, 1.0}));
    EXPECT_EQ(unordered.declaredFrameCount(), 3);

    const AnimatedLineSource columns
        = S::LoadedFileColumns {testId(1), std::nullopt, {{testId(2), 4.0, testId(3), std::nullopt}}};
    EXPECT_EQ(columns.times(), (QList<double> {4.0}));
    EXPECT_EQ(columns.declaredFrameCount(), 1);

    for (const AnimatedLineSource &longTable :
        {AnimatedLineSource(S::VariableLongTable {testId(1), testId(2), testId(3)}),
            AnimatedLineSource(S::LoadedColumnLongTable {testId(4), testId(1), testId(2), testId(3)})}) {
        EXPECT_TRUE(longTable.times().isEmpty());
        EXPECT_FALSE(longTable.declaredFrameCount().has_value());
    }
}

TEST(AnimatedLineSource, DocumentFormOfEveryCase)
{
    struct Case
    {
        AnimatedLineSource source;
        const char *stored;
    };
    const Case cases[] = {
        {S::Variables {std::nullopt, {{testId(1), 0.5, testId(2), std::nullopt}}},
            R"({"variables":{"frames":[{"id":"00000000-0000-4000-8000-000000000001","time":0.5,)"
            R"("yVariableId":"00000000-0000-4000-8000-000000000002"}]}})"},
        {S::LoadedFileColumns {testId(3), testId(4), {{testId(1), 1.0, testId(2), QStringLiteral("one")}}},
            R"({"loadedFileColumns":{"fileId":"00000000-0000-4000-8000-000000000003",)"
            R"("xColumnId":"00000000-0000-4000-8000-000000000004","frames":[{"id":"00000000-0000-4000-8000-000000000001",)"
            R"("time":1.0,"yColumnId":"00000000-0000-4000-8000-000000000002","label":"one"}]}})"},
        {S::VariableLongTable {testId(1), testId(2), testId(3)},
            R"({"variableLongTable":{"_0":{"timeVariableId":"00000000-0000-4000-8000-000000000001",)"
            R"("xVariableId":"00000000-0000-4000-8000-000000000002",)"
            R"("valueVariableId":"00000000-0000-4000-8000-000000000003"}}})"},
        {S::LoadedColumnLongTable {testId(4), testId(1), testId(2), testId(3)},
            R"({"loadedColumnLongTable":{"_0":{"fileId":"00000000-0000-4000-8000-000000000004",)"
            R"("timeColumnId":"00000000-0000-4000-8000-000000000001","xColumnId":"00000000-0000-4000-8000-000000000002",)"
            R"("valueColumnId":"00000000-0000-4000-8000-000000000003"}}})"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(compact(toJson(c.source)), QByteArray(c.stored));
        EXPECT_EQ(fromJson<AnimatedLineSource>(json(c.stored)), c.source) << c.stored;
    }

    const char *const variables = R"("variables":{"frames":[]})";
    const char *const columns = R"("loadedFileColumns":{"fileId":"00000000-0000-4000-8000-000000000003","frames":[]})";
    EXPECT_EQ(readFailure<AnimatedLineSource>(json(QStringLiteral("{%1,%2}").arg(variables, columns).toUtf8())),
        QStringLiteral("Invalid number of keys found, expected one."));
    EXPECT_EQ(readFailure<AnimatedLineSource>(json(R"({"frames":[]})")),
        QStringLiteral("Invalid number of keys found, expected one."));
    EXPECT_EQ(fromJson<AnimatedLineSource>(json(QStringLiteral(R"({"extra":true,%1})").arg(variables).toUtf8())),
        AnimatedLineSource(S::Variables {}));
    EXPECT_FALSE(fromJson<AnimatedLineSource>(json(R"({"variables":{"xVariableId":null,"frames":[]}})"))
                     .as<S::Variables>()
                     ->xVariableId.has_value());
    EXPECT_TRUE(failsToRead<AnimatedLineSource>(json(R"({"variables":{}})")));
    EXPECT_TRUE(
        failsToRead<AnimatedLineSource>(json(R"({"variables":{"frames":[{"id":"00000000-0000-4000-8000-000000000001",)"
                                             R"("yVariableId":"00000000-0000-4000-8000-000000000002"}]}})")))
        << "a frame needs its time";
}

TEST(AnimatedLineSource, EqualityAndHashingCoverTheLabels)
{
    auto frames = framesAt({0.0, 1.0});
    const AnimatedLineSource a = S::Variables {std::nullopt, frames};
    frames[1].label = QStringLiteral("late");
    const AnimatedLineSource b = S::Variables {std::nullopt, frames};
    EXPECT_NE(a, b);
    EXPECT_EQ(a, AnimatedLineSource(S::Variables {std::nullopt, framesAt({-0.0, 1.0})}));
    EXPECT_EQ(qHash(a), qHash(AnimatedLineSource(S::Variables {std::nullopt, framesAt({-0.0, 1.0})})));
    EXPECT_NE(a, AnimatedLineSource(S::Variables {testId(7), framesAt({0.0, 1.0})}));
}

TEST(AnimatedLineSource, LongRolesMustBePairwiseDifferent)
{
    const QUuid t = testId(1), x = testId(2), v = testId(3);
    struct Case
    {
        QUuid time, x, value;
        bool refused;
    };
    const Case cases[] = {{t, t, v, true}, {t, x, x, true}, {t, x, t, true}, {t, t, t, true}, {t, x, v, false}};
    for (const Case &c : cases) {
        if (c.refused) {
            EXPECT_THROW(AnimatedLineLongSourceBuilder::validateDistinct(c.time, c.x, c.value),
                AnimatedLineLongSourceBuilderError);
        } else {
            EXPECT_NO_THROW(AnimatedLineLongSourceBuilder::validateDistinct(c.time, c.x, c.value));
        }
    }
    EXPECT_EQ(AnimatedLineLongSourceBuilderError().errorDescription(),
        QStringLiteral("Time, X, and Value must use different variables or columns."));
}
