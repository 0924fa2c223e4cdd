// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/PSDCard.h"

#include "model/cards/TypedNumber.h"
#include "model/coding/Json.h"
#include "model/text/NumberText.h"

#include <cmath>

namespace korvane::model {

namespace {

PSDCard::FrequencyBoundParseResult boundError(PSDDisplaySpace space, bool isUpperBound)
{
    PSDCard::FrequencyBoundParseResult result;
    result.kind = PSDCard::FrequencyBoundParseResult::Kind::error;
    if (space == PSDDisplaySpace::log10Log10)
        result.message = isUpperBound ? QStringLiteral("Fit log₁₀ f_max must be a finite number.")
                                      : QStringLiteral("Fit log₁₀ f_min must be a finite number.");
    else
        result.message = isUpperBound ? QStringLiteral("Fit f_max must be a positive finite frequency.")
                                      : QStringLiteral("Fit f_min must be a positive finite frequency.");
    return result;
}

} // namespace

bool PSDCard::drawsData() const
{
    return showDataLine || dataMarker.has_value();
}

PSDCard::FrequencyBoundParseResult PSDCard::parseNaturalFrequencyBound(
    const QString &text, PSDDisplaySpace displaySpace, bool isUpperBound)
{
    const QStringView trimmed = trimmedTypedText(text);
    if (trimmed.isEmpty())
        return {};
    const std::optional<double> number = finiteNumber(trimmed, DecimalComma::accepted);
    if (!number)
        return boundError(displaySpace, isUpperBound);
    const double hertz = displaySpace == PSDDisplaySpace::log10Log10 ? std::pow(10.0, *number) : *number;
    // Underflow to 0 and overflow to infinity are as unusable as a negative frequency.
    if (!(hertz > 0.0) || !std::isfinite(hertz))
        return boundError(displaySpace, isUpperBound);
    FrequencyBoundParseResult result;
    result.kind = FrequencyBoundParseResult::Kind::frequency;
    result.hertz = hertz;
    return result;
}

QString PSDCard::convertedFrequencyBoundText(const QString &text, PSDDisplaySpace from, PSDDisplaySpace to)
{
    if (from == to)
        return text;
    const QStringView trimmed = trimmedTypedText(text);
    if (trimmed.isEmpty())
        return {};
    const std::optional<double> number = finiteNumber(trimmed, DecimalComma::accepted);
    if (!number)
        return text;
    double converted = 0.0;
    if (to == PSDDisplaySpace::log10Log10) {
        if (!(*number > 0.0))
            return text;
        converted = std::log10(*number);
    } else {
        converted = std::pow(10.0, *number);
        if (!std::isfinite(converted) || !(converted > 0.0))
            return text;
    }
    return formatNumber(converted, 'g', 6);
}

void encode(Json &out, const PSDCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("variableId", value.variableId);
    e.putIfPresent("timeVariableId", value.timeVariableId);
    e.put("samplingRateText", value.samplingRateText);
    e.put("method", value.method);
    e.put("window", value.window);
    e.put("npersegText", value.npersegText);
    e.put("overlapFraction", value.overlapFraction);
    e.put("detrend", value.detrend);
    e.put("scaling", value.scaling);
    e.put("displaySpace", value.displaySpace);
    e.put("showFit", value.showFit);
    e.put("fitFMinText", value.fitFMinText);
    e.put("fitFMaxText", value.fitFMaxText);
    e.put("logBinBeforeFit", value.logBinBeforeFit);
    e.put("logBinCount", value.logBinCount);
    e.put("showDataLine", value.showDataLine);
    e.putIfPresent("dataMarker", value.dataMarker);
    e.put("symbolSize", value.symbolSize);
    e.put("dataLineWidth", value.dataLineWidth);
    e.put("dataLineStyle", value.dataLineStyle);
    e.put("colorData", value.colorData);
    e.put("fitLineColorData", value.fitLineColorData);
    e.put("lineWidth", value.lineWidth);
    e.put("lineStyle", value.lineStyle);
    e.put("yOffset", value.yOffset);
    e.put("dataLabel", value.dataLabel);
    e.put("fitLabel", value.fitLabel);
    e.put("showDataInLegend", value.showDataInLegend);
    e.put("showFitInLegend", value.showFitInLegend);
    e.putIfPresent("derivedFunctionId", value.derivedFunctionId);
    e.putIfPresent("exportedFreqVarId", value.exportedFreqVarId);
    e.putIfPresent("exportedPowerVarId", value.exportedPowerVarId);
    e.putIfPresent("parentId", value.parentId);
    e.put("isExpanded", value.isExpanded);
    out = e.take();
}

void decode(const Json &in, PSDCard &value)
{
    const KeyedDecoder d(in, "PSDCard");
    PSDCard card;
    d.read("id", card.id);
    card.variableId = d.optional<QUuid>("variableId");
    card.timeVariableId = d.optional<QUuid>("timeVariableId");
    d.read("samplingRateText", card.samplingRateText);
    d.read("method", card.method);
    d.read("window", card.window);
    d.read("npersegText", card.npersegText);
    d.read("overlapFraction", card.overlapFraction);
    d.read("detrend", card.detrend);
    d.read("scaling", card.scaling);
    d.read("displaySpace", card.displaySpace);
    d.read("showFit", card.showFit);
    d.read("fitFMinText", card.fitFMinText);
    d.read("fitFMaxText", card.fitFMaxText);
    d.read("logBinBeforeFit", card.logBinBeforeFit);
    d.read("logBinCount", card.logBinCount);
    d.read("showDataLine", card.showDataLine);
    card.dataMarker = d.optional<PlotSymbolType>("dataMarker");
    d.read("symbolSize", card.symbolSize);
    d.read("dataLineWidth", card.dataLineWidth);
    d.read("dataLineStyle", card.dataLineStyle);
    d.read("colorData", card.colorData);
    d.read("fitLineColorData", card.fitLineColorData);
    d.read("lineWidth", card.lineWidth);
    d.read("lineStyle", card.lineStyle);
    d.read("yOffset", card.yOffset);
    d.read("dataLabel", card.dataLabel);
    d.read("fitLabel", card.fitLabel);
    d.read("showDataInLegend", card.showDataInLegend);
    d.read("showFitInLegend", card.showFitInLegend);
    card.derivedFunctionId = d.optional<QUuid>("derivedFunctionId");
    card.exportedFreqVarId = d.optional<QUuid>("exportedFreqVarId");
    card.exportedPowerVarId = d.optional<QUuid>("exportedPowerVarId");
    card.parentId = d.optional<QUuid>("parentId");
    d.read("isExpanded", card.isExpanded);
    value = std::move(card);
}

} // namespace korvane::model
