// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A correlations figure's one visible card as a correlogram or network payload.
#include "export/package/MatplotlibFigureFileName.h"
#include "export/snapshot/MatplotlibExportSupport.h"
#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"
#include "model/correlation/CorrelationNetworkGraph.h"
#include "model/correlation/CorrelationSnapshot.h"
#include "model/export/ExportArtifactPolicy.h"
#include "state/core/AppState.h"

#include <algorithm>
#include <cmath>

namespace korvane::exporting {

namespace {

/// The colour map sampled at -1, -0.75, ..., 1 in the light appearance.
QStringList correlationPaletteHex(model::MatrixColorScheme scheme)
{
    QStringList palette;
    for (int step = -4; step <= 4; ++step) {
        const model::MatrixColorComponents color = model::colorComponents(scheme, step * 0.25, false);
        palette.append(MatplotlibExportSupport::colorText({color.r, color.g, color.b, 1.0}));
    }
    return palette;
}

QList<double> correlationRGBA(const std::array<float, 4> &color)
{
    return {double(color[0]), double(color[1]), double(color[2]), double(color[3])};
}

} // namespace

MatplotlibFigureExportSnapshot MatplotlibFigureSnapshotBuilder::buildCorrelationWorkspace(
    const model::Figure &figure, const state::AppState &appState)
{
    const QList<model::CorrelationMatrixCard> cards = visibleCorrelationCards(figure.id, appState);
    if (cards.size() > 1)
        throw MatplotlibFigureExportError::unsupportedFigure(
            QStringLiteral("Show exactly one Correlation View before exporting."));
    if (cards.isEmpty())
        throw MatplotlibFigureExportError::noVisiblePlot();
    const model::CorrelationMatrixCard &card = cards.first();

    const model::CorrelationSnapshot correlations(card, appState.variables());
    const qsizetype n = correlations.variableIDs.size();
    const bool complete = n >= 2 && correlations.names.size() == n && correlations.matrix.size() == n
        && std::all_of(correlations.matrix.cbegin(), correlations.matrix.cend(),
            [&](const QList<double> &row) { return row.size() == correlations.names.size(); });
    if (!complete)
        throw MatplotlibFigureExportError::missingData(
            QStringLiteral("Select at least two available variables before exporting Correlations."));

    MatplotlibStaticCorrelationSnapshot snapshot;
    for (const QList<double> &row : correlations.matrix)
        snapshot.matrix += row;
    if (!std::all_of(snapshot.matrix.cbegin(), snapshot.matrix.cend(), [](double v) { return std::isfinite(v); }))
        throw MatplotlibFigureExportError::inconsistentData(
            QStringLiteral("The resolved correlation matrix contains non-finite values."));
    for (qsizetype i = 0; i < n; ++i)
        snapshot.labels.append(correlations.displayLabel(i, card));

    const double canvas = std::max(64.0 * double(correlations.names.size()), 620.0);
    if (card.displayMode == model::CorrelationDisplayMode::network) {
        snapshot.mode = MatplotlibCorrelationMode::network;
        const model::CorrelationNetworkGraph graph = model::CorrelationNetworkGraphBuilder::makeGraph(
            correlations.variableIDs, correlations.names, correlations.matrix, card.displayLabelsByVariableID,
            card.correlationThreshold, card.colorScheme, card.networkNodeOffsets, QSizeF(canvas, canvas));
        if (graph.nodes.size() != snapshot.labels.size())
            throw MatplotlibFigureExportError::inconsistentData(
                QStringLiteral("The resolved correlation network is incomplete."));
        for (const model::CorrelationNetworkNode &node : graph.nodes) {
            const QPointF position = graph.positions.value(node.id);
            snapshot.nodes.append(
                {node.shortLabel, position.x(), position.y(), node.radius, correlationRGBA(node.color)});
        }
        for (const model::CorrelationNetworkEdge &edge : graph.edges)
            snapshot.edges.append({edge.source, edge.target, edge.value, correlationRGBA(edge.color), edge.width});
    }

    snapshot.title = figure.name;
    snapshot.paletteHex = correlationPaletteHex(card.colorScheme);
    snapshot.threshold = std::isnan(card.correlationThreshold) ? 1.0 : std::clamp(card.correlationThreshold, 0.0, 1.0);
    snapshot.showValues = card.showValues;
    snapshot.valueFontSize = card.valueFontSize;
    snapshot.labelFontSize = card.labelFontSize;
    snapshot.labelColorHex = MatplotlibExportSupport::colorText(
        card.labelColorData.value_or(model::ExportArtifactPolicy::paperForeground()));
    snapshot.showLegend = card.showLegend;
    snapshot.legendTitle = card.legendTitle;
    snapshot.legendFontSize = card.legendFontSize;
    snapshot.legendTextColorHex = MatplotlibExportSupport::colorText(
        card.legendTextColorData.value_or(model::ExportArtifactPolicy::paperLegendText()));
    snapshot.canvasWidth = canvas;
    snapshot.canvasHeight = canvas;
    return {MatplotlibFigureFileName::sanitizedStem(figure.name), snapshot};
}

} // namespace korvane::exporting
