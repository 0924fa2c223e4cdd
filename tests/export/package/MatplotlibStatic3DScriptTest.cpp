// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The script of a static 3D scene and the arrays it reads from the archive.
#include "Matplotlib3DPackageTestSupport.h"
#include "MatplotlibPackageTestSupport.h"

#include "export/package/MatplotlibFigureScriptBuilder.h"

#include <limits>

namespace korvane::test {
namespace {

using exporting::MatplotlibFigureExportError;
using exporting::MatplotlibStatic3DSnapshot;
using exporting::MatplotlibFigureScriptBuilder::scriptOpening;
using exporting::MatplotlibFigureScriptBuilder::static3D;
using exporting::MatplotlibFigureScriptBuilder::staticClosing;
using Writer = exporting::MatplotlibFigureExportPackageWriter;

constexpr double static3DScriptNaN = std::numeric_limits<double>::quiet_NaN();

QStringList static3DLines(const MatplotlibStatic3DSnapshot &scene)
{
    return static3D(scene, QStringLiteral("scene_data.npz")).split(QLatin1Char('\n'));
}

/// The lines that start with @p prefix, in order.
QStringList static3DLinesStarting(const MatplotlibStatic3DSnapshot &scene, const char *prefix)
{
    QStringList found;
    for (const QString &line : static3DLines(scene)) {
        if (line.startsWith(QLatin1String(prefix)))
            found.append(line);
    }
    return found;
}

TEST(MatplotlibStatic3DScriptTest, SceneWithoutLayersWritesTheFrameOnly)
{
    const QString expected = scriptOpening(QStringLiteral("scene_data.npz"))
        + utf8("from matplotlib.colors import LinearSegmentedColormap, Normalize, to_rgba\n"
               "from matplotlib.cm import ScalarMappable\n"
               "from matplotlib.collections import LineCollection\n"
               "from mpl_toolkits.mplot3d.art3d import Line3DCollection\n"
               "from matplotlib.ticker import MaxNLocator\n"
               "\n"
               "fig = plt.figure(figsize=(8, 7), constrained_layout=True)\n"
               "ax = fig.add_subplot(111, projection='3d')\n"
               "ax.set_facecolor(\"#1E1E1E\")\n"
               "fig.patch.set_facecolor(\"#1E1E1E\")\n"
               "for axis in (ax.xaxis, ax.yaxis, ax.zaxis):\n"
               "    axis.pane.set_facecolor(\"#1E1E1E\")\n"
               "    axis.pane.set_edgecolor(\"#FFFFFF\")\n"
               "ax.set_xlim(0.0, 2.0)\n"
               "ax.set_ylim(10.0, 20.0)\n"
               "ax.set_zlim(1.0, 6.0)\n"
               "ax.view_init(elev=35.0, azim=45.0)\n"
               "ax.set_box_aspect((1.0, 1.0, 1.0), zoom=0.8)\n"
               "ax.set_title(\"Scene\", color=\"#FFFFFF\")\n"
               "ax.set_xlabel(\"x\", color=\"#FFFFFF\", fontsize=11.0)\n"
               "ax.set_ylabel(\"y\", color=\"#FFFFFF\", fontsize=11.0)\n"
               "ax.set_zlabel(\"z\", color=\"#FFFFFF\", fontsize=11.0)\n"
               "ax.xaxis.set_major_locator(MaxNLocator(5))\n"
               "ax.yaxis.set_major_locator(MaxNLocator(5))\n"
               "ax.zaxis.set_major_locator(MaxNLocator(5))\n"
               "ax.grid(True)\n"
               "ax.tick_params(colors=\"#FFFFFF\", labelsize=13.0, labelbottom=True, labelleft=True)\n")
        + staticClosing();
    EXPECT_EQ(static3D(static3DScene(), QStringLiteral("scene_data.npz")), expected);
}

TEST(MatplotlibStatic3DScriptTest, SurfaceMeshContoursAndColorbar)
{
    MatplotlibStatic3DSnapshot scene = static3DScene();
    scene.surface = static3DSurface();
    scene.surface->meshOpacity = 1.7;
    scene.surface->colorbarTickCount = 1;
    scene.surface->colorbarHorizontal = true;
    const QStringList lines = static3DLines(scene);
    const qsizetype begin
        = lines.indexOf(utf8("surface_x, surface_y = np.meshgrid(data['surface_x'], data['surface_y'])"));
    ASSERT_GE(begin, 0);
    EXPECT_EQ(lines.mid(begin, 12),
        (QStringList {utf8("surface_x, surface_y = np.meshgrid(data['surface_x'], data['surface_y'])"),
            utf8("surface_z = np.ma.masked_where(data['surface_mask'] < 0.5, data['surface_z'])"),
            utf8("surface_cmap = LinearSegmentedColormap.from_list('korvane_surface', [\"#440154\", \"#FDE725\"])"),
            utf8("surface_norm = Normalize(vmin=1.0, vmax=6.0)"),
            utf8("surface_artist = ax.plot_surface(surface_x, surface_y, surface_z, cmap=surface_cmap, "
                 "norm=surface_norm, rcount=surface_z.shape[0], ccount=surface_z.shape[1], "
                 "edgecolor=to_rgba(\"#FFFFFF\", 1.0), linewidth=0.35, antialiased=True, alpha=1)"),
            utf8("surface_mappable = ScalarMappable(norm=surface_norm, cmap=surface_cmap)"),
            utf8("surface_mappable.set_array([])"),
            utf8("colorbar = fig.colorbar(surface_mappable, ax=ax, orientation=\"horizontal\", shrink=0.72, pad=0.08)"),
            utf8("colorbar.set_ticks(np.linspace(1.0, 6.0, 1))"),
            utf8("colorbar.set_label(\"Height\", color=\"#FFFFFF\", fontsize=11.0)"),
            utf8("colorbar.ax.tick_params(colors=\"#FFFFFF\", labelsize=11.0)"),
            utf8("ax.contour(surface_x, surface_y, surface_z, levels=4, colors=\"#FFFFFF\", alpha=0.55, "
                 "linewidths=1.0)")}));
    EXPECT_TRUE(lines.contains(utf8("ax.contour(surface_x, surface_y, surface_z, zdir='z', offset=1.0, levels=4, "
                                    "colors=\"#FFFFFF\", alpha=0.55, linewidths=1.0)")));

    // One colour: no palette and no colour bar, which still leaves the points none.
    scene.surface->fixedColorHex = QStringLiteral("#30B0C7");
    scene.surface->showsMesh = false;
    auto mapped = static3DScatter();
    mapped.colorValues = QList<double> {1, 2};
    mapped.paletteHex = QStringList {QStringLiteral("#FF0000")};
    mapped.colorRange = exporting::MatplotlibClosedRange {1, 2};
    mapped.showsColorbar = true;
    scene.scatters = {mapped};
    EXPECT_EQ(static3DLinesStarting(scene, "surface_artist"),
        QStringList {utf8("surface_artist = ax.plot_surface(surface_x, surface_y, surface_z, color=\"#30B0C7\", "
                          "rcount=surface_z.shape[0], ccount=surface_z.shape[1], edgecolor='none', linewidth=0.0, "
                          "antialiased=True, alpha=1)")});
    EXPECT_TRUE(static3DLinesStarting(scene, "colorbar").isEmpty());
    EXPECT_TRUE(static3DLinesStarting(scene, "scatter_mappable_0").isEmpty());
}

TEST(MatplotlibStatic3DScriptTest, PointLayersWithColoursShadowsAndStems)
{
    MatplotlibStatic3DSnapshot scene = static3DScene();
    auto plain = static3DScatter();
    plain.showsProjection = true;
    plain.showsStems = true;
    auto mapped = static3DScatter("mapped");
    mapped.colorValues = QList<double> {1, 2};
    mapped.paletteHex = QStringList {QStringLiteral("#FF0000")};
    mapped.colorRange = exporting::MatplotlibClosedRange {1, 2};
    mapped.showsColorbar = true;
    mapped.colorbarTickCount = 1;
    mapped.colorbarLabel = QStringLiteral("T");
    scene.scatters = {plain, mapped};
    const QStringList lines = static3DLines(scene);
    const qsizetype begin = lines.indexOf(utf8("    axis.pane.set_edgecolor(\"#FFFFFF\")")) + 1;
    EXPECT_EQ(lines.mid(begin, 15),
        (QStringList {utf8("# scatter_*_0: the points of points"),
            utf8("scatter_0 = ax.scatter(data['scatter_x_0'], data['scatter_y_0'], data['scatter_z_0'], "
                 "s=13.5, marker=\"o\", color=\"#FF9500\", edgecolors=[korvane_marker_edge(\"#FF9500\")], "
                 "linewidths=KORVANE_MARKER_EDGE_WIDTH, alpha=0.8, label=\"points\")"),
            utf8("ax.scatter(data['scatter_x_0'], data['scatter_y_0'], np.full_like(data['scatter_z_0'], 1.0), "
                 "s=13.5, marker=\"s\", color=\"#32ADE6\", alpha=0.4)"),
            utf8("stem_segments_0 = np.stack((np.column_stack((data['scatter_x_0'], data['scatter_y_0'], "
                 "np.full_like(data['scatter_z_0'], 1.0))), np.column_stack((data['scatter_x_0'], "
                 "data['scatter_y_0'], data['scatter_z_0']))), axis=1)"),
            utf8("ax.add_collection3d(Line3DCollection(stem_segments_0, colors=\"#FF9500\", linewidths=0.25, "
                 "linestyles=[(0, (0.04, 4.0))], capstyle='round', alpha=0.36000000000000004))"),
            utf8("# scatter_*_1: the points of mapped"),
            utf8("scatter_cmap_1 = LinearSegmentedColormap.from_list('korvane_scatter_1', [\"#FF0000\", "
                 "\"#FF0000\"])"),
            utf8("scatter_norm_1 = Normalize(vmin=1.0, vmax=2.0)"),
            utf8("scatter_1 = ax.scatter(data['scatter_x_1'], data['scatter_y_1'], data['scatter_z_1'], s=13.5, "
                 "marker=\"o\", c=data['scatter_color_1'], cmap=scatter_cmap_1, norm=scatter_norm_1, alpha=0.8, "
                 "label=\"mapped\")"),
            utf8("scatter_mappable_1 = ScalarMappable(norm=scatter_norm_1, cmap=scatter_cmap_1)"),
            utf8("scatter_mappable_1.set_array([])"),
            utf8("colorbar = fig.colorbar(scatter_mappable_1, ax=ax, orientation=\"vertical\", shrink=0.72, "
                 "pad=0.08)"),
            utf8("colorbar.set_ticks(np.linspace(1.0, 2.0, 2))"),
            utf8("colorbar.set_label(\"T\", color=\"#FFFFFF\", fontsize=11.0)"),
            utf8("colorbar.ax.tick_params(colors=\"#FFFFFF\", labelsize=11.0)")}));
    EXPECT_EQ(static3DLinesStarting(scene, "ax.legend"), QStringList {utf8("ax.legend()")});

    // A surface without a colour bar leaves the points theirs.
    scene.surface = static3DSurface();
    scene.surface->showsColorbar = false;
    EXPECT_EQ(static3DLinesStarting(scene, "scatter_mappable_1 = ").size(), 1);
}

TEST(MatplotlibStatic3DScriptTest, TrajectoriesAndTheirWidths)
{
    MatplotlibStatic3DSnapshot scene = static3DScene();
    auto gradient = static3DLine("");
    gradient.colorValues = QList<double> {0, 1, 2};
    gradient.showsMarkers = true;
    scene.lines = {gradient};
    const QStringList lines = static3DLines(scene);
    const qsizetype begin = lines.indexOf(utf8("    axis.pane.set_edgecolor(\"#FFFFFF\")")) + 1;
    EXPECT_EQ(lines.mid(begin, 9),
        (QStringList {utf8("line_points_0 = np.column_stack((data['line_x_0'], data['line_y_0'], data['line_z_0']))"),
            utf8("line_segments_0 = np.stack((line_points_0[:-1], line_points_0[1:]), axis=1)"),
            utf8("line_cmap_0 = LinearSegmentedColormap.from_list('korvane_line_0', [\"#440154\", \"#FDE725\"])"),
            utf8("line_norm_0 = Normalize(vmin=np.nanmin(data['line_color_0']), vmax=np.nanmax(data['line_color_0']))"),
            utf8("line_artist_0 = Line3DCollection(line_segments_0, cmap=line_cmap_0, norm=line_norm_0, "
                 "linewidths=1.5, alpha=1.0, label=\"\")"),
            utf8("line_artist_0.set_array(data['line_color_0'][:-1])"), utf8("ax.add_collection3d(line_artist_0)"),
            utf8("line_marker_indices_0 = np.asarray([0, 2], dtype=int)"),
            utf8("ax.scatter(data['line_x_0'][line_marker_indices_0], data['line_y_0'][line_marker_indices_0], "
                 "data['line_z_0'][line_marker_indices_0], s=7.5, marker=\"o\", color=\"#FFFFFF\", "
                 "edgecolors=[korvane_marker_edge(\"#FFFFFF\")], linewidths=KORVANE_MARKER_EDGE_WIDTH, "
                 "alpha=1.0)")}));
    // Only empty labels: no legend.
    EXPECT_TRUE(static3DLinesStarting(scene, "ax.legend").isEmpty());

    struct WidthCase
    {
        double width;
        const char *drawn;
    };
    for (const WidthCase &c :
        {WidthCase {0, "0.375"}, WidthCase {static3DScriptNaN, "0.375"}, WidthCase {0.8, "0.5"}, WidthCase {2.0, "1.5"},
            WidthCase {1.1, "0.6000000238418579"}, WidthCase {9.5, "9.0"}, WidthCase {20, "9.0"}}) {
        auto solid = static3DLine();
        solid.width = c.width;
        scene.lines = {solid};
        EXPECT_EQ(static3DLinesStarting(scene, "line_artist_0"),
            QStringList {utf8("line_artist_0, = ax.plot(data['line_x_0'], data['line_y_0'], data['line_z_0'], "
                              "color=\"#FFFFFF\", linewidth=")
                + utf8(c.drawn) + utf8(", alpha=1.0, label=\"path\")")})
            << c.width;
    }
    EXPECT_EQ(static3DLinesStarting(scene, "ax.legend"), QStringList {utf8("ax.legend()")});
}

TEST(MatplotlibStatic3DScriptTest, CameraBoxAndAxisSwitches)
{
    MatplotlibStatic3DSnapshot scene = static3DScene();
    scene.zAspectScale = 0;
    scene.cameraZoom = 0;
    scene.usesOrthographicProjection = true;
    scene.xyAspectMode = model::Plot3DXYAspectMode::equal;
    scene.xRange = {0, 10};
    scene.yRange = {0, 5};
    scene.showsTickLabels = false;
    scene.showsTicks = false;
    scene.showsAxisLabels = false;
    const QStringList lines = static3DLines(scene);
    const qsizetype view = lines.indexOf(utf8("ax.view_init(elev=35.0, azim=45.0)"));
    ASSERT_GE(view, 0);
    EXPECT_EQ(lines.mid(view + 1, 2),
        (QStringList {utf8("ax.set_proj_type('ortho')"), utf8("ax.set_box_aspect((1.0, 0.5, 0.01), zoom=0.1)")}));
    EXPECT_TRUE(static3DLinesStarting(scene, "ax.set_xlabel").isEmpty());
    const qsizetype grid = lines.indexOf(utf8("ax.grid(True)"));
    ASSERT_GE(grid, 0);
    EXPECT_EQ(lines.mid(grid + 1, 5),
        (QStringList {utf8("ax.tick_params(colors=\"#FFFFFF\", labelsize=13.0, labelbottom=False, labelleft=False)"),
            utf8("[label.set_visible(False) for label in ax.get_xticklabels() + ax.get_yticklabels() + "
                 "ax.get_zticklabels()]"),
            utf8("ax.set_xticks([])"), utf8("ax.set_yticks([])"), utf8("ax.set_zticks([])")}));

    scene.zAspectScale = static3DScriptNaN;
    scene.cameraZoom = 2;
    scene.xyAspectMode = model::Plot3DXYAspectMode::stretch;
    EXPECT_EQ(static3DLinesStarting(scene, "ax.set_box_aspect"),
        QStringList {utf8("ax.set_box_aspect((1.0, 1.0, 0.01), zoom=2.0)")});
}

TEST(MatplotlibStatic3DArraysTest, ArraysOfEveryLayer)
{
    MatplotlibStatic3DSnapshot scene = static3DScene();
    scene.surface = static3DSurface();
    scene.surface->validMask.clear();
    auto mapped = static3DScatter();
    mapped.colorValues = QList<double> {7, 8};
    auto single = static3DScatter();
    single.x = {1};
    single.y = {2};
    single.z = {3};
    auto gradient = static3DLine();
    gradient.colorValues = QList<double> {0, 1, 2};
    scene.scatters = {mapped, single};
    scene.lines = {static3DLine(), gradient};
    const auto outcome = Writer::arrays({QStringLiteral("scene"), scene});
    ASSERT_TRUE(outcome.isSuccess()) << outcome.failure().description.toStdString();
    const auto &arrays = outcome.value();
    EXPECT_EQ(arrays.keys(),
        (QStringList {"line_color_1", "line_x_0", "line_x_1", "line_y_0", "line_y_1", "line_z_0", "line_z_1",
            "scatter_color_0", "scatter_x_0", "scatter_x_1", "scatter_y_0", "scatter_y_1", "scatter_z_0", "scatter_z_1",
            "surface_mask", "surface_x", "surface_y", "surface_z"}));
    EXPECT_EQ(arrays.value(utf8("surface_z")), (python::NumPyArchiveArray {{1, 2, 3, 4, 5, 6}, {2, 3}}));
    EXPECT_EQ(arrays.value(utf8("surface_mask")), (python::NumPyArchiveArray {{1, 1, 1, 1, 1, 1}, {2, 3}}));
    EXPECT_EQ(arrays.value(utf8("surface_y")), (python::NumPyArchiveArray {{10, 20}, {2}}));
    EXPECT_EQ(arrays.value(utf8("scatter_color_0")), (python::NumPyArchiveArray {{7, 8}, {2}}));
    EXPECT_EQ(arrays.value(utf8("scatter_z_1")), (python::NumPyArchiveArray {{3}, {1}}));
    EXPECT_EQ(arrays.value(utf8("line_z_0")), (python::NumPyArchiveArray {{1, 3, 6}, {3}}));

    const auto empty = Writer::arrays({QStringLiteral("scene"), static3DScene()});
    ASSERT_FALSE(empty.isSuccess());
    EXPECT_EQ(empty.failure().exportError, MatplotlibFigureExportError::noVisiblePlot());
}

TEST(MatplotlibStatic3DArraysTest, RefusesLayersThatDoNotFit)
{
    const QString surface
        = utf8("The static 3D surface must contain a non-empty X-by-Y grid with at least one visible cell.");
    const QString scatter
        = utf8("Every static 3D scatter must contain matching non-empty X, Y, Z, and optional color arrays.");
    const QString trajectory
        = utf8("Every static 3D trajectory must contain matching X, Y, Z, and optional color arrays.");
    struct RefusalCase
    {
        std::function<void(MatplotlibStatic3DSnapshot &)> change;
        QString detail;
    };
    const RefusalCase cases[] = {
        {[](auto &s) { s.surface->xAxis.clear(); }, surface},
        {[](auto &s) { s.surface->z.removeLast(); }, surface},
        {[](auto &s) {
             s.surface->validMask = {1, 1};
         },
            surface},
        {[](auto &s) { s.surface->validMask = QList<double>(6, 0.0); }, surface},
        {[](auto &s) { s.surface->validMask = QList<double>(6, 0.5); }, surface},
        {[](auto &s) {
             s.surface->colorRange = {2, 2};
         },
            surface},
        {[](auto &s) {
             s.surface->colorRange = {static3DScriptNaN, 2};
         },
            surface},
        {[](auto &s) { s.scatters[0].x.clear(); }, scatter},
        {[](auto &s) { s.scatters[0].z.removeLast(); }, scatter},
        {[](auto &s) { s.scatters[0].colorValues = QList<double> {1}; }, scatter},
        {[](auto &s) { s.lines[0] = static3DLine(), s.lines[0].x = {1}, s.lines[0].y = {1}, s.lines[0].z = {1}; },
            trajectory},
        {[](auto &s) { s.lines[0].y.removeLast(); }, trajectory},
        {[](auto &s) {
             s.lines[0].colorValues = QList<double> {1, 2};
         },
            trajectory},
    };
    for (const RefusalCase &c : cases) {
        MatplotlibStatic3DSnapshot scene = static3DScene();
        scene.surface = static3DSurface();
        scene.scatters = {static3DScatter()};
        scene.lines = {static3DLine()};
        c.change(scene);
        const auto outcome = Writer::arrays({QStringLiteral("scene"), scene});
        ASSERT_FALSE(outcome.isSuccess()) << c.detail.toStdString();
        EXPECT_EQ(outcome.failure().exportError, MatplotlibFigureExportError::inconsistentData(c.detail));
    }
}

} // namespace
} // namespace korvane::test

namespace korvane::test {
namespace {

TEST(MatplotlibStatic3DRecordsTest, EqualMemberByMemberAndNeverWithNaN)
{
    MatplotlibStatic3DSnapshot scene = static3DScene();
    scene.surface = static3DSurface();
    scene.scatters = {static3DScatter()};
    scene.lines = {static3DLine()};
    MatplotlibStatic3DSnapshot copy = scene;
    EXPECT_EQ(copy, scene);
    copy.scatters[0].colorValues = QList<double> {};
    EXPECT_NE(copy, scene);
    copy = scene;
    copy.lines[0].markerIndices = {0};
    EXPECT_NE(copy, scene);
    copy = scene;
    copy.surface->z[0] = static3DScriptNaN;
    EXPECT_NE(copy, copy);
    copy = scene;
    copy.cameraZoom = static3DScriptNaN;
    EXPECT_NE(copy, copy);
}

} // namespace
} // namespace korvane::test
