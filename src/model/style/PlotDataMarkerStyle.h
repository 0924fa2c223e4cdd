// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::model {

/// The marker painting rules every renderer and export shares.
namespace PlotDataMarkerStyle {

/// The Python lines that give exported matplotlib scripts the markers' edge colours:
/// `KORVANE_MARKER_EDGE_WIDTH`, `korvane_marker_edge(color)` and `korvane_marker_edges(rgba)`
/// (which use the script's `np`); every line ends with a line feed.
QString matplotlibHelpers();

} // namespace PlotDataMarkerStyle

} // namespace korvane::model
