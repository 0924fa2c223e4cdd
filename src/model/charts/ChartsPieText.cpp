// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsPieText.h"

#include "model/charts/ChartsNumberFormat.h"
#include "model/style/PlotLiveContrastPolicy.h"
#include "model/text/FigureNumeralFormat.h"

namespace korvane::model::ChartsPieText {

namespace {

/// @p top laid over the opaque @p base with the top's own opacity.
CodableColor pieLabelComposite(const CodableColor &top, const CodableColor &base)
{
    const auto mix = [&](double channel, double baseChannel) { return top.a * channel + (1.0 - top.a) * baseChannel; };
    return {mix(top.r, base.r), mix(top.g, base.g), mix(top.b, base.b), 1.0};
}

} // namespace

bool prefersLightLabel(const CodableColor &fill, const CodableColor &panelBackground, ColorScheme colorScheme)
{
    const CodableColor base
        = colorScheme == ColorScheme::dark ? CodableColor {0.1, 0.1, 0.11, 1.0} : CodableColor {1.0, 1.0, 1.0, 1.0};
    const CodableColor seen = pieLabelComposite(fill, pieLabelComposite(panelBackground, base));
    return PlotLiveContrastPolicy::relativeLuminance(seen) < 0.4;
}

CodableColor darkLabelInk()
{
    return {0.08, 0.08, 0.09, 0.86};
}

QString sliceLabel(const ChartsPreparedPieSlice &slice, PieSliceLabelMode mode)
{
    switch (mode) {
    case PieSliceLabelMode::none:
        return {};
    case PieSliceLabelMode::category:
        return slice.label;
    case PieSliceLabelMode::value:
        return ChartsValueFormatter::format(slice.value, FigureNumeralFormat::scientificLocale());
    case PieSliceLabelMode::percentage:
        return ChartsValueFormatter::percent(slice.share);
    case PieSliceLabelMode::categoryPercentage:
        return slice.label + QLatin1Char('\n') + ChartsValueFormatter::percent(slice.share);
    }
    return {};
}

std::optional<QString> legendDetail(const ChartsPreparedPieSlice &slice, PieLegendLabelMode mode)
{
    const QString value = ChartsValueFormatter::format(slice.value, FigureNumeralFormat::scientificLocale());
    switch (mode) {
    case PieLegendLabelMode::category:
        return std::nullopt;
    case PieLegendLabelMode::categoryValue:
        return value;
    case PieLegendLabelMode::categoryPercentage:
        return ChartsValueFormatter::percent(slice.share);
    case PieLegendLabelMode::categoryValuePercentage:
        return value + QStringLiteral(" \u00B7 ") + ChartsValueFormatter::percent(slice.share);
    }
    return std::nullopt;
}

} // namespace korvane::model::ChartsPieText
