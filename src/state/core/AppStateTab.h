// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"

namespace korvane::state {

/// The pages of the main window (`AppState::Tab`); stored as the page title.
enum class AppStateTab {
    dataImport,
    analysis,
    histogram,
    cdf,
    esScaling,
    analysisWorkspace,
    xyPlot,
    heatMap,
    plot3D,
    correlationMatrix,
    charts,
    compose,
    mediaGallery,
};

} // namespace korvane::state

namespace korvane::model {

template <> struct StoredEnum<state::AppStateTab>
{
    static constexpr const char *name = "AppState.Tab";
    static constexpr EnumText<state::AppStateTab> texts[] = {
        {state::AppStateTab::dataImport, "Data Import"},
        {state::AppStateTab::analysis, "Bin&Fit log-space"},
        {state::AppStateTab::histogram, "Histogram"},
        {state::AppStateTab::cdf, "CDF"},
        {state::AppStateTab::esScaling, "E-S Scaling"},
        {state::AppStateTab::analysisWorkspace, "X&Y Plot"},
        {state::AppStateTab::xyPlot, "X&Y Plot Legacy"},
        {state::AppStateTab::heatMap, "Heat Map"},
        {state::AppStateTab::plot3D, "3D Plot"},
        {state::AppStateTab::correlationMatrix, "Correlations"},
        {state::AppStateTab::charts, "Charts"},
        {state::AppStateTab::compose, "Compose"},
        {state::AppStateTab::mediaGallery, "Media Gallery"},
    };
};

} // namespace korvane::model
