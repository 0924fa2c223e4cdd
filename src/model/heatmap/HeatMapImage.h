// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>

#include <array>
#include <cstdint>

namespace korvane::model {

/// A raster of a heat map as the drawing layer takes it: 8-bit red, green, blue and alpha per
/// pixel, premultiplied, rows from the top, 4 × width bytes a row, no padding.
struct HeatMapImage
{
    int width = 0;
    int height = 0;
    QByteArray pixels;

    /// A width × height image, every pixel (0, 0, 0, 0).
    static HeatMapImage transparent(int width, int height);

    /// The four components of the pixel at @p column, @p row (row 0 at the top).
    std::array<std::uint8_t, 4> pixel(int column, int row) const;
    void setPixel(int column, int row, std::array<std::uint8_t, 4> rgba);

    friend bool operator==(const HeatMapImage &, const HeatMapImage &) = default;
};

} // namespace korvane::model
