// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureState.h"

#include "model/figure/FigureTestSupport.h"

#include <thread>

using namespace korvane::model;
using namespace korvane::test;
using F = FigureCardKind;

namespace {

const FigurePanelLayout firstPanel {40.0, 80.0, 1200.0, 780.0, 1.0, false};

/// The signals a store sent, by property, in order.
class Notifications
{
public:
    explicit Notifications(FigureState &store)
    {
        const auto record = [this](const char *name) { return [this, name] { m_names.push_back(name); }; };
        QObject::connect(&store, &FigureState::figuresChanged, record("figures"));
        QObject::connect(&store, &FigureState::activeFigureIdChanged, record("active"));
        QObject::connect(&store, &FigureState::figurePresentationRequestIdChanged, record("request"));
        QObject::connect(&store, &FigureState::figureSelectionsChanged, record("selections"));
        QObject::connect(&store, &FigureState::figureFocusedCardsChanged, record("focusedCards"));
        QObject::connect(&store, &FigureState::figureFocusedLayersChanged, record("focusedLayers"));
        QObject::connect(&store, &FigureState::panelLayoutsChanged, record("layouts"));
        QObject::connect(&store, &FigureState::panelRestoreLayoutsChanged, record("restoreLayouts"));
    }

    /// The names recorded since the last call, joined by spaces.
    QString take()
    {
        const QString names = m_names.join(QLatin1Char(' '));
        m_names.clear();
        return names;
    }

private:
    QStringList m_names;
};

QStringList names(const FigureState &store)
{
    QStringList result;
    for (const Figure &figure : store.figures())
        result.push_back(figure.name);
    return result;
}

FigureCardRef card(F kind, int n)
{
    return {kind, testId(n)};
}

} // namespace

TEST(FigureState, StartsWithOneDefaultFigure)
{
    FigureState store;
    ASSERT_EQ(store.figures().size(), 1);
    const Figure &figure = store.figures().front();
    EXPECT_EQ(figure.name, QStringLiteral("Figure 1"));
    EXPECT_EQ(figure.ui, ChartAppearanceSettings());
    EXPECT_EQ(figure.layerPresentation.parentOrder, QList<AnalysisCardRef> {});
    EXPECT_EQ(store.activeFigureId(), figure.id);
    EXPECT_FALSE(store.figurePresentationRequestId());
    EXPECT_TRUE(store.figureSelections().isEmpty());
    EXPECT_TRUE(store.figureFocusedCards().isEmpty());
    EXPECT_TRUE(store.figureFocusedLayers().isEmpty());
    EXPECT_EQ(store.panelLayouts(), (FigureState::PanelLayouts {{figure.id, firstPanel}}));
    EXPECT_TRUE(store.panelRestoreLayouts().isEmpty());
    // The next panel goes on index 2.
    const Figure added = store.addFigure(std::nullopt, ChartAppearanceSettings());
    EXPECT_EQ(store.panelLayouts().value(added.id).zIndex, 2.0);
}

TEST(FigureState, AddingNamesAndPlacesTheNewFigure)
{
    FigureState store;
    Notifications notifications(store);
    const QUuid active = store.activeFigureId();
    ChartAppearanceSettings ui(QStringLiteral("t"), QStringLiteral("v"));
    const Figure named = store.addFigure(QStringLiteral("  Spectra\n"), ui);
    EXPECT_EQ(notifications.take(), QStringLiteral("figures layouts"));
    EXPECT_EQ(named.name, QStringLiteral("Spectra"));
    EXPECT_EQ(named.ui, ui);
    EXPECT_EQ(store.figures().back(), named);
    EXPECT_EQ(store.activeFigureId(), active);
    EXPECT_EQ(store.panelLayouts().value(named.id), (FigurePanelLayout {60.0, 100.0, 1200.0, 780.0, 2.0, false}));

    EXPECT_EQ(store.addFigure(QStringLiteral(" \t "), ui).name, QStringLiteral("Figure 3"));
    EXPECT_EQ(store.addFigure(std::nullopt, ui).name, QStringLiteral("Figure 4"));
    EXPECT_EQ(store.panelLayouts().value(store.figures().back().id).zIndex, 4.0);

    // Names count figures, not names: they may repeat after a deletion.
    store.deleteFigure(store.figures()[2].id);
    store.addFigure(std::nullopt, ui);
    EXPECT_EQ(names(store), QStringList({"Figure 1", "Spectra", "Figure 4", "Figure 4"}));
}

