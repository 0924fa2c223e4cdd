// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The archive arrays of a heat map: "cell_*", "overlay_*_<i>" and "fit_*_<i>".
#include "export/package/MatplotlibFigureExportPackageWriter.h"

#include <algorithm>
#include <cmath>

namespace korvane::exporting {

namespace {

python::NumPyArchiveArray heatMapVector(const QList<double> &values)
{
    return {values, {values.size()}};
}

QString heatMapArrayName(const char *name, qsizetype index)
{
    return QLatin1String(name) + QString::number(index);
}

bool heatMapAnyFinite(const QList<double> &values)
{
    return std::any_of(values.cbegin(), values.cend(), [](double value) { return std::isfinite(value); });
}

bool heatMapAllFinite(const QList<double> &values)
{
    return std::all_of(values.cbegin(), values.cend(), [](double value) { return std::isfinite(value); });
}

bool heatMapCellsFit(const QList<MatplotlibHeatMapCellSnapshot> &cells)
{
    bool anyValue = false;
    for (const MatplotlibHeatMapCellSnapshot &cell : cells) {
        if (!std::isfinite(cell.x) || !std::isfinite(cell.y) || !(std::isfinite(cell.width) && cell.width > 0)
            || !(std::isfinite(cell.height) && cell.height > 0))
            return false;
        anyValue = anyValue || std::isfinite(cell.value);
    }
    return anyValue;
}

bool heatMapLayerFits(const MatplotlibHeatMapFitLayerSnapshot &layer)
{
    const bool centersFinite = std::all_of(layer.centers.cbegin(), layer.centers.cend(),
        [](const MatplotlibHeatMapPointSnapshot &point) { return std::isfinite(point.x) && std::isfinite(point.y); });
    return !layer.xAxis.isEmpty() && !layer.yAxis.isEmpty() && heatMapAllFinite(layer.xAxis)
        && heatMapAllFinite(layer.yAxis) && layer.z.size() == layer.xAxis.size() * layer.yAxis.size()
        && heatMapAnyFinite(layer.z) && std::isfinite(layer.colorRange.lower) && std::isfinite(layer.colorRange.upper)
        && layer.colorRange.lower < layer.colorRange.upper && centersFinite
        && (layer.showsSurface || !layer.showsColorbar);
}

} // namespace

MatplotlibExportOutcome<MatplotlibArchiveArrays> staticHeatMapArrays(const MatplotlibStaticHeatMapSnapshot &snapshot)
{
    if (!heatMapCellsFit(snapshot.cells)) {
        return MatplotlibFigureExportError::inconsistentData(
            QStringLiteral("Static Heat Map cells require finite geometry and at least one finite value."));
    }
    MatplotlibArchiveArrays arrays;
    QList<double> x, y, width, height, shape, z;
    for (const MatplotlibHeatMapCellSnapshot &cell : snapshot.cells) {
        x.append(cell.x);
        y.append(cell.y);
        width.append(cell.width);
        height.append(cell.height);
        shape.append(cell.shape == MatplotlibHeatMapCellShape::rectangle ? 0.0 : 1.0);
        z.append(cell.value);
    }
    arrays.insert(QStringLiteral("cell_x"), heatMapVector(x));
    arrays.insert(QStringLiteral("cell_y"), heatMapVector(y));
    arrays.insert(QStringLiteral("cell_width"), heatMapVector(width));
    arrays.insert(QStringLiteral("cell_height"), heatMapVector(height));
    arrays.insert(QStringLiteral("cell_shape"), heatMapVector(shape));
    arrays.insert(QStringLiteral("cell_z"), heatMapVector(z));
    for (qsizetype i = 0; i < snapshot.overlays.size(); ++i) {
        const MatplotlibHeatMapOverlaySnapshot &overlay = snapshot.overlays[i];
        if (overlay.x.isEmpty() || overlay.y.size() != overlay.x.size()) {
            return MatplotlibFigureExportError::inconsistentData(
                QStringLiteral("Every Heat Map overlay requires matching non-empty X and Y arrays."));
        }
        arrays.insert(heatMapArrayName("overlay_x_", i), heatMapVector(overlay.x));
        arrays.insert(heatMapArrayName("overlay_y_", i), heatMapVector(overlay.y));
    }
    for (qsizetype i = 0; i < snapshot.fitLayers.size(); ++i) {
        const MatplotlibHeatMapFitLayerSnapshot &layer = snapshot.fitLayers[i];
        if (!heatMapLayerFits(layer)) {
            return MatplotlibFigureExportError::inconsistentData(
                QStringLiteral("Every Heat Map fit layer requires a finite X-by-Y surface grid."));
        }
        arrays.insert(heatMapArrayName("fit_x_", i), heatMapVector(layer.xAxis));
        arrays.insert(heatMapArrayName("fit_y_", i), heatMapVector(layer.yAxis));
        arrays.insert(heatMapArrayName("fit_z_", i), {layer.z, {layer.yAxis.size(), layer.xAxis.size()}});
        if (!layer.centers.isEmpty()) {
            QList<double> centerX, centerY;
            for (const MatplotlibHeatMapPointSnapshot &center : layer.centers) {
                centerX.append(center.x);
                centerY.append(center.y);
            }
            arrays.insert(heatMapArrayName("fit_center_x_", i), heatMapVector(centerX));
            arrays.insert(heatMapArrayName("fit_center_y_", i), heatMapVector(centerY));
        }
    }
    return arrays;
}

} // namespace korvane::exporting
