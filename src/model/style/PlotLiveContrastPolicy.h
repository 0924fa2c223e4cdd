// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/CodableColor.h"

namespace korvane::model {

/// The contrast rules that choose readable ink over plot colours.
namespace PlotLiveContrastPolicy {

/// The WCAG 2 relative luminance of the colour's red, green and blue, each held to 0...1;
/// opacity is not looked at.
double relativeLuminance(const CodableColor &color);

} // namespace PlotLiveContrastPolicy

} // namespace korvane::model
