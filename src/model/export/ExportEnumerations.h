// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The enumerations of the export settings. Each is stored as its one raw value: a text
// (storedText, storedCases) for all but ExportDPI, which is stored as its integer.

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

#include <QtCore/QString>

#include <array>

namespace korvane::model {

/// The file format of a still-image export.
enum class ExportFormat { png, jpg, pdf };

template <> struct StoredEnum<ExportFormat>
{
    static constexpr const char *name = "ExportFormat";
    static constexpr EnumText<ExportFormat> texts[] = {
        {ExportFormat::png, "PNG Image"},
        {ExportFormat::jpg, "JPEG Image"},
        {ExportFormat::pdf, "Vector PDF"},
    };
};

/// The colour set of an export: light paper colours, dark colours, or no background.
enum class ExportAppearanceMode { paper, dark, transparent };

template <> struct StoredEnum<ExportAppearanceMode>
{
    static constexpr const char *name = "ExportAppearanceMode";
    static constexpr EnumText<ExportAppearanceMode> texts[] = {
        {ExportAppearanceMode::paper, "Paper"},
        {ExportAppearanceMode::dark, "Dark"},
        {ExportAppearanceMode::transparent, "Transparent"},
    };
};

/// Whether the margins come from the export source (tight) or from the user (manual).
enum class ExportFramingMode { tight, manual };

template <> struct StoredEnum<ExportFramingMode>
{
    static constexpr const char *name = "ExportFramingMode";
    static constexpr EnumText<ExportFramingMode> texts[] = {
        {ExportFramingMode::tight, "Tight"},
        {ExportFramingMode::manual, "Manual"},
    };
};

/// A journal or page preset, or a custom size in a chosen unit.
enum class ExportSizeMode { preset, custom };

template <> struct StoredEnum<ExportSizeMode>
{
    static constexpr const char *name = "ExportSizeMode";
    static constexpr EnumText<ExportSizeMode> texts[] = {
        {ExportSizeMode::preset, "Preset"},
        {ExportSizeMode::custom, "Custom"},
    };
};

/// Journal and page sizes, always in millimetres (exportSizePresetMillimetres).
enum class ExportSizePreset {
    natureSingle,
    natureOneHalf,
    natureDouble,
    prlSingle,
    prlDouble,
    a4Half,
    a4Full,
    presentationWide,
};

template <> struct StoredEnum<ExportSizePreset>
{
    static constexpr const char *name = "ExportSizePreset";
    static constexpr EnumText<ExportSizePreset> texts[] = {
        {ExportSizePreset::natureSingle, "Nature single column"},
        {ExportSizePreset::natureOneHalf, "Nature 1.5 column"},
        {ExportSizePreset::natureDouble, "Nature double column"},
        {ExportSizePreset::prlSingle, "PRL single column"},
        {ExportSizePreset::prlDouble, "PRL double column"},
        {ExportSizePreset::a4Half, "A4 half width"},
        {ExportSizePreset::a4Full, "A4 full width"},
        {ExportSizePreset::presentationWide, "Presentation wide"},
    };
};

/// Width and height of a preset in millimetres.
struct ExportPresetMillimetres
{
    double width = 0.0;
    double height = 0.0;
};

ExportPresetMillimetres exportSizePresetMillimetres(ExportSizePreset preset);

/// The unit of a custom export size.
enum class ExportUnit { mm, inches, pixels };

template <> struct StoredEnum<ExportUnit>
{
    static constexpr const char *name = "ExportUnit";
    static constexpr EnumText<ExportUnit> texts[] = {
        {ExportUnit::mm, "mm"},
        {ExportUnit::inches, "in"},
        {ExportUnit::pixels, "px"},
    };
};

/// The offered resolutions; the value of each case is its dots per inch, which is also what
/// is stored.
enum class ExportDPI { dpi150 = 150, dpi300 = 300, dpi600 = 600 };

inline constexpr std::array<ExportDPI, 3> allExportDPIs {ExportDPI::dpi150, ExportDPI::dpi300, ExportDPI::dpi600};

/// The aspect constraint of the plot.
enum class ExportAspectPreset { auto_ /* `auto` is a keyword */, square, fourThree, sixteenNine, golden, custom };

template <> struct StoredEnum<ExportAspectPreset>
{
    static constexpr const char *name = "ExportAspectPreset";
    static constexpr EnumText<ExportAspectPreset> texts[] = {
        {ExportAspectPreset::auto_, "Auto"},
        {ExportAspectPreset::square, "1:1"},
        {ExportAspectPreset::fourThree, "4:3"},
        {ExportAspectPreset::sixteenNine, "16:9"},
        {ExportAspectPreset::golden, "Golden"},
        {ExportAspectPreset::custom, "Custom"},
    };
};

/// Where the legend goes.
enum class ExportLegendPlacement { auto_ /* `auto` is a keyword */, top, bottom, right, inside, custom, hidden };

template <> struct StoredEnum<ExportLegendPlacement>
{
    static constexpr const char *name = "ExportLegendPlacement";
    static constexpr EnumText<ExportLegendPlacement> texts[] = {
        {ExportLegendPlacement::auto_, "Auto"},
        {ExportLegendPlacement::top, "Top"},
        {ExportLegendPlacement::bottom, "Bottom"},
        {ExportLegendPlacement::right, "Right"},
        {ExportLegendPlacement::inside, "Inside"},
        {ExportLegendPlacement::custom, "Custom"},
        {ExportLegendPlacement::hidden, "Hidden"},
    };
};

/// The legend's fill: white, none, or its background colour.
enum class ExportLegendBackground { white, transparent, custom };

template <> struct StoredEnum<ExportLegendBackground>
{
    static constexpr const char *name = "ExportLegendBackground";
    static constexpr EnumText<ExportLegendBackground> texts[] = {
        {ExportLegendBackground::white, "White"},
        {ExportLegendBackground::transparent, "Transparent"},
        {ExportLegendBackground::custom, "Custom"},
    };
};

/// The legend's border: light, dark, none, or its border colour.
enum class ExportLegendBorder { subtle, dark, none, custom };

template <> struct StoredEnum<ExportLegendBorder>
{
    static constexpr const char *name = "ExportLegendBorder";
    static constexpr EnumText<ExportLegendBorder> texts[] = {
        {ExportLegendBorder::subtle, "Subtle"},
        {ExportLegendBorder::dark, "Dark"},
        {ExportLegendBorder::none, "None"},
        {ExportLegendBorder::custom, "Custom"},
    };
};

/// A stored appearance: "Live" in any letter case, the value of older versions, reads as
/// paper when @p legacyLiveAppearanceIsLight and as dark otherwise; else the text must be one
/// raw value exactly. Throws a CodingError "Unknown export appearance mode: <text>".
ExportAppearanceMode decodeStoredExportAppearanceMode(const QString &text, bool legacyLiveAppearanceIsLight);

/// Plain reading of one text: decodeStoredExportAppearanceMode with the flag set.
void decode(const Json &in, ExportAppearanceMode &value);

/// The integer 150, 300 or 600; any other value fails.
void encode(Json &out, ExportDPI value);
void decode(const Json &in, ExportDPI &value);

} // namespace korvane::model
