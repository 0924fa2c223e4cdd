// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The script of a static heat map.
#include "MatplotlibPackageTestSupport.h"

#include "export/package/MatplotlibFigureScriptBuilder.h"

namespace korvane::test {
namespace {

using exporting::MatplotlibStaticHeatMapSnapshot;
using exporting::MatplotlibFigureScriptBuilder::staticHeatMap;

QStringList heatMapLines(const MatplotlibStaticHeatMapSnapshot &map)
{
    return staticHeatMap(map, QStringLiteral("Field_data.npz")).split(QLatin1Char('\n'));
}

/// The lines from the one starting with @p first up to the one before @p end.
QStringList heatMapBlock(const QStringList &lines, const char *first, const char *end)
{
    const auto begin = std::find_if(
        lines.cbegin(), lines.cend(), [&](const QString &line) { return line.startsWith(QString::fromUtf8(first)); });
    const auto stop = std::find_if(
        begin, lines.cend(), [&](const QString &line) { return line.startsWith(QString::fromUtf8(end)); });
    return QStringList(begin, stop);
}

TEST(MatplotlibStaticHeatMapScriptTest, DrawsCellsFitLayersOverlaysAndTheFrame)
{
    const QString script = staticHeatMap(heatMapOfFourCells(), QStringLiteral("Field_data.npz"));
    EXPECT_TRUE(
        script.startsWith(exporting::MatplotlibFigureScriptBuilder::scriptOpening(QStringLiteral("Field_data.npz"))));
    EXPECT_TRUE(script.endsWith(exporting::MatplotlibFigureScriptBuilder::staticClosing()));
    const QStringList lines = script.split(QLatin1Char('\n'));
    EXPECT_EQ(heatMapBlock(lines, "from matplotlib.collections", "def format_colorbar_value"),
        (QStringList {"from matplotlib.collections import PatchCollection", "from matplotlib.colors import Normalize",
            "from matplotlib.patches import Rectangle, Polygon, PathPatch", "from matplotlib.path import Path",
            "from matplotlib.ticker import MaxNLocator", ""}));
    EXPECT_EQ(heatMapBlock(lines, "x_span", "# cell_x"),
        (QStringList {"x_span = abs(10.0 - 0.0)", "y_span = abs(2.0 - 0.0)",
            "data_aspect = np.clip(x_span / max(y_span, np.finfo(float).eps), 0.75, 1.6)", "figure_height = 6.0 + 0.0",
            "plot_width = 6.0 * data_aspect", "figure_width = plot_width + 2.0",
            "fig, ax = plt.subplots(figsize=(figure_width, figure_height), constrained_layout=True)"}));
    EXPECT_TRUE(lines.contains(
        QStringLiteral("# cell_x, cell_y, cell_width, cell_height, cell_z, cell_shape: the heat map of Field")));
    EXPECT_EQ(heatMapBlock(lines, "norm = ", "ax.set_title"),
        (QStringList {
            "norm = Normalize(vmin=1.0, vmax=3.0)",
            "heatmap = PatchCollection(patches, cmap=\"viridis\", norm=norm, linewidth=0)",
            "heatmap.set_array(np.ma.masked_invalid(data['cell_z']))",
            "ax.add_collection(heatmap)",
            "colorbar = fig.colorbar(heatmap, ax=ax, orientation=\"vertical\")",
            "color_min, color_max = 1.0, 3.0",
            "configure_colorbar(colorbar, color_min, color_max, \"z\", 12.0, \"#000000\")",
            "finite = np.isfinite(data['cell_z'])",
            "if np.count_nonzero(finite) >= 3:",
            "    contours = ax.tricontour(data['cell_x'][finite], data['cell_y'][finite], data['cell_z'][finite], "
            "levels=5, colors=\"#FFFFFF\", linewidths=1.0)",
            "    ax.clabel(contours, inline=True, colors=\"#FFFFFF\")",
            "# fit_x_0, fit_y_0, fit_z_0: the fit Gaussian fit",
            "fit_surface_0 = ax.pcolormesh(data['fit_x_0'], data['fit_y_0'], data['fit_z_0'], shading='auto', "
            "cmap=\"turbo\", vmin=0.0, vmax=2.0, alpha=1.0, zorder=1)",
            "fit_colorbar_0 = fig.colorbar(fit_surface_0, ax=ax, orientation='vertical')",
            "configure_colorbar(fit_colorbar_0, 0.0, 2.0, \"Gaussian fit\", 12.0, \"#000000\")",
            "fit_contours_0 = ax.contour(data['fit_x_0'], data['fit_y_0'], data['fit_z_0'], levels=[0.5, 1.5], "
            "colors=\"#FF00FF\", linewidths=1.0, linestyles=[\"-\"], zorder=3)",
            "ax.clabel(fit_contours_0, inline=True, colors=\"#FF00FF\", fmt='%.3g')",
            "ax.scatter(data['fit_center_x_0'], data['fit_center_y_0'], marker='+', s=36.0, color=\"#FF00FF\", "
            "linewidths=1.5, zorder=4)",
            "# overlay_x_0, overlay_y_0: the overlay track",
            "overlay_path_0 = catmull_rom_path(data['overlay_x_0'], data['overlay_y_0'])",
            "ax.add_patch(PathPatch(overlay_path_0, fill=False, color=\"#FF0000\", linestyle=(0, (0.01, 3.0)), "
            "linewidth=1.0, capstyle='round', label=\"track\"))",
            "overlay_markers_0 = ax.scatter(data['overlay_x_0'], data['overlay_y_0'], color=\"#FF0000\", s=36.0, "
            "marker=\"D\", edgecolors=[korvane_marker_edge(\"#FF0000\")], linewidths=KORVANE_MARKER_EDGE_WIDTH, "
            "label=\"\")",
        }));
    EXPECT_EQ(heatMapBlock(lines, "ax.set_title", "korvane_math_texts"),
        (QStringList {"ax.set_title(\"Field\")", "ax.set_xlabel(\"x\", fontsize=14.0, color=\"#000000\")",
            "ax.set_ylabel(\"y\", fontsize=14.0, color=\"#000000\")", "ax.set_xlim(0.0, 10.0)", "ax.set_ylim(0.0, 2.0)",
            "ax.grid(False)", "ax.xaxis.set_major_locator(MaxNLocator(5))",
            "ax.yaxis.set_major_locator(MaxNLocator(5))", "ax.tick_params(colors=\"#000000\")",
            "ax.set_facecolor(\"#EEEEEE\")", "for spine in ax.spines.values():", "    spine.set_visible(True)",
            "    spine.set_color(\"#000000\")", "    spine.set_linewidth(0.5)",
            // The legend comes last: it copies the markers' sizes when it is made.
            "overlay_label_colors = {\"track\": \"#00FF00\"}", "overlay_legend = ax.legend()",
            "for text in overlay_legend.get_texts():",
            "    text.set_color(overlay_label_colors.get(text.get_text(), \"#000000\"))"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("def catmull_rom_path(x, y):")));
}

TEST(MatplotlibStaticHeatMapScriptTest, OverlayMarkersAreScaledFromTheApplicationsPlot)
{
    // Marker sizes are lengths on the application's plot, 460 points wide: measured once the
    // layout is done, they are scaled to the figure's plot before the legend copies them.
    MatplotlibStaticHeatMapSnapshot map = heatMapOfFourCells();
    map.canvasWidth = 460;
    map.overlays.append(map.overlays.first());
    map.overlays[1].showsMarkers = false;
    map.overlays.append(map.overlays.first());
    map.overlays[2].markerSize = 22.5;
    EXPECT_EQ(heatMapBlock(heatMapLines(map), "for spine in ax.spines", "overlay_label_colors").mid(4),
        (QStringList {"korvane_math_texts(fig)", "korvane_axis_titles(fig)", "korvane_tick_numbers(fig)",
            "fig.canvas.draw()", "canvas_scale = ax.get_window_extent().width * 72 / fig.dpi / 460.0",
            "overlay_markers_0.set_sizes([(6.0 * canvas_scale) ** 2])",
            "overlay_markers_2.set_sizes([(22.5 * canvas_scale) ** 2])"}));
}

TEST(MatplotlibStaticHeatMapScriptTest, SizeContoursZOrdersAndTicksFollowTheSnapshot)
{
    MatplotlibStaticHeatMapSnapshot map = heatMapOfFourCells();
    map.colorbarHorizontal = true;
    map.contourLevels = {1, 2.5};
    map.fitLayers.first().surfaceZOrder = 1.5;
    map.fitLayers.first().contourZOrder = 1;
    map.fitLayers.first().centerZOrder = 6;
    map.fitLayers.first().contourLevels.clear();
    map.overlays.first().interpolatesLine = false;
    map.overlays.first().showsMarkers = false;
    map.showsTicks = false;
    map.showsGridY = true;
    const QStringList lines = heatMapLines(map);
    for (const char *line : {"figure_height = 6.0 + 0.8", "figure_width = plot_width + 1.0",
             "colorbar = fig.colorbar(heatmap, ax=ax, orientation=\"horizontal\")",
             "ax.scatter(data['fit_center_x_0'], data['fit_center_y_0'], marker='+', s=36.0, color=\"#FF00FF\", "
             "linewidths=1.5, zorder=6.0)",
             "ax.plot(data['overlay_x_0'], data['overlay_y_0'], color=\"#FF0000\", linestyle=(0, (0.01, 3.0)), "
             "linewidth=1.0, dash_capstyle='round', label=\"track\")",
             "ax.yaxis.grid(True, alpha=0.25)", "ax.set_xticks([])", "ax.set_yticks([])"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.contains(QStringLiteral("levels=[1.0, 2.5]")) && line.contains(QStringLiteral("tricontour"));
    }));
    EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.startsWith(QStringLiteral("fit_surface_0")) && line.endsWith(QStringLiteral("zorder=1.5)"));
    }));
    for (const char *absent : {"from matplotlib.path import Path", "def catmull_rom_path(x, y):", "fit_contours_0",
             "ax.tick_params(colors=\"#000000\")", "ax.xaxis.grid(True, alpha=0.25)"}) {
        EXPECT_FALSE(std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return line.startsWith(QString::fromUtf8(absent));
        })) << absent;
    }
}

