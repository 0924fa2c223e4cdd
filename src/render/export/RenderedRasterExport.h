// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <optional>

namespace korvane::model {
struct ExportConfig;
}

namespace korvane::render {

/// A rendered raster export: the image, the size in points it stands for and the pixels per
/// point it was rendered at. The input of the raster encoder.
struct RenderedRasterExport
{
    QImage image;
    QSizeF pointSize;
    double scale = 1.0;
};

/// The image as JPEG (quality 0.9) when @p config's format is JPEG, else as PNG, recording a
/// resolution of 72 × pixels / points dots per inch; nothing else is changed. None, with
/// @p errorMessage set when given, for an image beyond the export raster limits or when the
/// encoder writes nothing.
std::optional<QByteArray> encodedRasterImageData(
    RenderedRasterExport rendered, const model::ExportConfig &config, QString *errorMessage = nullptr);

} // namespace korvane::render
