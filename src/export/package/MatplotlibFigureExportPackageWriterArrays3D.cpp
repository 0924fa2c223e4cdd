// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The archive arrays of a static 3D scene, under the names its script reads.
#include "export/package/MatplotlibFigureExportPackageWriter.h"

#include <algorithm>
#include <cmath>

namespace korvane::exporting {

namespace {

void insertStatic3DVector(MatplotlibArchiveArrays &arrays, const char *prefix, qsizetype index,
    const QList<double> &values)
{
    arrays.insert(QLatin1String(prefix) + QString::number(index), {values, {values.size()}});
}

/// The surface's mask as stored, or all ones when none is stored.
QList<double> static3DSurfaceMask(const Matplotlib3DSurfaceSnapshot &surface)
{
    if (!surface.validMask.isEmpty())
        return surface.validMask;
    return QList<double>(surface.xAxis.size() * surface.yAxis.size(), 1.0);
}

bool static3DSurfaceIsSound(const Matplotlib3DSurfaceSnapshot &surface, const QList<double> &mask)
{
    const qsizetype cells = surface.xAxis.size() * surface.yAxis.size();
    const auto &[lower, upper] = surface.colorRange;
    return cells > 0 && surface.z.size() == cells && mask.size() == cells
        && std::any_of(mask.cbegin(), mask.cend(), [](double value) { return value > 0.5; }) && std::isfinite(lower)
        && std::isfinite(upper) && lower < upper;
}

bool static3DColorValuesFit(const std::optional<QList<double>> &colorValues, qsizetype count)
{
    return !colorValues || colorValues->size() == count;
}

} // namespace

MatplotlibExportOutcome<MatplotlibArchiveArrays> static3DArchiveArrays(const MatplotlibStatic3DSnapshot &snapshot)
{
    MatplotlibArchiveArrays arrays;
    if (const auto &surface = snapshot.surface) {
        const QList<double> mask = static3DSurfaceMask(*surface);
        if (!static3DSurfaceIsSound(*surface, mask))
            return MatplotlibFigureExportError::inconsistentData(QStringLiteral(
                "The static 3D surface must contain a non-empty X-by-Y grid with at least one visible cell."));
        const QList<qsizetype> grid {surface->yAxis.size(), surface->xAxis.size()};
        arrays.insert(QStringLiteral("surface_x"), {surface->xAxis, {surface->xAxis.size()}});
        arrays.insert(QStringLiteral("surface_y"), {surface->yAxis, {surface->yAxis.size()}});
        arrays.insert(QStringLiteral("surface_z"), {surface->z, grid});
        arrays.insert(QStringLiteral("surface_mask"), {mask, grid});
    }
    for (qsizetype i = 0; i < snapshot.scatters.size(); ++i) {
        const Matplotlib3DScatterSnapshot &scatter = snapshot.scatters[i];
        const qsizetype count = scatter.x.size();
        if (count == 0 || scatter.y.size() != count || scatter.z.size() != count
            || !static3DColorValuesFit(scatter.colorValues, count))
            return MatplotlibFigureExportError::inconsistentData(QStringLiteral(
                "Every static 3D scatter must contain matching non-empty X, Y, Z, and optional color arrays."));
        insertStatic3DVector(arrays, "scatter_x_", i, scatter.x);
        insertStatic3DVector(arrays, "scatter_y_", i, scatter.y);
        insertStatic3DVector(arrays, "scatter_z_", i, scatter.z);
        if (scatter.colorValues)
            insertStatic3DVector(arrays, "scatter_color_", i, *scatter.colorValues);
    }
    for (qsizetype i = 0; i < snapshot.lines.size(); ++i) {
        const Matplotlib3DLineSnapshot &line = snapshot.lines[i];
        const qsizetype count = line.x.size();
        if (count < 2 || line.y.size() != count || line.z.size() != count
            || !static3DColorValuesFit(line.colorValues, count))
            return MatplotlibFigureExportError::inconsistentData(QStringLiteral(
                "Every static 3D trajectory must contain matching X, Y, Z, and optional color arrays."));
        insertStatic3DVector(arrays, "line_x_", i, line.x);
        insertStatic3DVector(arrays, "line_y_", i, line.y);
        insertStatic3DVector(arrays, "line_z_", i, line.z);
        if (line.colorValues)
            insertStatic3DVector(arrays, "line_color_", i, *line.colorValues);
    }
    if (arrays.isEmpty())
        return MatplotlibFigureExportError::noVisiblePlot();
    return arrays;
}

} // namespace korvane::exporting
