// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The archive arrays of a static 3D scene, under the names its script reads.
#include "export/package/MatplotlibFigureExportPackageWriter.h"

#include <algorithm>
#include <cmath>

namespace korvane::exporting {

namespace {

/// Whether a layer's coordinates and optional colour values all have its count of points.
template <typename Layer> bool static3DLayerFits(const Layer &layer, qsizetype minimumCount)
{
    const qsizetype count = layer.x.size();
    return count >= minimumCount && layer.y.size() == count && layer.z.size() == count
        && (!layer.colorValues || layer.colorValues->size() == count);
}

/// "<kind>_x_<i>", "<kind>_y_<i>", "<kind>_z_<i>" and, with colour values, "<kind>_color_<i>".
template <typename Layer>
void insertStatic3DLayer(MatplotlibArchiveArrays &arrays, const char *kind, qsizetype index, const Layer &layer)
{
    const auto insert = [&](const char *name, const QList<double> &values) {
        arrays.insert(
            QLatin1String(kind) + QLatin1Char('_') + QLatin1String(name) + QLatin1Char('_') + QString::number(index),
            {values, {values.size()}});
    };
    insert("x", layer.x);
    insert("y", layer.y);
    insert("z", layer.z);
    if (layer.colorValues)
        insert("color", *layer.colorValues);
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
        if (!static3DLayerFits(snapshot.scatters[i], 1))
            return MatplotlibFigureExportError::inconsistentData(QStringLiteral(
                "Every static 3D scatter must contain matching non-empty X, Y, Z, and optional color arrays."));
        insertStatic3DLayer(arrays, "scatter", i, snapshot.scatters[i]);
    }
    for (qsizetype i = 0; i < snapshot.lines.size(); ++i) {
        if (!static3DLayerFits(snapshot.lines[i], 2))
            return MatplotlibFigureExportError::inconsistentData(
                QStringLiteral("Every static 3D trajectory must contain matching X, Y, Z, and optional color arrays."));
        insertStatic3DLayer(arrays, "line", i, snapshot.lines[i]);
    }
    if (arrays.isEmpty())
        return MatplotlibFigureExportError::noVisiblePlot();
    return arrays;
}

} // namespace korvane::exporting