TEST(FigureState, DeletingMovesTheActiveFigureOnlyWhenItGoes)
{
    FigureState store;
    const QUuid first = store.activeFigureId();
    const QUuid second = store.addFigure(std::nullopt, {}).id;
    const QUuid third = store.addFigure(std::nullopt, {}).id;
    FigureState::Selections selections;
    FigureState::FocusedCards focused;
    for (const QUuid &id : {first, second, third}) {
        selections[id] = {card(F::xy, 1)};
        focused[id] = card(F::xy, 1);
    }
    store.setFigureSelections(selections);
    store.setFigureFocusedCards(focused);
    store.setPanelRestoreLayouts({{second, firstPanel}});
    ASSERT_TRUE(store.setActiveFigure(second));
    Notifications notifications(store);

    // An inactive figure: no new active figure.
    EXPECT_EQ(store.deleteFigure(third), std::nullopt);
    EXPECT_EQ(store.activeFigureId(), second);
    EXPECT_EQ(
        notifications.take(), QStringLiteral("figures layouts restoreLayouts selections focusedCards focusedLayers"));
    // The active one: the first remaining figure becomes active.
    EXPECT_EQ(store.deleteFigure(second), first);
    EXPECT_EQ(store.activeFigureId(), first);
    for (const QUuid &id : {second, third}) {
        EXPECT_FALSE(store.panelLayouts().contains(id));
        EXPECT_FALSE(store.panelRestoreLayouts().contains(id));
        EXPECT_FALSE(store.figureSelections().contains(id));
        EXPECT_FALSE(store.figureFocusedCards().contains(id));
    }
    EXPECT_TRUE(store.figureSelections().contains(first));
    // Other panels keep their indexes; the next one still goes on top.
    EXPECT_EQ(store.panelLayouts().value(first).zIndex, 1.0);
    EXPECT_EQ(store.panelLayouts().value(store.addFigure(std::nullopt, {}).id).zIndex, 4.0);

    notifications.take();
    EXPECT_EQ(store.deleteFigure(testId(999)), std::nullopt);
    EXPECT_EQ(notifications.take(), QString());
    EXPECT_EQ(store.figures().size(), 2);
}

TEST(FigureState, DeletingTheLastFigureOrResettingStartsAfresh)
{
    for (const bool reset : {false, true}) {
        FigureState store;
        const QUuid old = store.activeFigureId();
        store.persistUI(ChartAppearanceSettings(QStringLiteral("a"), QStringLiteral("b")));
        store.addCardToFigure(old, card(F::cdf, 1));
        store.setFigurePresentationRequestId(old);
        store.setFigureSelections({{old, {card(F::cdf, 1)}}});
        store.setFigureFocusedCards({{old, card(F::cdf, 1)}});
        store.setFigureFocusedLayers({{old, FigureLayerID {old, ref(AnalysisCardKind::cdf, 1), std::nullopt}}});
        store.setPanelRestoreLayouts({{old, firstPanel}});
        store.bringToFront(old);
        store.bringToFront(old);

        std::optional<QUuid> result;
        if (reset)
            store.resetAll();
        else
            result = store.deleteFigure(old);
        ASSERT_EQ(store.figures().size(), 1);
        const Figure &fresh = store.figures().front();
        EXPECT_NE(fresh.id, old);
        EXPECT_EQ(fresh.name, QStringLiteral("Figure 1"));
        EXPECT_EQ(fresh.ui, ChartAppearanceSettings());
        EXPECT_TRUE(fresh.cardEntries.isEmpty());
        EXPECT_EQ(store.activeFigureId(), fresh.id);
        EXPECT_EQ(store.panelLayouts(), (FigureState::PanelLayouts {{fresh.id, firstPanel}}));
        EXPECT_TRUE(store.panelRestoreLayouts().isEmpty());
        EXPECT_TRUE(store.figureSelections().isEmpty());
        EXPECT_TRUE(store.figureFocusedCards().isEmpty());
        EXPECT_TRUE(store.figureFocusedLayers().isEmpty());
        // Only the reset clears the presentation request.
        EXPECT_EQ(store.figurePresentationRequestId(), reset ? std::nullopt : std::optional(old));
        EXPECT_EQ(result, reset ? std::nullopt : std::optional(fresh.id));
        const Figure next = store.addFigure(std::nullopt, {});
        EXPECT_EQ(store.panelLayouts().value(next.id).zIndex, 2.0);
    }
}

