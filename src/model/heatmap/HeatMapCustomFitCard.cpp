// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapCustomFitCard.h"

#include "model/coding/RecordMembers.h"
#include "model/heatmap/HeatMapFitCardCoding_p.h"

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &card, auto &&visit) {
    heatmapfit::visitCommonMembers(card, visit);
    visit("densityValueMode", card.densityValueMode);
    visit("isVisible", card.isVisible);
    visit("dataLabel", card.dataLabel);
    visit("customFitMode", card.customFitMode);
    visit("predefinedDistribution", card.predefinedDistribution);
    visit("customFormula", card.customFormula);
    visit("initialGuesses", card.initialGuesses);
    visit("useROI", card.useROI);
    visit("roiXMin", card.roiXMin);
    visit("roiXMax", card.roiXMax);
    visit("roiYMin", card.roiYMin);
    visit("roiYMax", card.roiYMax);
    visit("showCustomFit", card.showCustomFit);
    visit("customFitColorData", card.customFitColorData);
    heatmapfit::visitDrawingMembers(card, visit);
    heatmapfit::visitExportMembers(card, visit);
};

} // namespace

QString predefinedFormula(HeatMapPredefinedDist2D distribution)
{
    switch (distribution) {
    case HeatMapPredefinedDist2D::gaussian:
        break;
    case HeatMapPredefinedDist2D::lorentzian:
        return QStringLiteral("offset + amp / (1 + ((x-x0)/gx)**2 + ((y-y0)/gy)**2)");
    case HeatMapPredefinedDist2D::mexicanHat:
        return QStringLiteral("offset + amp * (1 - (((x-x0)**2 + (y-y0)**2)/(s**2))) * "
                              "exp(-((x-x0)**2 + (y-y0)**2)/(2*s**2))");
    case HeatMapPredefinedDist2D::doubleGaussian:
        return QStringLiteral("offset + a1*exp(-(((x-x01)**2)/(2*sx1**2) + ((y-y01)**2)/(2*sy1**2))) + "
                              "a2*exp(-(((x-x02)**2)/(2*sx2**2) + ((y-y02)**2)/(2*sy2**2)))");
    case HeatMapPredefinedDist2D::tripleGaussian:
        return QStringLiteral("offset + a1*exp(-(((x-x01)**2)/(2*sx1**2) + ((y-y01)**2)/(2*sy1**2))) + "
                              "a2*exp(-(((x-x02)**2)/(2*sx2**2) + ((y-y02)**2)/(2*sy2**2))) + "
                              "a3*exp(-(((x-x03)**2)/(2*sx3**2) + ((y-y03)**2)/(2*sy3**2)))");
    }
    return QStringLiteral("offset + amp * exp(-(((x-x0)**2)/(2*sx**2) + ((y-y0)**2)/(2*sy**2)))");
}

QString HeatMapCustomFitCard::fittedFormula() const
{
    return customFitMode == CustomFitMode::formula ? customFormula : predefinedFormula(predefinedDistribution);
}

void encode(Json &out, const HeatMapCustomFitCard &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, HeatMapCustomFitCard &value)
{
    const KeyedDecoder decoder(in, "HeatMapCustomFitCard");
    HeatMapCustomFitCard card;
    visitMembers(card, [&](std::string_view key, auto &member) { decoder.read(key, member); });
    heatmapfit::applyReadingRules(decoder, card);
    value = std::move(card);
}

} // namespace korvane::model
