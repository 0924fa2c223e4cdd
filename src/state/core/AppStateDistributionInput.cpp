// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartInputSnapshot.h"
#include "model/text/NumberText.h"
#include "state/core/AppState.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace korvane::state {

namespace {

template <typename Item> const Item *firstDistributionSourceWithId(const QList<Item> &items, const QUuid &id)
{
    const auto found = std::find_if(items.cbegin(), items.cend(), [&](const Item &item) { return item.id == id; });
    return found != items.cend() ? &*found : nullptr;
}

// Equal numbers share one id (both zeros included); the label is only shown.
std::optional<model::DistributionCategoryValue> numericDistributionCategory(double number)
{
    if (!std::isfinite(number))
        return std::nullopt;
    if (number == 0.0)
        number = 0.0;
    return model::DistributionCategoryValue {
        QStringLiteral("number:") + QString::number(std::bit_cast<quint64>(number)), model::formatShortest(number)};
}

model::DistributionVisibleLayers distributionVisibleLayers(const model::DistributionChartCard &card)
{
    if (card.displayMode == model::DistributionDisplayMode::ridgeline)
        return {.requiresDensity = true, .points = card.showRidgelineRug};
    return {card.showViolin, card.showViolin, card.showBox, card.showMedian, card.showPoints, card.showOutliers};
}

} // namespace

std::optional<QList<std::optional<model::DistributionCategoryValue>>> AppState::distributionLabels(
    const model::DistributionGroupSource &source) const
{
    QList<std::optional<model::DistributionCategoryValue>> labels;
    if (source.kind == model::DistributionGroupSource::Kind::categorical) {
        const auto *variable = firstDistributionSourceWithId(categoricalVariables(), source.variableId);
        if (!variable)
            return std::nullopt;
        for (const QString &text : variable->values)
            labels.append(model::DistributionCategoryValue::text(text));
        return labels;
    }
    const auto *variable = firstDistributionSourceWithId(variables(), source.variableId);
    if (!variable)
        return std::nullopt;
    for (double number : variable->data())
        labels.append(numericDistributionCategory(number));
    return labels;
}

std::optional<model::DistributionChartInputSnapshot> AppState::distributionInputSnapshot(
    const model::DistributionChartCard &card) const
{
    const auto splitLabels = card.splitSource ? distributionLabels(*card.splitSource) : std::nullopt;

    model::DistributionChartInputSnapshot snapshot;
    if (card.dataMode == model::DistributionDataMode::wide) {
        model::DistributionChartInputPayload::Wide wide;
        for (const QUuid &id : card.wideVariableIds) {
            const model::Variable *variable = firstDistributionSourceWithId(variables(), id);
            if (!variable)
                continue;
            const QString label = card.wideVariableDisplayLabels.value(id).trimmed();
            wide.series.append({id, label.isEmpty() ? variable->name : label, variable->data(), splitLabels});
        }
        if (wide.series.isEmpty())
            return std::nullopt;
        snapshot.payload.payload = std::move(wide);
    } else {
        if (!card.valueVariableId || !card.groupSource)
            return std::nullopt;
        const model::Variable *values = firstDistributionSourceWithId(variables(), *card.valueVariableId);
        auto groupLabels = distributionLabels(*card.groupSource);
        if (!values || !groupLabels)
            return std::nullopt;
        snapshot.payload.payload
            = model::DistributionChartInputPayload::Long {values->data(), std::move(*groupLabels), splitLabels};
    }

    snapshot.cardID = card.id;
    snapshot.bandwidth = card.bandwidthMode == model::DistributionBandwidthMode::custom
        ? model::DistributionPreparationBandwidth::custom(card.customBandwidth)
        : model::DistributionPreparationBandwidth::automatic();
    snapshot.trimDensity = card.trimDensity;
    snapshot.widthScale = card.widthScale;
    snapshot.groupOrder = card.groupOrder;
    snapshot.pointLimit = 2000;
    snapshot.jitterWidth = card.jitterWidth <= 0.0 ? 0.0 : std::min(card.jitterWidth, 1.0);
    snapshot.visibleLayers = distributionVisibleLayers(card);
    return snapshot;
}

} // namespace korvane::state
