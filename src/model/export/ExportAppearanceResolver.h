// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/export/ExportEnumerations.h"
#include "model/export/ExportTrimBackground.h"
#include "model/style/CodableColor.h"

namespace korvane::model {

struct ExportConfig;

/// The platform colour scheme that content is rendered under.
enum class ColorScheme { light, dark };

/// Every colour of one appearance mode, so that renderers read colours instead of choosing
/// them. Made fresh on every call of ExportAppearanceResolver::resolve.
struct ResolvedExportAppearance
{
    ExportAppearanceMode mode = ExportAppearanceMode::paper;
    /// Background of a single figure's export canvas.
    CodableColor canvasBackground;
    /// Background behind several panels (composition and chart boards).
    CodableColor boardBackground;
    /// Fill of a panel or chart card.
    CodableColor panelSurface;
    /// Outline of a panel or chart card.
    CodableColor panelStroke;
    /// Main text, axes and lines.
    CodableColor primaryForeground;
    CodableColor secondaryForeground;
    CodableColor networkExportBackground;
    CodableColor networkSurface;
    CodableColor networkStroke;
    ColorScheme colorScheme = ColorScheme::light;
    /// What the image trimmer treats as empty.
    ExportTrimBackground trimBackground;
    CodableColor legendBackground;
    CodableColor legendBorder;
    CodableColor legendText;
    /// Fill behind colour bars.
    CodableColor colorbarBackground;
};

/// The colours of each export appearance mode.
namespace ExportAppearanceResolver {

/// The colours of @p mode.
ResolvedExportAppearance resolve(ExportAppearanceMode mode);

/// After a switch of the appearance from @p oldMode to @p newMode: each legend colour of
/// @p config that still matches the old mode's default (within 0.006 in every channel) takes
/// the new mode's default, with its style where it has one; colours the user chose stay.
void reseedLegendDefaults(ExportConfig &config, ExportAppearanceMode oldMode, ExportAppearanceMode newMode);

} // namespace ExportAppearanceResolver

} // namespace korvane::model
