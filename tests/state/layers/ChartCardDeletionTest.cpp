// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/LayerRemovalTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::AnalysisWorkspaceMode;
using model::ChartsCardRef;

namespace {

/// Pies p1, p2, p3 and distribution charts d1, d2 in the pool; charts figure `left` shows p2
/// and p1 (hidden, focused), `right` shows p1 and d1; p1 is selected on the charts board.
class ChartCardDeletionTest : public RemovalTest
{
protected:
    ChartCardDeletionTest()
    {
        appState.pieDonutChartCards.set({p1, p2, p3});
        appState.distributionChartCards.set({d1, d2});
        left = chartsFigure({ref(p2), ref(p1)});
        right = chartsFigure({ref(p1), ref(d1)});
        appState.setFigureLayerVisibility({left, ref(p1), std::nullopt}, false, nullptr);
        appState.focusFigureLayer({left, ref(p1), std::nullopt});
        appState.selectedChartsCardRef.set(ChartsCardRef {ChartsCardRef::Kind::categorical, p1.id});
    }

    static AnalysisCardRef ref(const model::PieDonutChartCard &card)
    {
        return {AnalysisCardKind::pieDonutChart, card.id};
    }
    static AnalysisCardRef ref(const model::DistributionChartCard &card)
    {
        return {AnalysisCardKind::distributionChart, card.id};
    }
    static AnalysisCardRef ref(const model::CorrelationMatrixCard &card)
    {
        return {AnalysisCardKind::correlationMatrix, card.id};
    }

    QUuid chartsFigure(const QList<AnalysisCardRef> &cards, AnalysisWorkspaceMode mode = AnalysisWorkspaceMode::charts)
    {
        const QUuid id = addFigure(mode);
        for (const AnalysisCardRef &card : cards)
            appState.attachFigureLayer(card, id);
        return id;
    }
    QList<AnalysisCardRef> held(const QUuid &id) const
    {
        QList<AnalysisCardRef> refs;
        for (const model::AnalysisFigureCardEntry &entry :
            figure(id).supplementalCardEntries.value_or(QList<model::AnalysisFigureCardEntry>()))
            refs.append(entry.ref);
        return refs;
    }
    template <typename Card> static QList<QUuid> ids(const QList<Card> &cards)
    {
        QList<QUuid> list;
        for (const Card &card : cards)
            list.append(card.id);
        return list;
    }
    /// Stores the figure's correlation matrices as shown exactly when listed in @p shown (showing
    /// one through the layer list would hide the others).
    void showOnly(const QUuid &figure, const QList<model::CorrelationMatrixCard> &shown)
    {
        edit(figure, [&](model::Figure &changed) {
            for (model::AnalysisFigureCardEntry &entry : *changed.supplementalCardEntries) {
                const bool visible = std::any_of(
                    shown.cbegin(), shown.cend(), [&](const auto &card) { return ref(card) == entry.ref; });
                entry.isVisible = visible;
                changed.layerPresentation.setParentVisibility(visible, entry.ref);
                changed.layerPresentation.setVisibility(visible, entry.ref, OutputKind::primary);
            }
        });
    }

