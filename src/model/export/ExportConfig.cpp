// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/ExportConfig.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace korvane::model {

namespace {

// The bits of the double in decimal: exact, locale-free, and -0 differs from +0.
QString numberForm(double value)
{
    return QString::number(std::bit_cast<std::uint64_t>(value));
}

QString numbersForm(std::initializer_list<double> values)
{
    QStringList parts;
    for (const double value : values)
        parts.append(numberForm(value));
    return parts.join(QLatin1Char(','));
}

QString colorForm(const CodableColor &color)
{
    return numbersForm({color.r, color.g, color.b, color.a});
}

template <typename T, typename Form> QString optionalForm(const std::optional<T> &value, Form form)
{
    return value ? form(*value) : QStringLiteral("nil");
}

} // namespace

ExportConfig ExportConfig::composeBoardDefault(const QString &filename, QSizeF paperSizePoints)
{
    ExportConfig config;
    config.filename = filename;
    config.sizeMode = ExportSizeMode::custom;
    config.unit = ExportUnit::inches;
    config.customWidth = (paperSizePoints.width() <= 1.0 ? 1.0 : paperSizePoints.width()) / 72.0;
    config.customHeight = (paperSizePoints.height() <= 1.0 ? 1.0 : paperSizePoints.height()) / 72.0;
    config.marginTop = 0.0;
    config.marginBottom = 0.0;
    config.marginLeft = 0.0;
    config.marginRight = 0.0;
    return config;
}

QString ExportConfig::previewRenderFingerprint() const
{
    const auto sizeForm = [](QSizeF size) { return numbersForm({size.width(), size.height()}); };
    const auto pointForm = [](const auto &point) { return numbersForm({point.x, point.y}); };
    const QStringList items {
        storedText(format),
        storedText(appearanceMode),
        storedText(framingMode),
        storedText(sizeMode),
        storedText(preset),
        storedText(unit),
        numberForm(customWidth),
        numberForm(customHeight),
        QString::number(static_cast<int>(dpiChoice)),
        customDPI,
        storedText(aspectPreset),
        customAspectWidth,
        customAspectHeight,
        numberForm(marginTop),
        numberForm(marginBottom),
        numberForm(marginLeft),
        numberForm(marginRight),
        linkMargins ? QStringLiteral("true") : QStringLiteral("false"),
        storedText(legendPlacement),
        storedText(legendBackground),
        storedText(legendBorder),
        colorForm(legendBackgroundColor),
        colorForm(legendBorderColor),
        colorForm(legendTextColor),
        legendAnchorPosition,
        numberForm(legendFontSize),
        numberForm(legendWidth),
        numberForm(legendHeight),
        numberForm(legendPadding),
        numberForm(legendCornerRadius),
        numberForm(legendBorderWidth),
        numberForm(legendXOffset),
        numberForm(legendYOffset),
        optionalForm(legendFractionX, numberForm),
        optionalForm(legendFractionY, numberForm),
        storedText(xyLegendGeometryMode),
        optionalForm(xyLegendReferenceGeometry,
            [](const XYLegendReferenceGeometry &g) {
                return numbersForm({g.plotWidth, g.plotHeight, g.legendWidth, g.legendHeight, g.fontSize, g.padding,
                    g.cornerRadius, g.borderWidth});
            }),
        optionalForm(xyLegendContentFitGeometry,
            [](const XYLegendContentFitGeometry &g) {
                return numbersForm({g.fontSize, g.labelWidth, g.padding, g.cornerRadius, g.borderWidth});
            }),
        optionalForm(xyLiveCanvasSize, sizeForm),
        optionalForm(correlationColorbarOrigin, pointForm),
        optionalForm(heatMapOverlayLegendPosition, pointForm),
        numberForm(chartScale),
        numberForm(heatmapChartPadding),
        numberForm(heatmapYLabelGutter),
    };
    return items.join(QLatin1Char('|'));
}

} // namespace korvane::model
