// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The arrays and script of a correlation figure.
#include "MatplotlibChartsTestSupport.h"
#include "MatplotlibPackageTestSupport.h"

#include "export/package/MatplotlibFigureScriptBuilder.h"

#include <functional>
#include <limits>

namespace korvane::test {
namespace {

using exporting::MatplotlibCorrelationMode;
using exporting::MatplotlibFigureExportError;
using exporting::MatplotlibStaticCorrelationSnapshot;
using exporting::MatplotlibFigureScriptBuilder::staticCorrelation;
using Writer = exporting::MatplotlibFigureExportPackageWriter;
using python::NumPyArchiveArray;

constexpr double correlationNaN = std::numeric_limits<double>::quiet_NaN();

MatplotlibStaticCorrelationSnapshot networkOfEdges(int count)
{
    auto snapshot = correlationSnapshot(MatplotlibCorrelationMode::network);
    snapshot.edges.clear();
    for (int i = 0; i < count; ++i)
        snapshot.edges.append({i % 2, 2, 0.5, {0, 0, 0, 1}, 1});
    return snapshot;
}

TEST(MatplotlibCorrelationArraysTest, CorrelogramCarriesTheMatrixAndNetworkTheGraph)
{
    const auto correlogram = Writer::arrays({QStringLiteral("c"), correlationSnapshot()});
    ASSERT_TRUE(correlogram.isSuccess());
    EXPECT_EQ(correlogram.value().keys(), QStringList {utf8("correlation_matrix")});
    EXPECT_EQ(correlogram.value().value(utf8("correlation_matrix")),
        (NumPyArchiveArray {{1, 0.8, -0.3, 0.8, 1, 0.1, -0.3, 0.1, 1}, {3, 3}}));

    const auto network = Writer::arrays({QStringLiteral("n"), correlationSnapshot(MatplotlibCorrelationMode::network)});
    ASSERT_TRUE(network.isSuccess());
    const auto &arrays = network.value();
    EXPECT_EQ(arrays.value(utf8("network_positions")), (NumPyArchiveArray {{100, 100, 300, 120, 200, 400}, {3, 2}}));
    EXPECT_EQ(arrays.value(utf8("network_node_radii")), (NumPyArchiveArray {{20, 24, 18}, {3}}));
    EXPECT_EQ(arrays.value(utf8("network_node_colors")).shape, (QList<qint64> {3, 4}));
    EXPECT_EQ(arrays.value(utf8("network_edge_indices")), (NumPyArchiveArray {{0, 1, 0, 2}, {2, 2}}));
    EXPECT_EQ(arrays.value(utf8("network_edge_values")), (NumPyArchiveArray {{0.8, -0.3}, {2}}));
    EXPECT_EQ(arrays.value(utf8("network_edge_colors")),
        (NumPyArchiveArray {{0.8, 0.1, 0.1, 0.9, 0.1, 0.1, 0.8, 0.5}, {2, 4}}));
    EXPECT_EQ(arrays.value(utf8("network_edge_widths")), (NumPyArchiveArray {{3, 1}, {2}}));

    // Without edges the edge arrays are empty, with their column counts.
    const auto bare = Writer::arrays({QStringLiteral("n"), networkOfEdges(0)});
    ASSERT_TRUE(bare.isSuccess());
    EXPECT_EQ(bare.value().value(utf8("network_edge_indices")), (NumPyArchiveArray {{}, {0, 2}}));
    EXPECT_EQ(bare.value().value(utf8("network_edge_colors")), (NumPyArchiveArray {{}, {0, 4}}));
    EXPECT_EQ(bare.value().value(utf8("network_edge_widths")), (NumPyArchiveArray {{}, {0}}));
}

TEST(MatplotlibCorrelationArraysTest, RefusesWhatCannotBeDrawn)
{
    const QString settings
        = utf8("The Correlations payload requires a finite square matrix and valid display settings.");
    const QString network = utf8("The correlation network contains invalid nodes or edges.");
    using Change = std::function<void(MatplotlibStaticCorrelationSnapshot &)>;
    const struct
    {
        const char *what;
        Change change;
        QString detail;
    } cases[] = {
        {"one label",
            [](auto &s) {
                s.labels = {utf8("a")};
                s.matrix = {1};
            },
            settings},
        {"matrix short", [](auto &s) { s.matrix.removeLast(); }, settings},
        {"matrix NaN", [](auto &s) { s.matrix[4] = correlationNaN; }, settings},
        {"one palette colour", [](auto &s) { s.paletteHex = {utf8("#000000")}; }, settings},
        {"threshold NaN", [](auto &s) { s.threshold = correlationNaN; }, settings},
        {"legend size infinite", [](auto &s) { s.legendFontSize = std::numeric_limits<double>::infinity(); }, settings},
        {"canvas zero", [](auto &s) { s.canvasHeight = 0; }, settings},
        {"node missing", [](auto &s) { s.nodes.removeLast(); }, network},
        {"node radius zero", [](auto &s) { s.nodes[1].radius = 0; }, network},
        {"node colour of three",
            [](auto &s) {
                s.nodes[0].colorRGBA = {0, 0, 0};
            },
            network},
        {"node y NaN", [](auto &s) { s.nodes[2].y = correlationNaN; }, network},
        {"edge to itself", [](auto &s) { s.edges[0].target = 0; }, network},
        {"edge beyond the nodes", [](auto &s) { s.edges[0].target = 3; }, network},
        {"edge source negative", [](auto &s) { s.edges[1].source = -1; }, network},
        {"edge width zero", [](auto &s) { s.edges[1].width = 0; }, network},
        {"edge value NaN", [](auto &s) { s.edges[1].value = correlationNaN; }, network},
    };
    for (const auto &c : cases) {
        auto snapshot = correlationSnapshot(MatplotlibCorrelationMode::network);
        c.change(snapshot);
        const auto outcome = Writer::arrays({QStringLiteral("n"), snapshot});
        ASSERT_FALSE(outcome.isSuccess()) << c.what;
        EXPECT_EQ(outcome.failure().exportError, MatplotlibFigureExportError::inconsistentData(c.detail)) << c.what;
    }
    // A correlogram ignores the graph, and two variables are enough.
    auto correlogram = correlationSnapshot();
    correlogram.nodes = {{}};
    correlogram.labels = {utf8("a"), utf8("b")};
    correlogram.matrix = {1, 0.5, 0.5, 1};
    EXPECT_TRUE(Writer::arrays({QStringLiteral("c"), correlogram}).isSuccess());
}

TEST(MatplotlibCorrelationScriptTest, FigureSizeFollowsTheCanvasAndTheLegend)
{
    const struct
    {
        double width, height;
        bool legend;
        const char *line;
    } cases[] = {
        {600, 400, true, "fig, ax = plt.subplots(figsize=(7.11578947368421, 5.0), constrained_layout=True)\n"},
        {300, 2000, false, "fig, ax = plt.subplots(figsize=(5.0, 12.0), constrained_layout=True)\n"},
        {300, 2000, true, "fig, ax = plt.subplots(figsize=(5.8, 12.0), constrained_layout=True)\n"},
        {correlationNaN, 950, false, "fig, ax = plt.subplots(figsize=(5.0, 10.0), constrained_layout=True)\n"},
    };
    for (const auto &c : cases) {
        auto snapshot = correlationSnapshot();
        snapshot.canvasWidth = c.width;
        snapshot.canvasHeight = c.height;
        snapshot.showLegend = c.legend;
        const QString script = staticCorrelation(snapshot, utf8("c_data.npz"));
        EXPECT_TRUE(script.contains(utf8(c.line))) << c.line;
        EXPECT_EQ(script.contains(utf8("colorbar = fig.colorbar(")), c.legend);
    }
}

TEST(MatplotlibCorrelationScriptTest, CorrelogramDrawsTheLowerTriangle)
{
    auto snapshot = correlationSnapshot();
    snapshot.threshold = 0;
    const QString script = staticCorrelation(snapshot, utf8("c_data.npz"));
    EXPECT_TRUE(script.contains(utf8(R"py(from matplotlib.collections import EllipseCollection, LineCollection

correlation_cmap = LinearSegmentedColormap.from_list('korvane_correlation', ["#2166AC", "#F7F7F7", "#B2182B"])
correlation_norm = Normalize(vmin=-1.0, vmax=1.0)
fig, ax = plt.subplots(figsize=(7.326315789473684, 6.526315789473684), constrained_layout=True)
# correlation_matrix: the correlations of a, b, c
matrix = data['correlation_matrix']
hidden_mask = np.triu(np.ones_like(matrix, dtype=bool), k=0)
masked_matrix = np.ma.array(matrix, mask=hidden_mask)
alpha_matrix = np.where(hidden_mask, 0.0, np.where(np.abs(matrix) >= 0.0, 1.0, 0.58))
image = ax.imshow(masked_matrix, cmap=correlation_cmap, norm=correlation_norm, alpha=alpha_matrix, interpolation='nearest')
labels = ["a", "b", "c"]
ax.set_xticks([])
ax.set_yticks([])
for diagonal, label in enumerate(labels):
    ax.text(diagonal, diagonal, label, ha='center', va='center', fontsize=12.0, fontweight='semibold', color="#000000")
for row in range(1, matrix.shape[0]):
    for column in range(row):
        value_color = '#FFFFFF' if abs(matrix[row, column]) > 0.55 else '#111111'
        ax.text(column, row, format(matrix[row, column], '.2f'), ha='center', va='center', fontsize=10.0, fontweight='semibold', color=value_color)
ax.set_xlim(-0.5, len(labels) - 0.5)
ax.set_ylim(len(labels) - 0.5, -0.5)
ax.set_title("Correlations")
legend_mappable = ScalarMappable(norm=correlation_norm, cmap=correlation_cmap)
legend_mappable.set_array([])
colorbar = fig.colorbar(legend_mappable, ax=ax, shrink=0.72, pad=0.05)
colorbar.set_ticks([-1.0, 1.0])
colorbar.set_label("Correlation", fontsize=10.0, color="#000000")
colorbar.ax.tick_params(labelsize=10.0, colors="#000000")
korvane_math_texts(fig)
korvane_axis_titles(fig)
)py")));
    EXPECT_FALSE(script.contains(utf8("positions")));

    snapshot.showValues = false;
    const QString quiet = staticCorrelation(snapshot, utf8("c_data.npz"));
    EXPECT_FALSE(quiet.contains(utf8("value_color")));
    EXPECT_TRUE(quiet.contains(utf8("for diagonal, label in enumerate(labels):")));
}

TEST(MatplotlibCorrelationScriptTest, NetworkDrawsEdgesNodesNamesAndFewEdgeValues)
{
    const QString script = staticCorrelation(networkOfEdges(80), utf8("n_data.npz"));
    EXPECT_TRUE(script.contains(utf8(R"py(matrix = data['correlation_matrix']
positions = data['network_positions']
edge_indices = data['network_edge_indices'].astype(int)
if len(edge_indices):
    edge_segments = positions[edge_indices]
    edge_collection = LineCollection(edge_segments, colors=data['network_edge_colors'], linewidths=data['network_edge_widths'], zorder=1)
    ax.add_collection(edge_collection)
# The radii are canvas units, as the positions are: drawn in data units the nodes
# keep the application's size against the layout whatever the figure's size.
node_diameters = 2 * data['network_node_radii']
ax.add_collection(EllipseCollection(node_diameters, node_diameters, np.zeros(len(node_diameters)), units='xy', offsets=positions, offset_transform=ax.transData, facecolors=data['network_node_colors'], edgecolors='white', linewidths=1.2, zorder=2))
labels = ["a", "b", "c"]
for index, label in enumerate(labels):
    ax.text(positions[index, 0], positions[index, 1], label, ha='center', va='center', fontsize=12.0, color="#000000", zorder=3)
for edge_index, (source, target) in enumerate(edge_indices):
    midpoint = (positions[source] + positions[target]) / 2
    ax.text(midpoint[0], midpoint[1], format(data['network_edge_values'][edge_index], '.2f'), ha='center', va='center', fontsize=10.0, color="#000000", zorder=4)
ax.set_xlim(0, 620.0)
ax.set_ylim(620.0, 0)
ax.set_aspect('equal', adjustable='box')
ax.axis('off')
ax.set_title("Correlations")
)py")));
    EXPECT_FALSE(script.contains(utf8("hidden_mask")));
    EXPECT_FALSE(staticCorrelation(networkOfEdges(81), utf8("n_data.npz")).contains(utf8("midpoint")));
    auto quiet = networkOfEdges(2);
    quiet.showValues = false;
    EXPECT_FALSE(staticCorrelation(quiet, utf8("n_data.npz")).contains(utf8("midpoint")));
    // Without edges the guarded edge lines stay in the script.
    EXPECT_TRUE(staticCorrelation(networkOfEdges(0), utf8("n_data.npz")).contains(utf8("if len(edge_indices):\n")));
}

} // namespace
} // namespace korvane::test
