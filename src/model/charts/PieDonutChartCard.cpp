// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/PieDonutChartCard.h"

#include "model/coding/RecordMembers.h"
#include "model/text/NameKey.h"

namespace korvane::model {

namespace {

constexpr auto visitMembers = [](auto &card, auto &&visit) {
    visit("id", card.id);
    visit("title", card.title);
    visit("subtitle", card.subtitle);
    visit("chartType", card.chartType);
    visit("categorySource", card.categorySource);
    visit("valueVariableId", card.valueVariableId);
    visit("stackedBarMode", card.stackedBarMode);
    visit("stackedBarDateSource", card.stackedBarDateSource);
    visit("stackedBarCategorySource", card.stackedBarCategorySource);
    visit("stackedBarValueVariableIds", card.stackedBarValueVariableIds);
    visit("stackedBarShowTotal", card.stackedBarShowTotal);
    visit("stackedBarTotalLabel", card.stackedBarTotalLabel);
    visit("sliceLabelMode", card.sliceLabelMode);
    visit("legendLabelMode", card.legendLabelMode);
    visit("sortMode", card.sortMode);
    visit("palette", card.palette);
    visit("showLegend", card.showLegend);
    visit("showLabels", card.showLabels);
    visit("holeRatio", card.holeRatio);
    visit("panelBackgroundColorData", card.panelBackgroundColorData);
    visit("panelBorderColorData", card.panelBorderColorData);
    visit("legendTextColorData", card.legendTextColorData);
    visit("titleTextColorData", card.titleTextColorData);
    visit("subtitleTextColorData", card.subtitleTextColorData);
    visit("sliceLabelTextColorData", card.sliceLabelTextColorData);
    visit("panelBorderWidth", card.panelBorderWidth);
    visit("panelShadowRadius", card.panelShadowRadius);
    visit("titleFontSize", card.titleFontSize);
    visit("subtitleFontSize", card.subtitleFontSize);
    visit("centerLabelFontSize", card.centerLabelFontSize);
    visit("centerValueFontSize", card.centerValueFontSize);
    visit("sliceLabelFontSize", card.sliceLabelFontSize);
    visit("legendFontSize", card.legendFontSize);
    visit("legendWidth", card.legendWidth);
    visit("canvasX", card.canvasX);
    visit("canvasY", card.canvasY);
    visit("canvasWidth", card.canvasWidth);
    visit("canvasHeight", card.canvasHeight);
    visit("zIndex", card.zIndex);
    visit("isVisible", card.isVisible);
};

} // namespace

std::optional<PieDonutChartType> chartTypeFromAssistantValue(QStringView text)
{
    const QString key = nameKey(text);
    if (key.contains(QLatin1String("stack")))
        return PieDonutChartType::stackedBar;
    if (key.contains(QLatin1String("pie")))
        return PieDonutChartType::pie;
    if (key.contains(QLatin1String("donut")) || key.contains(QLatin1String("doughnut")))
        return PieDonutChartType::donut;
    return std::nullopt;
}

void encode(Json &out, const PieDonutChartCard &value)
{
    out = encodeMembers(value, visitMembers);
}

void decode(const Json &in, PieDonutChartCard &value)
{
    value = decodeMembers<PieDonutChartCard>(in, "PieDonutChartCard", visitMembers);
}

} // namespace korvane::model
