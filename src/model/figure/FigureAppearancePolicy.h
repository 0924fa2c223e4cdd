// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/export/ExportAppearanceResolver.h"
#include "model/plot3d/Plot3DCard.h"
#include "model/style/CodableColor.h"

namespace korvane::model {

struct DistributionChartCard;
struct ExportConfig;
struct PieDonutChartCard;

/// The appearance rules that live figure views and exports share, so that a chart or 3D view
/// looks the same in the workspace, on a composition board and in an exported file.
namespace FigureAppearancePolicy {

/// @p card with each colour the user left unset filled from the appearance of @p config:
/// panel and border, legend, title and subtitle text. The slice label colour stays unset.
PieDonutChartCard resolvedChartCard(const PieDonutChartCard &card, const ExportConfig &config);
/// @p card with its unset panel, border, title, subtitle and box colours filled from the
/// appearance of @p config.
DistributionChartCard resolvedDistributionChartCard(const DistributionChartCard &card, const ExportConfig &config);

/// The background of a live 3D view: the scheme's default (white, or the dark canvas colour)
/// for a requested colour that is nearly clear or within 0.006 of the grey (0.118, 0.118,
/// 0.118, 1) that stands for unset; otherwise the requested colour.
CodableColor plot3DLiveBackgroundColor(const CodableColor &requested, ColorScheme colorScheme);
/// The foreground of a 3D view: the requested colour in the custom mode; automatically white
/// over a background whose luma (0.2126 R + 0.7152 G + 0.0722 B, no linearisation) is below
/// 0.45, else black.
CodableColor plot3DResolvedForegroundColor(
    const CodableColor &requested, Plot3DColorMode mode, const CodableColor &background);

} // namespace FigureAppearancePolicy

} // namespace korvane::model