TEST(MatplotlibStaticHeatMapScriptTest, OverlaysDrawingNothingLeaveTheLegendOut)
{
    MatplotlibStaticHeatMapSnapshot map = heatMapOfFourCells();
    map.overlays.first().showsLine = map.overlays.first().showsMarkers = false;
    map.showsColorbar = map.showsHeatMap = false;
    map.fitLayers.first().showsColorbar = false;
    map.fitLayers.first().centers.clear();
    map.backgroundHex.reset();
    map.showsBorder = false;
    const QStringList lines = heatMapLines(map);
    EXPECT_TRUE(lines.contains(QStringLiteral("figure_width = plot_width + 0.0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    spine.set_visible(False)")));
    for (const char *absent : {"overlay", "ax.add_collection", "colorbar = ", "ax.scatter", "ax.set_facecolor"}) {
        EXPECT_FALSE(std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return line.startsWith(QString::fromUtf8(absent));
        })) << absent;
    }

    // An unlabelled overlay keeps its entry when another one asks for the legend.
    map.overlays.first().showsMarkers = true;
    map.overlays.append(map.overlays.first());
    map.overlays.first().label.clear();
    EXPECT_TRUE(heatMapLines(map).contains(
        QStringLiteral("overlay_label_colors = {\"\": \"#00FF00\", \"track\": \"#00FF00\"}")));
}

} // namespace
} // namespace korvane::test
