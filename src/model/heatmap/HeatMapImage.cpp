// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapImage.h"

namespace korvane::model {

HeatMapImage HeatMapImage::transparent(int width, int height)
{
    return {width, height, QByteArray(qsizetype(width) * height * 4, '\0')};
}

std::array<std::uint8_t, 4> HeatMapImage::pixel(int column, int row) const
{
    const qsizetype at = (qsizetype(row) * width + column) * 4;
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(pixels.constData()) + at;
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void HeatMapImage::setPixel(int column, int row, std::array<std::uint8_t, 4> rgba)
{
    const qsizetype at = (qsizetype(row) * width + column) * 4;
    auto *bytes = reinterpret_cast<std::uint8_t *>(pixels.data()) + at;
    for (int i = 0; i < 4; ++i)
        bytes[i] = rgba[i];
}

} // namespace korvane::model
