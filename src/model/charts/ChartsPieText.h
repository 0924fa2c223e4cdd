// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/ChartsCategoricalDataResolver.h"
#include "model/charts/PieDonutChartCard.h"
#include "model/export/ExportAppearanceResolver.h"
#include "model/style/CodableColor.h"

namespace korvane::model {

/// The texts and label ink of pie and donut slices.
namespace ChartsPieText {

/// Whether a slice label over @p fill reads better in white than in darkLabelInk: the fill laid
/// over the panel background, laid over the appearance's own background (white, or the dark
/// (0.1, 0.1, 0.11)), has a relative luminance below 0.4.
bool prefersLightLabel(const CodableColor &fill, const CodableColor &panelBackground, ColorScheme colorScheme);

/// (0.08, 0.08, 0.09) at opacity 0.86.
CodableColor darkLabelInk();

/// The text inside a slice: nothing, the category, the value, the percent, or the category
/// over the percent.
QString sliceLabel(const ChartsPreparedPieSlice &slice, PieSliceLabelMode mode);
/// The legend detail of a slice: the value, the percent, "value · percent", or none.
std::optional<QString> legendDetail(const ChartsPreparedPieSlice &slice, PieLegendLabelMode mode);

} // namespace ChartsPieText

} // namespace korvane::model
