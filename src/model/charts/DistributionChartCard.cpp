// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartCard.h"

#include "model/coding/IdCase.h"
#include "model/coding/RecordMembers.h"
#include "model/data/CategoricalVariable.h"
#include "model/data/Variable.h"

#include <algorithm>
#include <cmath>

namespace korvane::model {

namespace {

const std::initializer_list<std::string_view> sourceCases {"numeric", "categorical"};

constexpr auto visitMembers = [](auto &card, auto &&visit) {
    visit("id", card.id);
    visit("title", card.title);
    visit("subtitle", card.subtitle);
    visit("dataMode", card.dataMode);
    visit("valueVariableId", card.valueVariableId);
    visit("groupSource", card.groupSource);
    visit("splitSource", card.splitSource);
    visit("wideVariableIds", card.wideVariableIds);
    visit("wideVariableDisplayLabels", card.wideVariableDisplayLabels);
    visit("showViolin", card.showViolin);
    visit("showBox", card.showBox);
    visit("showMedian", card.showMedian);
    visit("showPoints", card.showPoints);
    visit("showOutliers", card.showOutliers);
    visit("displayMode", card.displayMode);
    visit("ridgelineOrientation", card.ridgelineOrientation);
    visit("ridgelineOverlap", card.ridgelineOverlap);
    visit("densityNormalization", card.densityNormalization);
    visit("ridgeFillMode", card.ridgeFillMode);
    visit("ridgeColorMode", card.ridgeColorMode);
    visit("ridgelineMarkerMode", card.ridgelineMarkerMode);
    visit("showRidgelineRug", card.showRidgelineRug);
    visit("showReferenceLine", card.showReferenceLine);
    visit("referenceLineValue", card.referenceLineValue);
    visit("referenceLineLabel", card.referenceLineLabel);
    visit("referenceLineColorData", card.referenceLineColorData);
    visit("referenceLineWidth", card.referenceLineWidth);
    visit("referenceLineStyle", card.referenceLineStyle);
    visit("includeReferenceInRange", card.includeReferenceInRange);
    visit("valueRangeMode", card.valueRangeMode);
    visit("valueAxisMinimum", card.valueAxisMinimum);
    visit("valueAxisMaximum", card.valueAxisMaximum);
    visit("bandwidthMode", card.bandwidthMode);
    visit("customBandwidth", card.customBandwidth);
    visit("trimDensity", card.trimDensity);
    visit("widthScale", card.widthScale);
    visit("groupOrder", card.groupOrder);
    visit("violinFillOpacity", card.violinFillOpacity);
    visit("violinOutlineWidth", card.violinOutlineWidth);
    visit("boxFillOpacity", card.boxFillOpacity);
    visit("boxOutlineWidth", card.boxOutlineWidth);
    visit("medianLineWidth", card.medianLineWidth);
    visit("pointSize", card.pointSize);
    visit("pointOpacity", card.pointOpacity);
    visit("jitterWidth", card.jitterWidth);
    visit("palette", card.palette);
    visit("firstSplitColorData", card.firstSplitColorData);
    visit("secondSplitColorData", card.secondSplitColorData);
    visit("boxColorData", card.boxColorData);
    visit("medianColorData", card.medianColorData);
    visit("pointColorData", card.pointColorData);
    visit("panelBackgroundColorData", card.panelBackgroundColorData);
    visit("panelBorderColorData", card.panelBorderColorData);
    visit("titleTextColorData", card.titleTextColorData);
    visit("subtitleTextColorData", card.subtitleTextColorData);
    visit("xAxisTitle", card.xAxisTitle);
    visit("yAxisTitle", card.yAxisTitle);
    visit("showGridLines", card.showGridLines);
    visit("showLegend", card.showLegend);
    visit("panelBorderWidth", card.panelBorderWidth);
    visit("panelShadowRadius", card.panelShadowRadius);
    visit("titleFontSize", card.titleFontSize);
    visit("subtitleFontSize", card.subtitleFontSize);
    visit("legendFontSize", card.legendFontSize);
    visit("titleTextWeight", card.titleTextWeight);
    visit("subtitleTextWeight", card.subtitleTextWeight);
    visit("horizontalAxisTitleFontSize", card.horizontalAxisTitleFontSize);
    visit("horizontalAxisTitleTextWeight", card.horizontalAxisTitleTextWeight);
    visit("verticalAxisTitleFontSize", card.verticalAxisTitleFontSize);
    visit("verticalAxisTitleTextWeight", card.verticalAxisTitleTextWeight);
    visit("tickGroupFontSize", card.tickGroupFontSize);
    visit("tickGroupTextWeight", card.tickGroupTextWeight);
    visit("legendTextWeight", card.legendTextWeight);
    visit("horizontalAxisTitleTextColorData", card.horizontalAxisTitleTextColorData);
    visit("verticalAxisTitleTextColorData", card.verticalAxisTitleTextColorData);
    visit("tickGroupTextColorData", card.tickGroupTextColorData);
    visit("legendTextColorData", card.legendTextColorData);
    visit("canvasX", card.canvasX);
    visit("canvasY", card.canvasY);
    visit("canvasWidth", card.canvasWidth);
    visit("canvasHeight", card.canvasHeight);
    visit("zIndex", card.zIndex);
    visit("isVisible", card.isVisible);
};

template <typename V> bool hasId(const QList<V> &variables, const QUuid &id)
{
    return std::any_of(variables.cbegin(), variables.cend(), [&](const V &v) { return v.id == id; });
}

} // namespace

size_t qHash(const DistributionGroupSource &source, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(source.kind), source.variableId);
}

