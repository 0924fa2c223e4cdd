// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The stored members both heat-map fit cards begin with, and the reading rules they share.
// Include only from the fit cards' .cpp files.

#include "model/coding/Json.h"
#include "model/heatmap/HeatMapFitCard.h"

namespace korvane::model::heatmapfit {

template <typename Card, typename Visit> void visitCommonMembers(Card &card, Visit &&visit)
{
    visit("id", card.id);
    visit("sourceHeatMapCardId", card.sourceHeatMapCardId);
    visit("overlayHeatMapCardId", card.overlayHeatMapCardId);
    visit("fitDomain", card.fitDomain);
    visit("xVariableId", card.xVariableId);
    visit("yVariableId", card.yVariableId);
    visit("zVariableId", card.zVariableId);
    visit("analysisBinShape", card.analysisBinShape);
    visit("analysisBinsX", card.analysisBinsX);
    visit("analysisBinsY", card.analysisBinsY);
    visit("analysisHexDensity", card.analysisHexDensity);
    visit("analysisAutoBinResolution", card.analysisAutoBinResolution);
    visit("analysisAggregationMode", card.analysisAggregationMode);
}

/// After every present key is read: older documents name only the source card, and the
/// legacy "Count" aggregation is "Sample Count".
inline void applyReadingRules(const KeyedDecoder &decoder, HeatMapFitCardCommon &card)
{
    if (!decoder.has("overlayHeatMapCardId"))
        card.overlayHeatMapCardId = card.sourceHeatMapCardId;
    if (card.analysisAggregationMode == HeatMapAggregationMode::count)
        card.analysisAggregationMode = HeatMapAggregationMode::sampleCount;
}

} // namespace korvane::model::heatmapfit
