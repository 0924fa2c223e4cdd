// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/export/RenderedRasterExport.h"

#include "model/export/ExportConfig.h"

#include "common/TestSupport.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>

using namespace korvane;

namespace {

// A picture with a gradient, a translucent and a clear region, so that encoders have work.
QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0.0, QColor(200, 30, 40));
    gradient.setColorAt(1.0, QColor(20, 90, 220));
    painter.fillRect(0, 0, width, height / 2, gradient);
    painter.fillRect(0, height / 2, width / 2, height / 4, QColor(0, 128, 0, 100));
    painter.end();
    return image;
}

model::ExportConfig format(model::ExportFormat format)
{
    model::ExportConfig config;
    config.format = format;
    return config;
}

struct Decoded
{
    QByteArray format;
    QImage image;
};

Decoded decoded(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QByteArray kind = reader.format();
    return {kind, reader.read()};
}

double dotsPerInch(int dotsPerMetre)
{
    return dotsPerMetre * 0.0254;
}

} // namespace

TEST(RenderedRasterExport, PngCarriesItsResolution)
{
    // 600 × 300 pixels standing for 144 × 72 points: 300 dots per inch.
    const QImage image = picture(600, 300);
    QString error;
    const std::optional<QByteArray> bytes = render::encodedRasterImageData(
        {image, {144.0, 72.0}, 300.0 / 72.0}, format(model::ExportFormat::png), &error);
    ASSERT_TRUE(bytes) << error.toStdString();
    EXPECT_TRUE(bytes->startsWith("\x89PNG\r\n\x1a\n"));
    const Decoded read = decoded(*bytes);
    EXPECT_EQ(read.format, "png");
    EXPECT_EQ(read.image.size(), QSize(600, 300));
    EXPECT_TRUE(test::near(dotsPerInch(read.image.dotsPerMeterX()), 300.0, 1e-4));
    EXPECT_TRUE(test::near(dotsPerInch(read.image.dotsPerMeterY()), 300.0, 1e-4));
    // Lossless, translucency included.
    EXPECT_EQ(read.image.convertToFormat(QImage::Format_ARGB32), image);

    // Width and height each give their own resolution.
    const std::optional<QByteArray> stretched
        = render::encodedRasterImageData({image, {72.0, 72.0}, 1.0}, format(model::ExportFormat::png));
    ASSERT_TRUE(stretched);
    const Decoded wide = decoded(*stretched);
    EXPECT_TRUE(test::near(dotsPerInch(wide.image.dotsPerMeterX()), 600.0, 1e-4));
    EXPECT_TRUE(test::near(dotsPerInch(wide.image.dotsPerMeterY()), 300.0, 1e-4));
}

TEST(RenderedRasterExport, FormatChoice)
{
    const QImage image = picture(160, 120);
    const std::optional<QByteArray> pdf
        = render::encodedRasterImageData({image, {160.0, 120.0}, 1.0}, format(model::ExportFormat::pdf));
    ASSERT_TRUE(pdf);
    EXPECT_EQ(decoded(*pdf).format, "png");

    const std::optional<QByteArray> jpeg
        = render::encodedRasterImageData({image, {80.0, 60.0}, 2.0}, format(model::ExportFormat::jpg));
    ASSERT_TRUE(jpeg);
    EXPECT_TRUE(jpeg->startsWith("\xff\xd8"));
    const Decoded read = decoded(*jpeg);
    EXPECT_EQ(read.format, "jpeg");
    EXPECT_EQ(read.image.size(), QSize(160, 120));
    EXPECT_TRUE(test::near(dotsPerInch(read.image.dotsPerMeterX()), 144.0, 0.01));

    // Quality 90 of 100: the same bytes as the platform writer gives at that quality.
    QImage atResolution = image;
    atResolution.setDotsPerMeterX(read.image.dotsPerMeterX());
    atResolution.setDotsPerMeterY(read.image.dotsPerMeterY());
    for (const int quality : {90, 100}) {
        QByteArray expected;
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(quality);
        ASSERT_TRUE(writer.write(atResolution));
        EXPECT_EQ(*jpeg == expected, quality == 90) << quality;
    }
}

TEST(RenderedRasterExport, FailuresAreReported)
{
    // Beyond the raster limit: refused before encoding.
    QString error;
    const QImage tooWide(32768, 1, QImage::Format_Mono);
    ASSERT_FALSE(tooWide.isNull());
    EXPECT_FALSE(
        render::encodedRasterImageData({tooWide, {32768.0, 1.0}, 1.0}, format(model::ExportFormat::png), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Image too large: 32768 × 1 pixels."))) << error.toStdString();

    // Nothing to encode.
    error.clear();
    EXPECT_FALSE(
        render::encodedRasterImageData({QImage(), {10.0, 10.0}, 1.0}, format(model::ExportFormat::png), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(render::encodedRasterImageData({QImage(), {10.0, 10.0}, 1.0}, format(model::ExportFormat::jpg)));
}
