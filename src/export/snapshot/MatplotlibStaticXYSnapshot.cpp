// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibStaticXYSnapshot.h"

#include "model/results/NumericEquality.h"

namespace korvane::exporting {

namespace {

// Every field in order: a field added to a record without a place here fails to compile.
auto xyFieldsOf(const MatplotlibSeriesSnapshot &series)
{
    const auto &[label, x, y, colorHex, lineWidth, showsLine, showsMarkers, kind, y2, opacity, lineStyle, markerSize,
        markerStyle, stepWhere, baselineY, capSize, axisSide, legendGroup, barWidth, source]
        = series;
    return std::tie(label, x, y, colorHex, lineWidth, showsLine, showsMarkers, kind, y2, opacity, lineStyle, markerSize,
        markerStyle, stepWhere, baselineY, capSize, axisSide, legendGroup, barWidth, source);
}

auto xyFieldsOf(const MatplotlibStaticXYSnapshot &snapshot)
{
    const auto &[title, xLabel, yLabel, series, rightYLabel, yLabelRotation, rightYLabelRotation, showGridX, showGridY,
        xLogScale, yLogScale, manualXRange, manualYRange, backgroundHex, showLegend, legendPosition, annotations,
        borderWidth, tickWidth, minorTickWidth]
        = snapshot;
    return std::tie(title, xLabel, yLabel, series, rightYLabel, yLabelRotation, rightYLabelRotation, showGridX,
        showGridY, xLogScale, yLogScale, manualXRange, manualYRange, backgroundHex, showLegend, legendPosition,
        annotations, borderWidth, tickWidth, minorTickWidth);
}

} // namespace

bool operator==(const MatplotlibSeriesSnapshot &a, const MatplotlibSeriesSnapshot &b)
{
    return model::numericallyEqualFields(xyFieldsOf(a), xyFieldsOf(b));
}

bool operator==(const MatplotlibStaticXYSnapshot &a, const MatplotlibStaticXYSnapshot &b)
{
    return model::numericallyEqualFields(xyFieldsOf(a), xyFieldsOf(b));
}

} // namespace korvane::exporting
