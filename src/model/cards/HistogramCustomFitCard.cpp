// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/HistogramCustomFitCard.h"

#include "model/coding/Json.h"

namespace korvane::model {

HistogramCustomFitCard::HistogramCustomFitCard(std::optional<QUuid> variableId)
    : id(QUuid::createUuid())
    , variableId(variableId)
{ }

void encode(Json &out, const HistogramCustomFitCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("variableId", value.variableId);
    e.put("preBinned", value.preBinned);
    e.putIfPresent("yVariableId", value.yVariableId);
    e.put("xmin", value.xmin);
    e.put("xmax", value.xmax);
    e.put("nBins", value.nBins);
    e.put("showCustomFit", value.showCustomFit);
    e.put("customFitMode", value.customFitMode);
    e.put("predefinedDistribution", value.predefinedDistribution);
    e.put("customFormula", value.customFormula);
    e.put("initialGuesses", value.initialGuesses);
    e.put("showHistogram", value.showHistogram);
    e.put("vizStyle", value.vizStyle);
    e.put("barOpacity", value.barOpacity);
    e.put("customFitColorData", value.customFitColorData);
    e.put("lineWidth", value.lineWidth);
    e.put("lineStyle", value.lineStyle);
    e.put("dataLabel", value.dataLabel);
    out = e.take();
}

void decode(const Json &in, HistogramCustomFitCard &value)
{
    const KeyedDecoder d(in, "HistogramCustomFitCard");
    HistogramCustomFitCard card;
    d.read("id", card.id);
    card.variableId = d.optional<QUuid>("variableId");
    d.read("preBinned", card.preBinned);
    card.yVariableId = d.optional<QUuid>("yVariableId");
    d.read("xmin", card.xmin);
    d.read("xmax", card.xmax);
    d.read("nBins", card.nBins);
    d.read("showCustomFit", card.showCustomFit);
    d.read("customFitMode", card.customFitMode);
    d.read("predefinedDistribution", card.predefinedDistribution);
    d.read("customFormula", card.customFormula);
    d.read("initialGuesses", card.initialGuesses);
    d.read("showHistogram", card.showHistogram);
    d.read("vizStyle", card.vizStyle);
    d.read("barOpacity", card.barOpacity);
    d.read("customFitColorData", card.customFitColorData);
    d.read("lineWidth", card.lineWidth);
    d.read("lineStyle", card.lineStyle);
    d.read("dataLabel", card.dataLabel);
    value = std::move(card);
}

} // namespace korvane::model
