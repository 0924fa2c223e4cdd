// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The arrays of a correlation figure: the matrix, and in network mode the laid-out graph.
#include "export/package/MatplotlibFigureExportPackageWriter.h"

#include <algorithm>
#include <cmath>

namespace korvane::exporting {

namespace {

bool correlationIsColor(const QList<double> &rgba)
{
    return rgba.size() == 4 && std::all_of(rgba.cbegin(), rgba.cend(), [](double v) { return std::isfinite(v); });
}

bool correlationIsPositive(double value)
{
    return std::isfinite(value) && value > 0;
}

bool correlationSettingsHold(const MatplotlibStaticCorrelationSnapshot &snapshot)
{
    const qsizetype n = snapshot.labels.size();
    return n >= 2 && snapshot.matrix.size() == n * n
        && std::all_of(snapshot.matrix.cbegin(), snapshot.matrix.cend(), [](double v) { return std::isfinite(v); })
        && snapshot.paletteHex.size() >= 2 && std::isfinite(snapshot.threshold) && std::isfinite(snapshot.valueFontSize)
        && std::isfinite(snapshot.labelFontSize) && std::isfinite(snapshot.legendFontSize)
        && correlationIsPositive(snapshot.canvasWidth) && correlationIsPositive(snapshot.canvasHeight);
}

bool correlationNetworkHolds(const MatplotlibStaticCorrelationSnapshot &snapshot)
{
    const qsizetype n = snapshot.labels.size();
    if (snapshot.nodes.size() != n)
        return false;
    for (const MatplotlibCorrelationNodeSnapshot &node : snapshot.nodes) {
        if (!std::isfinite(node.x) || !std::isfinite(node.y) || !correlationIsPositive(node.radius)
            || !correlationIsColor(node.colorRGBA))
            return false;
    }
    for (const MatplotlibCorrelationEdgeSnapshot &edge : snapshot.edges) {
        if (edge.source < 0 || edge.source >= n || edge.target < 0 || edge.target >= n || edge.source == edge.target
            || !std::isfinite(edge.value) || !correlationIsPositive(edge.width) || !correlationIsColor(edge.colorRGBA))
            return false;
    }
    return true;
}

} // namespace

MatplotlibExportOutcome<MatplotlibArchiveArrays> MatplotlibFigureExportPackageWriter::correlationArrays(
    const MatplotlibStaticCorrelationSnapshot &snapshot)
{
    if (!correlationSettingsHold(snapshot))
        return MatplotlibFigureExportError::inconsistentData(
            QStringLiteral("The Correlations payload requires a finite square matrix and valid display settings."));
    const qint64 n = snapshot.labels.size();
    MatplotlibArchiveArrays arrays;
    arrays.insert(QStringLiteral("correlation_matrix"), {snapshot.matrix, {n, n}});
    if (snapshot.mode == MatplotlibCorrelationMode::correlogram)
        return arrays;
    if (!correlationNetworkHolds(snapshot))
        return MatplotlibFigureExportError::inconsistentData(
            QStringLiteral("The correlation network contains invalid nodes or edges."));

    QList<double> positions, radii, nodeColors;
    for (const MatplotlibCorrelationNodeSnapshot &node : snapshot.nodes) {
        positions << node.x << node.y;
        radii << node.radius;
        nodeColors << node.colorRGBA;
    }
    QList<double> indices, values, edgeColors, widths;
    for (const MatplotlibCorrelationEdgeSnapshot &edge : snapshot.edges) {
        indices << double(edge.source) << double(edge.target);
        values << edge.value;
        edgeColors << edge.colorRGBA;
        widths << edge.width;
    }
    const qint64 m = snapshot.edges.size();
    arrays.insert(QStringLiteral("network_positions"), {positions, {n, 2}});
    arrays.insert(QStringLiteral("network_node_radii"), {radii, {n}});
    arrays.insert(QStringLiteral("network_node_colors"), {nodeColors, {n, 4}});
    arrays.insert(QStringLiteral("network_edge_indices"), {indices, {m, 2}});
    arrays.insert(QStringLiteral("network_edge_values"), {values, {m}});
    arrays.insert(QStringLiteral("network_edge_colors"), {edgeColors, {m, 4}});
    arrays.insert(QStringLiteral("network_edge_widths"), {widths, {m}});
    return arrays;
}

} // namespace korvane::exporting
