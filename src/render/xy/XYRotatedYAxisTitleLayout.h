// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSizeF>

#include <optional>

namespace korvane::render {

/// The room a rotated axis title needs: the larger of its upright size and the bounding box of
/// the rotated title, with the title centred in it. The rotation itself is the title's own.
struct XYRotatedYAxisTitleLayout
{
    double degrees = 0;

    /// The size asked for a title of @p idealSize; zero without a title.
    QSizeF sizeThatFits(const std::optional<QSizeF> &idealSize) const;
    /// Where a title of @p idealSize goes within @p bounds: centred, at its ideal size.
    QRectF placement(const QRectF &bounds, const QSizeF &idealSize) const;
};

} // namespace korvane::render
