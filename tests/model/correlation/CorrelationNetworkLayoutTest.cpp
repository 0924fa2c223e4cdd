// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Deterministic node positions of the correlation network.
#include "model/correlation/CorrelationNetworkGraph.h"

#include "common/LocaleTestSupport.h"
#include "model/coding/Json.h"

#include <gtest/gtest.h>

namespace korvane::model {
namespace {

QUuid layoutNodeId(int k)
{
    return QUuid(QStringLiteral("{00000000-0000-4000-8000-0000000000%1}").arg(k, 2, 10, QLatin1Char('0')));
}

CorrelationNetworkNode layoutNode(int k, qsizetype index, qsizetype degree, double radius)
{
    CorrelationNetworkNode node;
    node.id = layoutNodeId(k);
    node.index = index;
    node.degree = degree;
    node.radius = radius;
    return node;
}

CorrelationNetworkEdge layoutEdge(qsizetype source, qsizetype target, double magnitude)
{
    CorrelationNetworkEdge edge;
    edge.source = source;
    edge.target = target;
    edge.magnitude = magnitude;
    return edge;
}

TEST(CorrelationNetworkLayoutTest, PositionsFollowTheForcesExactly)
{
    const test::GermanDefaultLocale region;
    // Expected points worked out independently from the force rules, in double precision.
    const struct
    {
        const char *what;
        QList<CorrelationNetworkNode> nodes;
        QList<CorrelationNetworkEdge> edges;
        QMap<QString, CorrelationCanvasOffset> offsets;
        QSizeF canvas;
        int iterations;
        QList<QPointF> expected;
    } cases[] = {
        {"four nodes, four springs, one offset",
            {layoutNode(0, 0, 3, 56), layoutNode(1, 1, 2, 47), layoutNode(2, 2, 2, 47), layoutNode(3, 3, 1, 40)},
            {layoutEdge(0, 1, 0.9), layoutEdge(0, 2, 0.6), layoutEdge(0, 3, 0.3), layoutEdge(1, 2, 0.75)},
            {{uuidText(layoutNodeId(3)), {15, -40}}}, QSizeF(620, 620), 120,
            {{321.79847100547141, 192.76215372083226}, {472.40038249903131, 308.20022506499726},
                {331.37751117531013, 423.73439649613596}, {146.5836353201872, 260.04989138470114}}},
        {"two nodes without edges stay home", {layoutNode(0, 0, 0, 22), layoutNode(1, 1, 0, 22)}, {}, {},
            QSizeF(620, 400), 120, {{310, 101.44}, {310, 298.56}}},
        {"coincident nodes parted along the fixed direction; zero iterations run one",
            {layoutNode(0, 0, 0, 30), layoutNode(1, 0, 0, 30)}, {}, {}, QSizeF(200, 200), 0,
            {{160.45, 82.94}, {159.55, 84.74}}},
        {"single node at the centre, offset clamped", {layoutNode(0, 0, 0, 40)}, {},
            {{uuidText(layoutNodeId(0)), {1000, -5}}}, QSizeF(500, 300), 3, {{418, 155}}},
        {"compressed edge pushes apart; invalid edge ignored",
            {layoutNode(0, 0, 1, 56), layoutNode(1, 1, 1, 56), layoutNode(2, 2, 0, 22)},
            {layoutEdge(0, 1, 1.0), layoutEdge(1, 7, 1.0)}, {}, QSizeF(320, 320), 1,
            {{159.81597367561253, 98}, {222, 203.80731758311595}, {86.976737952896158, 198.08000000000004}}},
    };
    for (const auto &c : cases) {
        const QHash<QUuid, QPointF> positions
            = CorrelationNetworkLayout::positions(c.nodes, c.edges, c.offsets, c.canvas, c.iterations);
        ASSERT_EQ(positions.size(), c.nodes.size()) << c.what;
        for (qsizetype i = 0; i < c.nodes.size(); ++i) {
            const QPointF point = positions.value(c.nodes[i].id);
            EXPECT_NEAR(point.x(), c.expected[i].x(), 1e-9) << c.what << " node " << i;
            EXPECT_NEAR(point.y(), c.expected[i].y(), 1e-9) << c.what << " node " << i;
        }
        // The same inputs give the same picture, bit for bit.
        const QHash<QUuid, QPointF> again
            = CorrelationNetworkLayout::positions(c.nodes, c.edges, c.offsets, c.canvas, c.iterations);
        for (const CorrelationNetworkNode &node : c.nodes) {
            EXPECT_EQ(again.value(node.id).x(), positions.value(node.id).x()) << c.what;
            EXPECT_EQ(again.value(node.id).y(), positions.value(node.id).y()) << c.what;
        }
    }
    EXPECT_TRUE(CorrelationNetworkLayout::positions({}, {}, {}, QSizeF(620, 620), 120).isEmpty());
}

} // namespace
} // namespace korvane::model
