// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/RememberedExportOptions.h"

#include "model/coding/RecordMembers.h"
#include "model/export/ExportConfigMirror.h"

namespace korvane::model {

namespace {

using R = RememberedExportOptions;

constexpr auto fields = std::tuple {
    mirroredField("format", &R::format, &ExportConfig::format),
    mirroredField("appearanceMode", &R::appearanceMode, &ExportConfig::appearanceMode),
    mirroredField("sizeMode", &R::sizeMode, &ExportConfig::sizeMode),
    mirroredField("preset", &R::preset, &ExportConfig::preset),
    mirroredField("unit", &R::unit, &ExportConfig::unit),
    mirroredField("customWidth", &R::customWidth, &ExportConfig::customWidth),
    mirroredField("customHeight", &R::customHeight, &ExportConfig::customHeight),
    mirroredField("aspectPreset", &R::aspectPreset, &ExportConfig::aspectPreset),
    mirroredField("customAspectWidth", &R::customAspectWidth, &ExportConfig::customAspectWidth),
    mirroredField("customAspectHeight", &R::customAspectHeight, &ExportConfig::customAspectHeight),
    mirroredField("dpiChoice", &R::dpiChoice, &ExportConfig::dpiChoice),
    mirroredField("customDPI", &R::customDPI, &ExportConfig::customDPI),
    mirroredField("trimEmptyEdges", &R::trimEmptyEdges, &ExportConfig::trimEmptyEdges),
    mirroredField("trimPaddingPixels", &R::trimPaddingPixels, &ExportConfig::trimPaddingPixels),
    mirroredField("framingMode", &R::framingMode, &ExportConfig::framingMode),
};

constexpr auto visitMembers = mirroredMemberVisitor(fields);

} // namespace

RememberedExportOptions::RememberedExportOptions()
    : RememberedExportOptions(ExportConfig())
{
}

RememberedExportOptions::RememberedExportOptions(const ExportConfig &config)
{
    copyFromExportConfig(fields, config, *this);
}

ExportConfig RememberedExportOptions::overlay(const ExportConfig &config, ExportOptionsFamily family) const
{
    ExportConfig result = config;
    // A JPEG cannot be transparent.
    result.format = format == ExportFormat::jpg && appearanceMode == ExportAppearanceMode::transparent
        ? ExportFormat::png
        : format;
    result.appearanceMode = appearanceMode;
    result.framingMode = framingMode;
    if (family != ExportOptionsFamily::composeBoard) {
        result.sizeMode = sizeMode;
        result.preset = preset;
        result.unit = unit;
        result.customWidth = customWidth;
        result.customHeight = customHeight;
    }
    result.dpiChoice = dpiChoice;
    result.customDPI = customDPI;
    if (aspectPreset != ExportAspectPreset::custom) {
        result.aspectPreset = aspectPreset;
    } else if (sizeMode == ExportSizeMode::custom) {
        result.aspectPreset = ExportAspectPreset::custom;
        result.customAspectWidth = customAspectWidth;
        result.customAspectHeight = customAspectHeight;
    }
    result.trimEmptyEdges = trimEmptyEdges;
    result.trimPaddingPixels = trimPaddingPixels;
    return result;
}

void encode(Json &out, const RememberedExportOptions &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, RememberedExportOptions &value)
{
    value = decodeMembers<RememberedExportOptions>(in, "RememberedExportOptions", visitMembers);
}

} // namespace korvane::model
