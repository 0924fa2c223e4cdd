// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"

namespace korvane::model {

/// The kind of workspace a figure is shown in; stored as the case name.
enum class AnalysisWorkspaceMode { xy, heatMap, plot3D, correlations, charts };

template <> struct StoredEnum<AnalysisWorkspaceMode>
{
    static constexpr const char *name = "AnalysisWorkspaceMode";
    static constexpr EnumText<AnalysisWorkspaceMode> texts[] = {
        {AnalysisWorkspaceMode::xy, "xy"},
        {AnalysisWorkspaceMode::heatMap, "heatMap"},
        {AnalysisWorkspaceMode::plot3D, "plot3D"},
        {AnalysisWorkspaceMode::correlations, "correlations"},
        {AnalysisWorkspaceMode::charts, "charts"},
    };
};

/// Whether a workspace of @p mode can show a live legend: not in 3D or correlations.
constexpr bool offersLiveLegend(AnalysisWorkspaceMode mode)
{
    return mode != AnalysisWorkspaceMode::plot3D && mode != AnalysisWorkspaceMode::correlations;
}

} // namespace korvane::model
