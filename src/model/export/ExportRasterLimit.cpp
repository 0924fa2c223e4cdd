// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/ExportRasterLimit.h"

#include "model/text/NumberText.h"

#include <cmath>

namespace korvane::model {

std::optional<QString> exportRasterTooLargeMessage(double pixelWidth, double pixelHeight)
{
    const double width = std::ceil(pixelWidth);
    const double height = std::ceil(pixelHeight);
    const auto side = static_cast<double>(maximumExportRasterSide);
    // Negative margins can leave a side of no pixels or fewer.
    if (width < 1.0 || height < 1.0)
        return QStringLiteral("Image too small: %1 × %2 pixels. An exported image needs at least one pixel a side; "
                              "raise the size or lower the negative margins.")
            .arg(formatNumber(width, 'f', 0), formatNumber(height, 'f', 0));
    // Written so that NaN fails too.
    if (width <= side && height <= side && width * height <= static_cast<double>(maximumExportRasterPixels))
        return std::nullopt;
    return QStringLiteral("Image too large: %1 × %2 pixels. An exported image may have at most %3 pixels a side "
                          "and %4 pixels in all; lower the resolution or the size.")
        .arg(formatNumber(width, 'f', 0), formatNumber(height, 'f', 0), QString::number(maximumExportRasterSide),
            QString::number(maximumExportRasterPixels));
}

} // namespace korvane::model
