// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/style/PlotDataMarkerStyle.h"

#include "model/text/NumberText.h"

namespace korvane::model {

QString PlotDataMarkerStyle::matplotlibHelpers()
{
    // Darker faces get a lighter edge, lighter faces a darker one; the same rule as on screen.
    const QString threshold = formatShortest(0.18);
    const QString lift = formatShortest(0.38);
    const QString darken = formatShortest(1.0 - 0.32);
    QString text;
    text += QStringLiteral("from matplotlib.colors import to_rgba\n");
    text += QStringLiteral("KORVANE_MARKER_EDGE_WIDTH = 0.5\n");
    text += QStringLiteral("\n");
    text += QStringLiteral("def korvane_marker_edge(color):\n");
    text += QStringLiteral("    r, g, b, a = to_rgba(color)\n");
    text += QStringLiteral("    if 0.2126 * r + 0.7152 * g + 0.0722 * b < ") + threshold + QStringLiteral(":\n");
    text += QStringLiteral("        return (r + (1 - r) * ") + lift + QStringLiteral(", g + (1 - g) * ") + lift
        + QStringLiteral(", b + (1 - b) * ") + lift + QStringLiteral(", a)\n");
    text += QStringLiteral("    return (r * ") + darken + QStringLiteral(", g * ") + darken + QStringLiteral(", b * ")
        + darken + QStringLiteral(", a)\n");
    text += QStringLiteral("\n");
    text += QStringLiteral("def korvane_marker_edges(rgba):\n");
    text += QStringLiteral("    rgba = np.array(rgba, dtype=float).reshape(-1, 4)\n");
    text += QStringLiteral("    dark = (0.2126 * rgba[:, 0] + 0.7152 * rgba[:, 1] + 0.0722 * rgba[:, 2]) < ")
        + threshold + QStringLiteral("\n");
    text += QStringLiteral("    edges = rgba.copy()\n");
    text += QStringLiteral("    edges[dark, :3] = rgba[dark, :3] + (1 - rgba[dark, :3]) * ") + lift
        + QStringLiteral("\n");
    text += QStringLiteral("    edges[~dark, :3] = rgba[~dark, :3] * ") + darken + QStringLiteral("\n");
    text += QStringLiteral("    return edges\n");
    return text;
}

} // namespace korvane::model
