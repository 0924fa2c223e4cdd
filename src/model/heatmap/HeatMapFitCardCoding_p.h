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

/// The line, surface, colour-bar, centre and contour members, in the order both cards store them.
template <typename Card, typename Visit> void visitDrawingMembers(Card &card, Visit &&visit)
{
    visit("lineWidth", card.lineWidth);
    visit("lineStyle", card.lineStyle);
    visit("showSurface", card.showSurface);
    visit("surfaceOpacity", card.surfaceOpacity);
    visit("surfaceColorScheme", card.surfaceColorScheme);
    visit("showColorbar", card.showColorbar);
    visit("pinColorbar", card.pinColorbar);
    visit("colorbarX", card.colorbarX);
    visit("colorbarY", card.colorbarY);
    visit("colorbarTitle", card.colorbarTitle);
    visit("showCenter", card.showCenter);
    visit("centerSymbolSize", card.centerSymbolSize);
    visit("showContours", card.showContours);
    visit("contourSigmaMax", card.contourSigmaMax);
    visit("contourMode", card.contourMode);
    visit("contourLevelsText", card.contourLevelsText);
    visit("contourGridResolution", card.contourGridResolution);
    visit("showContourValues", card.showContourValues);
}

/// The ids of what was last exported from the fit, which both cards store last.
template <typename Card, typename Visit> void visitExportMembers(Card &card, Visit &&visit)
{
    visit("exportedZVariableId", card.exportedZVariableId);
    visit("exportedSurfaceXVariableId", card.exportedSurfaceXVariableId);
    visit("exportedSurfaceYVariableId", card.exportedSurfaceYVariableId);
    visit("exportedSurfaceZVariableId", card.exportedSurfaceZVariableId);
    visit("derivedFunctionId", card.derivedFunctionId);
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
