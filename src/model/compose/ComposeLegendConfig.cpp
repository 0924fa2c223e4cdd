// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposeLegendConfig.h"

#include "model/coding/RecordMembers.h"
#include "model/export/ExportConfigMirror.h"

namespace korvane::model {

namespace {

using L = ComposeLegendConfig;

// The stored members in order, with the legend fields of the export settings they stand for.
constexpr auto fields = std::tuple {
    mirroredField("placement", &L::placement, &ExportConfig::legendPlacement),
    mirroredField("background", &L::background, &ExportConfig::legendBackground),
    mirroredField("border", &L::border, &ExportConfig::legendBorder),
    mirroredField("backgroundColorData", &L::backgroundColorData, &ExportConfig::legendBackgroundColor),
    mirroredField("borderColorData", &L::borderColorData, &ExportConfig::legendBorderColor),
    mirroredField("textColorData", &L::textColorData, &ExportConfig::legendTextColor),
    mirroredField("fontSize", &L::fontSize, &ExportConfig::legendFontSize),
    mirroredField("width", &L::width, &ExportConfig::legendWidth),
    mirroredField("height", &L::height, &ExportConfig::legendHeight),
    mirroredField("padding", &L::padding, &ExportConfig::legendPadding),
    mirroredField("cornerRadius", &L::cornerRadius, &ExportConfig::legendCornerRadius),
    mirroredField("borderWidth", &L::borderWidth, &ExportConfig::legendBorderWidth),
    mirroredField("xOffset", &L::xOffset, &ExportConfig::legendXOffset),
    mirroredField("yOffset", &L::yOffset, &ExportConfig::legendYOffset),
    mirroredField("correlationColorbarOrigin", &L::correlationColorbarOrigin, &ExportConfig::correlationColorbarOrigin),
    storedOnlyField("heatMapColorbarsLocked", &L::heatMapColorbarsLocked),
    storedOnlyField("heatMapColorbarPlacements", &L::heatMapColorbarPlacements),
    mirroredField("heatmapChartPadding", &L::heatmapChartPadding, &ExportConfig::heatmapChartPadding),
    mirroredField("heatmapYLabelGutter", &L::heatmapYLabelGutter, &ExportConfig::heatmapYLabelGutter),
};

constexpr auto visitMembers = mirroredMemberVisitor(fields);

} // namespace

ExportConfig ComposeLegendConfig::exportConfig() const
{
    ExportConfig config;
    copyToExportConfig(fields, *this, config);
    return config;
}

void ComposeLegendConfig::apply(const ExportConfig &config)
{
    copyFromExportConfig(fields, config, *this);
}

QMap<QString, HeatMapColorbarPlacement> ComposeLegendConfig::heatMapColorbarPlacementDictionary() const
{
    QMap<QString, HeatMapColorbarPlacement> placements;
    for (const ComposeHeatMapColorbarPlacement &entry : heatMapColorbarPlacements)
        placements.insert(entry.sourceKey, entry.placement);
    return placements;
}

size_t qHash(const ComposeLegendConfig &config, size_t seed) noexcept
{
    return hashMembers(config, visitMembers, seed);
}

void encode(Json &out, const ComposeLegendConfig &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, ComposeLegendConfig &value)
{
    const KeyedDecoder decoder(in, "ComposeLegendConfig");
    ComposeLegendConfig config;
    visitMembers(config, [&](std::string_view key, auto &member) { decoder.read(key, member); });
    value = std::move(config);
}

} // namespace korvane::model
