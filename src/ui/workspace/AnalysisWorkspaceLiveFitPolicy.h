// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QSizeF>

namespace korvane::ui {

/// The result of fitting content of a natural size into an available size.
struct AnalysisWorkspaceLiveFit
{
    QSizeF naturalSize;
    QSizeF viewportSize;
    /// 0.8 × the requested minimum, per dimension, sanitised.
    QSizeF minimumVisibleSize;
    double scale = 1;
    /// The content's on-screen size: natural size × scale.
    QSizeF scaledSize;
    /// The scaled content exceeds the viewport by more than half a point in a dimension.
    bool requiresScrolling = false;

    friend bool operator==(const AnalysisWorkspaceLiveFit &, const AnalysisWorkspaceLiveFit &) = default;
};

namespace AnalysisWorkspaceLiveFitPolicy {

/// Scales @p naturalSize uniformly to fit @p viewportSize (never above 1 without
/// @p allowsUpscaling), but never below 80 % of @p minimumVisibleSize in either dimension.
/// Sizes that are not finite or below 1 count as 1.
AnalysisWorkspaceLiveFit fit(
    const QSizeF &naturalSize, const QSizeF &viewportSize, const QSizeF &minimumVisibleSize, bool allowsUpscaling);

} // namespace AnalysisWorkspaceLiveFitPolicy

} // namespace korvane::ui
