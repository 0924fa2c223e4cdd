// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/correlation/CorrelationNetworkGraph.h"

#include "model/coding/Json.h"
#include "model/correlation/CorrelationSnapshot.h"

#include <QtCore/QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane::model {

namespace {

std::array<float, 4> networkRGBA(const MatrixColorComponents &color, double opacity)
{
    return {float(color.r), float(color.g), float(color.b), float(std::clamp(opacity, 0.0, 1.0))};
}

/// The balanced scheme gives even weak correlations a colour of magnitude 0.4 or more.
MatrixColorComponents balancedEmphasis(double value, double magnitude)
{
    const double sign = value < 0 ? -1.0 : 1.0;
    return colorComponents(MatrixColorScheme::balanced, sign * (0.4 + 0.6 * magnitude), false);
}

QStringList graphemes(const QString &text)
{
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        result.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return result;
}

} // namespace

const CorrelationNetworkGraph CorrelationNetworkGraph::empty {};

QString CorrelationNetworkGraphBuilder::abbreviate(const QString &text, qsizetype limit)
{
    const QStringList characters = graphemes(text);
    if (characters.size() <= limit)
        return text;
    const QStringList pieces = text.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return characters.mid(0, std::max<qsizetype>(limit - 1, 3)).join(QString()) + QStringLiteral("...");
    QStringList shortened;
    for (const QString &piece : pieces.mid(0, 3)) {
        const QStringList pieceCharacters = graphemes(piece);
        shortened.append(pieceCharacters.size() >= 7 ? pieceCharacters.mid(0, 5).join(QString()) : piece);
    }
    return shortened.join(QLatin1Char('.'));
}

CorrelationNetworkGraph CorrelationNetworkGraphBuilder::makeGraph(const QList<QUuid> &variableIDs,
    const QStringList &names, const QList<QList<double>> &matrix,
    const QMap<QString, QString> &displayLabelsByVariableID, double threshold, MatrixColorScheme colorScheme,
    const QMap<QString, CorrelationCanvasOffset> &nodeOffsets, QSizeF canvasSize)
{
    const qsizetype n = variableIDs.size();
    if (names.size() != n || matrix.size() != n || n < 2)
        return CorrelationNetworkGraph::empty;
    const double limit = std::isnan(threshold) ? 1.0 : std::clamp(threshold, 0.0, 1.0);

    CorrelationNetworkGraph graph;
    QList<qsizetype> degrees(n, 0);
    for (qsizetype i = 0; i < n; ++i) {
        if (matrix[i].size() != n)
            return CorrelationNetworkGraph::empty;
        for (qsizetype j = i + 1; j < n; ++j) {
            const double r = matrix[i][j];
            if (!std::isfinite(r) || std::abs(r) < limit)
                continue;
            ++degrees[i];
            ++degrees[j];
            const double m = std::min(std::abs(r), 1.0);
            const MatrixColorComponents color = colorScheme == MatrixColorScheme::balanced ? balancedEmphasis(r, m)
                : r >= 0 ? MatrixColorComponents {1.0, 0.42, 0.34}
                         : MatrixColorComponents {0.24, 0.58, 1.0};
            graph.edges.append({uuidText(variableIDs[i]) + QLatin1Char('-') + uuidText(variableIDs[j]), i, j, r, m,
                networkRGBA(color, 0.7 + 0.15 * m), 1.4 + 7.2 * m});
        }
    }
    const qsizetype largestDegree = *std::max_element(degrees.cbegin(), degrees.cend());
    const double degreeScale = largestDegree >= 2 ? double(largestDegree) : 1.0;

    CorrelationMatrixCard labels;
    labels.displayLabelsByVariableID = displayLabelsByVariableID;
    for (qsizetype i = 0; i < n; ++i) {
        double sum = 0, magnitudes = 0, count = 0;
        for (qsizetype j = 0; j < n; ++j) {
            if (j == i || !std::isfinite(matrix[i][j]))
                continue;
            sum += matrix[i][j];
            magnitudes += std::abs(matrix[i][j]);
            count += 1;
        }
        CorrelationNetworkNode node;
        node.id = variableIDs[i];
        node.index = i;
        node.name = names[i];
        node.displayLabel = correlationDisplayLabel(labels, variableIDs[i], names[i]);
        node.shortLabel = abbreviate(node.displayLabel, 24);
        node.averageCorrelation = count > 0 ? sum / count : 0.0;
        node.averageMagnitude = count > 0 ? magnitudes / count : 0.0;
        node.degree = degrees[i];
        const double size = std::max(double(node.degree) / degreeScale, std::clamp(node.averageMagnitude, 0.0, 1.0));
        node.radius = 22.0 + 34.0 * std::sqrt(size);
        const double a = node.averageCorrelation;
        const MatrixColorComponents color = colorScheme == MatrixColorScheme::balanced && std::isfinite(a)
            ? balancedEmphasis(a, std::min(std::abs(a), 1.0))
            : colorComponents(colorScheme, a, false);
        node.color = networkRGBA(color, 1.0);
        graph.nodes.append(node);
    }
    graph.positions = CorrelationNetworkLayout::positions(graph.nodes, graph.edges, nodeOffsets, canvasSize, 120);
    return graph;
}

