// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

namespace korvane::state {

namespace {

template <typename Card> void appendFrames(QList<model::PieDonutChartLayout::Item> &items, const QList<Card> &cards)
{
    for (const Card &card : cards)
        items.append({card.canvasX, card.canvasY, card.canvasWidth, card.canvasHeight});
}

template <typename Card> double highestZIndex(const QList<Card> &cards)
{
    double highest = 0.0;
    for (const Card &card : cards)
        highest = std::max(highest, card.zIndex);
    return highest;
}

} // namespace

QList<model::PieDonutChartLayout::Item> AppState::chartsBoardLayoutItems() const
{
    QList<model::PieDonutChartLayout::Item> items;
    appendFrames(items, pieDonutChartCards());
    appendFrames(items, distributionChartCards());
    return items;
}

double AppState::nextChartsBoardZIndex() const
{
    return std::max(highestZIndex(pieDonutChartCards()), highestZIndex(distributionChartCards())) + 1.0;
}

std::optional<model::ChartsCardRef> AppState::repairedChartsSelection(
    const std::optional<model::ChartsCardRef> &preferred) const
{
    return model::repairedChartsSelection(preferred, pieDonutChartCards(), distributionChartCards());
}

bool AppState::deleteDistributionChart(const QUuid &id)
{
    const QList<model::DistributionChartCard> &cards = distributionChartCards();
    const auto found = std::find_if(
        cards.cbegin(), cards.cend(), [&](const model::DistributionChartCard &card) { return card.id == id; });
    if (found == cards.cend())
        return false;
    const qsizetype index = found - cards.cbegin();
    removeProjectSupplementalCardReferences({model::AnalysisCardKind::distributionChart, id});
    distributionChartCards.edit([&](QList<model::DistributionChartCard> &list) { list.removeAt(index); });
    const model::ChartsCardRef deleted {model::ChartsCardRef::Kind::distribution, id};
    if (selectedChartsCardRef() == deleted)
        selectedChartsCardRef.set(repairedChartsSelection(std::nullopt));
    return true;
}

namespace {

model::ChartsCategoricalSources categoricalChartSources(const AppState &state)
{
    return {state.variables(), state.categoricalVariables()};
}

} // namespace

model::ChartsPreparedPieData AppState::preparePie(const model::PieDonutChartCard &card) const
{
    return model::ChartsCategoricalDataResolver::preparePie(card, categoricalChartSources(*this));
}

model::ChartsPreparedStackedBarData AppState::prepareStackedBar(const model::PieDonutChartCard &card) const
{
    return model::ChartsCategoricalDataResolver::prepareStackedBar(card, categoricalChartSources(*this));
}

model::ChartsCategoricalContent AppState::categoricalContent(const model::PieDonutChartCard &card) const
{
    return model::ChartsCategoricalDataResolver::content(card, categoricalChartSources(*this));
}

} // namespace korvane::state
