// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/CodableColor.h"

namespace korvane::model {

/// The contrast rules that choose readable ink over plot colours.
namespace PlotLiveContrastPolicy {

/// What a structural colour draws; each role asks for its own minimum contrast.
enum class Role {
    text, ///< 4.5
    line, ///< 3.0
    minorLine, ///< 2.0
    hairline, ///< 1.6 (the heat map's frame, grid and subtle ink are line, minorLine, hairline)
};

/// Where structural colours are drawn: adjusted for contrast on a live background, kept as
/// requested on paper.
enum class Context { live, paper };

/// The smallest contrast ratio @p role accepts.
double minimumContrast(Role role);

/// The WCAG 2 relative luminance of the colour's red, green and blue, each held to 0...1;
/// opacity is not looked at.
double relativeLuminance(const CodableColor &color);
/// @p foreground over @p background by the foreground's opacity (held to 0...1); opaque. The
/// background's own opacity is not used.
CodableColor composited(const CodableColor &foreground, const CodableColor &background);
/// The WCAG contrast ratio, 1...21, of @p foreground drawn over @p background; a translucent
/// background is first laid over white.
double contrastRatio(const CodableColor &foreground, const CodableColor &background);
/// @p requested when it reaches the role's contrast over @p background; else the role's
/// opaque grey for a dark or light background, or opaque white or black when even that grey
/// falls short.
CodableColor resolvedColor(const CodableColor &requested, const CodableColor &background, Role role);

} // namespace PlotLiveContrastPolicy

} // namespace korvane::model
