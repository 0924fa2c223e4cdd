// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Pearson coefficients, display order and clustering of a correlation card's variables.
#include "model/correlation/CorrelationSnapshot.h"

#include "common/LocaleTestSupport.h"
#include "model/coding/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace korvane::model {
namespace {

constexpr double snapshotNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double snapshotInfinity = std::numeric_limits<double>::infinity();

// Every table runs under the German region: nothing here may read the user's locale.
class CorrelationSnapshotTest : public ::testing::Test
{
private:
    test::GermanDefaultLocale m_region;
};

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

Variable correlationVariable(const char *name, QList<double> data)
{
    Variable variable;
    variable.id = QUuid::createUuid();
    variable.name = QString::fromUtf8(name);
    variable.setData(std::move(data));
    return variable;
}

TEST_F(CorrelationSnapshotTest, PearsonPairsWhatBothSeriesHold)
{
    QList<double> epoch, doubled, constantTenth(10, 0.1);
    for (int k = 0; k < 50; ++k) {
        // Seconds since 1970 against a linear signal with a small wobble.
        epoch.append(1.7e9 + k);
        doubled.append(2.0 * k + (k % 2 == 0 ? 0.01 : -0.01));
    }
    const struct
    {
        const char *what;
        QList<double> x, y;
        double r;
    } cases[] = {
        {"NaN pairs dropped", {1, 2, snapshotNaN, 4}, {2, 4, 6, snapshotNaN}, 1.0},
        {"longer tail ignored", {1, 2, 3, 4, 5, 6, 60, 70, 80, 90}, {6, 5, 4, 3, 2, 1}, -1.0},
        {"one complete pair", {1, snapshotNaN}, {2, 3}, 0.0},
        {"no pair", {}, {1, 2}, 0.0},
        {"constant with exact sums", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {1, 5, 2, 8, 3, 9, 4, 4, 7, 1}, 0.0},
        {"constant of an inexact value", constantTenth, {1, 5, 2, 8, 3, 9, 4, 4, 7, 1}, 0.0},
        {"constant y", {1, 5, 2, 8}, {3, 3, 3, 3}, 0.0},
        {"constant once NaN pairs go", {1, 2, 3, 4}, {5, snapshotNaN, 5, snapshotNaN}, 0.0},
        {"anti-correlated", {1, 2, 3}, {-2, -4, -6}, -1.0},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(CorrelationSnapshot::pearson(c.x, c.y), c.r) << c.what;
        EXPECT_TRUE(sameBits(CorrelationSnapshot::pearson(c.x, c.y), CorrelationSnapshot::pearson(c.y, c.x)))
            << c.what;
    }
    // One-pass sums lose all 17 digits to the offset here; the centred sums keep the signal.
    EXPECT_GT(CorrelationSnapshot::pearson(epoch, doubled), 0.9999);
    EXPECT_LE(CorrelationSnapshot::pearson(epoch, doubled), 1.0 + 1e-12);
    EXPECT_TRUE(std::isnan(CorrelationSnapshot::pearson({1, snapshotInfinity, 3}, {1, 2, 3})));
    EXPECT_TRUE(std::isnan(CorrelationSnapshot::pearson({1, 2, 4}, {-snapshotInfinity, 2, 3})));
}

TEST_F(CorrelationSnapshotTest, MatrixIsSymmetricBitForBitWithAUnitDiagonal)
{
    QList<Variable> variables;
    variables.append(correlationVariable("epoch", {1.7e9, 1.7e9 + 61, 1.7e9 + 119, snapshotNaN, 1.7e9 + 240}));
    variables.append(correlationVariable("wobble", {0.3, 0.1, 0.7, 0.2, snapshotNaN}));
    variables.append(correlationVariable("tenth", {0.1, 0.1, 0.1, 0.1, 0.1}));
    variables.append(correlationVariable("inf", {1, snapshotInfinity, 2, 3, 4}));
    variables.append(correlationVariable("linear", {1, 2, 3, 4, 5}));
    CorrelationMatrixCard card;
    for (const Variable &variable : variables)
        card.selectedVariableIds.append(variable.id);
    for (const CorrelationOrderingMode mode : {CorrelationOrderingMode::original, CorrelationOrderingMode::clustered}) {
        card.orderingMode = mode;
        const CorrelationSnapshot snapshot(card, variables);
        ASSERT_EQ(snapshot.matrix.size(), 5);
        for (qsizetype i = 0; i < 5; ++i) {
            ASSERT_EQ(snapshot.matrix[i].size(), 5);
            EXPECT_EQ(snapshot.matrix[i][i], 1.0);
            for (qsizetype j = 0; j < 5; ++j)
                EXPECT_TRUE(sameBits(snapshot.matrix[i][j], snapshot.matrix[j][i])) << i << "," << j;
        }
    }
    card.orderingMode = CorrelationOrderingMode::original;
    const CorrelationSnapshot snapshot(card, variables);
    // The constant column correlates 0 with everything, the infinite one NaN with the rest.
    EXPECT_EQ(snapshot.matrix[2][0], 0.0);
    EXPECT_EQ(snapshot.matrix[2][3], 0.0);
    EXPECT_TRUE(std::isnan(snapshot.matrix[3][4]));
    EXPECT_GT(snapshot.matrix[0][4], 0.99);
    // NaN never counts; the rest are the pairs at or above the threshold.
    const qsizetype finitePairs = 10 - 3;
    EXPECT_EQ(snapshot.strongPairCount(0.0), finitePairs);
    EXPECT_EQ(snapshot.strongPairCount(1.5), 0);

    const Variable up = correlationVariable("up", {1, 2, 3, 4});
    const Variable twice = correlationVariable("twice", {2, 4, 6, 8});
    const Variable down = correlationVariable("down", {4, 3, 2, 1});
    const Variable noisy = correlationVariable("noisy", {1, 3, 2, 4});
    CorrelationMatrixCard exact;
    exact.selectedVariableIds = {up.id, twice.id, down.id, noisy.id};
    // |r| = 1 exactly for the three straight lines; a pair at the threshold counts.
    EXPECT_EQ(CorrelationSnapshot(exact, {up, twice, down, noisy}).strongPairCount(1.0), 3);
    EXPECT_EQ(CorrelationSnapshot(CorrelationMatrixCard(), variables).strongPairCount(0.0), 0);
}

TEST_F(CorrelationSnapshotTest, FollowsTheVariableListAndClustersOnDemand)
{
    const Variable a = correlationVariable("A", {1, 2, 3, 4, 5});
    const Variable b = correlationVariable("B", {2, 1, 4, 3, 6});
    const Variable c = correlationVariable("C", {5, 3, 4, 1, 2});
    CorrelationMatrixCard card;
    card.orderingMode = CorrelationOrderingMode::original;
    card.selectedVariableIds = {c.id, a.id, c.id, QUuid::createUuid()};
    const CorrelationSnapshot selected(card, {a, b, c});
    EXPECT_EQ(selected.names, (QStringList {QStringLiteral("A"), QStringLiteral("C")}));
    ASSERT_EQ(selected.matrix.size(), 2);
    EXPECT_EQ(selected.matrix[0][0], 1.0);
    EXPECT_EQ(selected.matrix[0][1], selected.matrix[1][0]);

    card.selectedVariableIds = {a.id};
    EXPECT_TRUE(CorrelationSnapshot(card, {a, b, c}).variableIDs.isEmpty());

    card.displayLabelsByVariableID.insert(uuidText(a.id).toLower(), QStringLiteral("lower-case key"));
    card.displayLabelsByVariableID.insert(uuidText(c.id), QStringLiteral(" \n"));
    card.selectedVariableIds = {a.id, c.id};
    const CorrelationSnapshot labelled(card, {a, c});
    EXPECT_EQ(labelled.displayLabel(0, card), QStringLiteral("A"));
    EXPECT_EQ(labelled.displayLabel(1, card), QStringLiteral("C"));

    card.displayLabelsByVariableID.insert(uuidText(a.id), QStringLiteral("  Alpha "));
    card.displayLabelsByVariableID.insert(uuidText(c.id), QStringLiteral("C"));
    const CorrelationSnapshot relabelled(card, {a, c});
    EXPECT_EQ(relabelled.displayLabel(0, card), QStringLiteral("Alpha"));
    EXPECT_EQ(relabelled.helpLabel(0, card), QStringLiteral("Alpha (A)"));
    EXPECT_EQ(relabelled.helpLabel(1, card), QStringLiteral("C"));
}

TEST_F(CorrelationSnapshotTest, InputChangesWithWhatTheSnapshotReads)
{
    Variable a = correlationVariable("A", {1.5, 2, -3});
    const Variable b = correlationVariable("B", {2, 1, 4});
    a.id = QUuid(QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000abcd}"));
    CorrelationMatrixCard card;
    card.orderingMode = CorrelationOrderingMode::original;
    card.selectedVariableIds = {b.id, a.id};
    const CorrelationSnapshotInput input(card, {a, b});
    // The region's decimal comma never reaches the version text.
    EXPECT_EQ(input.variableVersions.first(),
        QStringLiteral("0A1B2C3D-0000-4000-8000-00000000ABCD|A|3|3|2|-3.0|2.0|0.16666666666666666"));
    EXPECT_EQ(input.variableVersions.size(), 2);

    EXPECT_EQ(CorrelationSnapshotInput(card, {a, b}), input);
    EXPECT_EQ(qHash(CorrelationSnapshotInput(card, {a, b})), qHash(input));
    CorrelationMatrixCard reordered = card;
    reordered.selectedVariableIds = {a.id, b.id};
    EXPECT_NE(CorrelationSnapshotInput(reordered, {a, b}), input);
    CorrelationMatrixCard clustered = card;
    clustered.orderingMode = CorrelationOrderingMode::clustered;
    EXPECT_NE(CorrelationSnapshotInput(clustered, {a, b}), input);
    Variable renamed = a;
    renamed.name = QStringLiteral("A2");
    EXPECT_NE(CorrelationSnapshotInput(card, {renamed, b}), input);
    Variable changed = a;
    changed.setData({1.5, 2, -4});
    EXPECT_NE(CorrelationSnapshotInput(card, {changed, b}), input);
    CorrelationMatrixCard labelled = card;
    labelled.displayLabelsByVariableID.insert(uuidText(a.id), QStringLiteral("label"));
    EXPECT_EQ(CorrelationSnapshotInput(labelled, {a, b}), input);
}

TEST_F(CorrelationSnapshotTest, ClusteredOrderJoinsTheClosestFirst)
{
    const auto symmetric = [](double ab, double ac, double bc) {
        return QList<QList<double>> {{1, ab, ac}, {ab, 1, bc}, {ac, bc, 1}};
    };
    EXPECT_EQ(CorrelationSnapshot::clusteredOrder(symmetric(0.1, 0.9, 0.2)), (QList<qsizetype> {1, 2, 0}));
    EXPECT_EQ(CorrelationSnapshot::clusteredOrder(symmetric(0.5, 0.5, 0.5)), (QList<qsizetype> {2, 0, 1}));
    const QList<QList<double>> four(4, QList<double>(4, 0.3));
    EXPECT_EQ(CorrelationSnapshot::clusteredOrder(four), (QList<qsizetype> {0, 1, 2, 3}));
    EXPECT_EQ(CorrelationSnapshot::clusteredOrder({{1, 0.2}, {0.2, 1}}), (QList<qsizetype> {0, 1}));
}

} // namespace
} // namespace korvane::model
