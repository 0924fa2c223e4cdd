// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimationSequenceTimeResolver.h"
#include "model/animation/AnimatedFrameTimeSuggestion.h"

#include "model/animation/AnimationTestSupport.h"

#include <thread>
#include <vector>

using namespace korvane::model;
using namespace korvane::test;
using values::infinity;
using values::notANumber;
using P = AnimationFrameTimeProvenance;
using Input = AnimationSequenceTimeInput;

namespace {

Input file(const char *name, qint64 ordinal)
{
    return {QString::fromUtf8(name), ordinal, std::nullopt, std::nullopt};
}

// The description of the error resolve() throws, or an empty text when it resolves.
QString resolutionFailure(const QList<Input> &inputs, double scale = 1.0, double offset = 0.0)
{
    try {
        (void)AnimationSequenceTimeResolver::resolve(inputs, scale, offset);
    } catch (const AnimationSequenceTimeResolutionError &error) {
        return error.errorDescription();
    }
    return {};
}

} // namespace

TEST(AnimationSequenceTimeResolver, TheLastNumberOfAFileNameWithoutItsExtension)
{
    struct Case
    {
        const char *name;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"frame_0010.xyz", 10.0},
        {"run_-2.5.csv", -2.5},
        {"frame-3.csv", 3.0},
        {"snap_a2_t0.5.xyz", 0.5},
        {"t1e-3.csv", 0.001},
        {"t1E+2.csv", 100.0},
        {"dump.1000", std::nullopt},
        {"frame.001.xyz", 0.001},
        {"step_10.5.dat", 10.5},
        {"+4", 4.0},
        {"a+4", 4.0},
        {"frame", std::nullopt},
        {"7.", 7.0},
        {".5", 0.5},
    };
    for (const Case &c : cases) {
        const QList<AnimationFrameTime> times = AnimationSequenceTimeResolver::resolve({file(c.name, 42)}, 1.0, 0.0);
        ASSERT_EQ(times.size(), 1);
        if (c.number) {
            EXPECT_EQ(times[0].provenance, P::filename) << c.name;
            EXPECT_EQ(times[0].rawValue, *c.number) << c.name;
        } else {
            EXPECT_EQ(times[0].provenance, P::ordinal) << c.name;
            EXPECT_EQ(times[0].rawValue, 42.0) << c.name;
        }
    }
}

