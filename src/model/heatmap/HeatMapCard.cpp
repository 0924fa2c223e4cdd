// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapCard.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

QString defaultLegendTitle(HeatMapCardPurpose purpose)
{
    switch (purpose) {
    case HeatMapCardPurpose::scalarField:
        break;
    case HeatMapCardPurpose::jointDensity:
        return QStringLiteral("Density");
    case HeatMapCardPurpose::spectrogram:
        return QStringLiteral("Power (dB re max)");
    }
    return QStringLiteral("Z");
}

} // namespace

void encode(Json &out, const HeatMapCard &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("purpose", value.purpose);
    encoder.putIfPresent("xVariableId", value.xVariableId);
    encoder.put("autoBinResolution", value.autoBinResolution);
    encoder.put("binsX", value.binsX);
    encoder.put("binsY", value.binsY);
    encoder.put("hexDensity", value.hexDensity);
    encoder.put("colorScheme", value.colorScheme);
    encoder.put("showHeatmap", value.showHeatmap);
    encoder.put("showLegend", value.showLegend);
    encoder.put("colorbarX", value.colorbarX);
    encoder.put("colorbarY", value.colorbarY);
    encoder.put("legendRotation", value.legendRotation);
    encoder.put("legendWidth", value.legendWidth);
    encoder.put("legendHeight", value.legendHeight);
    encoder.put("legendTitle", value.legendTitle);
    encoder.put("legendFontSize", value.legendFontSize);
    encoder.put("useManualColorScale", value.useManualColorScale);
    encoder.put("manualVMin", value.manualVMin);
    encoder.put("manualVMax", value.manualVMax);
    encoder.put("colorScaleMultiplier", value.colorScaleMultiplier);
    out = encoder.take();
}

void decode(const Json &in, HeatMapCard &value)
{
    const KeyedDecoder decoder(in, "HeatMapCard");
    HeatMapCard card;
    card.id = decoder.value<QUuid>("id", QUuid::createUuid());
    card.purpose = decoder.value<HeatMapCardPurpose>("purpose", HeatMapCardPurpose::scalarField);
    card.xVariableId = decoder.optional<QUuid>("xVariableId");
    // Documents from before the automatic resolution open with a manual 60-cell grid.
    card.autoBinResolution = decoder.value("autoBinResolution", false);
    card.binsX = decoder.value<qint64>("binsX", 60);
    card.binsY = decoder.value<qint64>("binsY", 60);
    card.hexDensity = decoder.value<qint64>("hexDensity", 60);
    decoder.read("colorScheme", card.colorScheme);
    decoder.read("showHeatmap", card.showHeatmap);
    decoder.read("showLegend", card.showLegend);
    decoder.read("colorbarX", card.colorbarX);
    decoder.read("colorbarY", card.colorbarY);
    decoder.read("legendRotation", card.legendRotation);
    decoder.read("legendWidth", card.legendWidth);
    decoder.read("legendHeight", card.legendHeight);
    card.legendTitle = decoder.value("legendTitle", defaultLegendTitle(card.purpose));
    decoder.read("legendFontSize", card.legendFontSize);
    decoder.read("useManualColorScale", card.useManualColorScale);
    decoder.read("manualVMin", card.manualVMin);
    decoder.read("manualVMax", card.manualVMax);
    decoder.read("colorScaleMultiplier", card.colorScaleMultiplier);
    value = std::move(card);
}

} // namespace korvane::model
