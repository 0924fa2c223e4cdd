// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/correlation/CorrelationMatrixCard.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>

namespace korvane::model {

/// A variable of the network, sized by its edges and coloured by its mean correlation.
struct CorrelationNetworkNode
{
    QUuid id;
    qsizetype index = 0;
    QString name;
    QString displayLabel;
    /// The display label cut to fit a node.
    QString shortLabel;
    double averageCorrelation = 0.0;
    double averageMagnitude = 0.0;
    qsizetype degree = 0;
    /// Red, green, blue and alpha in 0...1.
    std::array<float, 4> color {};
    /// Points.
    double radius = 0.0;

    friend bool operator==(const CorrelationNetworkNode &, const CorrelationNetworkNode &) = default;
};

/// A correlation at least as strong as the threshold, between two node indexes.
struct CorrelationNetworkEdge
{
    /// The source's and the target's id texts joined by "-".
    QString id;
    qsizetype source = 0;
    qsizetype target = 0;
    double value = 0.0;
    double magnitude = 0.0;
    std::array<float, 4> color {};
    /// Points.
    double width = 0.0;

    friend bool operator==(const CorrelationNetworkEdge &, const CorrelationNetworkEdge &) = default;
};

struct CorrelationNetworkGraph
{
    QList<CorrelationNetworkNode> nodes;
    QList<CorrelationNetworkEdge> edges;
    /// Canvas points of each node, by variable id.
    QHash<QUuid, QPointF> positions;

    /// What every unusable input gives: no nodes, edges or positions.
    static const CorrelationNetworkGraph empty;

    friend bool operator==(const CorrelationNetworkGraph &, const CorrelationNetworkGraph &) = default;
};

namespace CorrelationNetworkGraphBuilder {

/// The graph of the variables in display order; empty when the sizes disagree or there are
/// fewer than two variables.
CorrelationNetworkGraph makeGraph(const QList<QUuid> &variableIDs, const QStringList &names,
    const QList<QList<double>> &matrix, const QMap<QString, QString> &displayLabelsByVariableID, double threshold,
    MatrixColorScheme colorScheme, const QMap<QString, CorrelationCanvasOffset> &nodeOffsets, QSizeF canvasSize);

/// @p text when it has at most @p limit characters, else a shortened form.
QString abbreviate(const QString &text, qsizetype limit);

} // namespace CorrelationNetworkGraphBuilder

namespace CorrelationNetworkLayout {

/// Nodes on an ellipse by index, pushed apart and pulled together by their edges, then moved
/// by the user's offsets; each kept inside the canvas.
QHash<QUuid, QPointF> positions(const QList<CorrelationNetworkNode> &nodes, const QList<CorrelationNetworkEdge> &edges,
    const QMap<QString, CorrelationCanvasOffset> &offsets, QSizeF canvasSize, int iterations);

} // namespace CorrelationNetworkLayout

} // namespace korvane::model
