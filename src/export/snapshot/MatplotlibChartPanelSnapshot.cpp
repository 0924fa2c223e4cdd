// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibChartPanelSnapshot.h"
#include "export/snapshot/MatplotlibStaticChartsSnapshot.h"

#include "model/results/NumericEquality.h"

namespace korvane::exporting {

namespace {

// Every field in order: a field added to the record without a place here fails to compile.
auto chartsFieldsOf(const MatplotlibCategoricalChartSnapshot &chart)
{
    const auto &[kind, labels, categories, values, paletteHex, total, holeRatio, showLabels, sliceLabelMode,
        legendLabelMode, showLegend, showTotal, totalLabel, legendTextColorHex, sliceLabelTextColorHex, legendFontSize,
        sliceLabelFontSize, centerLabelFontSize, centerValueFontSize]
        = chart;
    return std::tie(kind, labels, categories, values, paletteHex, total, holeRatio, showLabels, sliceLabelMode,
        legendLabelMode, showLegend, showTotal, totalLabel, legendTextColorHex, sliceLabelTextColorHex, legendFontSize,
        sliceLabelFontSize, centerLabelFontSize, centerValueFontSize);
}

} // namespace

bool operator==(const MatplotlibCategoricalChartSnapshot &a, const MatplotlibCategoricalChartSnapshot &b)
{
    return model::numericallyEqualFields(chartsFieldsOf(a), chartsFieldsOf(b));
}

bool operator==(const MatplotlibStaticChartsSnapshot &a, const MatplotlibStaticChartsSnapshot &b)
{
    // Panel by panel: a shared list must not make a NaN equal to itself.
    return model::numericallyEqualFields(std::tie(a.panels), std::tie(b.panels));
}

} // namespace korvane::exporting