TEST(AnimationSequenceTimeResolver, PrecedenceScaleOffsetAndFailures)
{
    const auto times = AnimationSequenceTimeResolver::resolve(
        {{QStringLiteral("frame_3.csv"), 5, std::nullopt, std::nullopt}, {QStringLiteral("frame_9.csv"), 6, 1.0, 2.0},
            {QStringLiteral("frame_8.csv"), 7, 4.0, std::nullopt},
            {QStringLiteral("frame.csv"), 8, std::nullopt, std::nullopt}},
        2.0, 10.0);
    EXPECT_EQ(times,
        (QList<AnimationFrameTime> {
            {3.0, 16.0, P::filename}, {2.0, 14.0, P::edited}, {4.0, 18.0, P::metadata}, {8.0, 26.0, P::ordinal}}))
        << "no order is required of the times";

    const auto decreasing = AnimationSequenceTimeResolver::resolve({file("a1", 0), file("a2", 1)}, -1.0, 0.0);
    EXPECT_EQ(decreasing[0].value, -1.0);
    EXPECT_EQ(decreasing[1].value, -2.0);
    EXPECT_TRUE(AnimationSequenceTimeResolver::resolve({}, 3.0, -1.0).isEmpty());

    struct Case
    {
        const char *what;
        QList<Input> inputs;
        double scale;
        double offset;
        const char *failure;
    };
    const Case cases[] = {
        {"a scale that is not a number", {}, notANumber, 0.0, "Time scale and offset must be finite."},
        {"an infinite offset", {file("a", 0)}, 1.0, -infinity, "Time scale and offset must be finite."},
        {"scale 0", {file("a", 0), file("b", 1)}, 0.0, 3.0, "Frame times must be unique. Duplicate value: 3.0."},
        {"an edited time that is not a number", {{QStringLiteral("a"), 0, 1.0, notANumber}}, 1.0, 0.0,
            "Frame 1 needs a finite time."},
        {"an infinite metadata time", {file("a", 0), {QStringLiteral("b"), 1, infinity, std::nullopt}}, 1.0, 0.0,
            "Frame 2 needs a finite time."},
        {"a scaled time that overflows", {file("a", 0), file("b1e308", 1)}, 10.0, 0.0, "Frame 2 needs a finite time."},
        {"0 and -0", {file("0.csv", 0), file("-0.csv", 1)}, 1.0, 0.0,
            "Frame times must be unique. Duplicate value: 0.0."},
        {"a name number meeting a position", {file("1.csv", 0), file("a.csv", 1)}, 1.0, 0.0,
            "Frame times must be unique. Duplicate value: 1.0."},
        {"a duplicate quarter", {file("t0.25.csv", 0), file("u0.25.csv", 1)}, 1.0, 0.0,
            "Frame times must be unique. Duplicate value: 0.25."},
        {"a duplicate of a tiny time", {file("t1e-5", 0), file("u1e-5", 1)}, 1.0, 0.0,
            "Frame times must be unique. Duplicate value: 1e-05."},
        {"positions only", {file("a", 0), file("b", 1), file("c", 2)}, 1.0, 0.0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(resolutionFailure(c.inputs, c.scale, c.offset), QString::fromUtf8(c.failure)) << c.what;

    EXPECT_EQ(AnimationSequenceTimeResolutionError::nonFiniteTime(4).frame(), 4);
    EXPECT_EQ(AnimationSequenceTimeResolutionError::duplicateTime(0.0),
        AnimationSequenceTimeResolutionError::duplicateTime(-0.0));
    EXPECT_NE(
        AnimationSequenceTimeResolutionError::nonFiniteTime(1), AnimationSequenceTimeResolutionError::nonFiniteTime(2));
}

TEST(AnimationSequenceTimeResolver, ScaleAndOffsetRoundTwiceAndNeverFuse)
{
    // 0.1 × 10 rounds to exactly 1, so the time is exactly 0; one fused multiply-add would keep
    // the product's error and give 5.551115123125783e-17.
    const auto times
        = AnimationSequenceTimeResolver::resolve({{QStringLiteral("frame_7.csv"), 0, std::nullopt, 10.0}}, 0.1, -1.0);
    ASSERT_EQ(times.size(), 1);
    EXPECT_EQ(times[0].value, 0.0);
    EXPECT_FALSE(std::signbit(times[0].value));
    // The same for a time written in the name.
    const auto named = AnimationSequenceTimeResolver::resolve({file("t10.csv", 0), file("t20.csv", 1)}, 0.1, -1.0);
    EXPECT_EQ(named[0].value, 0.0);
    EXPECT_EQ(named[1].value, 1.0);
}

TEST(AnimationSequenceTimeResolver, ThreadsMayResolveAtOnce)
{
    const QList<Input> inputs {file("frame_0010.xyz", 0), file("frame_0020.xyz", 1), file("frame_-3e1.xyz", 2)};
    const QList<AnimationFrameTime> expected {
        {10.0, 10.0, P::filename}, {20.0, 20.0, P::filename}, {-30.0, -30.0, P::filename}};
    std::vector<QList<AnimationFrameTime>> results(8);
    std::vector<double> suggestions(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < results.size(); ++i) {
        threads.emplace_back([&, i] {
            results[i] = AnimationSequenceTimeResolver::resolve(inputs, 1.0, 0.0);
            suggestions[i] = AnimatedFrameTimeSuggestion::suggest(QStringLiteral("u_t0.5"), 0);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i], expected);
        EXPECT_EQ(suggestions[i], 0.5);
    }
}

TEST(AnimationFrameTime, StoredWithItsProvenanceText)
{
    const AnimationFrameTime time {3.0, 16.0, P::filename};
    EXPECT_EQ(compact(toJson(time)), QByteArray(R"({"rawValue":3.0,"value":16.0,"provenance":"filename"})"));
    EXPECT_EQ(throughText(time), time);
    for (const char *key : {"rawValue", "value", "provenance"})
        EXPECT_TRUE(failsToRead<AnimationFrameTime>(without(toJson(time), {key}))) << key;
    EXPECT_TRUE(failsToRead<AnimationFrameTime>(json(R"({"rawValue":1,"value":1,"provenance":"fileName"})")));

    QStringList texts;
    for (const P provenance : {P::edited, P::metadata, P::filename, P::ordinal})
        texts << storedText(provenance);
    EXPECT_EQ(texts.join(QLatin1Char(' ')), QStringLiteral("edited metadata filename ordinal"));
}

TEST(AnimatedFrameTimeSuggestion, TheTimeTagThenATrailingNumberThenThePosition)
{
    struct Case
    {
        const char *name;
        double time;
    };
    const Case cases[] = {
        {"u_t0.5", 0.5},
        {"T_2", 2.0},
        {"Temperature_5", 5.0},
        {"frame_0010", 10.0},
        {"p1.2.3", 2.3},
        {"field", 7.0},
        {"t-5", -5.0},
        {"time=-0.25", -0.25},
        {"TIME 3E2", 300.0},
        {"x_t1e-3_y", 0.001},
        {"run 2e1", 20.0},
        {"frame.csv", 7.0},
        {"", 7.0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AnimatedFrameTimeSuggestion::suggest(QString::fromUtf8(c.name), 7), c.time) << c.name;
}
