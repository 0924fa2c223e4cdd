// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/xy/XYRotatedYAxisTitleLayout.h"

#include "render/chart/ChartAxes.h"

namespace korvane::render {

QSizeF XYRotatedYAxisTitleLayout::sizeThatFits(const std::optional<QSizeF> &idealSize) const
{
    if (!idealSize)
        return {};
    return idealSize->expandedTo(chart::rotatedBoundingSize(*idealSize, degrees));
}

QRectF XYRotatedYAxisTitleLayout::placement(const QRectF &bounds, const QSizeF &idealSize) const
{
    return QRectF(bounds.center().x() - idealSize.width() / 2, bounds.center().y() - idealSize.height() / 2,
        idealSize.width(), idealSize.height());
}

} // namespace korvane::render
