// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/export/RenderedRasterExport.h"

#include "model/export/ExportConfig.h"
#include "model/export/ExportRasterLimit.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageWriter>

#include <cmath>

namespace korvane::render {

namespace {

constexpr double metresPerInch = 0.0254;

int dotsPerMetre(int pixels, double points)
{
    const double dpi = 72.0 * pixels / points;
    return std::isfinite(dpi) && dpi > 0.0 ? static_cast<int>(std::lround(dpi / metresPerInch)) : 0;
}

void fail(QString *errorMessage, const QString &message)
{
    if (errorMessage)
        *errorMessage = message;
}

} // namespace

std::optional<QByteArray> encodedRasterImageData(
    RenderedRasterExport rendered, const model::ExportConfig &config, QString *errorMessage)
{
    if (const std::optional<QString> tooLarge
        = model::exportRasterTooLargeMessage(rendered.image.width(), rendered.image.height())) {
        fail(errorMessage, *tooLarge);
        return std::nullopt;
    }
    // The file's resolution says how large the pixels are: pointSize in points. Moving the
    // image in spares a copy of its pixels here.
    QImage &image = rendered.image;
    if (const int x = dotsPerMetre(image.width(), rendered.pointSize.width()); x > 0)
        image.setDotsPerMeterX(x);
    if (const int y = dotsPerMetre(image.height(), rendered.pointSize.height()); y > 0)
        image.setDotsPerMeterY(y);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = config.format == model::ExportFormat::jpg;
    QImageWriter writer(&buffer, jpeg ? QByteArrayLiteral("jpeg") : QByteArrayLiteral("png"));
    if (jpeg)
        writer.setQuality(90);
    if (!writer.write(image) || bytes.isEmpty()) {
        fail(errorMessage, QStringLiteral("The image could not be encoded: %1").arg(writer.errorString()));
        return std::nullopt;
    }
    return bytes;
}

} // namespace korvane::render
