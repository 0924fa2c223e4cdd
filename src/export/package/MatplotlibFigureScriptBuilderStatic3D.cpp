// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The script of a static 3D scene: the surface with its mesh, contours and colour bar, point
// layers with shadows and stems, trajectories, then ranges, camera, axes and annotations.
#include "export/package/MatplotlibFigureScriptBuilder.h"

#include "model/plot3d/Plot3DLineProjectionDomains.h"

#include <algorithm>
#include <cmath>

namespace korvane::exporting {

namespace {

using namespace MatplotlibFigureScriptBuilder;

QString static3DFlag(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString static3DArray(const char *name, qsizetype i)
{
    return QStringLiteral("data['") + QLatin1String(name) + QString::number(i) + QStringLiteral("']");
}

QString static3DOrientation(bool horizontal)
{
    return pythonString(horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"));
}

/// The lines of a colour bar for @p mappable with evenly spaced ticks over @p range.
QString static3DColorbar(const QString &mappable, const MatplotlibClosedRange &range, qint64 tickCount, bool horizontal,
    const QString &label, const QString &textColorHex, double fontSize)
{
    QString text;
    text += QStringLiteral("colorbar = fig.colorbar(") + mappable + QStringLiteral(", ax=ax, orientation=")
        + static3DOrientation(horizontal) + QStringLiteral(", shrink=0.72, pad=0.08)\n");
    text += QStringLiteral("colorbar.set_ticks(np.linspace(") + pythonNumber(range.lower) + QStringLiteral(", ")
        + pythonNumber(range.upper) + QStringLiteral(", ") + QString::number(tickCount) + QStringLiteral("))\n");
    text += QStringLiteral("colorbar.set_label(") + pythonString(label) + QStringLiteral(", color=")
        + pythonString(textColorHex) + QStringLiteral(", fontsize=") + pythonNumber(fontSize) + QStringLiteral(")\n");
    text += QStringLiteral("colorbar.ax.tick_params(colors=") + pythonString(textColorHex)
        + QStringLiteral(", labelsize=") + pythonNumber(fontSize) + QStringLiteral(")\n");
    return text;
}

/// The mesh opacity held to 0...1; not a number counts as 1.
double static3DMeshOpacity(double opacity)
{
    if (std::isnan(opacity))
        return 1.0;
    const double capped = std::min(opacity, 1.0);
    return capped < 0 ? 0.0 : capped;
}

QString static3DContour(
    const MatplotlibStatic3DSnapshot &snapshot, const Matplotlib3DSurfaceSnapshot &surface, bool projected)
{
    QString text = QStringLiteral("ax.contour(surface_x, surface_y, surface_z, ");
    if (projected)
        text += QStringLiteral("zdir='z', offset=") + pythonNumber(snapshot.zRange.lower) + QStringLiteral(", ");
    return text + QStringLiteral("levels=") + QString::number(surface.contourCount) + QStringLiteral(", colors=")
        + pythonString(snapshot.axisColorHex) + QStringLiteral(", alpha=") + pythonNumber(surface.contourOpacity)
        + QStringLiteral(", linewidths=1.0)\n");
}

QString static3DSurfaceBlock(const MatplotlibStatic3DSnapshot &snapshot, const Matplotlib3DSurfaceSnapshot &surface)
{
    QString text;
    if (!surface.source.isEmpty())
        text += pythonComment(QStringLiteral("surface_x, surface_y, surface_z, surface_mask: ") + surface.source);
    text += QStringLiteral("surface_x, surface_y = np.meshgrid(data['surface_x'], data['surface_y'])\n");
    text += QStringLiteral("surface_z = np.ma.masked_where(data['surface_mask'] < 0.5, data['surface_z'])\n");
    const QString edge = surface.showsMesh ? QStringLiteral("to_rgba(") + pythonString(snapshot.axisColorHex)
            + QStringLiteral(", ") + pythonNumber(static3DMeshOpacity(surface.meshOpacity)) + QLatin1Char(')')
                                           : QStringLiteral("'none'");
    // Every grid cell is drawn as it is: no resampling, masked cells stay empty.
    const QString drawing = QStringLiteral("rcount=surface_z.shape[0], ccount=surface_z.shape[1], edgecolor=") + edge
        + QStringLiteral(", linewidth=") + pythonNumber(surface.showsMesh ? 0.35 : 0.0)
        + QStringLiteral(", antialiased=True, alpha=1)\n");
    if (surface.fixedColorHex) {
        text += QStringLiteral("surface_artist = ax.plot_surface(surface_x, surface_y, surface_z, color=")
            + pythonString(*surface.fixedColorHex) + QStringLiteral(", ") + drawing;
    } else {
        text += QStringLiteral("surface_cmap = LinearSegmentedColormap.from_list('korvane_surface', ")
            + pythonStringList(surface.paletteHex) + QStringLiteral(")\n");
        text += QStringLiteral("surface_norm = Normalize(vmin=") + pythonNumber(surface.colorRange.lower)
            + QStringLiteral(", vmax=") + pythonNumber(surface.colorRange.upper) + QStringLiteral(")\n");
        text += QStringLiteral("surface_artist = ax.plot_surface(surface_x, surface_y, surface_z, cmap=surface_cmap, "
                               "norm=surface_norm, ")
            + drawing;
        if (surface.showsColorbar) {
            text += QStringLiteral("surface_mappable = ScalarMappable(norm=surface_norm, cmap=surface_cmap)\n");
            text += QStringLiteral("surface_mappable.set_array([])\n");
            text += static3DColorbar(QStringLiteral("surface_mappable"), surface.colorRange, surface.colorbarTickCount,
                surface.colorbarHorizontal, surface.colorbarLabel, surface.colorbarTextColorHex,
                surface.colorbarFontSize);
        }
    }
    if (surface.showsContours)
        text += static3DContour(snapshot, surface, false);
    if (surface.showsProjectedContours)
        text += static3DContour(snapshot, surface, true);
    return text;
}

QString static3DScatterBlock(
    const Matplotlib3DScatterSnapshot &scatter, qsizetype i, double floor, bool surfaceClaimsColorbar)
{
    const QString n = QString::number(i);
    const QString coordinates
        = static3DArray("scatter_x_", i) + QStringLiteral(", ") + static3DArray("scatter_y_", i) + QStringLiteral(", ");
    const QString floorZ = QStringLiteral("np.full_like(") + static3DArray("scatter_z_", i) + QStringLiteral(", ")
        + pythonNumber(floor) + QLatin1Char(')');
    const QString common = QStringLiteral("scatter_") + n + QStringLiteral(" = ax.scatter(") + coordinates
        + static3DArray("scatter_z_", i) + QStringLiteral(", s=") + pythonNumber(scatter.size)
        + QStringLiteral(", marker=") + pythonString(scatter.marker);
    const QString tail = QStringLiteral(", alpha=") + pythonNumber(scatter.opacity) + QStringLiteral(", label=")
        + pythonString(scatter.label) + QStringLiteral(")\n");
    QString text;
    if (!scatter.label.isEmpty())
        text += pythonComment(QStringLiteral("scatter_*_") + n + QStringLiteral(": the points of ") + scatter.label);
    if (scatter.colorValues && scatter.paletteHex && scatter.colorRange) {
        QStringList palette = *scatter.paletteHex;
        if (palette.size() == 1)
            palette.append(palette.first());
        const QString cmap = QStringLiteral("scatter_cmap_") + n;
        const QString norm = QStringLiteral("scatter_norm_") + n;
        text += cmap + QStringLiteral(" = LinearSegmentedColormap.from_list('korvane_scatter_") + n
            + QStringLiteral("', ") + pythonStringList(palette) + QStringLiteral(")\n");
        text += norm + QStringLiteral(" = Normalize(vmin=") + pythonNumber(scatter.colorRange->lower)
            + QStringLiteral(", vmax=") + pythonNumber(scatter.colorRange->upper) + QStringLiteral(")\n");
        text += common + QStringLiteral(", c=") + static3DArray("scatter_color_", i) + QStringLiteral(", cmap=") + cmap
            + QStringLiteral(", norm=") + norm + tail;
        if (scatter.showsColorbar && !surfaceClaimsColorbar) {
            const QString mappable = QStringLiteral("scatter_mappable_") + n;
            text += mappable + QStringLiteral(" = ScalarMappable(norm=") + norm + QStringLiteral(", cmap=") + cmap
                + QStringLiteral(")\n");
            text += mappable + QStringLiteral(".set_array([])\n");
            text += static3DColorbar(mappable, *scatter.colorRange, std::max(2, scatter.colorbarTickCount),
                scatter.colorbarHorizontal, scatter.colorbarLabel, scatter.colorbarTextColorHex,
                scatter.colorbarFontSize);
        }
    } else {
        text += common + QStringLiteral(", color=") + pythonString(scatter.colorHex)
            + markerEdge(scatter.colorHex, scatter.marker) + tail;
    }
    if (scatter.showsProjection) {
        text += QStringLiteral("ax.scatter(") + coordinates + floorZ + QStringLiteral(", s=")
            + pythonNumber(scatter.projectionSize) + QStringLiteral(", marker=")
            + pythonString(scatter.projectionMarker) + QStringLiteral(", color=")
            + pythonString(scatter.projectionColorHex) + QStringLiteral(", alpha=")
            + pythonNumber(scatter.projectionOpacity) + QStringLiteral(")\n");
    }
    if (scatter.showsStems) {
        const QString segments = QStringLiteral("stem_segments_") + n;
        text += segments + QStringLiteral(" = np.stack((np.column_stack((") + coordinates + floorZ
            + QStringLiteral(")), np.column_stack((") + coordinates + static3DArray("scatter_z_", i)
            + QStringLiteral("))), axis=1)\n");
        text += QStringLiteral("ax.add_collection3d(Line3DCollection(") + segments + QStringLiteral(", colors=")
            + pythonString(scatter.colorHex)
            + QStringLiteral(", linewidths=0.25, linestyles=[(0, (0.04, 4.0))], capstyle='round', alpha=")
            + pythonNumber(scatter.opacity * scatter.stemOpacity) + QStringLiteral("))\n");
    }
    return text;
}

/// The drawn width of a trajectory @p width points wide.
double static3DLineWidth(double width)
{
    if (!(width > 0))
        return 0.375;
    if (width - 0.5 < 0.5)
        return 0.5;
    if (2 * (width - 0.5) >= 18)
        return 9.0;
    return double(float(2 * (width - 0.5))) * 0.5;
}

QString static3DLineBlock(const Matplotlib3DLineSnapshot &line, qsizetype i)
{
    const QString n = QString::number(i);
    const QString width = pythonNumber(static3DLineWidth(line.width));
    const QString tail = QStringLiteral(", alpha=") + pythonNumber(line.opacity) + QStringLiteral(", label=")
        + pythonString(line.label) + QStringLiteral(")\n");
    QString text;
    if (!line.label.isEmpty())
        text += pythonComment(QStringLiteral("line_*_") + n + QStringLiteral(": the trajectory ") + line.label);
    if (line.colorValues) {
        const QString points = QStringLiteral("line_points_") + n;
        const QString artist = QStringLiteral("line_artist_") + n;
        text += points + QStringLiteral(" = np.column_stack((") + static3DArray("line_x_", i) + QStringLiteral(", ")
            + static3DArray("line_y_", i) + QStringLiteral(", ") + static3DArray("line_z_", i) + QStringLiteral("))\n");
        text += QStringLiteral("line_segments_") + n + QStringLiteral(" = np.stack((") + points
            + QStringLiteral("[:-1], ") + points + QStringLiteral("[1:]), axis=1)\n");
        text += QStringLiteral("line_cmap_") + n + QStringLiteral(" = LinearSegmentedColormap.from_list('korvane_line_")
            + n + QStringLiteral("', ") + pythonStringList(line.paletteHex) + QStringLiteral(")\n");
        text += QStringLiteral("line_norm_") + n + QStringLiteral(" = Normalize(vmin=np.nanmin(")
            + static3DArray("line_color_", i) + QStringLiteral("), vmax=np.nanmax(") + static3DArray("line_color_", i)
            + QStringLiteral("))\n");
        text += artist + QStringLiteral(" = Line3DCollection(line_segments_") + n + QStringLiteral(", cmap=line_cmap_")
            + n + QStringLiteral(", norm=line_norm_") + n + QStringLiteral(", linewidths=") + width + tail;
        text += artist + QStringLiteral(".set_array(") + static3DArray("line_color_", i) + QStringLiteral("[:-1])\n");
        text += QStringLiteral("ax.add_collection3d(") + artist + QStringLiteral(")\n");
    } else {
        text += QStringLiteral("line_artist_") + n + QStringLiteral(", = ax.plot(") + static3DArray("line_x_", i)
            + QStringLiteral(", ") + static3DArray("line_y_", i) + QStringLiteral(", ") + static3DArray("line_z_", i)
            + QStringLiteral(", color=") + pythonString(line.colorHex) + QStringLiteral(", linewidth=") + width + tail;
    }
    if (line.showsMarkers) {
        const QString indices = QStringLiteral("line_marker_indices_") + n;
        text += indices + QStringLiteral(" = np.asarray(") + pythonIntList(line.markerIndices)
            + QStringLiteral(", dtype=int)\n");
        const QString picked = QLatin1Char('[') + indices + QLatin1Char(']');
        text += QStringLiteral("ax.scatter(") + static3DArray("line_x_", i) + picked + QStringLiteral(", ")
            + static3DArray("line_y_", i) + picked + QStringLiteral(", ") + static3DArray("line_z_", i) + picked
            + QStringLiteral(", s=") + pythonNumber(line.markerSize) + QStringLiteral(", marker=")
            + pythonString(line.marker) + QStringLiteral(", color=") + pythonString(line.markerColorHex)
            + markerEdge(line.markerColorHex, line.marker) + QStringLiteral(", alpha=") + pythonNumber(line.opacity)
            + QStringLiteral(")\n");
    }
    return text;
}

QString static3DLimit(const char *axis, const MatplotlibClosedRange &range)
{
    return QStringLiteral("ax.set_") + QLatin1String(axis) + QStringLiteral("lim(") + pythonNumber(range.lower)
        + QStringLiteral(", ") + pythonNumber(range.upper) + QStringLiteral(")\n");
}

/// The larger of @p value and @p floor; not a number gives the floor.
double static3DAtLeast(double value, double floor)
{
    return std::isnan(value) ? floor : std::max(value, floor);
}

QString static3DCameraBlock(const MatplotlibStatic3DSnapshot &snapshot)
{
    QString text = static3DLimit("x", snapshot.xRange) + static3DLimit("y", snapshot.yRange)
        + static3DLimit("z", snapshot.zRange);
    text += QStringLiteral("ax.view_init(elev=") + pythonNumber(snapshot.cameraElevation) + QStringLiteral(", azim=")
        + pythonNumber(snapshot.cameraAzimuth) + QStringLiteral(")\n");
    if (snapshot.usesOrthographicProjection)
        text += QStringLiteral("ax.set_proj_type('ortho')\n");
    const model::Plot3DLineProjectionDomains domains {{snapshot.xRange.lower, snapshot.xRange.upper},
        {snapshot.zRange.lower, snapshot.zRange.upper}, {snapshot.yRange.lower, snapshot.yRange.upper},
        snapshot.xyAspectMode};
    const auto [xExtent, yExtent] = domains.xyExtents();
    text += QStringLiteral("ax.set_box_aspect((") + pythonNumber(xExtent) + QStringLiteral(", ") + pythonNumber(yExtent)
        + QStringLiteral(", ") + pythonNumber(static3DAtLeast(snapshot.zAspectScale, 0.01)) + QStringLiteral("), zoom=")
        + pythonNumber(static3DAtLeast(snapshot.cameraZoom, 0.1)) + QStringLiteral(")\n");
    return text;
}

QString static3DAxesBlock(const MatplotlibStatic3DSnapshot &snapshot)
{
    const QString axisColor = pythonString(snapshot.axisColorHex);
    QString text = QStringLiteral("ax.set_title(") + pythonString(snapshot.title) + QStringLiteral(", color=")
        + axisColor + QStringLiteral(")\n");
    if (snapshot.showsAxisLabels) {
        const std::pair<const char *, const QString *> labels[]
            = {{"x", &snapshot.xLabel}, {"y", &snapshot.yLabel}, {"z", &snapshot.zLabel}};
        for (const auto &[axis, label] : labels) {
            text += QStringLiteral("ax.set_") + QLatin1String(axis) + QStringLiteral("label(") + pythonString(*label)
                + QStringLiteral(", color=") + axisColor + QStringLiteral(", fontsize=")
                + pythonNumber(snapshot.axisLabelFontSize) + QStringLiteral(")\n");
        }
    }
    const std::pair<const char *, int> locators[]
        = {{"x", snapshot.xTickCount}, {"y", snapshot.yTickCount}, {"z", snapshot.zTickCount}};
    for (const auto &[axis, count] : locators) {
        text += QStringLiteral("ax.") + QLatin1String(axis) + QStringLiteral("axis.set_major_locator(MaxNLocator(")
            + QString::number(count) + QStringLiteral("))\n");
    }
    text += QStringLiteral("ax.grid(") + static3DFlag(snapshot.showsGrid) + QStringLiteral(")\n");
    const QString tickLabels = static3DFlag(snapshot.showsTickLabels);
    text += QStringLiteral("ax.tick_params(colors=") + axisColor + QStringLiteral(", labelsize=")
        + pythonNumber(snapshot.axisTickLabelFontSize) + QStringLiteral(", labelbottom=") + tickLabels
        + QStringLiteral(", labelleft=") + tickLabels + QStringLiteral(")\n");
    if (!snapshot.showsTickLabels) {
        text += QStringLiteral("[label.set_visible(False) for label in ax.get_xticklabels() + ax.get_yticklabels() + "
                               "ax.get_zticklabels()]\n");
    }
    if (!snapshot.showsTicks)
        text += QStringLiteral("ax.set_xticks([])\nax.set_yticks([])\nax.set_zticks([])\n");
    return text;
}

} // namespace

QString MatplotlibFigureScriptBuilder::static3D(const MatplotlibStatic3DSnapshot &snapshot, const QString &dataFileName)
{
    QString text = scriptOpening(dataFileName);
    text += QStringLiteral("from matplotlib.colors import LinearSegmentedColormap, Normalize, to_rgba\n"
                           "from matplotlib.cm import ScalarMappable\n"
                           "from matplotlib.collections import LineCollection\n"
                           "from mpl_toolkits.mplot3d.art3d import Line3DCollection\n"
                           "from matplotlib.ticker import MaxNLocator\n"
                           "\n");
    const QString background = pythonString(snapshot.backgroundHex);
    text += QStringLiteral("fig = plt.figure(figsize=(8, 7), constrained_layout=True)\n"
                           "ax = fig.add_subplot(111, projection='3d')\n");
    text += QStringLiteral("ax.set_facecolor(") + background + QStringLiteral(")\n");
    text += QStringLiteral("fig.patch.set_facecolor(") + background + QStringLiteral(")\n");
    text += QStringLiteral("for axis in (ax.xaxis, ax.yaxis, ax.zaxis):\n");
    text += QStringLiteral("    axis.pane.set_facecolor(") + background + QStringLiteral(")\n");
    text
        += QStringLiteral("    axis.pane.set_edgecolor(") + pythonString(snapshot.axisColorHex) + QStringLiteral(")\n");

    // A surface colour bar, shown or not for a fixed colour, leaves the point layers none.
    const bool surfaceClaimsColorbar = snapshot.surface && snapshot.surface->showsColorbar;
    if (snapshot.surface)
        text += static3DSurfaceBlock(snapshot, *snapshot.surface);
    for (qsizetype i = 0; i < snapshot.scatters.size(); ++i)
        text += static3DScatterBlock(snapshot.scatters[i], i, snapshot.zRange.lower, surfaceClaimsColorbar);
    for (qsizetype i = 0; i < snapshot.lines.size(); ++i)
        text += static3DLineBlock(snapshot.lines[i], i);

    text += static3DCameraBlock(snapshot);
    text += static3DAxesBlock(snapshot);
    const bool hasLegend = std::any_of(snapshot.scatters.cbegin(), snapshot.scatters.cend(),
                               [](const Matplotlib3DScatterSnapshot &scatter) { return !scatter.label.isEmpty(); })
        || std::any_of(snapshot.lines.cbegin(), snapshot.lines.cend(),
            [](const Matplotlib3DLineSnapshot &line) { return !line.label.isEmpty(); });
    if (hasLegend)
        text += QStringLiteral("ax.legend()\n");
    for (const MatplotlibAnnotationSnapshot &annotation : snapshot.annotations)
        text += viewportAnnotationScript(annotation);
    text += staticClosing();
    return text;
}

} // namespace korvane::exporting