TEST(FigureState, AddingACardExtendsOnlyAStoredOrder)
{
    FigureState store;
    const QUuid id = store.activeFigureId();
    Notifications notifications(store);
    store.addCardToFigure(id, card(F::xy, 1));
    store.addCardToFigure(id, card(F::histogram, 2));
    store.addCardToFigure(id, card(F::xy, 1));
    EXPECT_EQ(notifications.take(), QStringLiteral("figures figures figures"));
    Figure figure = *store.figure(id);
    ASSERT_EQ(figure.cardEntries.size(), 2);
    EXPECT_TRUE(figure.cardEntries[1].isVisible);
    EXPECT_NE(figure.cardEntries[0].id, figure.cardEntries[1].id);
    EXPECT_EQ(figure.cardEntries[1].ref, card(F::histogram, 2));
    // Newest first.
    EXPECT_EQ(figure.layerPresentation.parentOrder,
        (QList {ref(AnalysisCardKind::histogram, 2), ref(AnalysisCardKind::xy, 1)}));

    // A figure read without an order keeps having none.
    figure.layerPresentation = FigureLayerPresentation();
    store.setFigures({figure});
    store.addCardToFigure(id, card(F::plot3d, 3));
    EXPECT_EQ(store.figure(id)->layerPresentation, FigureLayerPresentation());
    EXPECT_EQ(store.figure(id)->cardEntries.back().ref, card(F::plot3d, 3));

    store.addCardToFigure(testId(999), card(F::xy, 4));
    EXPECT_EQ(notifications.take(), QStringLiteral("figures figures"));
}

TEST(FigureState, RemovingACardClearsWhatPointsAtIt)
{
    FigureState store;
    const QUuid id = store.activeFigureId();
    const FigureCardRef a = card(F::peakFit, 1);
    const FigureCardRef b = card(F::psd, 2);
    store.addCardToFigure(id, a);
    store.addCardToFigure(id, b);
    store.updateActiveFigure([&](Figure &figure) {
        figure.layerPresentation.setParentVisibility(false, a.analysisRef());
        figure.layerPresentation.setVisibility(false, a.analysisRef(), FigureOutputKey::Kind::peakMarkers);
        figure.layerPresentation.setVisibility(false, b.analysisRef(), FigureOutputKey::Kind::fit);
        figure.focusedLayer = FigureLayerID {id, a.analysisRef(), FigureOutputKey::Kind::fit};
    });
    store.setFigureFocusedLayers({{id, FigureLayerID {id, a.analysisRef(), std::nullopt}}});
    store.setFigureSelections({{id, {a, b}}});
    store.setFigureFocusedCards({{id, a}});
    Notifications notifications(store);

    store.removeCardFromFigure(id, a);
    EXPECT_EQ(notifications.take(), QStringLiteral("focusedLayers figures selections focusedCards"));
    const Figure figure = *store.figure(id);
    EXPECT_EQ(figure.cardEntries.size(), 1);
    EXPECT_EQ(figure.layerPresentation.parentOrder, QList {b.analysisRef()});
    EXPECT_TRUE(figure.layerPresentation.parents.isEmpty());
    EXPECT_EQ(figure.layerPresentation.outputs.size(), 1);
    EXPECT_FALSE(figure.focusedLayer);
    EXPECT_TRUE(store.figureFocusedLayers().isEmpty());
    EXPECT_EQ(store.figureSelections().value(id), QSet {b});
    EXPECT_EQ(store.figureFocusedCards().value(id), b);

    // With nothing left selected the focus goes, while the emptied selection stays.
    store.removeCardFromFigure(id, b);
    EXPECT_TRUE(store.figureSelections().contains(id));
    EXPECT_TRUE(store.figureSelections().value(id).isEmpty());
    EXPECT_FALSE(store.figureFocusedCards().contains(id));

    // A focus on another card is left alone.
    store.setFigureFocusedCards({{id, card(F::xy, 5)}});
    store.removeCardFromFigure(id, a);
    EXPECT_EQ(store.figureFocusedCards().value(id), card(F::xy, 5));
}

