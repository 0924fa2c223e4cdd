// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapFitCard.h"

#include "model/coding/RecordMembers.h"
#include "model/heatmap/HeatMapFitCardCoding_p.h"

namespace korvane::model {

namespace {

template <typename Card, typename Visit> void visitMembers(Card &card, Visit &&visit)
{
    heatmapfit::visitCommonMembers(card, visit);
    visit("model", card.model);
    visit("peakCount", card.peakCount);
    visit("useROI", card.useROI);
    visit("roiXMin", card.roiXMin);
    visit("roiXMax", card.roiXMax);
    visit("roiYMin", card.roiYMin);
    visit("roiYMax", card.roiYMax);
    visit("isVisible", card.isVisible);
    visit("showOverlay", card.showOverlay);
    visit("overlayColorData", card.overlayColorData);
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
    visit("dataLabel", card.dataLabel);
    visit("exportedZVariableId", card.exportedZVariableId);
    visit("exportedSurfaceXVariableId", card.exportedSurfaceXVariableId);
    visit("exportedSurfaceYVariableId", card.exportedSurfaceYVariableId);
    visit("exportedSurfaceZVariableId", card.exportedSurfaceZVariableId);
    visit("derivedFunctionId", card.derivedFunctionId);
}

} // namespace

void encode(Json &out, const HeatMapFitCard &value)
{
    KeyedEncoder encoder;
    visitMembers(value, [&](std::string_view key, const auto &member) { writeMember(encoder, key, member); });
    out = encoder.take();
}

void decode(const Json &in, HeatMapFitCard &value)
{
    const KeyedDecoder decoder(in, "HeatMapFitCard");
    HeatMapFitCard card;
    visitMembers(card, [&](std::string_view key, auto &member) { decoder.read(key, member); });
    heatmapfit::applyReadingRules(decoder, card);
    if (!decoder.has("peakCount"))
        card.peakCount = card.model == HeatMapFitModel::gaussian2DMixture ? 2 : 1;
    value = std::move(card);
}

} // namespace korvane::model
