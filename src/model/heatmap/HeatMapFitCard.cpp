// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapFitCard.h"

#include "model/coding/RecordMembers.h"
#include "model/heatmap/HeatMapFitCardCoding_p.h"

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &card, auto &&visit) {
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
    heatmapfit::visitDrawingMembers(card, visit);
    visit("dataLabel", card.dataLabel);
    heatmapfit::visitExportMembers(card, visit);
};

} // namespace

void encode(Json &out, const HeatMapFitCard &value)
{
    out = encodeMembers(value, visitMembers);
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
