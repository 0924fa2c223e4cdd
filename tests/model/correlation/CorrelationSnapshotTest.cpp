// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Pearson coefficients, display order and clustering of a correlation card's variables.
#include "model/correlation/CorrelationSnapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvane::model {
namespace {

constexpr double snapshotNaN = std::numeric_limits<double>::quiet_NaN();

Variable correlationVariable(const char *name, QList<double> data)
{
    Variable variable;
    variable.id = QUuid::createUuid();
    variable.name = QString::fromUtf8(name);
    variable.setData(std::move(data));
    return variable;
}

TEST(CorrelationSnapshotTest, PearsonPairsWhatBothSeriesHold)
{
    const struct
    {
        const char *what;
        QList<double> x, y;
        double r;
    } cases[] = {
        {"NaN pairs dropped", {1, 2, snapshotNaN, 4}, {2, 4, 6, snapshotNaN}, 1.0},
        {"longer tail ignored", {1, 2, 3, 100, 200}, {3, 2, 1}, -1.0},
        {"one complete pair", {1, snapshotNaN}, {2, 3}, 0.0},
        {"constant with exact sums", {2, 2, 2, 2}, {1, 5, 2, 8}, 0.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(CorrelationSnapshot::pearson(c.x, c.y), c.r) << c.what;
    EXPECT_TRUE(std::isnan(CorrelationSnapshot::pearson({1, std::numeric_limits<double>::infinity(), 3}, {1, 2, 3})));
}

TEST(CorrelationSnapshotTest, FollowsTheVariableListAndClustersOnDemand)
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
}

TEST(CorrelationSnapshotTest, ClusteredOrderJoinsTheClosestFirst)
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
