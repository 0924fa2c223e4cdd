// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/ESFitCard.h"

#include "model/coding/Json.h"
#include "model/results/ESScalingResult.h"

#include <algorithm>

namespace korvane::model {

std::optional<PlotSymbolType> ESFitCard::cloudMarker() const
{
    return showCloud ? std::optional(symbolType) : std::nullopt;
}

std::optional<PlotSymbolType> ESFitCard::binnedMarker() const
{
    return showBinnedPoints ? std::optional(binnedSymbolType) : std::nullopt;
}

DataMarkerStyle ESFitCard::dataMarkerStyle() const
{
    if (doBinning && showBinnedPoints)
        return {binnedSymbolType, binnedSymbolSize, binnedColorData};
    return {symbolType, symbolSize, colorData};
}

std::optional<DataMarkerStyle> ESFitCard::resolvedDataLegendMarker(const ESScalingResult *result) const
{
    if (!result) {
        if (showCloud || (doBinning && showBinnedPoints))
            return dataMarkerStyle();
        return std::nullopt;
    }
    // With a result the binned points decide by whether they exist, not by `doBinning`.
    if (showBinnedPoints && result->binnedData) {
        const BinnedData &binned = *result->binnedData;
        if (std::min({binned.s.size(), binned.eMean.size(), binned.eStd.size()}) > 0)
            return DataMarkerStyle {binnedSymbolType, binnedSymbolSize, binnedColorData};
    }
    if (!showCloud)
        return std::nullopt;
    const PlotPoints raw = result->rawPoints();
    const bool drawable
        = std::any_of(raw.cbegin(), raw.cend(), [](const PlotPoint &p) { return p.x > 0.0 && p.y > 0.0; });
    if (drawable)
        return DataMarkerStyle {symbolType, symbolSize, colorData};
    return std::nullopt;
}

void encode(Json &out, const ESFitCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("sVariableId", value.sVariableId);
    e.putIfPresent("eVariableId", value.eVariableId);
    e.put("sMin", value.sMin);
    e.put("sMax", value.sMax);
    e.put("doBinning", value.doBinning);
    e.put("nBins", value.nBins);
    e.put("colorData", value.colorData);
    e.put("showFit", value.showFit);
    e.put("showCloud", value.showCloud);
    e.put("symbolType", value.symbolType);
    e.put("symbolSize", value.symbolSize);
    e.put("fitLineColorData", value.fitLineColorData);
    e.put("lineStyle", value.lineStyle);
    e.put("lineWidth", value.lineWidth);
    e.put("dataLabel", value.dataLabel);
    e.put("fitLabel", value.fitLabel);
    e.put("yOffset", value.yOffset);
    e.put("showDataInLegend", value.showDataInLegend);
    e.put("showFitInLegend", value.showFitInLegend);
    e.putIfPresent("parentId", value.parentId);
    e.put("showBinnedPoints", value.showBinnedPoints);
    e.put("isExpanded", value.isExpanded);
    // Stored like the CDF and fit cards' extrapolation, so the user's choice survives reopening.
    e.put("extrapolateFit", value.extrapolateFit);
    e.put("extrapolateXmin", value.extrapolateXmin);
    e.put("extrapolateXmax", value.extrapolateXmax);
    e.put("binnedSymbolType", value.binnedSymbolType);
    e.put("binnedSymbolSize", value.binnedSymbolSize);
    e.put("binnedColorData", value.binnedColorData);
    e.put("showErrorBars", value.showErrorBars);
    e.put("errorBarMode", value.errorBarMode);
    e.put("errorBarCapFraction", value.errorBarCapFraction);
    e.putIfPresent("derivedFunctionId", value.derivedFunctionId);
    e.putIfPresent("exportedSLogVarId", value.exportedSLogVarId);
    e.putIfPresent("exportedEMeanLogVarId", value.exportedEMeanLogVarId);
    e.putIfPresent("exportedEStdLogVarId", value.exportedEStdLogVarId);
    e.putIfPresent("exportedFitXVarId", value.exportedFitXVarId);
    e.putIfPresent("exportedFitYVarId", value.exportedFitYVarId);
    out = e.take();
}

void decode(const Json &in, ESFitCard &value)
{
    const KeyedDecoder d(in, "ESFitCard");
    ESFitCard card;
    card.id = d.required<QUuid>("id");
    card.sVariableId = d.optional<QUuid>("sVariableId");
    card.eVariableId = d.optional<QUuid>("eVariableId");
    d.read("sMin", card.sMin);
    d.read("sMax", card.sMax);
    d.read("doBinning", card.doBinning);
    d.read("nBins", card.nBins);
    d.read("colorData", card.colorData);
    d.read("showFit", card.showFit);
    d.read("showCloud", card.showCloud);
    d.read("symbolType", card.symbolType);
    d.read("symbolSize", card.symbolSize);
    d.read("fitLineColorData", card.fitLineColorData);
    d.read("lineStyle", card.lineStyle);
    d.read("lineWidth", card.lineWidth);
    d.read("dataLabel", card.dataLabel);
    d.read("fitLabel", card.fitLabel);
    d.read("yOffset", card.yOffset);
    d.read("showDataInLegend", card.showDataInLegend);
    d.read("showFitInLegend", card.showFitInLegend);
    card.parentId = d.optional<QUuid>("parentId");
    d.read("showBinnedPoints", card.showBinnedPoints);
    d.read("isExpanded", card.isExpanded);
    d.read("extrapolateFit", card.extrapolateFit);
    d.read("extrapolateXmin", card.extrapolateXmin);
    d.read("extrapolateXmax", card.extrapolateXmax);
    // Documents from before the binned marker had its own keys show it with the cloud's marker.
    card.binnedSymbolType = d.value("binnedSymbolType", card.symbolType);
    card.binnedSymbolSize = d.value("binnedSymbolSize", card.symbolSize);
    card.binnedColorData = d.value("binnedColorData", card.colorData);
    d.read("showErrorBars", card.showErrorBars);
    d.read("errorBarMode", card.errorBarMode);
    d.read("errorBarCapFraction", card.errorBarCapFraction);
    card.derivedFunctionId = d.optional<QUuid>("derivedFunctionId");
    card.exportedSLogVarId = d.optional<QUuid>("exportedSLogVarId");
    card.exportedEMeanLogVarId = d.optional<QUuid>("exportedEMeanLogVarId");
    card.exportedEStdLogVarId = d.optional<QUuid>("exportedEStdLogVarId");
    card.exportedFitXVarId = d.optional<QUuid>("exportedFitXVarId");
    card.exportedFitYVarId = d.optional<QUuid>("exportedFitYVarId");
    value = std::move(card);
}

} // namespace korvane::model
