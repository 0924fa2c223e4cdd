// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The script of a correlation figure: the lower triangle of the matrix as coloured cells with
// the names on the diagonal, or the network at its on-screen layout; a -1...1 colour bar.
#include "export/package/MatplotlibFigureScriptBuilder.h"

#include <algorithm>
#include <cmath>

namespace korvane::exporting {

namespace {

using namespace MatplotlibFigureScriptBuilder;

/// Edge values are printed only on networks up to this size; more would be unreadable.
constexpr qsizetype correlationMaximumValueEdges = 80;

/// Inches at 95 canvas points per inch, within 5...12.
double correlationFigureInches(double canvasPoints)
{
    const double inches = canvasPoints / 95.0;
    return std::isnan(inches) ? 5.0 : std::clamp(inches, 5.0, 12.0);
}

QString correlationNetworkBlock(const MatplotlibStaticCorrelationSnapshot &snapshot)
{
    const QString fontSize = pythonNumber(snapshot.labelFontSize);
    const QString color = pythonString(snapshot.labelColorHex);
    QStringList labels;
    for (const MatplotlibCorrelationNodeSnapshot &node : snapshot.nodes)
        labels.append(node.label);

    QString text;
    text += QStringLiteral("positions = data['network_positions']\n"
                           "edge_indices = data['network_edge_indices'].astype(int)\n"
                           "if len(edge_indices):\n"
                           "    edge_segments = positions[edge_indices]\n"
                           "    edge_collection = LineCollection(edge_segments, colors=data['network_edge_colors'], "
                           "linewidths=data['network_edge_widths'], zorder=1)\n"
                           "    ax.add_collection(edge_collection)\n"
                           "# The radii are canvas units, as the positions are: drawn in data units the nodes\n"
                           "# keep the application's size against the layout whatever the figure's size.\n"
                           "node_diameters = 2 * data['network_node_radii']\n"
                           "ax.add_collection(EllipseCollection(node_diameters, node_diameters, "
                           "np.zeros(len(node_diameters)), units='xy', offsets=positions, "
                           "offset_transform=ax.transData, facecolors=data['network_node_colors'], "
                           "edgecolors='white', linewidths=1.2, zorder=2))\n");
    text += QStringLiteral("labels = ") + pythonStringList(labels) + QLatin1Char('\n');
    text += QStringLiteral("for index, label in enumerate(labels):\n"
                           "    ax.text(positions[index, 0], positions[index, 1], label, ha='center', va='center', "
                           "fontsize=")
        + fontSize + QStringLiteral(", color=") + color + QStringLiteral(", zorder=3)\n");
    if (snapshot.showValues && snapshot.edges.size() <= correlationMaximumValueEdges) {
        text += QStringLiteral("for edge_index, (source, target) in enumerate(edge_indices):\n"
                               "    midpoint = (positions[source] + positions[target]) / 2\n"
                               "    ax.text(midpoint[0], midpoint[1], format(data['network_edge_values'][edge_index], "
                               "'.2f'), ha='center', va='center', fontsize=")
            + pythonNumber(snapshot.valueFontSize) + QStringLiteral(", color=") + color
            + QStringLiteral(", zorder=4)\n");
    }
    text += QStringLiteral("ax.set_xlim(0, ") + pythonNumber(snapshot.canvasWidth) + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_ylim(") + pythonNumber(snapshot.canvasHeight) + QStringLiteral(", 0)\n");
    text += QStringLiteral("ax.set_aspect('equal', adjustable='box')\n"
                           "ax.axis('off')\n");
    return text;
}

QString correlogramBlock(const MatplotlibStaticCorrelationSnapshot &snapshot)
{
    QString text;
    text += QStringLiteral("hidden_mask = np.triu(np.ones_like(matrix, dtype=bool), k=0)\n"
                           "masked_matrix = np.ma.array(matrix, mask=hidden_mask)\n");
    text += QStringLiteral("alpha_matrix = np.where(hidden_mask, 0.0, np.where(np.abs(matrix) >= ")
        + pythonNumber(snapshot.threshold) + QStringLiteral(", 1.0, 0.58))\n");
    text += QStringLiteral("image = ax.imshow(masked_matrix, cmap=correlation_cmap, norm=correlation_norm, "
                           "alpha=alpha_matrix, interpolation='nearest')\n");
    text += QStringLiteral("labels = ") + pythonStringList(snapshot.labels) + QLatin1Char('\n');
    text += QStringLiteral("ax.set_xticks([])\n"
                           "ax.set_yticks([])\n"
                           "for diagonal, label in enumerate(labels):\n"
                           "    ax.text(diagonal, diagonal, label, ha='center', va='center', fontsize=")
        + pythonNumber(snapshot.labelFontSize) + QStringLiteral(", fontweight='semibold', color=")
        + pythonString(snapshot.labelColorHex) + QStringLiteral(")\n");
    if (snapshot.showValues) {
        text += QStringLiteral("for row in range(1, matrix.shape[0]):\n"
                               "    for column in range(row):\n"
                               "        value_color = '#FFFFFF' if abs(matrix[row, column]) > 0.55 else '#111111'\n"
                               "        ax.text(column, row, format(matrix[row, column], '.2f'), ha='center', "
                               "va='center', fontsize=")
            + pythonNumber(snapshot.valueFontSize) + QStringLiteral(", fontweight='semibold', color=value_color)\n");
    }
    text += QStringLiteral("ax.set_xlim(-0.5, len(labels) - 0.5)\n"
                           "ax.set_ylim(len(labels) - 0.5, -0.5)\n");
    return text;
}

QString correlationLegendBlock(const MatplotlibStaticCorrelationSnapshot &snapshot)
{
    const QString size = pythonNumber(snapshot.legendFontSize);
    const QString color = pythonString(snapshot.legendTextColorHex);
    return QStringLiteral("legend_mappable = ScalarMappable(norm=correlation_norm, cmap=correlation_cmap)\n"
                          "legend_mappable.set_array([])\n"
                          "colorbar = fig.colorbar(legend_mappable, ax=ax, shrink=0.72, pad=0.05)\n"
                          "colorbar.set_ticks([-1.0, 1.0])\n"
                          "colorbar.set_label(")
        + pythonString(snapshot.legendTitle) + QStringLiteral(", fontsize=") + size + QStringLiteral(", color=") + color
        + QStringLiteral(")\n") + QStringLiteral("colorbar.ax.tick_params(labelsize=") + size
        + QStringLiteral(", colors=") + color + QStringLiteral(")\n");
}

} // namespace

QString MatplotlibFigureScriptBuilder::staticCorrelation(
    const MatplotlibStaticCorrelationSnapshot &snapshot, const QString &dataFileName)
{
    // The colour bar gets room of its own beside the canvas.
    const double width = correlationFigureInches(snapshot.canvasWidth) + (snapshot.showLegend ? 0.8 : 0.0);
    const double height = correlationFigureInches(snapshot.canvasHeight);

    QString text = scriptOpening(dataFileName);
    text += QStringLiteral("from matplotlib.colors import LinearSegmentedColormap, Normalize\n"
                           "from matplotlib.cm import ScalarMappable\n"
                           "from matplotlib.collections import EllipseCollection, LineCollection\n"
                           "\n");
    text += QStringLiteral("correlation_cmap = LinearSegmentedColormap.from_list('korvane_correlation', ")
        + pythonStringList(snapshot.paletteHex) + QStringLiteral(")\n");
    text += QStringLiteral("correlation_norm = Normalize(vmin=-1.0, vmax=1.0)\n");
    text += QStringLiteral("fig, ax = plt.subplots(figsize=(") + pythonNumber(width) + QStringLiteral(", ")
        + pythonNumber(height) + QStringLiteral("), constrained_layout=True)\n");
    text += pythonComment(
        QStringLiteral("correlation_matrix: the correlations of ") + snapshot.labels.join(QStringLiteral(", ")));
    text += QStringLiteral("matrix = data['correlation_matrix']\n");
    text += snapshot.mode == MatplotlibCorrelationMode::network ? correlationNetworkBlock(snapshot)
                                                                : correlogramBlock(snapshot);
    text += QStringLiteral("ax.set_title(") + pythonString(snapshot.title) + QStringLiteral(")\n");
    if (snapshot.showLegend)
        text += correlationLegendBlock(snapshot);
    text += staticClosing();
    return text;
}

} // namespace korvane::exporting
