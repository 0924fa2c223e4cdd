// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/FitCard.h"

#include "model/coding/Json.h"
#include "model/results/NumericEquality.h"

namespace korvane::model {

void encode(Json &out, const FitCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("variableId", value.variableId);
    e.put("xmin", value.xmin);
    e.put("xmax", value.xmax);
    e.put("fitType", value.fitType);
    e.put("colorData", value.colorData);
    e.put("showFit", value.showFit);
    e.put("symbolType", value.symbolType);
    e.put("symbolSize", value.symbolSize);
    e.put("nBins", value.nBins);
    e.put("binningType", value.binningType);
    e.put("fitLineColorData", value.fitLineColorData);
    e.put("lineStyle", value.lineStyle);
    e.put("lineWidth", value.lineWidth);
    e.put("dataLabel", value.dataLabel);
    e.put("fitLabel", value.fitLabel);
    e.put("autoEstimateXmin", value.autoEstimateXmin);
    e.putIfPresent("estimatedXmin", value.estimatedXmin);
    e.putIfPresent("bestDistribution", value.bestDistribution);
    e.put("xminRangeMin", value.xminRangeMin);
    e.put("xminRangeMax", value.xminRangeMax);
    e.put("yOffset", value.yOffset);
    e.put("showDataInLegend", value.showDataInLegend);
    e.put("showFitInLegend", value.showFitInLegend);
    e.putIfPresent("parentId", value.parentId);
    e.put("showDataPoints", value.showDataPoints);
    e.put("showErrorBars", value.showErrorBars);
    e.put("errorBarCapFraction", value.errorBarCapFraction);
    e.put("extrapolateFit", value.extrapolateFit);
    e.put("extrapolateXmin", value.extrapolateXmin);
    e.put("extrapolateXmax", value.extrapolateXmax);
    e.put("customFormula", value.customFormula);
    e.put("initialGuesses", value.initialGuesses);
    e.put("fssEnabled", value.fssEnabled);
    e.put("systemSize", value.systemSize);
    e.put("preBinned", value.preBinned);
    e.putIfPresent("yVariableId", value.yVariableId);
    e.putIfPresent("sVarId", value.sVarId);
    e.putIfPresent("psVarId", value.psVarId);
    e.putIfPresent("fitXVarId", value.fitXVarId);
    e.putIfPresent("fitYVarId", value.fitYVarId);
    e.putIfPresent("dxVarId", value.dxVarId);
    e.putIfPresent("derivedFunctionId", value.derivedFunctionId);
    e.put("edges", value.edges);
    out = e.take();
}

void decode(const Json &in, FitCard &value)
{
    const KeyedDecoder d(in, "FitCard");
    FitCard card;
    card.id = d.required<QUuid>("id");
    card.variableId = d.optional<QUuid>("variableId");
    d.read("xmin", card.xmin);
    d.read("xmax", card.xmax);
    d.read("fitType", card.fitType);
    d.read("colorData", card.colorData);
    d.read("showFit", card.showFit);
    d.read("symbolType", card.symbolType);
    d.read("symbolSize", card.symbolSize);
    d.read("nBins", card.nBins);
    d.read("binningType", card.binningType);
    d.read("fitLineColorData", card.fitLineColorData);
    d.read("lineStyle", card.lineStyle);
    d.read("lineWidth", card.lineWidth);
    d.read("dataLabel", card.dataLabel);
    d.read("fitLabel", card.fitLabel);
    d.read("autoEstimateXmin", card.autoEstimateXmin);
    card.estimatedXmin = d.optional<double>("estimatedXmin");
    card.bestDistribution = d.optional<QString>("bestDistribution");
    d.read("xminRangeMin", card.xminRangeMin);
    d.read("xminRangeMax", card.xminRangeMax);
    d.read("yOffset", card.yOffset);
    d.read("showDataInLegend", card.showDataInLegend);
    d.read("showFitInLegend", card.showFitInLegend);
    card.parentId = d.optional<QUuid>("parentId");
    d.read("showDataPoints", card.showDataPoints);
    d.read("showErrorBars", card.showErrorBars);
    d.read("errorBarCapFraction", card.errorBarCapFraction);
    d.read("extrapolateFit", card.extrapolateFit);
    d.read("extrapolateXmin", card.extrapolateXmin);
    d.read("extrapolateXmax", card.extrapolateXmax);
    d.read("customFormula", card.customFormula);
    d.read("initialGuesses", card.initialGuesses);
    d.read("fssEnabled", card.fssEnabled);
    d.read("systemSize", card.systemSize);
    d.read("preBinned", card.preBinned);
    card.yVariableId = d.optional<QUuid>("yVariableId");
    card.sVarId = d.optional<QUuid>("sVarId");
    card.psVarId = d.optional<QUuid>("psVarId");
    card.fitXVarId = d.optional<QUuid>("fitXVarId");
    card.fitYVarId = d.optional<QUuid>("fitYVarId");
    card.dxVarId = d.optional<QUuid>("dxVarId");
    card.derivedFunctionId = d.optional<QUuid>("derivedFunctionId");
    d.read("edges", card.edges);
    value = std::move(card);
}

// ---- Equality ----------------------------------------------------------------------------------

namespace {

// Every field in order: a field added to the record without a place here fails to compile.
auto fieldsOf(const FitCard &card)
{
    const auto &[id, variableId, xmin, xmax, fitType, colorData, showFit, symbolType, symbolSize, nBins, binningType,
        fitLineColorData, lineStyle, lineWidth, parentId, showDataPoints, showErrorBars, errorBarCapFraction, dataLabel,
        fitLabel, autoEstimateXmin, estimatedXmin, bestDistribution, xminRangeMin, xminRangeMax, yOffset,
        showDataInLegend, showFitInLegend, extrapolateFit, extrapolateXmin, extrapolateXmax, initialGuesses, fssEnabled,
        systemSize, preBinned, yVariableId, sVarId, psVarId, fitXVarId, fitYVarId, dxVarId, derivedFunctionId, edges,
        customFormula]
        = card;
    return std::tie(id, variableId, xmin, xmax, fitType, colorData, showFit, symbolType, symbolSize, nBins, binningType,
        fitLineColorData, lineStyle, lineWidth, parentId, showDataPoints, showErrorBars, errorBarCapFraction, dataLabel,
        fitLabel, autoEstimateXmin, estimatedXmin, bestDistribution, xminRangeMin, xminRangeMax, yOffset,
        showDataInLegend, showFitInLegend, extrapolateFit, extrapolateXmin, extrapolateXmax, initialGuesses, fssEnabled,
        systemSize, preBinned, yVariableId, sVarId, psVarId, fitXVarId, fitYVarId, dxVarId, derivedFunctionId, edges,
        customFormula);
}

} // namespace

bool operator==(const FitCard &a, const FitCard &b)
{
    return numericallyEqualFields(fieldsOf(a), fieldsOf(b));
}

} // namespace korvane::model
