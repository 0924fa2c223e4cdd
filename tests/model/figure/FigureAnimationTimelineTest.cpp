// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureAnimationTimeline.h"

#include "model/animation/AnimationTestSupport.h"
#include "model/charts/ChartsTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;
using Timeline = FigureAnimationTimeline;
using Range = FigureAnimationTimeline::TimeRange;

namespace {

const double notNumber = values::notANumber;
const double infinite = values::infinity;

// One card whose frames are every two time units from 0 to 10.
Timeline evenTimeline()
{
    return Timeline({{testId(1), {0.0, 2.0, 4.0, 6.0, 8.0, 10.0}}});
}

} // namespace

TEST(FigureAnimationTimeline, AnEmptyTimeline)
{
    const Timeline timeline;
    EXPECT_TRUE(timeline.sortedCardTimes().isEmpty());
    EXPECT_FALSE(timeline.timeRange());
    EXPECT_EQ(timeline.maxFrameCount(), 0);
    EXPECT_TRUE(timeline.eventTimes().isEmpty());
    EXPECT_FALSE(timeline.frameIndex(testId(1), 0.0));
    EXPECT_FALSE(timeline.nextEventTime(0.0));
    EXPECT_FALSE(timeline.previousEventTime(0.0));
    EXPECT_TRUE(timeline.eventTimes(std::nullopt).isEmpty());
    EXPECT_TRUE(timeline.eventTimes(Range {0.0, 1.0}).isEmpty());
    EXPECT_EQ(timeline.widestFormattedTimeLabel(), QStringLiteral("t = 0.000000"));
    EXPECT_EQ(timeline, Timeline({{testId(2), {notNumber, infinite}}}));
}

TEST(FigureAnimationTimeline, Construction)
{
    const Timeline timeline(
        {{testId(1), {notNumber, 1.0, 0.5}}, {testId(2), {-infinite, notNumber}}, {testId(3), {3.0, 1.0, 3.0}}});
    using T = Timeline::IndexedTime;
    EXPECT_EQ(timeline.sortedCardTimes().value(testId(1)), (QList<T> {{2, 0.5}, {1, 1.0}}));
    EXPECT_EQ(timeline.sortedCardTimes().value(testId(3)), (QList<T> {{1, 1.0}, {0, 3.0}, {2, 3.0}}));
    EXPECT_FALSE(timeline.sortedCardTimes().contains(testId(2)));
    EXPECT_EQ(timeline.timeRange(), (Range {0.5, 3.0}));
    EXPECT_EQ(timeline.maxFrameCount(), 3);
    EXPECT_EQ(timeline.eventTimes(), (QList<double> {0.5, 1.0, 3.0}));

    // Times within the tolerance are still distinct events.
    EXPECT_EQ(Timeline({{testId(1), {1.0, 1.0 + 1e-13}}, {testId(2), {1.0}}}).eventTimes(),
        (QList<double> {1.0, 1.0 + 1e-13}));
}