TEST(FigureState, RemovingACardFromAllFiguresLeavesSelectionsAlone)
{
    FigureState store;
    const QUuid first = store.activeFigureId();
    const QUuid second = store.addFigure(std::nullopt, {}).id;
    const FigureCardRef a = card(F::auc, 1);
    store.addCardToFigure(first, a);
    store.addCardToFigure(second, a);
    store.addCardToFigure(second, card(F::cdf, 2));
    store.setFigureSelections({{first, {a}}});
    store.setFigureFocusedCards({{first, a}});
    store.setFigureFocusedLayers({{second, FigureLayerID {second, a.analysisRef(), std::nullopt}}});
    Notifications notifications(store);

    store.removeCardFromAllFigures(a);
    EXPECT_EQ(notifications.take(), QStringLiteral("focusedLayers figures"));
    EXPECT_TRUE(store.figure(first)->cardEntries.isEmpty());
    EXPECT_EQ(store.figure(second)->cardEntries.size(), 1);
    EXPECT_EQ(store.figure(second)->layerPresentation.parentOrder, QList {ref(AnalysisCardKind::cdf, 2)});
    EXPECT_TRUE(store.figureFocusedLayers().isEmpty());
    EXPECT_EQ(store.figureSelections().value(first), QSet {a});
    EXPECT_EQ(store.figureFocusedCards().value(first), a);

    // Removing a card no figure holds assigns an equal list: nobody is told.
    store.removeCardFromAllFigures(a);
    EXPECT_EQ(notifications.take(), QString());
}

TEST(FigureState, CardVisibility)
{
    FigureState store;
    const QUuid id = store.activeFigureId();
    const FigureCardRef a = card(F::fssCollapse, 1);
    store.addCardToFigure(id, a);
    EXPECT_TRUE(store.isCardVisible(id, a));
    store.setCardVisibility(id, a, false);
    EXPECT_FALSE(store.isCardVisible(id, a));
    EXPECT_TRUE(store.isCardVisible(id, card(F::fssCollapse, 2)));
    EXPECT_TRUE(store.isCardVisible(testId(999), a));
    Notifications notifications(store);
    store.setCardVisibility(id, card(F::fssCollapse, 2), false);
    store.setCardVisibility(testId(999), a, true);
    EXPECT_EQ(notifications.take(), QString());
}

TEST(FigureState, LookupsAndTheActiveFigure)
{
    FigureState store;
    const QUuid first = store.activeFigureId();
    const Figure second = store.addFigure(QStringLiteral("Second"), {});
    EXPECT_EQ(store.figureIndex(second.id), 1);
    EXPECT_EQ(store.figure(second.id), second);
    EXPECT_FALSE(store.figure(testId(999)));
    EXPECT_FALSE(store.figureIndex(testId(999)));
    EXPECT_FALSE(store.setActiveFigure(testId(999)));
    EXPECT_EQ(store.activeFigureId(), first);
    EXPECT_TRUE(store.setActiveFigure(second.id));

    const ChartAppearanceSettings ui(QStringLiteral("p"), QStringLiteral("q"));
    store.persistUI(ui);
    EXPECT_EQ(store.figure(second.id)->ui, ui);
    EXPECT_EQ(store.figure(first)->ui, ChartAppearanceSettings());
    store.persistUI(ui, first);
    EXPECT_EQ(store.figure(first)->ui, ui);
    store.persistUI(ChartAppearanceSettings(), testId(999));
    // An active id that names no figure edits nothing.
    store.setActiveFigureId(testId(999));
    Notifications notifications(store);
    store.updateActiveFigure([](Figure &figure) { figure.name = QStringLiteral("x"); });
    EXPECT_EQ(notifications.take(), QString());
    EXPECT_EQ(names(store), QStringList({"Figure 1", "Second"}));
}

TEST(FigureState, EqualAssignmentsNotifyNobody)
{
    FigureState store;
    Notifications notifications(store);
    const QList<Figure> figures = store.figures();
    store.setFigures(figures);
    store.setActiveFigureId(store.activeFigureId());
    store.setFigurePresentationRequestId(std::nullopt);
    store.setFigureSelections({});
    store.setFigureFocusedCards({});
    store.setFigureFocusedLayers({});
    store.setPanelLayouts(store.panelLayouts());
    store.setPanelRestoreLayouts({});
    EXPECT_EQ(notifications.take(), QString());

    QList<Figure> renamed = figures;
    renamed.front().name = QStringLiteral("Renamed");
    store.setFigures(renamed);
    store.setFigurePresentationRequestId(renamed.front().id);
    EXPECT_EQ(notifications.take(), QStringLiteral("figures request"));
    // An edit in place always tells, even when it changes nothing.
    store.editFigureSelections([](FigureState::Selections &) {});
    EXPECT_EQ(notifications.take(), QStringLiteral("selections"));
}