    const model::PieDonutChartCard p1;
    const model::PieDonutChartCard p2;
    const model::PieDonutChartCard p3;
    const model::DistributionChartCard d1;
    const model::DistributionChartCard d2;
    QUuid left;
    QUuid right;
};

TEST_F(ChartCardDeletionTest, APieLeavesTheProjectAndEveryFigureAndComesBackWithItsPlacesAndSelection)
{
    changesAndUndoes(
        [&] { EXPECT_TRUE(appState.deleteSupplementalCardFromProject(ref(p1), &undo)); }, "Delete from Project");

    undo.redo();
    EXPECT_EQ(ids(appState.pieDonutChartCards()), (QList<QUuid> {p2.id, p3.id}));
    EXPECT_EQ(held(left), QList<AnalysisCardRef> {ref(p2)});
    EXPECT_EQ(held(right), QList<AnalysisCardRef> {ref(d1)});
    EXPECT_FALSE(focusOf(left));
    EXPECT_EQ(appState.selectedChartsCardRef(), (ChartsCardRef {ChartsCardRef::Kind::categorical, p2.id}));

    undo.undo();
    EXPECT_EQ(ids(appState.pieDonutChartCards()), (QList<QUuid> {p1.id, p2.id, p3.id}));
    EXPECT_EQ(held(left), (QList<AnalysisCardRef> {ref(p2), ref(p1)}));
    EXPECT_EQ(held(right), (QList<AnalysisCardRef> {ref(p1), ref(d1)}));
    EXPECT_EQ(focusOf(left), (FigureLayerID {left, ref(p1), std::nullopt}));
    EXPECT_EQ(appState.selectedChartsCardRef(), (ChartsCardRef {ChartsCardRef::Kind::categorical, p1.id}));
    // Hidden where it was hidden, shown where it was shown.
    EXPECT_EQ(appState.resolvedChartCards(left).size(), 1);
    EXPECT_EQ(appState.resolvedChartCards(right).size(), 1);

    // A pie made again with the same id meanwhile: the undo has nothing left to do.
    appState.deleteSupplementalCardFromProject(ref(p1), &undo);
    appState.pieDonutChartCards.edit([&](auto &cards) { cards.append(p1); });
    const QByteArray before = content();
    undo.undo();
    EXPECT_EQ(content(), before);
    EXPECT_FALSE(undo.canRedo());
}

TEST_F(ChartCardDeletionTest, OnlyTheThreeChartKindsWithARecordAreDeleted)
{
    // A distribution chart no figure shows is deleted and put back all the same.
    changesAndUndoes(
        [&] { EXPECT_TRUE(appState.deleteSupplementalCardFromProject(ref(d2), &undo)); }, "Delete from Project");

    model::Plot3DCard scene;
    const model::Plot3DScatterCard scatter(scene.id);
    appState.plot3DCards.set({scene});
    appState.plot3DScatterCards.set({scatter});
    const QByteArray before = content();
    const AnalysisCardRef others[] = {{AnalysisCardKind::plot3DScatter, scatter.id}, {AnalysisCardKind::xy, xy.id},
        {AnalysisCardKind::pieDonutChart, QUuid::createUuid()},
        {AnalysisCardKind::correlationMatrix, QUuid::createUuid()}};
    for (const AnalysisCardRef &other : others) {
        EXPECT_FALSE(appState.deleteSupplementalCardFromProject(other, &undo));
        EXPECT_EQ(content(), before);
        EXPECT_FALSE(undo.canUndo());
        EXPECT_EQ(undo.redoActionName(), QStringLiteral("Delete from Project"));
    }
    EXPECT_FALSE(appState.deletePieDonutChart(QUuid::createUuid()));
    EXPECT_FALSE(appState.deleteCorrelationMatrixCard(QUuid::createUuid()));

    // Without an undo manager the card goes all the same.
    EXPECT_TRUE(appState.deleteSupplementalCardFromProject(ref(d1), nullptr));
    EXPECT_EQ(ids(appState.distributionChartCards()), QList<QUuid> {d2.id});
    EXPECT_EQ(held(right), QList<AnalysisCardRef> {ref(p1)});
}

TEST_F(ChartCardDeletionTest, DeletingTheSelectedPieSelectsTheFirstRemainingChart)
{
    using Kind = ChartsCardRef::Kind;
    struct Case
    {
        const char *name;
        QList<model::PieDonutChartCard> pies;
        QList<model::DistributionChartCard> distributions;
        std::optional<ChartsCardRef> selected;
        std::optional<ChartsCardRef> after;
    };
    const Case cases[] = {
        {"first remaining pie", {p1, p2, p3}, {d1}, ChartsCardRef {Kind::categorical, p1.id},
            ChartsCardRef {Kind::categorical, p2.id}},
        {"else the first distribution chart", {p1}, {d2, d1}, ChartsCardRef {Kind::categorical, p1.id},
            ChartsCardRef {Kind::distribution, d2.id}},
        {"else nothing", {p1}, {}, ChartsCardRef {Kind::categorical, p1.id}, std::nullopt},
        {"another selection stays", {p1, p2}, {d1}, ChartsCardRef {Kind::categorical, p2.id},
            ChartsCardRef {Kind::categorical, p2.id}},
        {"no selection stays none", {p1, p2}, {d1}, std::nullopt, std::nullopt},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        appState.pieDonutChartCards.set(row.pies);
        appState.distributionChartCards.set(row.distributions);
        appState.selectedChartsCardRef.set(row.selected);
        EXPECT_TRUE(appState.deletePieDonutChart(p1.id));
        EXPECT_EQ(appState.selectedChartsCardRef(), row.after);
    }
}

/// Matrices m1, m2, m3 in project order; figure `shared` holds m2 and m3, also held by `also`.
class CorrelationDeletionTest : public ChartCardDeletionTest
{
protected:
    CorrelationDeletionTest()
    {
        appState.correlationMatrixCards.set({m1, m2, m3});
        shared = chartsFigure({ref(m3), ref(m1), ref(m2)}, AnalysisWorkspaceMode::correlations);
        also = chartsFigure({ref(m1)}, AnalysisWorkspaceMode::correlations);
    }

