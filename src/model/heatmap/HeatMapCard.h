// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// What a heat-map card shows.
enum class HeatMapCardPurpose { scalarField, jointDensity, spectrogram };

/// How the z values that fall into one heat-map cell are combined. `count` is only read from
/// old documents; the cards read it as `sampleCount`.
enum class HeatMapAggregationMode { count, mean, median, sum, min, max, standardDeviation, sampleCount };

template <> struct StoredEnum<HeatMapCardPurpose>
{
    static constexpr const char *name = "HeatMapCardPurpose";
    static constexpr EnumText<HeatMapCardPurpose> texts[] = {
        {HeatMapCardPurpose::scalarField, "Scalar Field"},
        {HeatMapCardPurpose::jointDensity, "Joint Density"},
        {HeatMapCardPurpose::spectrogram, "Spectrogram"},
    };
};

template <> struct StoredEnum<HeatMapAggregationMode>
{
    static constexpr const char *name = "HeatMapAggregationMode";
    static constexpr EnumText<HeatMapAggregationMode> texts[] = {
        {HeatMapAggregationMode::count, "Count"},
        {HeatMapAggregationMode::mean, "Mean"},
        {HeatMapAggregationMode::median, "Median"},
        {HeatMapAggregationMode::sum, "Sum"},
        {HeatMapAggregationMode::min, "Min"},
        {HeatMapAggregationMode::max, "Max"},
        {HeatMapAggregationMode::standardDeviation, "Std Dev"},
        {HeatMapAggregationMode::sampleCount, "Sample Count"},
    };
};

/// The saved record of one heat-map plot. This holds the binning and colour-bar fields so far;
/// the card's other fields join it with the rest of the heat-map card model.
struct HeatMapCard
{
    QUuid id = QUuid::createUuid();
    HeatMapCardPurpose purpose = HeatMapCardPurpose::scalarField;
    std::optional<QUuid> xVariableId;
    /// The grid resolution follows the point count instead of binsX, binsY and hexDensity.
    bool autoBinResolution = true;
    qint64 binsX = 160;
    qint64 binsY = 160;
    qint64 hexDensity = 140;
    /// A heat-map colour scheme name.
    QString colorScheme = QStringLiteral("viridis");
    bool showHeatmap = true;
    /// Shows the colour bar.
    bool showLegend = true;
    /// The colour bar's centre as fractions of the plot width and height.
    double colorbarX = 0.84;
    double colorbarY = 0.18;
    /// Degrees; a multiple of 180 means a vertical bar.
    double legendRotation = 0.0;
    /// Colour-bar thickness.
    double legendWidth = 28.0;
    /// Colour-bar length.
    double legendHeight = 200.0;
    QString legendTitle = QStringLiteral("Z");
    double legendFontSize = 12.0;
    bool useManualColorScale = false;
    double manualVMin = 0.0;
    double manualVMax = 1.0;
    double colorScaleMultiplier = 1.0;
};

/// Every key is optional on reading: a missing key takes the value a stored card without it
/// has (a manual 60-cell grid, the purpose's legend title).
void encode(Json &out, const HeatMapCard &value);
void decode(const Json &in, HeatMapCard &value);

} // namespace korvane::model
