// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedParticleSource.h"

#include "model/animation/AnimationTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;
using S = AnimatedParticleSource;
using Mask = ParticleAnimationRoleMask;

namespace {

// Snapshot n at time n with x and y only.
VariableParticleSnapshotReference snapshot(int n)
{
    VariableParticleSnapshotReference s;
    s.id = testId(n);
    s.time = n;
    s.xVariableId = testId(100 + n);
    s.yVariableId = testId(200 + n);
    return s;
}

ColumnParticleSnapshotReference columnSnapshot(int n)
{
    ColumnParticleSnapshotReference s;
    s.id = testId(n);
    s.time = n;
    s.xColumnId = testId(100 + n);
    s.yColumnId = testId(200 + n);
    return s;
}

// A long table of time, x and y only.
S::VariableLongTable bareLongTable()
{
    S::VariableLongTable table;
    table.timeVariableId = testId(1);
    table.xVariableId = testId(2);
    table.yVariableId = testId(3);
    return table;
}

ParticleAnimationPackageSummary summaryWithRoles(Mask roles)
{
    ParticleAnimationPackageSummary summary;
    summary.version = 1;
    summary.frameCount = 2;
    summary.particleCountRange = {3, 5};
    summary.totalParticleCount = 8;
    summary.roles = roles;
    summary.bounds = {{0.0, 1.0}, {-1.0, 1.0}, std::nullopt, std::nullopt, std::nullopt};
    summary.storedFrameByteCount = 120;
    summary.uncompressedFrameByteCount = 400;
    return summary;
}

QString flags(const AnimatedParticleSource &source)
{
    QString text;
    for (const bool flag : {source.hasZ(), source.hasID(), source.hasColor(), source.hasSize(), source.hasShape()})
        text += flag ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

} // namespace

TEST(AnimatedParticleSource, RoleFlagsComeFromTheSourceAlone)
{
    auto zFirst = QList {snapshot(1), snapshot(2)};
    zFirst[0].zVariableId = testId(9);
    auto zLater = QList {snapshot(1), snapshot(2)};
    zLater[1].zVariableId = testId(9);
    auto lastHasTheRest = QList {snapshot(1), snapshot(2), snapshot(3)};
    lastHasTheRest[2].idVariableId = testId(7);
    lastHasTheRest[2].colorVariableId = testId(8);
    lastHasTheRest[2].sizeVariableId = testId(9);
    lastHasTheRest[2].shapeVariableId = testId(10);
    auto columnsWithShape = QList {columnSnapshot(1), columnSnapshot(2)};
    columnsWithShape[1].shapeColumnId = testId(10);
    columnsWithShape[0].zColumnId = testId(11);

    S::VariableLongTable everyRole {testId(1), testId(2), testId(3), testId(4), testId(5), testId(6), testId(7)};
    const S::Package package {QStringLiteral("run7"), QByteArray("/nowhere/run7.korvane-animation"),
        summaryWithRoles({Mask::x, Mask::y, Mask::z, Mask::size, Mask::shape})};

    struct Case
    {
        const char *what;
        AnimatedParticleSource source;
        const char *flags; // z, id, colour, size, shape
    };
    const Case cases[] = {
        {"no variable snapshots", S::VariableSnapshots {}, "00000"},
        {"no column snapshots", S::LoadedColumnSnapshots {testId(1), {}}, "00000"},
        {"z only in a later snapshot", S::VariableSnapshots {zLater}, "00000"},
        {"z only in the first snapshot", S::VariableSnapshots {zFirst}, "10000"},
        {"the other roles only in the last snapshot", S::VariableSnapshots {lastHasTheRest}, "01111"},
        {"column snapshots", S::LoadedColumnSnapshots {testId(1), columnsWithShape}, "10001"},
        {"a long table with every role", everyRole, "11110"},
        {"a bare long table", bareLongTable(), "00000"},
        {"a long column table",
            S::LoadedColumnLongTable {
                testId(1), testId(2), testId(3), testId(4), std::nullopt, testId(5), std::nullopt, testId(6)},
            "01010"},
        {"a package whose folder is gone", package, "10011"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(flags(c.source), QString::fromLatin1(c.flags)) << c.what;
}

TEST(AnimatedParticleSource, DocumentFormOfEveryCase)
{
    auto snapshots = QList {snapshot(1)};
    snapshots[0].shapeVariableId = testId(5);
    snapshots[0].label = QStringLiteral("start");
    const AnimatedParticleSource cases[] = {
        bareLongTable(),
        S::LoadedColumnLongTable {
            testId(1), testId(2), testId(3), testId(4), testId(5), testId(6), testId(7), testId(8)},
        S::VariableSnapshots {snapshots},
        S::LoadedColumnSnapshots {testId(9), {columnSnapshot(1), columnSnapshot(2)}},
        S::Package {
            QStringLiteral("run7"), QByteArray("/data/run7.korvane-animation"), summaryWithRoles({Mask::x, Mask::y})},
    };
    for (const AnimatedParticleSource &source : cases)
        EXPECT_EQ(throughText(source), source);

    EXPECT_EQ(compact(toJson(cases[0])),
        QByteArray(R"({"variableLongTable":{"_0":{"timeVariableId":"00000000-0000-4000-8000-000000000001",)"
                   R"("xVariableId":"00000000-0000-4000-8000-000000000002",)"
                   R"("yVariableId":"00000000-0000-4000-8000-000000000003"}}})"));
    EXPECT_EQ(keysOf(toJson(cases[1])["loadedColumnLongTable"]["_0"]),
        words("fileId timeColumnId xColumnId yColumnId zColumnId idColumnId colorColumnId sizeColumnId"));
    EXPECT_EQ(keysOf(toJson(cases[2])["variableSnapshots"]["_0"][0]),
        words("id time xVariableId yVariableId shapeVariableId label"));
    EXPECT_EQ(keysOf(toJson(cases[3])["loadedColumnSnapshots"]), words("fileId frames"));
    EXPECT_EQ(compact(toJson(AnimatedParticleSource(S::VariableSnapshots {}))),
        QByteArray(R"({"variableSnapshots":{"_0":[]}})"));
    const Json package = toJson(cases[4])["package"]["_0"];
    EXPECT_EQ(keysOf(package), words("displayName bookmarkData summary"));
    EXPECT_EQ(package["bookmarkData"], Json("L2RhdGEvcnVuNy5rb3J2YW5lLWFuaW1hdGlvbg=="));

    const Json both = json(R"({"variableSnapshots":{"_0":[]},"package":{}})");
    EXPECT_EQ(readFailure<AnimatedParticleSource>(both), QStringLiteral("Invalid number of keys found, expected one."));
    Json packageAndStranger = toJson(cases[4]);
    packageAndStranger["unknown"] = 1;
    EXPECT_EQ(fromJson<AnimatedParticleSource>(packageAndStranger), cases[4]);
    EXPECT_TRUE(failsToRead<AnimatedParticleSource>(json(R"({"loadedColumnSnapshots":{"frames":[]}})")));
    EXPECT_TRUE(failsToRead<AnimatedParticleSource>(json(R"({"variableSnapshots":{}})")));
}

TEST(AnimatedParticleSource, PackageRecordsAndTheirStrictReading)
{
    EXPECT_EQ(toJson(Mask {Mask::x, Mask::y, Mask::z}), Json(7));
    EXPECT_EQ(
        toJson(Mask {Mask::x, Mask::y, Mask::z, Mask::particleID, Mask::color, Mask::size, Mask::shape}), Json(127));
    EXPECT_EQ(fromJson<Mask>(Json(131)).rawValue, 131) << "bit 7 is kept; the package reader refuses it";
    EXPECT_TRUE(failsToRead<Mask>(Json(65536)));
    EXPECT_TRUE(failsToRead<Mask>(json(R"({"rawValue":3})")));

    const Json twoRanges = json(R"({"x":{"minimum":0,"maximum":1},"y":{"minimum":-1,"maximum":1}})");
    const auto bounds = fromJson<ParticleAnimationBounds>(twoRanges);
    EXPECT_FALSE(bounds.z || bounds.color || bounds.size);
    EXPECT_EQ(keysOf(toJson(bounds)), words("x y"));

    ParticleAnimationPackageSummary summary = summaryWithRoles({Mask::x, Mask::y, Mask::shape});
    summary.version = 2;
    summary.shapeCategories = QList<qint64> {1, 4};
    const Json stored = toJson(summary);
    EXPECT_EQ(keysOf(stored),
        words("version frameCount particleCountRange totalParticleCount roles bounds "
              "storedFrameByteCount uncompressedFrameByteCount shapeCategories"));
    EXPECT_EQ(compact(stored["particleCountRange"]), QByteArray("[3,5]"));
    EXPECT_EQ(throughText(summary), summary);
    Json reversed = stored;
    reversed["particleCountRange"] = Json::array({5, 2});
    EXPECT_TRUE(failsToRead<ParticleAnimationPackageSummary>(reversed));
    EXPECT_TRUE(failsToRead<ParticleAnimationPackageSummary>(without(stored, {"roles"})));
    EXPECT_FALSE(fromJson<ParticleAnimationPackageSummary>(without(stored, {"shapeCategories"})).shapeCategories);

    const S::Package a {QStringLiteral("run7"), QByteArray("/data/run7"), summary};
    S::Package b = a;
    b.summary.totalParticleCount += 1;
    EXPECT_NE(AnimatedParticleSource(a), AnimatedParticleSource(b));
    EXPECT_NE(qHash(AnimatedParticleSource(a)), qHash(AnimatedParticleSource(b)));
    for (const char *key : {"displayName", "bookmarkData", "summary"})
        EXPECT_TRUE(failsToRead<PackageBackedAnimatedParticleSource>(without(toJson(a), {key}))) << key;
}
