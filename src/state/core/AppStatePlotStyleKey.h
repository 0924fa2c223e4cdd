// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/appearance/ChartAppearanceSettings.h"

namespace korvane::state {

/// The style part of a plot appearance (`AppState::PlotStyleKey`): what the page appearances
/// take from the figure appearance. Axis titles and ranges, label offsets, the right label's
/// rotation, the background, legend fractions, plot size and log scales are not part of it.
struct AppStatePlotStyleKey
{
    explicit AppStatePlotStyleKey(const model::ChartAppearanceSettings &settings);

    double xAxisLabelFontSize;
    double yAxisLabelFontSize;
    double tickLabelFontSize;
    model::CodableColor tickLabelColorData;
    double legendFontSize;
    double xAxisLabelRotation;
    double yAxisLabelRotation;
    double tickLabelRotation;
    QString fontName;
    bool isBold;
    bool isItalic;
    bool showGridX;
    bool showGridY;
    bool showTicksX;
    bool showTicksY;
    bool ticksInside;
    double tickLength;
    int xTickCount;
    int yTickCount;
    bool showLegend;
    QString legendPosition;
    bool legendInside;
    bool showBorder;
    double borderThickness;
    model::CodableColor borderColorData;
    model::CodableColor tickColorData;
    double tickThickness;
    int minorTickCount;
    double minorTickLength;
    model::CodableColor minorTickColorData;
    double minorTickThickness;
    double legendXOffset;
    double legendYOffset;
    bool useActiveRendering;

    friend bool operator==(const AppStatePlotStyleKey &, const AppStatePlotStyleKey &) = default;
};

} // namespace korvane::state
