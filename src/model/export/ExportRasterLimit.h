// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>

namespace korvane::model {

/// The largest raster an export allocates or encodes. A typed resolution can ask for any
/// size; beyond these an export fails with a clear message instead of allocating.
inline constexpr qint64 maximumExportRasterSide = 32767;
inline constexpr qint64 maximumExportRasterPixels = qint64(1) << 28;

/// None when a raster of @p pixelWidth × @p pixelHeight pixels (each rounded up) is within
/// the limits; otherwise the message for people: "Image too small: …" for a side below one
/// pixel, "Image too large: …" beyond the limits.
std::optional<QString> exportRasterTooLargeMessage(double pixelWidth, double pixelHeight);

} // namespace korvane::model
