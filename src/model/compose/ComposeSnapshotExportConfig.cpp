// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposeSnapshotExportConfig.h"

#include "model/coding/RecordMembers.h"

#include <type_traits>

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &config, auto &&visit) {
    visit("format", config.format);
    visit("filename", config.filename);
    visit("appearanceMode", config.appearanceMode);
    visit("framingMode", config.framingMode);
    visit("sizeMode", config.sizeMode);
    visit("preset", config.preset);
    visit("unit", config.unit);
    visit("customWidth", config.customWidth);
    visit("customHeight", config.customHeight);
    visit("dpiChoice", config.dpiChoice);
    visit("customDPI", config.customDPI);
    visit("aspectPreset", config.aspectPreset);
    visit("customAspectWidth", config.customAspectWidth);
    visit("customAspectHeight", config.customAspectHeight);
    visit("marginTop", config.marginTop);
    visit("marginBottom", config.marginBottom);
    visit("marginLeft", config.marginLeft);
    visit("marginRight", config.marginRight);
    visit("linkMargins", config.linkMargins);
    visit("legendPlacement", config.legendPlacement);
    visit("legendBackground", config.legendBackground);
    visit("legendBorder", config.legendBorder);
    visit("legendBackgroundColorData", config.legendBackgroundColorData);
    visit("legendBorderColorData", config.legendBorderColorData);
    visit("legendTextColorData", config.legendTextColorData);
    visit("legendAnchorPosition", config.legendAnchorPosition);
    visit("legendFontSize", config.legendFontSize);
    visit("legendWidth", config.legendWidth);
    visit("legendHeight", config.legendHeight);
    visit("legendPadding", config.legendPadding);
    visit("legendCornerRadius", config.legendCornerRadius);
    visit("legendBorderWidth", config.legendBorderWidth);
    visit("legendXOffset", config.legendXOffset);
    visit("legendYOffset", config.legendYOffset);
    visit("legendFractionX", config.legendFractionX);
    visit("legendFractionY", config.legendFractionY);
    visit("xyLiveCanvasSize", config.xyLiveCanvasSize);
    visit("correlationColorbarOrigin", config.correlationColorbarOrigin);
    visit("heatMapOverlayLegendPosition", config.heatMapOverlayLegendPosition);
    visit("xyLegendGeometryMode", config.xyLegendGeometryMode);
    visit("xyLegendReferenceGeometry", config.xyLegendReferenceGeometry);
    visit("plot3DReferenceShortSide", config.plot3DReferenceShortSide);
    visit("chartScale", config.chartScale);
    visit("heatmapChartPadding", config.heatmapChartPadding);
    visit("heatmapYLabelGutter", config.heatmapYLabelGutter);
    visit("trimEmptyEdges", config.trimEmptyEdges);
    visit("trimPaddingPixels", config.trimPaddingPixels);
};

template <typename T> constexpr bool isCanvasSize = std::is_same_v<T, std::optional<QSizeF>>;

// The canvas size is stored as [width, height].
Json encodeCanvasSize(QSizeF size)
{
    return toJson(QList<double> {size.width(), size.height()});
}

QSizeF decodeCanvasSize(const Json &in)
{
    const auto pair = fromJson<QList<double>>(in);
    if (pair.size() != 2)
        throw CodingError(QStringLiteral("a size needs two numbers, [width, height]"));
    return {pair[0], pair[1]};
}

} // namespace

ComposeSnapshotExportConfig::ComposeSnapshotExportConfig(const ExportConfig &config)
    : ExportConfigFields(config)
    , legendBackgroundColorData(config.legendBackgroundColor)
    , legendBorderColorData(config.legendBorderColor)
    , legendTextColorData(config.legendTextColor)
{ }

ExportConfig ComposeSnapshotExportConfig::exportConfig() const
{
    ExportConfig config;
    static_cast<ExportConfigFields &>(config) = *this;
    config.legendBackgroundColor = legendBackgroundColorData;
    config.legendBorderColor = legendBorderColorData;
    config.legendTextColor = legendTextColorData;
    return config;
}

size_t qHash(const ComposeSnapshotExportConfig &config, size_t seed) noexcept
{
    return hashMembers(config, visitMembers, seed);
}

void encode(Json &out, const ComposeSnapshotExportConfig &value)
{
    KeyedEncoder encoder;
    visitMembers(value, [&](std::string_view key, const auto &member) {
        if constexpr (isCanvasSize<std::decay_t<decltype(member)>>) {
            if (member)
                encoder.putJson(key, encodeCanvasSize(*member));
        } else {
            writeMember(encoder, key, member);
        }
    });
    out = encoder.take();
}

void decode(const Json &in, ComposeSnapshotExportConfig &value)
{
    const KeyedDecoder decoder(in, "ComposeSnapshotExportConfig");
    // Older versions stored the appearance "Live" beside this flag; without it "Live" is light.
    const bool liveAppearanceIsLight = decoder.value<bool>("liveAppearanceIsLight", true);
    ComposeSnapshotExportConfig config;
    visitMembers(config, [&](std::string_view key, auto &member) {
        using Member = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<Member, ExportAppearanceMode>) {
            if (const std::optional<QString> text = decoder.optional<QString>(key))
                member = decoder.withKey(
                    key, [&] { return decodeStoredExportAppearanceMode(*text, liveAppearanceIsLight); });
        } else if constexpr (isCanvasSize<Member>) {
            if (const Json *size = decoder.find(key))
                member = decoder.withKey(key, [&] { return decodeCanvasSize(*size); });
        } else {
            decoder.read(key, member);
        }
    });
    value = std::move(config);
}

} // namespace korvane::model
