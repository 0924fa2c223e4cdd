// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"
#include "state/layers/FigureLayerVisibilityLookup.h"

#include <cmath>

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::AnalysisCardRef;
using Lookup = FigureLayerVisibilityLookup;

bool isChart(const AnalysisCardRef &ref)
{
    return ref.kind == AnalysisCardKind::pieDonutChart || ref.kind == AnalysisCardKind::distributionChart;
}

/// The paint rank of each chart member of the figure: n for the first of the layer order down
/// to 1 for the last, members missing from the order below the ordered ones in member order.
/// A card listed twice among the members takes one rank, from its first listing. Without a
/// stored order, none.
QHash<AnalysisCardRef, double> resolvedChartsPaintRanks(const AppState &state, const Lookup &lookup)
{
    const std::optional<model::Figure> figure = state.figure().figure(lookup.figureID);
    if (!figure || !figure->layerPresentation.parentOrder || figure->layerPresentation.parentOrder->isEmpty())
        return {};
    const QList<AnalysisCardRef> &order = *figure->layerPresentation.parentOrder;
    QList<AnalysisCardRef> charts;
    for (const AnalysisCardRef &member : lookup.members) {
        if (isChart(member) && !charts.contains(member))
            charts.append(member);
    }
    QList<std::pair<qsizetype, AnalysisCardRef>> keyed;
    for (qsizetype i = 0; i < charts.size(); ++i) {
        const qsizetype position = order.indexOf(charts[i]);
        keyed.append({position >= 0 ? position : order.size() + i, charts[i]});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QHash<AnalysisCardRef, double> ranks;
    for (qsizetype i = 0; i < keyed.size(); ++i)
        ranks.insert(keyed[i].second, double(keyed.size() - i));
    return ranks;
}

/// The figure's visible charts of one kind, ranked and in painting order: ascending
/// `zIndex`, then ascending title.
template <typename Card>
QList<Card> resolvedCharts(
    const AppState &state, const QList<Card> &cards, AnalysisCardKind kind, const QUuid &figureID)
{
    const std::optional<Lookup> lookup = Lookup::of(figureID, state);
    if (!lookup)
        return {};
    const QHash<AnalysisCardRef, double> ranks = resolvedChartsPaintRanks(state, *lookup);
    QList<Card> shown;
    for (const Card &card : cards) {
        const AnalysisCardRef ref {kind, card.id};
        if (!lookup->isVisible(ref, model::FigureOutputKey::Kind::primary))
            continue;
        Card copy = card;
        copy.isVisible = true;
        copy.zIndex = ranks.value(ref, card.zIndex);
        shown.append(copy);
    }
    // A stacking value that is no number is painted first, so the order stays well defined.
    const auto below = [](double a, double b) { return a < b || (std::isnan(a) && !std::isnan(b)); };
    std::stable_sort(shown.begin(), shown.end(), [&](const Card &a, const Card &b) {
        if (below(a.zIndex, b.zIndex) || below(b.zIndex, a.zIndex))
            return below(a.zIndex, b.zIndex);
        return a.title < b.title;
    });
    return shown;
}

} // namespace

QList<model::PieDonutChartCard> AppState::resolvedChartCards(const QUuid &figureID) const
{
    return resolvedCharts(*this, pieDonutChartCards(), AnalysisCardKind::pieDonutChart, figureID);
}

QList<model::DistributionChartCard> AppState::resolvedDistributionCards(const QUuid &figureID) const
{
    return resolvedCharts(*this, distributionChartCards(), AnalysisCardKind::distributionChart, figureID);
}

} // namespace korvane::state
