// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The settings enumerations of the distribution chart card. Each is stored as its case name
// (storedText) and offered in pickers in declared order (storedCases) under its title
// (storedTitle).

#include "model/coding/StoredEnum.h"

namespace korvane::model {

/// Shape of the input data: one value variable cut into groups, or one series per variable.
enum class DistributionDataMode { long_ /* `long` is a keyword */, wide };

template <> struct StoredEnum<DistributionDataMode>
{
    static constexpr const char *name = "DistributionDataMode";
    static constexpr EnumText<DistributionDataMode> texts[] = {
        {DistributionDataMode::long_, "long"},
        {DistributionDataMode::wide, "wide"},
    };
    static constexpr EnumText<DistributionDataMode> titles[] = {
        {DistributionDataMode::long_, "Long"},
        {DistributionDataMode::wide, "Wide"},
    };
};

/// Violins or a ridgeline plot.
enum class DistributionDisplayMode { violin, ridgeline };

template <> struct StoredEnum<DistributionDisplayMode>
{
    static constexpr const char *name = "DistributionDisplayMode";
    static constexpr EnumText<DistributionDisplayMode> texts[] = {
        {DistributionDisplayMode::violin, "violin"},
        {DistributionDisplayMode::ridgeline, "ridgeline"},
    };
    static constexpr EnumText<DistributionDisplayMode> titles[] = {
        {DistributionDisplayMode::violin, "Violin"},
        {DistributionDisplayMode::ridgeline, "Ridgeline"},
    };
};

/// Direction of the ridges.
enum class DistributionRidgelineOrientation { horizontal, vertical };

template <> struct StoredEnum<DistributionRidgelineOrientation>
{
    static constexpr const char *name = "DistributionRidgelineOrientation";
    static constexpr EnumText<DistributionRidgelineOrientation> texts[] = {
        {DistributionRidgelineOrientation::horizontal, "horizontal"},
        {DistributionRidgelineOrientation::vertical, "vertical"},
    };
    static constexpr EnumText<DistributionRidgelineOrientation> titles[] = {
        {DistributionRidgelineOrientation::horizontal, "Horizontal"},
        {DistributionRidgelineOrientation::vertical, "Vertical"},
    };
};

/// Every ridge scaled by its own density, or all by one.
enum class DistributionDensityNormalization { perGroup, common };

template <> struct StoredEnum<DistributionDensityNormalization>
{
    static constexpr const char *name = "DistributionDensityNormalization";
    static constexpr EnumText<DistributionDensityNormalization> texts[] = {
        {DistributionDensityNormalization::perGroup, "perGroup"},
        {DistributionDensityNormalization::common, "common"},
    };
    static constexpr EnumText<DistributionDensityNormalization> titles[] = {
        {DistributionDensityNormalization::perGroup, "Per Group"},
        {DistributionDensityNormalization::common, "Common"},
    };
};

/// How a ridge is filled.
enum class DistributionRidgeFillMode { solid, gradient, outline };

template <> struct StoredEnum<DistributionRidgeFillMode>
{
    static constexpr const char *name = "DistributionRidgeFillMode";
    static constexpr EnumText<DistributionRidgeFillMode> texts[] = {
        {DistributionRidgeFillMode::solid, "solid"},
        {DistributionRidgeFillMode::gradient, "gradient"},
        {DistributionRidgeFillMode::outline, "outline"},
    };
    static constexpr EnumText<DistributionRidgeFillMode> titles[] = {
        {DistributionRidgeFillMode::solid, "Solid"},
        {DistributionRidgeFillMode::gradient, "Gradient"},
        {DistributionRidgeFillMode::outline, "Outline"},
    };
};

/// One colour for all ridges, or each group's palette colour.
enum class DistributionRidgeColorMode { single, paletteByGroup };

template <> struct StoredEnum<DistributionRidgeColorMode>
{
    static constexpr const char *name = "DistributionRidgeColorMode";
    static constexpr EnumText<DistributionRidgeColorMode> texts[] = {
        {DistributionRidgeColorMode::single, "single"},
        {DistributionRidgeColorMode::paletteByGroup, "paletteByGroup"},
    };
    static constexpr EnumText<DistributionRidgeColorMode> titles[] = {
        {DistributionRidgeColorMode::single, "Single Color"},
        {DistributionRidgeColorMode::paletteByGroup, "Palette by Group"},
    };
};

/// Which statistics are marked on each ridge.
enum class DistributionRidgelineMarkerMode { none, median, mean, meanAndMedian };

template <> struct StoredEnum<DistributionRidgelineMarkerMode>
{
    static constexpr const char *name = "DistributionRidgelineMarkerMode";
    static constexpr EnumText<DistributionRidgelineMarkerMode> texts[] = {
        {DistributionRidgelineMarkerMode::none, "none"},
        {DistributionRidgelineMarkerMode::median, "median"},
        {DistributionRidgelineMarkerMode::mean, "mean"},
        {DistributionRidgelineMarkerMode::meanAndMedian, "meanAndMedian"},
    };
    static constexpr EnumText<DistributionRidgelineMarkerMode> titles[] = {
        {DistributionRidgelineMarkerMode::none, "None"},
        {DistributionRidgelineMarkerMode::median, "Median"},
        {DistributionRidgelineMarkerMode::mean, "Mean"},
        {DistributionRidgelineMarkerMode::meanAndMedian, "Mean + Median"},
    };
};

/// Stroke of the reference line; its cases match LineStyle's in order.
enum class DistributionReferenceLineStyle { solid, dashed, dotted };

template <> struct StoredEnum<DistributionReferenceLineStyle>
{
    static constexpr const char *name = "DistributionReferenceLineStyle";
    static constexpr EnumText<DistributionReferenceLineStyle> texts[] = {
        {DistributionReferenceLineStyle::solid, "solid"},
        {DistributionReferenceLineStyle::dashed, "dashed"},
        {DistributionReferenceLineStyle::dotted, "dotted"},
    };
};

/// A value range that follows the data, or the card's fixed one.
enum class DistributionValueRangeMode { automatic, custom };

template <> struct StoredEnum<DistributionValueRangeMode>
{
    static constexpr const char *name = "DistributionValueRangeMode";
    static constexpr EnumText<DistributionValueRangeMode> texts[] = {
        {DistributionValueRangeMode::automatic, "automatic"},
        {DistributionValueRangeMode::custom, "custom"},
    };
    static constexpr EnumText<DistributionValueRangeMode> titles[] = {
        {DistributionValueRangeMode::automatic, "Auto"},
        {DistributionValueRangeMode::custom, "Custom"},
    };
};

/// The chart's own kernel bandwidth per group, or the card's.
enum class DistributionBandwidthMode { automatic, custom };

template <> struct StoredEnum<DistributionBandwidthMode>
{
    static constexpr const char *name = "DistributionBandwidthMode";
    static constexpr EnumText<DistributionBandwidthMode> texts[] = {
        {DistributionBandwidthMode::automatic, "automatic"},
        {DistributionBandwidthMode::custom, "custom"},
    };
    static constexpr EnumText<DistributionBandwidthMode> titles[] = {
        {DistributionBandwidthMode::automatic, "Automatic"},
        {DistributionBandwidthMode::custom, "Custom"},
    };
};

/// Equally wide violins, or widths by observation count.
enum class DistributionWidthScale { equalWidth, count };

template <> struct StoredEnum<DistributionWidthScale>
{
    static constexpr const char *name = "DistributionWidthScale";
    static constexpr EnumText<DistributionWidthScale> texts[] = {
        {DistributionWidthScale::equalWidth, "equalWidth"},
        {DistributionWidthScale::count, "count"},
    };
    static constexpr EnumText<DistributionWidthScale> titles[] = {
        {DistributionWidthScale::equalWidth, "Equal Width"},
        {DistributionWidthScale::count, "Count"},
    };
};

/// Order of the groups along the group axis.
enum class DistributionGroupOrder { input, alphabetical, medianAscending, medianDescending };

template <> struct StoredEnum<DistributionGroupOrder>
{
    static constexpr const char *name = "DistributionGroupOrder";
    static constexpr EnumText<DistributionGroupOrder> texts[] = {
        {DistributionGroupOrder::input, "input"},
        {DistributionGroupOrder::alphabetical, "alphabetical"},
        {DistributionGroupOrder::medianAscending, "medianAscending"},
        {DistributionGroupOrder::medianDescending, "medianDescending"},
    };
    static constexpr EnumText<DistributionGroupOrder> titles[] = {
        {DistributionGroupOrder::input, "Input Order"},
        {DistributionGroupOrder::alphabetical, "Alphabetical"},
        {DistributionGroupOrder::medianAscending, "Median: Low to High"},
        {DistributionGroupOrder::medianDescending, "Median: High to Low"},
    };
};

/// Weight of a text of the chart.
enum class DistributionTextWeight { regular, medium, bold };

template <> struct StoredEnum<DistributionTextWeight>
{
    static constexpr const char *name = "DistributionTextWeight";
    static constexpr EnumText<DistributionTextWeight> texts[] = {
        {DistributionTextWeight::regular, "regular"},
        {DistributionTextWeight::medium, "medium"},
        {DistributionTextWeight::bold, "bold"},
    };
    static constexpr EnumText<DistributionTextWeight> titles[] = {
        {DistributionTextWeight::regular, "Regular"},
        {DistributionTextWeight::medium, "Medium"},
        {DistributionTextWeight::bold, "Bold"},
    };
};

/// Whether ridges of @p mode mark their median.
constexpr bool showsMedian(DistributionRidgelineMarkerMode mode)
{
    return mode == DistributionRidgelineMarkerMode::median || mode == DistributionRidgelineMarkerMode::meanAndMedian;
}

/// Whether ridges of @p mode mark their mean.
constexpr bool showsMean(DistributionRidgelineMarkerMode mode)
{
    return mode == DistributionRidgelineMarkerMode::mean || mode == DistributionRidgelineMarkerMode::meanAndMedian;
}

} // namespace korvane::model
