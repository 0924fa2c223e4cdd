// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"

namespace korvane::state {

void AppState::syncPlotUIFromFigure()
{
    // Assigning a page appearance must not start another copy.
    if (isSyncingPlotUI)
        return;
    isSyncingPlotUI = true;
    const PlotStyleKey key(figureUI());
    if (lastFigureStyleKey != key) {
        lastFigureStyleKey = key;
        for (Observed<model::ChartAppearanceSettings> *page :
            {&xyPlotUI, &analysisUI, &cdfUI, &esScalingUI, &histogramUI}) {
            model::ChartAppearanceSettings styled = (*page)();
            styled.applyStyle(figureUI());
            page->set(styled);
        }
    }
    isSyncingPlotUI = false;
}

void AppState::syncFigureUIFromChild(const model::ChartAppearanceSettings &child)
{
    if (isSyncingPlotUI || PlotStyleKey(child) == PlotStyleKey(figureUI()))
        return;
    // The figure takes the page's style; the other pages receive it with the next assignment
    // of `figureUI`, since the remembered style key stays as it was.
    isSyncingPlotUI = true;
    model::ChartAppearanceSettings styled = figureUI();
    styled.applyStyle(child);
    figureUI.set(styled);
    isSyncingPlotUI = false;
}

void AppState::loadActiveFigureUI()
{
    if (isSwitchingFigure)
        return;
    isSwitchingFigure = true;
    if (const std::optional<model::Figure> active = activeFigure())
        figureUI.set(active->ui);
    isSwitchingFigure = false;
}

} // namespace korvane::state