TEST(FigureState, BringingToFrontHandsOutTheNextIndex)
{
    FigureState store;
    const QUuid first = store.activeFigureId();
    const QUuid second = store.addFigure(std::nullopt, {}).id;
    store.setPanelLayouts({{second, store.panelLayouts().value(second)}});
    store.setPanelRestoreLayouts({});
    // No layout: nothing happens and no index is used.
    store.bringToFront(first);
    EXPECT_FALSE(store.panelLayouts().contains(first));
    store.bringToFront(second);
    EXPECT_EQ(store.panelLayouts().value(second), (FigurePanelLayout {60.0, 100.0, 1200.0, 780.0, 3.0, false}));
    store.bringToFront(second);
    EXPECT_EQ(store.panelLayouts().value(second).zIndex, 4.0);
}

TEST(FigureState, LoadedPanelLayoutsAreCompletedAndRestrictedToFigures)
{
    struct Case
    {
        std::optional<FigureState::PanelLayouts> layouts;
        QList<FigurePanelLayout> expected;
        double nextIndex;
    };
    const QUuid a = testId(1);
    const QUuid b = testId(2);
    const QUuid c = testId(3);
    const FigurePanelLayout stored {5.0, 6.0, 700.0, 500.0, 7.0, true};
    const Case cases[] = {
        {FigureState::PanelLayouts {{a, stored}, {testId(9), {0, 0, 1, 1, 50.0, false}}},
            {stored, {60.0, 100.0, 1200.0, 780.0, 2.0, false}, {80.0, 120.0, 1200.0, 780.0, 3.0, false}}, 8.0},
        {std::nullopt,
            {{40.0, 80.0, 1200.0, 780.0, 1.0, false}, {60.0, 100.0, 1200.0, 780.0, 2.0, false},
                {80.0, 120.0, 1200.0, 780.0, 3.0, false}},
            4.0},
        {FigureState::PanelLayouts {{b, {0, 0, 10, 10, -5.0, false}}},
            {{40.0, 80.0, 1200.0, 780.0, 1.0, false}, {0, 0, 10, 10, -5.0, false},
                {80.0, 120.0, 1200.0, 780.0, 3.0, false}},
            4.0},
    };
    for (const Case &test : cases) {
        FigureState store;
        store.setFigures({figureWith(a, {}), figureWith(b, {}), figureWith(c, {})});
        store.applyLoadedPanelLayouts(test.layouts, FigureState::PanelLayouts {{c, stored}, {testId(9), stored}});
        EXPECT_EQ(store.panelLayouts().keys(), (QList {a, b, c}));
        EXPECT_EQ(store.panelLayouts().values(), test.expected);
        EXPECT_EQ(store.panelRestoreLayouts(), (FigureState::PanelLayouts {{c, stored}}));
        const Figure added = store.addFigure(std::nullopt, {});
        EXPECT_EQ(store.panelLayouts().value(added.id).zIndex, test.nextIndex);
    }
    // Two figures and no layouts: indexes 1 and 2, and 3 next; nothing at all gives 1.
    FigureState two;
    two.setFigures({figureWith(a, {}), figureWith(b, {})});
    two.applyLoadedPanelLayouts(std::nullopt, std::nullopt);
    EXPECT_EQ(two.panelLayouts().value(b).zIndex, 2.0);
    two.setFigures({});
    two.applyLoadedPanelLayouts(std::nullopt, std::nullopt);
    EXPECT_TRUE(two.panelLayouts().isEmpty());
    two.setFigures({figureWith(a, {})});
    two.setPanelLayouts({{a, firstPanel}});
    two.bringToFront(a);
    EXPECT_EQ(two.panelLayouts().value(a).zIndex, 1.0);
}

namespace {

QStringList capturedMessages;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages.push_back(message);
}

} // namespace

TEST(FigureState, AUseOffItsThreadIsReportedOnce)
{
    FigureState store;
    capturedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    store.setActiveFigureId(store.activeFigureId());
    EXPECT_TRUE(capturedMessages.isEmpty()) << "a use on its own thread is fine";
    std::thread([&store] {
        store.setActiveFigureId(QUuid::createUuid());
        store.addFigure(std::nullopt, ChartAppearanceSettings());
    }).join();
    std::thread([&store] { store.setFigurePresentationRequestId(QUuid::createUuid()); }).join();
    qInstallMessageHandler(previous);
    ASSERT_EQ(capturedMessages.size(), 1) << capturedMessages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(capturedMessages[0].startsWith(QStringLiteral("FigureState: used off the thread that owns it")));
}
