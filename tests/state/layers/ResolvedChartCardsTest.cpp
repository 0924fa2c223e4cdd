// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/LayerTestSupport.h"

#include "model/figure/FigureState.h"

using namespace korvane;
using namespace korvane::test;

namespace {

/// A painted chart: its title and the `zIndex` it is painted with.
using Painted = QList<std::pair<QString, double>>;

class ResolvedChartCardsTest : public LayerTest
{
protected:
    static model::PieDonutChartCard pie(const char *title, double zIndex = 1.0)
    {
        model::PieDonutChartCard card;
        card.title = QString::fromUtf8(title);
        card.zIndex = zIndex;
        return card;
    }
    static model::DistributionChartCard distribution(const char *title)
    {
        model::DistributionChartCard card;
        card.title = QString::fromUtf8(title);
        return card;
    }
    static AnalysisCardRef ref(const model::PieDonutChartCard &card)
    {
        return {AnalysisCardKind::pieDonutChart, card.id};
    }
    static AnalysisCardRef ref(const model::DistributionChartCard &card)
    {
        return {AnalysisCardKind::distributionChart, card.id};
    }
    template <typename Card> static Painted painted(const QList<Card> &cards)
    {
        Painted list;
        for (const Card &card : cards) {
            EXPECT_TRUE(card.isVisible);
            list.append({card.title, card.zIndex});
        }
        return list;
    }

    /// A charts figure showing @p members in that order, with the stored layer order @p order.
    QUuid chartsFigure(const QList<AnalysisCardRef> &members, const std::optional<QList<AnalysisCardRef>> &order)
    {
        const QUuid id = addFigure(model::AnalysisWorkspaceMode::charts);
        for (const AnalysisCardRef &member : members)
            appState.attachFigureLayer(member, id);
        edit(id, [&](model::Figure &changed) { changed.layerPresentation.parentOrder = order; });
        return id;
    }
};

TEST_F(ResolvedChartCardsTest, ChartsArePaintedByRanksFromTheLayerOrderTheFirstOnTop)
{
    const auto a = pie("A", 7.0);
    const auto b = pie("B");
    const auto c = pie("C");
    const auto d = distribution("D");
    appState.pieDonutChartCards.set({a, b, c});
    appState.distributionChartCards.set({d});
    using Order = QList<AnalysisCardRef>;
    struct Case
    {
        const char *name;
        QList<AnalysisCardRef> members;
        std::optional<Order> order;
        QList<AnalysisCardRef> hidden;
        Painted pies;
        Painted distributions;
    };
    const Case cases[] = {
        {"three ranked from the order", {ref(a), ref(b), ref(c)}, Order {ref(c), ref(a), ref(b)}, {},
            {{"B", 1}, {"A", 2}, {"C", 3}}, {}},
        {"members missing from the order below it, in member order", {ref(a), ref(b), ref(c)}, Order {ref(b)}, {},
            {{"C", 1}, {"A", 2}, {"B", 3}}, {}},
        {"a hidden chart keeps its rank", {ref(a), ref(b), ref(c)}, Order {ref(a), ref(b), ref(c)}, {ref(b)},
            {{"C", 1}, {"A", 3}}, {}},
        {"pies and distributions share one sequence", {ref(a), ref(d)}, Order {ref(d), ref(a)}, {}, {{"A", 1}},
            {{"D", 2}}},
        {"an empty order ranks nothing", {ref(a), ref(b)}, Order {}, {}, {{"B", 1}, {"A", 7}}, {}},
        {"no order ranks nothing", {ref(a), ref(b), ref(d)}, std::nullopt, {}, {{"B", 1}, {"A", 7}}, {{"D", 1}}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const QUuid id = chartsFigure(row.members, row.order);
        for (const AnalysisCardRef &card : row.hidden)
            appState.setFigureLayerVisibility({id, card, std::nullopt}, false, nullptr);
        EXPECT_EQ(painted(appState.resolvedChartCards(id)), row.pies);
        EXPECT_EQ(painted(appState.resolvedDistributionCards(id)), row.distributions);
    }
    // The stored cards keep their own stacking.
    EXPECT_EQ(appState.pieDonutChartCards().first().zIndex, 7.0);
    EXPECT_TRUE(appState.resolvedChartCards(QUuid::createUuid()).isEmpty());
}

TEST_F(ResolvedChartCardsTest, EqualStackingIsPaintedInTitleOrderAndEqualTitlesInListOrder)
{
    auto first = pie("b", 2.0);
    auto second = pie("a", 2.0);
    auto third = pie("b", 2.0);
    auto low = pie("z", 1.0);
    first.subtitle = QStringLiteral("first");
    third.subtitle = QStringLiteral("third");
    appState.pieDonutChartCards.set({first, second, third, low});
    const QUuid id = chartsFigure({ref(third), ref(second), ref(first), ref(low)}, std::nullopt);
    QStringList order;
    for (const model::PieDonutChartCard &card : appState.resolvedChartCards(id))
        order.append(card.title + card.subtitle);
    EXPECT_EQ(order, (QStringList {"z", "a", "bfirst", "bthird"}));
}

} // namespace
