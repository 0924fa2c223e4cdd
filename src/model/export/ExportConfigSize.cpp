// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The size, resolution and scale rules every export path shares.
#include "model/export/ExportConfig.h"

#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace korvane::model {

namespace {

// 2^53: every whole number up to it is a double of its own.
constexpr double maximumExactWholeNumber = 9007199254740992.0;

bool finitePositive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

double millimetresToPoints(double millimetres)
{
    return millimetres / 25.4 * 72.0;
}

// 1 when the value is 1 or less; NaN stays NaN for the finiteness checks that follow.
double atLeastOne(double value)
{
    return value <= 1.0 ? 1.0 : value;
}

QSizeF configuredSizePoints(const ExportConfig &config)
{
    if (config.sizeMode == ExportSizeMode::preset) {
        const ExportPresetMillimetres mm = exportSizePresetMillimetres(config.preset);
        return {millimetresToPoints(mm.width), millimetresToPoints(mm.height)};
    }
    switch (config.unit) {
    case ExportUnit::mm:
        return {millimetresToPoints(config.customWidth), millimetresToPoints(config.customHeight)};
    case ExportUnit::inches:
        return {config.customWidth * 72.0, config.customHeight * 72.0};
    case ExportUnit::pixels:
        break;
    }
    return {config.customWidth, config.customHeight};
}

QSizeF withMargins(const ExportConfig &config, QSizeF size)
{
    if (config.matchedXYCanvasSize())
        return size;
    return {(size.width() + config.marginLeft) + config.marginRight,
        (size.height() + config.marginTop) + config.marginBottom};
}

bool isCustomPixelSize(const ExportConfig &config)
{
    return config.unit == ExportUnit::pixels && config.sizeMode == ExportSizeMode::custom;
}

} // namespace

std::optional<double> parseExportTypedNumber(const QString &text)
{
    if (std::optional<double> hexadecimal = parseHexadecimalNumber(text))
        return hexadecimal;
    return parseNumber(text);
}

double ExportConfig::dpi() const
{
    if (const std::optional<double> typed = parseExportTypedNumber(customDPI); typed && finitePositive(*typed)) {
        const QSizeF size = withMargins(*this, plotSizePoints({800.0, 600.0}));
        // The longer side's length, at least one point: negative margins can make the sides
        // negative or zero, and a huge typed resolution must not pass the check through them.
        const double longer = std::max(std::max(std::fabs(size.width()), std::fabs(size.height())), 1.0);
        const double pixels = *typed / 72.0 * longer;
        // The longer side must fit a 64-bit pixel count.
        if (std::isfinite(size.width()) && std::isfinite(size.height()) && std::isfinite(pixels)
            && pixels < 9223372036854775808.0)
            return *typed;
    }
    return static_cast<double>(dpiChoice);
}

std::optional<double> ExportConfig::selectedAspectRatio() const
{
    switch (aspectPreset) {
    case ExportAspectPreset::auto_:
        return std::nullopt;
    case ExportAspectPreset::square:
        return 1.0;
    case ExportAspectPreset::fourThree:
        return 4.0 / 3.0;
    case ExportAspectPreset::sixteenNine:
        return 16.0 / 9.0;
    case ExportAspectPreset::golden:
        return 1.61803398875; // this rounded constant, not the full-precision ratio
    case ExportAspectPreset::custom:
        break;
    }
    const std::optional<double> width = parseExportTypedNumber(customAspectWidth);
    const std::optional<double> height = parseExportTypedNumber(customAspectHeight);
    if (width && height && *width > 0.0 && *height > 0.0)
        return *width / *height;
    return std::nullopt;
}

std::optional<QSizeF> ExportConfig::matchedXYCanvasSize() const
{
    if (xyLegendGeometryMode != XYLegendGeometryMode::matchLive || !xyLiveCanvasSize)
        return std::nullopt;
    if (!finitePositive(xyLiveCanvasSize->width()) || !finitePositive(xyLiveCanvasSize->height()))
        return std::nullopt;
    return xyLiveCanvasSize;
}

QSizeF ExportConfig::plotSizePoints(QSizeF basePlotSize) const
{
    const QSizeF configured = configuredSizePoints(*this);
    const double w = configured.width();
    const double h = configured.height();
    if (const std::optional<QSizeF> canvas = matchedXYCanvasSize()) {
        const double width = finitePositive(w) ? w : canvas->width();
        return {width, width * canvas->height() / canvas->width()};
    }
    if (const std::optional<double> ratio = selectedAspectRatio(); ratio && *ratio > 0.0) {
        const double width = atLeastOne(w);
        const double height = atLeastOne(width / *ratio);
        return {std::isfinite(width) ? width : basePlotSize.width(),
            std::isfinite(height) ? height : basePlotSize.height()};
    }
    return {finitePositive(w) ? w : basePlotSize.width(), finitePositive(h) ? h : basePlotSize.height()};
}

QSizeF ExportConfig::outputPixelSize(QSizeF basePlotSize) const
{
    const QSizeF size = withMargins(*this, plotSizePoints(basePlotSize));
    if (format == ExportFormat::pdf || isCustomPixelSize(*this))
        return size;
    const double scale = dpi() / 72.0;
    return {size.width() * scale, size.height() * scale};
}

double ExportConfig::rendererScale(QSizeF) const
{
    if (format != ExportFormat::pdf && isCustomPixelSize(*this))
        return 1.0;
    return dpi() / 72.0;
}

ExportConfig ExportConfig::composeSnapshotPanelExportDefault(
    const ExportConfig &preserved, QSizeF pointSize, QSizeF minimumPixelSize)
{
    const double width = atLeastOne(pointSize.width());
    const double height = atLeastOne(pointSize.height());
    const double need = std::max(minimumPixelSize.width() / width, minimumPixelSize.height() / height);
    const double scale = std::max(need, preserved.rendererScale());
    const double resolution = std::ceil(std::max(72.0 * scale, preserved.dpi()));

    ExportConfig config = preserved;
    config.format = ExportFormat::png;
    config.sizeMode = ExportSizeMode::custom;
    config.unit = ExportUnit::inches;
    config.customWidth = width / 72.0;
    config.customHeight = height / 72.0;
    // A resolution that is not a whole number a double holds exactly (NaN from an unusable
    // minimum size, or an absurd typed resolution) is given up for the preserved choice, as dpi()
    // gives up a typed resolution it cannot use.
    config.customDPI = std::isfinite(resolution) && resolution < maximumExactWholeNumber
        ? QString::number(static_cast<qint64>(resolution))
        : QString::number(static_cast<int>(preserved.dpiChoice));
    return config;
}

} // namespace korvane::model