TEST(FigureAnimationTimeline, FrameAtATime)
{
    const Timeline timeline(
        {{testId(1), {notNumber, 1.0, 0.5}}, {testId(2), {notNumber}}, {testId(3), {0.0, 2.0, 2.0, 4.0}}});
    struct Case
    {
        int card;
        double time;
        std::optional<int> frame;
    };
    const Case cases[] = {
        {1, 0.7, 2},
        {1, 0.5, 2},
        {1, 0.4999, 2},
        {1, -1e300, 2},
        {1, 1.0, 1},
        {1, 5.0, 1},
        {1, infinite, 2}, // a time that is not finite shows the first frame, +infinity included
        {1, -infinite, 2},
        {1, notNumber, 2},
        {2, 0.0, std::nullopt},
        {9, 0.0, std::nullopt},
        {3, 2.0, 2}, // equal times: the larger index
        {3, 3.999, 2},
        {3, 1.999, 0},
        {3, 4.0, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(timeline.frameIndex(testId(c.card), c.time), c.frame) << c.card << " at " << c.time;
}

TEST(FigureAnimationTimeline, NextAndPreviousEvents)
{
    const Timeline close({{testId(1), {1.0, 1.0 + 1e-13, 2.0, 0.0, -3.0}}});
    struct Case
    {
        double time;
        std::optional<double> next;
        std::optional<double> previous;
    };
    const Case cases[] = {
        {1.0, 2.0, 0.0}, // 1 + 1e-13 lies within the tolerance of 1
        {1.0 + 1e-13, 2.0, 0.0},
        {0.5, 1.0, 0.0},
        {0.0, 1.0, -3.0}, // no tolerance at 0
        {-3.0, 0.0, std::nullopt},
        {-10.0, -3.0, std::nullopt},
        {2.0, std::nullopt, 1.0 + 1e-13},
        {2.0 + 1e-13, std::nullopt, 1.0 + 1e-13},
        {2.1, std::nullopt, 2.0},
        {notNumber, std::nullopt, std::nullopt},
        {infinite, std::nullopt, std::nullopt},
        {-infinite, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(close.nextEventTime(c.time), c.next) << c.time;
        EXPECT_EQ(close.previousEventTime(c.time), c.previous) << c.time;
    }
}

TEST(FigureAnimationTimeline, EventsInAWindow)
{
    const Timeline timeline = evenTimeline();
    struct Case
    {
        const char *what;
        std::optional<Range> window;
        QList<double> events;
    };
    const Case cases[] = {
        {"no window", std::nullopt, {0.0, 2.0, 4.0, 6.0, 8.0, 10.0}},
        {"5 to 7", Range {5.0, 7.0}, {5.0, 6.0}},
        {"12 to 20", Range {12.0, 20.0}, {10.0}},
        {"-5 to -1", Range {-5.0, -1.0}, {0.0}},
        {"an infinite end", Range {0.0, infinite}, {}},
        {"a NaN end", Range {notNumber, 4.0}, {}},
        {"reversed", Range {7.0, 5.0}, {}},
        {"one point", Range {3.0, 3.0}, {3.0}},
        {"starts on an event", Range {4.0, 8.0}, {4.0, 6.0, 8.0}},
        {"no event inside", Range {4.5, 5.5}, {4.5}},
        {"-1 to 3", Range {-1.0, 3.0}, {0.0, 2.0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(timeline.eventTimes(c.window), c.events) << c.what;

    // Events within the tolerance of the ends are clamped onto them and merged.
    const Timeline nearEnds({{testId(1), {1.0 - 1e-13, 1.0, 2.0, 3.0 + 1e-13}}});
    EXPECT_EQ(nearEnds.eventTimes(Range {1.0, 3.0}), (QList<double> {1.0, 2.0, 3.0}));
}

TEST(FigureAnimationTimeline, WidestTimeLabel)
{
    struct Case
    {
        const char *what;
        QList<double> times;
        const char *label;
    };
    const Case cases[] = {
        {"0 to 10: the smallest positive probe", {0.0, 2.0, 4.0, 6.0, 8.0, 10.0}, "t = 1.23456e-100"},
        {"-2.5 to 10: a negative probe", {-2.5, 10.0}, "t = -1.23456e-100"},
        {"one frame at 0", {0.0}, "t = 0.000000"},
        {"one frame at -1", {-1.0}, "t = -0.000000"},
        {"1 to 2: nothing wider than the start", {1.0, 2.0}, "t = 0.000000"},
        {"-2 to -1", {-2.0, -1.0}, "t = -0.000000"},
        {"0.001 to 0.002: a fraction of the range", {0.001, 0.002}, "t = 0.00112346"},
        {"5e-7 to 2e-6", {5e-7, 2e-6}, "t = 6.85185e-07"},
        {"large times", {1e9, 2e9}, "t = 1.12346e+09"},
        {"a wide range: ties keep the earlier", {-1e200, 1e200}, "t = -7.53086e+199"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Timeline({{testId(1), c.times}}).widestFormattedTimeLabel(), QString::fromUtf8(c.label)) << c.what;
}

TEST(FigureAnimationTimeline, SyncModes)
{
    EXPECT_TRUE(storedCasesAre<FigureAnimationSyncMode>(
        {{FigureAnimationSyncMode::time, "time"}, {FigureAnimationSyncMode::frameIndex, "frameIndex"}}));
    EXPECT_TRUE(failsToRead<FigureAnimationSyncMode>(json(R"("FrameIndex")")));
}
