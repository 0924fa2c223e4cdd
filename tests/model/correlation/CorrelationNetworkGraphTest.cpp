// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Colour schemes, the network graph and its layout.
#include "model/correlation/CorrelationNetworkGraph.h"

#include "model/coding/Json.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane::model {
namespace {

TEST(CorrelationNetworkGraphTest, SchemeColoursOfCorrelations)
{
    const struct
    {
        MatrixColorScheme scheme;
        double r;
        MatrixColorComponents color;
    } cases[] = {
        {MatrixColorScheme::balanced, -1, {0.16, 0.36, 0.70}},
        {MatrixColorScheme::balanced, 7, {0.72, 0.20, 0.16}},
        {MatrixColorScheme::balanced, std::numeric_limits<double>::quiet_NaN(), {0.91, 0.905, 0.895}},
        {MatrixColorScheme::coolWarm, 0, {0.94, 0.50, 0.41}},
        {MatrixColorScheme::coolWarm, -1, {0.40, 0.45, 0.90}},
        {MatrixColorScheme::viridis, -1, {0.267, 0.004, 0.329}},
        {MatrixColorScheme::magma, 1, {0.987, 0.991, 0.749}},
    };
    for (const auto &c : cases) {
        const MatrixColorComponents color = colorComponents(c.scheme, c.r, false);
        EXPECT_NEAR(color.r, c.color.r, 1e-12) << c.r;
        EXPECT_NEAR(color.g, c.color.g, 1e-12) << c.r;
        EXPECT_NEAR(color.b, c.color.b, 1e-12) << c.r;
    }
    EXPECT_NEAR(colorComponents(MatrixColorScheme::balanced, -0.75, false).g, 0.5, 1e-12);
    EXPECT_NEAR(colorComponents(MatrixColorScheme::balanced, 1, true).r, 0.98, 1e-12);
}

TEST(CorrelationNetworkGraphTest, AbbreviatesLongLabels)
{
    using CorrelationNetworkGraphBuilder::abbreviate;
    EXPECT_EQ(
        abbreviate(QStringLiteral("temperature_pressure_humidity_index"), 24), QStringLiteral("tempe.press.humid"));
    EXPECT_EQ(
        abbreviate(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 24), QStringLiteral("abcdefghijklmnopqrstuvw..."));
    EXPECT_EQ(abbreviate(QStringLiteral("short_name"), 24), QStringLiteral("short_name"));
    EXPECT_EQ(abbreviate(QStringLiteral("a_verylongpiece_and_more_pieces"), 24), QStringLiteral("a.veryl.and"));
}

TEST(CorrelationNetworkGraphTest, EdgesAtTheThresholdNodesSizedByDegree)
{
    const QList<QUuid> ids {QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
    const QStringList names {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const QList<QList<double>> matrix {{1, 0.5, -0.8}, {0.5, 1, 0.1}, {-0.8, 0.1, 1}};
    const QMap<QString, CorrelationCanvasOffset> offsets {{uuidText(ids[2]), {-1000, 0}}};
    const CorrelationNetworkGraph graph = CorrelationNetworkGraphBuilder::makeGraph(
        ids, names, matrix, {}, 0.5, MatrixColorScheme::coolWarm, offsets, QSizeF(620, 620));
    ASSERT_EQ(graph.edges.size(), 2);
    EXPECT_EQ(graph.edges[0].target, 1);
    EXPECT_DOUBLE_EQ(graph.edges[0].width, 1.4 + 7.2 * 0.5);
    EXPECT_FLOAT_EQ(graph.edges[0].color[3], float(0.7 + 0.15 * 0.5));
    // Schemes other than balanced colour edges by sign alone.
    EXPECT_FLOAT_EQ(graph.edges[1].color[0], 0.24f);
    ASSERT_EQ(graph.nodes.size(), 3);
    EXPECT_EQ(graph.nodes[0].degree, 2);
    EXPECT_DOUBLE_EQ(graph.nodes[0].radius, 56.0);
    // The offset moves the node against the left edge of its allowed area.
    EXPECT_DOUBLE_EQ(graph.positions.value(ids[2]).x(), 24 + graph.nodes[2].radius + 18);

    EXPECT_TRUE(CorrelationNetworkGraphBuilder::makeGraph(
        ids, names.mid(0, 2), matrix, {}, 0.5, MatrixColorScheme::balanced, {}, QSizeF(620, 620))
                    .nodes.isEmpty());
    // A threshold that is not a number keeps only perfect correlations.
    EXPECT_TRUE(CorrelationNetworkGraphBuilder::makeGraph(ids, names, matrix, {},
        std::numeric_limits<double>::quiet_NaN(), MatrixColorScheme::balanced, {}, QSizeF(620, 620))
                    .edges.isEmpty());
}

TEST(CorrelationNetworkGraphTest, EdgeIdsOrderLabelsAndAverages)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const QList<QUuid> ids {QUuid(QStringLiteral("{aaaaaaaa-0000-4000-8000-000000000001}")),
        QUuid(QStringLiteral("{bbbbbbbb-0000-4000-8000-000000000002}")),
        QUuid(QStringLiteral("{cccccccc-0000-4000-8000-000000000003}"))};
    const QStringList names {QStringLiteral(" spaced "), QStringLiteral("b"), QStringLiteral("c")};
    const QMap<QString, QString> labels {{QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"), QStringLiteral("  ")},
        {QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002"), QStringLiteral("  Beta \n")}};
    const QList<QList<double>> full {{1, 0.3, -0.2}, {0.3, 1, 0.9}, {-0.2, 0.9, 1}};
    const CorrelationNetworkGraph graph = CorrelationNetworkGraphBuilder::makeGraph(
        ids, names, full, labels, -3, MatrixColorScheme::balanced, {}, QSizeF(620, 620));
    ASSERT_EQ(graph.edges.size(), 3);
    const QList<std::pair<qsizetype, qsizetype>> order {{0, 1}, {0, 2}, {1, 2}};
    for (qsizetype e = 0; e < 3; ++e) {
        EXPECT_EQ(graph.edges[e].source, order[e].first);
        EXPECT_EQ(graph.edges[e].target, order[e].second);
    }
    EXPECT_EQ(graph.edges[1].id,
        QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001-CCCCCCCC-0000-4000-8000-000000000003"));
    // The balanced scheme lifts a weak negative edge to the colour of -0.52.
    const MatrixColorComponents weak = colorComponents(MatrixColorScheme::balanced, -(0.4 + 0.6 * 0.2), false);
    EXPECT_FLOAT_EQ(graph.edges[1].color[2], float(weak.b));
    EXPECT_EQ(graph.nodes[0].displayLabel, QStringLiteral(" spaced "));
    EXPECT_EQ(graph.nodes[1].displayLabel, QStringLiteral("Beta"));
    EXPECT_DOUBLE_EQ(graph.nodes[0].averageCorrelation, 0.05);
    EXPECT_DOUBLE_EQ(graph.nodes[0].averageMagnitude, 0.25);
    for (const CorrelationNetworkNode &node : graph.nodes)
        EXPECT_DOUBLE_EQ(node.radius, 56.0);
    EXPECT_EQ(graph.positions.size(), 3);

    // NaN pairs make no edge and drop out of the averages; without edges the radius follows
    // the average magnitude alone.
    const QList<QList<double>> sparse {{1, nan, 0.25}, {nan, 1, nan}, {0.25, nan, 1}};
    const CorrelationNetworkGraph weakGraph = CorrelationNetworkGraphBuilder::makeGraph(
        ids, names, sparse, {}, 0.5, MatrixColorScheme::viridis, {}, QSizeF(620, 620));
    EXPECT_TRUE(weakGraph.edges.isEmpty());
    EXPECT_DOUBLE_EQ(weakGraph.nodes[0].averageMagnitude, 0.25);
    EXPECT_DOUBLE_EQ(weakGraph.nodes[0].radius, 22 + 34 * 0.5);
    EXPECT_EQ(weakGraph.nodes[1].averageCorrelation, 0.0);
    EXPECT_DOUBLE_EQ(weakGraph.nodes[1].radius, 22.0);

    EXPECT_EQ(CorrelationNetworkGraphBuilder::makeGraph(
                  ids.mid(0, 1), names.mid(0, 1), {{1}}, {}, 0, MatrixColorScheme::balanced, {}, QSizeF(620, 620)),
        CorrelationNetworkGraph::empty);
    EXPECT_EQ(CorrelationNetworkGraphBuilder::makeGraph(ids, names, {{1, 0.3, 0.2}, {0.3, 1}, {0.2, 0.9, 1}}, {}, 0,
                  MatrixColorScheme::balanced, {}, QSizeF(620, 620)),
        CorrelationNetworkGraph::empty);
}

} // namespace
} // namespace korvane::model