QHash<QUuid, QPointF> CorrelationNetworkLayout::positions(const QList<CorrelationNetworkNode> &nodes,
    const QList<CorrelationNetworkEdge> &edges, const QMap<QString, CorrelationCanvasOffset> &offsets,
    QSizeF canvasSize, int iterations)
{
    const qsizetype count = nodes.size();
    if (count == 0)
        return {};
    const double width = std::max(canvasSize.width(), 320.0) - 48.0;
    const double height = std::max(canvasSize.height(), 320.0) - 48.0;
    const double midX = 24.0 + width / 2.0;
    const double midY = 24.0 + height / 2.0;
    const auto clamped = [&](const CorrelationNetworkNode &node, QPointF point) {
        const double inset = node.radius + 18.0;
        return QPointF(std::min(std::max(point.x(), 24.0 + inset), 24.0 + width - inset),
            std::min(std::max(point.y(), 24.0 + inset), 24.0 + height - inset));
    };

    QList<QPointF> home;
    const double k = double(std::max<qsizetype>(count, 2) - 1);
    for (const CorrelationNetworkNode &node : nodes) {
        if (count == 1) {
            home.append({midX, midY});
            continue;
        }
        const double w = std::min(double(node.degree) / k, 1.0);
        const double theta = 2.0 * std::numbers::pi * double(node.index) / double(count) - std::numbers::pi / 2.0;
        home.append(
            {midX + width * (0.31 + 0.09 * w) * std::cos(theta), midY + height * (0.28 + 0.08 * w) * std::sin(theta)});
    }
    QList<QPointF> position = home;
    for (int iteration = 0; iteration < std::max(iterations, 1); ++iteration) {
        QList<QPointF> force(count, QPointF());
        for (qsizetype i = 0; i < count; ++i) {
            for (qsizetype j = i + 1; j < count; ++j) {
                QPointF delta = position[j] - position[i];
                double d = std::hypot(delta.x(), delta.y());
                if (!(d > 1.0)) {
                    // A fixed direction parts coincident nodes without randomness.
                    delta = QPointF(double(i - j), double(j + 1));
                    d = std::max(std::hypot(delta.x(), delta.y()), 1.0);
                }
                const double wanted = nodes[i].radius + nodes[j].radius + 42.0;
                if (d < wanted) {
                    const double push = std::min(0.45 * d, 0.52 * (wanted - d));
                    force[i] -= delta / d * push;
                    force[j] += delta / d * push;
                }
            }
        }
        for (const CorrelationNetworkEdge &edge : edges) {
            if (edge.source < 0 || edge.source >= count || edge.target < 0 || edge.target >= count)
                continue;
            const QPointF delta = position[edge.target] - position[edge.source];
            const double d = std::hypot(delta.x(), delta.y());
            const double rest
                = std::max(nodes[edge.source].radius + nodes[edge.target].radius + 62.0, 190.0 - 60.0 * edge.magnitude);
            const double dd = std::max(d, 1.0);
            const double f = edge.magnitude * (dd - rest) * 0.018;
            force[edge.source] += delta / dd * f;
            force[edge.target] -= delta / dd * f;
        }
        for (qsizetype i = 0; i < count; ++i)
            position[i] = clamped(nodes[i], position[i] + 0.012 * (home[i] - position[i]) + force[i]);
    }
    QHash<QUuid, QPointF> result;
    for (qsizetype i = 0; i < count; ++i) {
        QPointF point = position[i];
        const auto offset = offsets.constFind(uuidText(nodes[i].id));
        if (offset != offsets.cend())
            point += QPointF(offset->x, offset->y);
        result.insert(nodes[i].id, clamped(nodes[i], point));
    }
    return result;
}

} // namespace korvane::model