void encode(Json &out, const DistributionGroupSource &value)
{
    out = encodeIdCase(value.kind, value.variableId, sourceCases);
}

void decode(const Json &in, DistributionGroupSource &value)
{
    const auto [kind, id] = decodeIdCase<DistributionGroupSource::Kind>(in, sourceCases, "DistributionGroupSource");
    value = {kind, id};
}

DistributionChartCard::DistributionChartCard()
{
    const QList<CodableColor> split = distributionColors(ChartPalette::modern, 2);
    firstSplitColorData = split[0];
    secondSplitColorData = split[1];
}

bool DistributionChartCard::hasVisibleLayer() const
{
    return displayMode == DistributionDisplayMode::ridgeline || showViolin || showBox || showMedian || showPoints;
}

std::optional<DistributionValueDomain> DistributionChartCard::resolvedCustomValueDomain() const
{
    if (valueRangeMode != DistributionValueRangeMode::custom || !valueAxisMinimum || !valueAxisMaximum)
        return std::nullopt;
    const double minimum = *valueAxisMinimum;
    const double maximum = *valueAxisMaximum;
    // The span can overflow to infinity although both bounds are finite.
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || !(minimum < maximum) || !std::isfinite(maximum - minimum))
        return std::nullopt;
    return DistributionValueDomain {minimum, maximum};
}

void encode(Json &out, const DistributionChartCard &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, DistributionChartCard &value)
{
    value = decodeMembers<DistributionChartCard>(in, "DistributionChartCard", visitMembers);
}

DistributionChartCard sanitizedDistributionChartCard(DistributionChartCard card, const QList<Variable> &variables,
    const QList<CategoricalVariable> &categoricalVariables)
{
    const auto names = [&](const DistributionGroupSource &source) {
        return source.kind == DistributionGroupSource::Kind::numeric ? hasId(variables, source.variableId)
                                                                     : hasId(categoricalVariables, source.variableId);
    };
    if (card.valueVariableId && !hasId(variables, *card.valueVariableId))
        card.valueVariableId.reset();
    if (card.groupSource && !names(*card.groupSource))
        card.groupSource.reset();
    if (card.splitSource && !names(*card.splitSource))
        card.splitSource.reset();
    card.wideVariableIds.removeIf([&](const QUuid &id) { return !hasId(variables, id); });
    card.wideVariableDisplayLabels.removeIf(
        [&](QMap<QUuid, QString>::iterator entry) { return !hasId(variables, entry.key()); });
    return card;
}

} // namespace korvane::model
