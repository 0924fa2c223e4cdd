// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/correlation/CorrelationMatrixCard.h"

#include "model/coding/RecordMembers.h"

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &card, auto &&visit) {
    visit("id", card.id);
    visit("selectedVariableIds", card.selectedVariableIds);
    visit("displayMode", card.displayMode);
    visit("orderingMode", card.orderingMode);
    visit("correlationThreshold", card.correlationThreshold);
    visit("displayLabelsByVariableID", card.displayLabelsByVariableID);
    visit("networkNodeOffsets", card.networkNodeOffsets);
    visit("networkAnimationEnabled", card.networkAnimationEnabled);
    visit("colorScheme", card.colorScheme);
    visit("showValues", card.showValues);
    visit("valueFontSize", card.valueFontSize);
    visit("showLegend", card.showLegend);
    visit("legendPosition", card.legendPosition);
    visit("legendWidth", card.legendWidth);
    visit("legendHeight", card.legendHeight);
    visit("legendTitle", card.legendTitle);
    visit("legendFontSize", card.legendFontSize);
    visit("legendTextColorData", card.legendTextColorData);
    visit("cellSize", card.cellSize);
    visit("labelFontSize", card.labelFontSize);
    visit("labelColorData", card.labelColorData);
    visit("isVisible", card.isVisible);
};

} // namespace

size_t qHash(const CorrelationCanvasOffset &offset, size_t seed) noexcept
{
    return qHashMulti(seed, offset.x, offset.y);
}

void encode(Json &out, const CorrelationCanvasOffset &value)
{
    KeyedEncoder encoder;
    encoder.put("x", value.x);
    encoder.put("y", value.y);
    out = encoder.take();
}

void decode(const Json &in, CorrelationCanvasOffset &value)
{
    const KeyedDecoder decoder(in, "CorrelationCanvasOffset");
    value = {decoder.required<double>("x"), decoder.required<double>("y")};
}

void encode(Json &out, const CorrelationMatrixCard &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, CorrelationMatrixCard &value)
{
    value = decodeMembers<CorrelationMatrixCard>(in, "CorrelationMatrixCard", visitMembers);
}

} // namespace korvane::model
