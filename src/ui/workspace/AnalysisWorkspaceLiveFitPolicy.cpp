// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceLiveFitPolicy.h"

#include <algorithm>
#include <cmath>

namespace korvane::ui::AnalysisWorkspaceLiveFitPolicy {

namespace {

double atLeastOne(double value)
{
    return std::isfinite(value) && value >= 1 ? value : 1.0;
}

QSizeF atLeastOne(const QSizeF &size)
{
    return {atLeastOne(size.width()), atLeastOne(size.height())};
}

/// The minimum keeps 80 %; a product that is not finite or not positive becomes 1.
double minimumVisible(double value)
{
    const double kept = value * 0.8;
    return std::isfinite(kept) && kept > 0 ? kept : 1.0;
}

} // namespace

AnalysisWorkspaceLiveFit fit(
    const QSizeF &naturalSize, const QSizeF &viewportSize, const QSizeF &minimumVisibleSize, bool allowsUpscaling)
{
    AnalysisWorkspaceLiveFit made;
    made.naturalSize = atLeastOne(naturalSize);
    made.viewportSize = atLeastOne(viewportSize);
    made.minimumVisibleSize = {minimumVisible(minimumVisibleSize.width()), minimumVisible(minimumVisibleSize.height())};
    const QSizeF &n = made.naturalSize;
    double scale = std::min(made.viewportSize.width() / n.width(), made.viewportSize.height() / n.height());
    if (!allowsUpscaling)
        scale = std::min(scale, 1.0);
    const double floor
        = std::max(made.minimumVisibleSize.width() / n.width(), made.minimumVisibleSize.height() / n.height());
    scale = std::max(scale, floor);
    made.scale = std::isfinite(scale) && scale > 0 ? scale : 1.0;
    made.scaledSize = {n.width() * made.scale, n.height() * made.scale};
    made.requiresScrolling = made.viewportSize.width() + 0.5 < made.scaledSize.width()
        || made.viewportSize.height() + 0.5 < made.scaledSize.height();
    return made;
}

} // namespace korvane::ui::AnalysisWorkspaceLiveFitPolicy
