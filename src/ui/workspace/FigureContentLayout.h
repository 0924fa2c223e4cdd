// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::ui {

/// How much of an XY figure's frame shows: all of it, or the plot alone.
enum class FigureContentLayout { full, plotOnly };

} // namespace korvane::ui
