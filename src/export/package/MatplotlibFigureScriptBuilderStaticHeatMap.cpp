// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The script of a static heat map: the cells as one patch collection, its colour bar and
// contours, the fitted surfaces with theirs, the overlays, then annotations, titles, limits,
// grid, ticks, background and frame, and last the overlays' legend once their markers are
// scaled to the figure. The width follows the data's aspect.
#include "export/package/MatplotlibFigureScriptBuilder.h"

#include <algorithm>

namespace korvane::exporting {

namespace {

using namespace MatplotlibFigureScriptBuilder;

QString heatMapStroke(double width)
{
    return pythonNumber(strokeWidth(QStringLiteral("-"), width));
}

QString heatMapLevels(const QList<double> &levels)
{
    QStringList texts;
    for (const double level : levels)
        texts.append(pythonNumber(level));
    return QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

/// The default z-order of an element as its integer text, any other as a number.
QString heatMapZOrder(double zOrder, int defaultZOrder)
{
    return zOrder == defaultZOrder ? QString::number(defaultZOrder) : pythonNumber(zOrder);
}

QString heatMapData(const char *name, qsizetype index)
{
    return QStringLiteral("data['") + QLatin1String(name) + QString::number(index) + QStringLiteral("']");
}

bool heatMapSmooth(const MatplotlibHeatMapOverlaySnapshot &overlay)
{
    return overlay.showsLine && overlay.interpolatesLine;
}

QString heatMapFigureSize(const MatplotlibStaticHeatMapSnapshot &snapshot)
{
    qsizetype colorbars = std::count_if(snapshot.fitLayers.cbegin(), snapshot.fitLayers.cend(),
        [](const MatplotlibHeatMapFitLayerSnapshot &layer) { return layer.showsColorbar; });
    if (snapshot.showsColorbar && !snapshot.colorbarHorizontal)
        ++colorbars;
    const bool horizontal = snapshot.showsColorbar && snapshot.colorbarHorizontal;
    return QStringLiteral("x_span = abs(") + pythonNumber(snapshot.xRange.upper) + QStringLiteral(" - ")
        + pythonNumber(snapshot.xRange.lower) + QStringLiteral(")\n") + QStringLiteral("y_span = abs(")
        + pythonNumber(snapshot.yRange.upper) + QStringLiteral(" - ") + pythonNumber(snapshot.yRange.lower)
        + QStringLiteral(")\n")
        + QStringLiteral("data_aspect = np.clip(x_span / max(y_span, np.finfo(float).eps), 0.75, 1.6)\n")
        + QStringLiteral("figure_height = 6.0 + ") + (horizontal ? QStringLiteral("0.8") : QStringLiteral("0.0"))
        + QStringLiteral("\nplot_width = 6.0 * data_aspect\n") + QStringLiteral("figure_width = plot_width + ")
        + pythonNumber(double(colorbars)) + QStringLiteral("\n")
        + QStringLiteral("fig, ax = plt.subplots(figsize=(figure_width, figure_height), constrained_layout=True)\n");
}

QString heatMapCells(const MatplotlibStaticHeatMapSnapshot &snapshot)
{
    QString text
        = pythonComment(QStringLiteral("cell_x, cell_y, cell_width, cell_height, cell_z, cell_shape: the heat map of ")
            + snapshot.title);
    text += QStringLiteral(
        "patches = []\n"
        "for x, y, width, height, shape in zip(data['cell_x'], data['cell_y'], data['cell_width'], "
        "data['cell_height'], data['cell_shape']):\n"
        "    if int(shape) == 0:\n"
        "        patches.append(Rectangle((x - width / 2, y - height / 2), width, height))\n"
        "    else:\n"
        "        angles = np.pi / 6 + np.arange(6) * np.pi / 3\n"
        "        vertices = np.column_stack((x + width * np.cos(angles), y + height * np.sin(angles)))\n"
        "        patches.append(Polygon(vertices, closed=True))\n");
    text += QStringLiteral("norm = Normalize(vmin=") + pythonNumber(snapshot.colorRange.lower)
        + QStringLiteral(", vmax=") + pythonNumber(snapshot.colorRange.upper) + QStringLiteral(")\n");
    text += QStringLiteral("heatmap = PatchCollection(patches, cmap=") + pythonString(snapshot.colorMap)
        + QStringLiteral(", norm=norm, linewidth=0)\n");
    text += QStringLiteral("heatmap.set_array(np.ma.masked_invalid(data['cell_z']))\n");
    if (snapshot.showsHeatMap)
        text += QStringLiteral("ax.add_collection(heatmap)\n");
    if (snapshot.showsColorbar) {
        text += QStringLiteral("colorbar = fig.colorbar(heatmap, ax=ax, orientation=")
            + pythonString(snapshot.colorbarHorizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"))
            + QStringLiteral(")\n");
        text += QStringLiteral("color_min, color_max = ") + pythonNumber(snapshot.colorRange.lower)
            + QStringLiteral(", ") + pythonNumber(snapshot.colorRange.upper) + QStringLiteral("\n");
        text += QStringLiteral("configure_colorbar(colorbar, color_min, color_max, ")
            + pythonString(snapshot.colorbarLabel) + QStringLiteral(", ") + pythonNumber(snapshot.colorbarFontSize)
            + QStringLiteral(", ") + pythonString(snapshot.colorbarTextColorHex) + QStringLiteral(")\n");
    }
    if (snapshot.showsContours) {
        const QString levels = snapshot.contourLevels.isEmpty() ? QString::number(snapshot.contourCount)
                                                                : heatMapLevels(snapshot.contourLevels);
        text += QStringLiteral("finite = np.isfinite(data['cell_z'])\n"
                               "if np.count_nonzero(finite) >= 3:\n");
        text += QStringLiteral("    contours = ax.tricontour(data['cell_x'][finite], data['cell_y'][finite], "
                               "data['cell_z'][finite], levels=")
            + levels + QStringLiteral(", colors=") + pythonString(snapshot.contourColorHex)
            + QStringLiteral(", linewidths=") + heatMapStroke(snapshot.contourLineWidth) + QStringLiteral(")\n");
        if (snapshot.showsContourLabels) {
            text += QStringLiteral("    ax.clabel(contours, inline=True, colors=")
                + pythonString(snapshot.contourLabelColorHex) + QStringLiteral(")\n");
        }
    }
    return text;
}

QString heatMapFitLayer(
    const MatplotlibHeatMapFitLayerSnapshot &layer, qsizetype i, const MatplotlibStaticHeatMapSnapshot &snapshot)
{
    const QString n = QString::number(i);
    const QString grid = heatMapData("fit_x_", i) + QStringLiteral(", ") + heatMapData("fit_y_", i)
        + QStringLiteral(", ") + heatMapData("fit_z_", i);
    QString text = pythonComment(QStringLiteral("fit_x_") + n + QStringLiteral(", fit_y_") + n
        + QStringLiteral(", fit_z_") + n + QStringLiteral(": the fit ") + layer.colorbarLabel);
    if (layer.showsSurface) {
        text += QStringLiteral("fit_surface_") + n + QStringLiteral(" = ax.pcolormesh(") + grid
            + QStringLiteral(", shading='auto', cmap=") + pythonString(layer.colorMap) + QStringLiteral(", vmin=")
            + pythonNumber(layer.colorRange.lower) + QStringLiteral(", vmax=") + pythonNumber(layer.colorRange.upper)
            + QStringLiteral(", alpha=") + pythonNumber(layer.opacity) + QStringLiteral(", zorder=")
            + heatMapZOrder(layer.surfaceZOrder, 1) + QStringLiteral(")\n");
        if (layer.showsColorbar) {
            text += QStringLiteral("fit_colorbar_") + n + QStringLiteral(" = fig.colorbar(fit_surface_") + n
                + QStringLiteral(", ax=ax, orientation='vertical')\n");
            text += QStringLiteral("configure_colorbar(fit_colorbar_") + n + QStringLiteral(", ")
                + pythonNumber(layer.colorRange.lower) + QStringLiteral(", ") + pythonNumber(layer.colorRange.upper)
                + QStringLiteral(", ") + pythonString(layer.colorbarLabel) + QStringLiteral(", ")
                + pythonNumber(snapshot.colorbarFontSize) + QStringLiteral(", ")
                + pythonString(snapshot.colorbarTextColorHex) + QStringLiteral(")\n");
        }
    }
    if (layer.showsContours && !layer.contourLevels.isEmpty()) {
        text += QStringLiteral("fit_contours_") + n + QStringLiteral(" = ax.contour(") + grid
            + QStringLiteral(", levels=") + heatMapLevels(layer.contourLevels) + QStringLiteral(", colors=")
            + pythonString(layer.contourColorHex) + QStringLiteral(", ")
            + contourStrokeArguments(layer.contourLineStyle, layer.contourLineWidth) + QStringLiteral(", zorder=")
            + heatMapZOrder(layer.contourZOrder, 3) + QStringLiteral(")\n");
        if (layer.showsContourLabels) {
            text += QStringLiteral("ax.clabel(fit_contours_") + n + QStringLiteral(", inline=True, colors=")
                + pythonString(layer.contourColorHex) + QStringLiteral(", fmt='%.3g')\n");
        }
    }
    if (!layer.centers.isEmpty()) {
        text += QStringLiteral("ax.scatter(") + heatMapData("fit_center_x_", i) + QStringLiteral(", ")
            + heatMapData("fit_center_y_", i) + QStringLiteral(", marker='+', s=") + pythonNumber(layer.centerSize)
            + QStringLiteral(", color=") + pythonString(layer.centerColorHex) + QStringLiteral(", linewidths=")
            + pythonNumber(std::max(layer.contourLineWidth, 1.0)) + QStringLiteral(", zorder=")
            + heatMapZOrder(layer.centerZOrder, 4) + QStringLiteral(")\n");
    }
    return text;
}

QString heatMapOverlay(const MatplotlibHeatMapOverlaySnapshot &overlay, qsizetype k)
{
    const QString n = QString::number(k);
    const QString x = heatMapData("overlay_x_", k);
    const QString y = heatMapData("overlay_y_", k);
    QString text = pythonComment(QStringLiteral("overlay_x_") + n + QStringLiteral(", overlay_y_") + n
        + QStringLiteral(": the overlay ")
        + (overlay.label.isEmpty() ? QStringLiteral("Overlay ") + QString::number(k + 1) : overlay.label));
    if (overlay.showsLine && heatMapSmooth(overlay)) {
        text += QStringLiteral("overlay_path_") + n + QStringLiteral(" = catmull_rom_path(") + x + QStringLiteral(", ")
            + y + QStringLiteral(")\n");
        text += QStringLiteral("ax.add_patch(PathPatch(overlay_path_") + n + QStringLiteral(", fill=False, color=")
            + pythonString(overlay.lineColorHex) + QStringLiteral(", ")
            + patchStrokeArguments(overlay.lineStyle, overlay.lineWidth) + QStringLiteral(", label=")
            + pythonString(overlay.label) + QStringLiteral("))\n");
    } else if (overlay.showsLine) {
        text += QStringLiteral("ax.plot(") + x + QStringLiteral(", ") + y + QStringLiteral(", color=")
            + pythonString(overlay.lineColorHex) + QStringLiteral(", ")
            + lineStrokeArguments(overlay.lineStyle, overlay.lineWidth) + QStringLiteral(", label=")
            + pythonString(overlay.label) + QStringLiteral(")\n");
    }
    if (overlay.showsMarkers) {
        // The line already carries the label.
        const QString label = overlay.showsLine ? QString() : overlay.label;
        text += QStringLiteral("overlay_markers_") + n + QStringLiteral(" = ax.scatter(") + x + QStringLiteral(", ") + y
            + QStringLiteral(", color=") + pythonString(overlay.colorHex) + QStringLiteral(", s=")
            + pythonNumber(overlay.markerSize * overlay.markerSize) + QStringLiteral(", marker=")
            + pythonString(overlay.markerStyle) + markerEdge(overlay.colorHex, overlay.markerStyle)
            + QStringLiteral(", label=") + pythonString(label) + QStringLiteral(")\n");
    }
    return text;
}

QString heatMapOverlayLegend(const MatplotlibStaticHeatMapSnapshot &snapshot)
{
    const bool labelled = std::any_of(
        snapshot.overlays.cbegin(), snapshot.overlays.cend(), [](const MatplotlibHeatMapOverlaySnapshot &overlay) {
            return !overlay.label.isEmpty() && (overlay.showsLine || overlay.showsMarkers);
        });
    if (!labelled)
        return {};
    QStringList entries;
    for (const MatplotlibHeatMapOverlaySnapshot &overlay : snapshot.overlays)
        entries.append(pythonString(overlay.label) + QStringLiteral(": ") + pythonString(overlay.labelColorHex));
    return QStringLiteral("overlay_label_colors = {") + entries.join(QStringLiteral(", ")) + QStringLiteral("}\n")
        + QStringLiteral("overlay_legend = ax.legend()\n"
                         "for text in overlay_legend.get_texts():\n")
        + QStringLiteral("    text.set_color(overlay_label_colors.get(text.get_text(), ")
        + pythonString(snapshot.tickColorHex) + QStringLiteral("))\n");
}

/// The overlays' markers scaled from the application's plot to this figure's, measured once
/// the layout is done with the final fonts; nothing without markers or a canvas width.
QString heatMapMarkerScaling(const MatplotlibStaticHeatMapSnapshot &snapshot)
{
    QString sizes;
    for (qsizetype k = 0; k < snapshot.overlays.size(); ++k) {
        const MatplotlibHeatMapOverlaySnapshot &overlay = snapshot.overlays[k];
        if (overlay.showsMarkers) {
            sizes += QStringLiteral("overlay_markers_") + QString::number(k) + QStringLiteral(".set_sizes([(")
                + pythonNumber(overlay.markerSize) + QStringLiteral(" * canvas_scale) ** 2])\n");
        }
    }
    if (sizes.isEmpty() || !(snapshot.canvasWidth > 0))
        return {};
    return QStringLiteral("korvane_math_texts(fig)\n"
                          "korvane_axis_titles(fig)\n"
                          "korvane_tick_numbers(fig)\n"
                          "fig.canvas.draw()\n"
                          "canvas_scale = ax.get_window_extent().width * 72 / fig.dpi / ")
        + pythonNumber(snapshot.canvasWidth) + QLatin1Char('\n') + sizes;
}

QString heatMapAxes(const MatplotlibStaticHeatMapSnapshot &snapshot)
{
    QString text = QStringLiteral("ax.set_title(") + pythonString(snapshot.title) + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_xlabel(") + pythonString(snapshot.xLabel) + QStringLiteral(", fontsize=")
        + pythonNumber(snapshot.xLabelFontSize) + QStringLiteral(", color=") + pythonString(snapshot.xLabelColorHex)
        + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_ylabel(") + pythonString(snapshot.yLabel) + QStringLiteral(", fontsize=")
        + pythonNumber(snapshot.yLabelFontSize) + QStringLiteral(", color=") + pythonString(snapshot.yLabelColorHex)
        + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_xlim(") + pythonNumber(snapshot.xRange.lower) + QStringLiteral(", ")
        + pythonNumber(snapshot.xRange.upper) + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_ylim(") + pythonNumber(snapshot.yRange.lower) + QStringLiteral(", ")
        + pythonNumber(snapshot.yRange.upper) + QStringLiteral(")\n");
    text += QStringLiteral("ax.grid(False)\n");
    if (snapshot.showsGridX)
        text += QStringLiteral("ax.xaxis.grid(True, alpha=0.25)\n");
    if (snapshot.showsGridY)
        text += QStringLiteral("ax.yaxis.grid(True, alpha=0.25)\n");
    if (snapshot.showsTicks) {
        text += QStringLiteral("ax.xaxis.set_major_locator(MaxNLocator(") + QString::number(snapshot.xTickCount)
            + QStringLiteral("))\n");
        text += QStringLiteral("ax.yaxis.set_major_locator(MaxNLocator(") + QString::number(snapshot.yTickCount)
            + QStringLiteral("))\n");
        text += QStringLiteral("ax.tick_params(colors=") + pythonString(snapshot.tickColorHex) + QStringLiteral(")\n");
    } else {
        text += QStringLiteral("ax.set_xticks([])\nax.set_yticks([])\n");
    }
    if (snapshot.backgroundHex)
        text += QStringLiteral("ax.set_facecolor(") + pythonString(*snapshot.backgroundHex) + QStringLiteral(")\n");
    text += QStringLiteral("for spine in ax.spines.values():\n");
    text += QStringLiteral("    spine.set_visible(")
        + (snapshot.showsBorder ? QStringLiteral("True") : QStringLiteral("False")) + QStringLiteral(")\n");
    text += QStringLiteral("    spine.set_color(") + pythonString(snapshot.borderColorHex) + QStringLiteral(")\n");
    text += QStringLiteral("    spine.set_linewidth(") + heatMapStroke(snapshot.borderWidth) + QStringLiteral(")\n");
    return text;
}

} // namespace

QString MatplotlibFigureScriptBuilder::staticHeatMap(
    const MatplotlibStaticHeatMapSnapshot &snapshot, const QString &dataFileName)
{
    const bool smooth = std::any_of(snapshot.overlays.cbegin(), snapshot.overlays.cend(), heatMapSmooth);
    QString text = scriptOpening(dataFileName);
    text += QStringLiteral("from matplotlib.collections import PatchCollection\n"
                           "from matplotlib.colors import Normalize\n"
                           "from matplotlib.patches import Rectangle, Polygon, PathPatch\n");
    if (smooth)
        text += QStringLiteral("from matplotlib.path import Path\n");
    text += QStringLiteral("from matplotlib.ticker import MaxNLocator\n\n");
    text += QStringLiteral(
        "def format_colorbar_value(value):\n"
        "    return format(float(value), '.3g')\n"
        "\n"
        "def configure_colorbar(colorbar, color_min, color_max, label, font_size, text_color):\n"
        "    colorbar.set_ticks([color_min, color_max])\n"
        "    colorbar.set_ticklabels([format_colorbar_value(color_min), format_colorbar_value(color_max)])\n"
        "    colorbar.set_label(label, fontsize=font_size, color=text_color)\n"
        "    colorbar.ax.tick_params(labelsize=font_size, colors=text_color)\n");
    if (smooth) {
        text += QStringLiteral("def catmull_rom_path(x, y):\n"
                               "    points = np.column_stack((x, y))\n"
                               "    vertices = [points[0]]\n"
                               "    codes = [Path.MOVETO]\n"
                               "    for index in range(len(points) - 1):\n"
                               "        p0 = points[max(0, index - 1)]\n"
                               "        p1 = points[index]\n"
                               "        p2 = points[index + 1]\n"
                               "        p3 = points[min(len(points) - 1, index + 2)]\n"
                               "        vertices.extend((p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2))\n"
                               "        codes.extend((Path.CURVE4, Path.CURVE4, Path.CURVE4))\n"
                               "    return Path(np.asarray(vertices), codes)\n");
    }
    text += heatMapFigureSize(snapshot);
    text += heatMapCells(snapshot);
    for (qsizetype i = 0; i < snapshot.fitLayers.size(); ++i)
        text += heatMapFitLayer(snapshot.fitLayers[i], i, snapshot);
    for (qsizetype k = 0; k < snapshot.overlays.size(); ++k)
        text += heatMapOverlay(snapshot.overlays[k], k);
    for (const MatplotlibAnnotationSnapshot &annotation : snapshot.annotations)
        text += annotationScript(annotation);
    text += heatMapAxes(snapshot);
    // The legend copies the markers' sizes when it is made, so it follows their scaling.
    text += heatMapMarkerScaling(snapshot);
    text += heatMapOverlayLegend(snapshot);
    text += staticClosing();
    return text;
}

} // namespace korvane::exporting