    std::optional<QUuid> shownIn(const QUuid &figure) const
    {
        const std::optional<model::CorrelationMatrixCard> card = appState.visibleCorrelationCard(figure);
        return card ? std::optional(card->id) : std::nullopt;
    }

    const model::CorrelationMatrixCard m1;
    const model::CorrelationMatrixCard m2;
    const model::CorrelationMatrixCard m3;
    QUuid shared;
    QUuid also;
};

TEST_F(CorrelationDeletionTest, TheShownMatrixIsTheFirstOfTheProjectAndItsDeletionShowsTheFirstMemberLeft)
{
    showOnly(shared, {m2, m3});
    // Project order decides, not the figure's; the copy is shown whatever the card stores.
    ASSERT_FALSE(m2.isVisible);
    EXPECT_EQ(shownIn(shared), m2.id);
    EXPECT_TRUE(appState.visibleCorrelationCard(shared)->isVisible);
    EXPECT_FALSE(appState.visibleCorrelationCard(QUuid::createUuid()));

    // Another matrix is still shown: nothing else changes.
    EXPECT_TRUE(appState.deleteCorrelationMatrixCard(m2.id));
    EXPECT_EQ(shownIn(shared), m3.id);
    // The last shown one goes: the first member left is shown, with no undo of its own.
    EXPECT_TRUE(appState.deleteCorrelationMatrixCard(m3.id));
    EXPECT_EQ(shownIn(shared), m1.id);
    EXPECT_FALSE(undo.canUndo());

    // A figure that holds the deleted matrix hidden keeps its other matrices as they are.
    appState.correlationMatrixCards.edit([&](auto &cards) { cards += {m2, m3}; });
    const QUuid hiding = chartsFigure({ref(m2), ref(m3)}, AnalysisWorkspaceMode::correlations);
    showOnly(hiding, {});
    EXPECT_TRUE(appState.deleteCorrelationMatrixCard(m2.id));
    EXPECT_FALSE(shownIn(hiding));
}

TEST_F(CorrelationDeletionTest, AResetTakesSharedMatricesOutOfTheFigureAndDeletesTheOthersInOneStep)
{
    const QByteArray before = content();
    const RoundTrip trip
        = roundTrip([&] { EXPECT_TRUE(appState.resetCorrelationViews(shared, &undo)); }, "Reset Correlations", false,
            {nullptr, "Delete from Project"}); // the redone deletions name their own undo
    EXPECT_EQ(trip.undone, before);

    undo.redo();
    EXPECT_TRUE(held(shared).isEmpty());
    EXPECT_EQ(held(also), QList<AnalysisCardRef> {ref(m1)});
    EXPECT_EQ(ids(appState.correlationMatrixCards()), QList<QUuid> {m1.id});

    // Nothing to reset: false and no step; without a manager the reset happens all the same.
    undo.undo();
    const QUuid none = chartsFigure({}, AnalysisWorkspaceMode::correlations);
    EXPECT_FALSE(appState.resetCorrelationViews(none, &undo));
    EXPECT_FALSE(appState.resetCorrelationViews(QUuid::createUuid(), &undo));
    EXPECT_TRUE(undo.canRedo());
    EXPECT_TRUE(appState.resetCorrelationViews(shared, nullptr));
    EXPECT_TRUE(held(shared).isEmpty());
    EXPECT_EQ(held(also), QList<AnalysisCardRef> {ref(m1)});
    EXPECT_EQ(ids(appState.correlationMatrixCards()), QList<QUuid> {m1.id});
}

} // namespace
