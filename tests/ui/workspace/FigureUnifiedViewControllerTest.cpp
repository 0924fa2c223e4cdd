// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureUnifiedViewController.h"

#include "state/core/AppStateTestSupport.h"

#include <QtTest/QSignalSpy>

using namespace korvane;
using namespace korvane::test;
using model::AnalysisWorkspaceMode;
using model::FigureCardKind;
using model::FigureCardRef;
using Content = ui::FigureUnifiedViewController::Content;

namespace {

class FigureViewTest : public AppStateTest
{
protected:
    QUuid figure() const { return figures.figures().first().id; }

    /// Adds an XY card to the figure without the view's help.
    FigureCardRef addCard(bool visible = true)
    {
        const FigureCardRef made = *appState.createAndAttachXYCard(FigureCardKind::xy, figure());
        if (!visible)
            figures.setCardVisibility(figure(), made, false);
        return made;
    }

    ui::FigureUnifiedViewController view(bool showsCrossModeContent = true)
    {
        return ui::FigureUnifiedViewController(appState, figure(), showsCrossModeContent);
    }

    std::optional<FigureCardRef> focusedOf(const QUuid &id) const
    {
        const auto &cards = figures.figureFocusedCards();
        return cards.contains(id) ? std::optional(cards.value(id)) : std::nullopt;
    }
};

} // namespace

TEST_F(FigureViewTest, TheChooserShowsOnlyWithoutModeOrVisibleCardAndWithOtherModesAllowed)
{
    ui::FigureUnifiedViewController controller(appState, figure(), true);
    EXPECT_EQ(controller.content(), Content::chooser);
    EXPECT_EQ(ui::FigureUnifiedViewController(appState, figure(), false).content(), Content::xyContent);

    // Cards that are all hidden leave the chooser.
    addCard(false);
    EXPECT_EQ(controller.content(), Content::chooser);
    // A visible card shows the XY figure without a mode.
    const FigureCardRef visible = addCard();
    EXPECT_EQ(controller.content(), Content::xyContent);
    figures.setCardVisibility(figure(), visible, false);

    appState.analysisWorkspaceModes.set({{figure(), AnalysisWorkspaceMode::heatMap}});
    EXPECT_EQ(controller.content(), Content::modeContent);
    EXPECT_EQ(controller.mode(), AnalysisWorkspaceMode::heatMap);
    EXPECT_EQ(ui::FigureUnifiedViewController(appState, figure(), false).content(), Content::xyContent);
    appState.analysisWorkspaceModes.set({{figure(), AnalysisWorkspaceMode::xy}});
    EXPECT_EQ(controller.content(), Content::xyContent);
}

TEST_F(FigureViewTest, ChoosingAModeRecordsItLogsItAndLeavesTheSelection)
{
    const FigureCardRef hidden = addCard(false);
    ui::FigureUnifiedViewController controller(appState, figure(), true);
    controller.appear();
    QSignalSpy content(&controller, &ui::FigureUnifiedViewController::contentChanged);
    const qsizetype events = harness.analytics.events().size();

    controller.selectMode(AnalysisWorkspaceMode::plot3D);

    EXPECT_EQ(appState.analysisWorkspaceModes().value(figure()), AnalysisWorkspaceMode::plot3D);
    EXPECT_EQ(controller.content(), Content::modeContent);
    EXPECT_EQ(content.count(), 1);
    ASSERT_EQ(harness.analytics.events().size(), events + 1);
    const state::AppAnalyticsEvent &event = harness.analytics.events().last();
    EXPECT_EQ(event.name, QStringLiteral("analysis_mode_selected"));
    EXPECT_EQ(event.parameters,
        (QMap<QString, state::AppAnalyticsValue> {{QStringLiteral("workspace_mode"), QStringLiteral("plot_3d")}}));
    EXPECT_EQ(controller.selectedCards(), QSet<FigureCardRef> {hidden});
}

TEST_F(FigureViewTest, ChoosingHeatMapGivesTheFigureItsHeatMapWorkspace)
{
    ui::FigureUnifiedViewController controller = view();
    controller.selectMode(AnalysisWorkspaceMode::heatMap);
    EXPECT_TRUE(appState.heatMapWorkspace(figure()));
    EXPECT_EQ(std::get<QString>(harness.analytics.events().last().parameters.value(QStringLiteral("workspace_mode"))),
        QStringLiteral("heat_map"));
}

TEST_F(FigureViewTest, AppearingSelectsAndFocusesTheFirstCardEvenWhenHidden)
{
    const FigureCardRef first = addCard(false);
    addCard(false);
    ui::FigureUnifiedViewController controller = view();
    controller.appear();
    EXPECT_EQ(controller.content(), Content::chooser);
    EXPECT_EQ(controller.selectedCards(), QSet<FigureCardRef> {first});
    EXPECT_EQ(controller.focusedCard(), first);
}

TEST_F(FigureViewTest, AnEmptiedSelectionClearsTheFocusAndStaysEmptyUntilTheCardsChange)
{
    const FigureCardRef first = addCard();
    ui::FigureUnifiedViewController controller = view();
    controller.appear();
    controller.setSelectedCards({});
    EXPECT_TRUE(controller.selectedCards().isEmpty());
    EXPECT_FALSE(controller.focusedCard());
    EXPECT_TRUE(figures.figureSelections().contains(figure())); // stored as empty, not removed

    // Showing or hiding a card does not repair it.
    figures.setCardVisibility(figure(), first, false);
    EXPECT_TRUE(controller.selectedCards().isEmpty());

    const FigureCardRef second = addCard();
    EXPECT_EQ(controller.selectedCards(), QSet<FigureCardRef> {first});
    EXPECT_EQ(controller.focusedCard(), first);
    EXPECT_NE(first, second);
}

TEST_F(FigureViewTest, RemovingTheFocusedCardMovesTheFocus)
{
    const FigureCardRef a = addCard();
    const FigureCardRef b = addCard();
    const FigureCardRef c = addCard();
    ui::FigureUnifiedViewController controller = view();
    controller.appear();
    controller.setSelectedCards({a, b});
    controller.setFocusedCard(a);

    appState.removeCardFromFigure(figure(), a);
    EXPECT_EQ(controller.selectedCards(), QSet<FigureCardRef> {b});
    EXPECT_EQ(controller.focusedCard(), b);

    // The last selected card gone: the first remaining card becomes the selection and focus.
    appState.removeCardFromFigure(figure(), b);
    EXPECT_EQ(controller.selectedCards(), QSet<FigureCardRef> {c});
    EXPECT_EQ(controller.focusedCard(), c);
}

TEST_F(FigureViewTest, HidingTheFocusedCardKeepsItSelectedAndFocused)
{
    const FigureCardRef a = addCard();
    addCard();
    ui::FigureUnifiedViewController controller = view();
    controller.appear();
    ASSERT_EQ(controller.focusedCard(), a);
    figures.setCardVisibility(figure(), a, false);
    EXPECT_EQ(controller.selectedCards(), QSet<FigureCardRef> {a});
    EXPECT_EQ(controller.focusedCard(), a);
}

TEST_F(FigureViewTest, TheFocusFollowsSelectionChanges)
{
    const FigureCardRef a = addCard();
    const FigureCardRef b = addCard();
    const FigureCardRef c = addCard();
    ui::FigureUnifiedViewController controller = view();
    controller.appear();
    controller.setSelectedCards({a, b});
    controller.setFocusedCard(b);
    // Growing the selection keeps the focus where it was.
    controller.setSelectedCards({a, b, c});
    EXPECT_EQ(controller.focusedCard(), b);
    // Replacing it by one new card focuses that card.
    controller.setSelectedCards({c});
    EXPECT_EQ(controller.focusedCard(), c);
    // A change that adds nothing focuses a remaining member.
    controller.setSelectedCards({a, c});
    controller.setFocusedCard(c);
    controller.setSelectedCards({a});
    EXPECT_EQ(controller.focusedCard(), a);
}

TEST_F(FigureViewTest, AddingACardSelectsAndFocusesOnlyItAndTurnsOnAutomaticRanges)
{
    model::ChartAppearanceSettings ui = appState.figureUIFor(figure());
    ui.autoAxisRange = false;
    appState.setFigureUI(ui, figure());
    const FigureCardRef a = addCard();
    ui::FigureUnifiedViewController controller = view();
    controller.appear();

    controller.addCard(FigureCardKind::histogram);

    const FigureCardRef added = figures.figure(figure())->cardEntries.last().ref;
    EXPECT_EQ(added.kind, FigureCardKind::histogram);
    EXPECT_EQ(controller.selectedCards(), QSet<FigureCardRef> {added});
    EXPECT_EQ(controller.focusedCard(), added);
    EXPECT_TRUE(appState.figureUIFor(figure()).autoAxisRange);
    EXPECT_NE(a, added);

    // A 3D request adds nothing and keeps the selection; the automatic range stays on.
    controller.addCard(FigureCardKind::plot3d);
    EXPECT_EQ(controller.selectedCards(), QSet<FigureCardRef> {added});
}

TEST_F(FigureViewTest, AMissingFigureShowsTheChooserWithNothingSelected)
{
    ui::FigureUnifiedViewController controller(appState, QUuid::createUuid(), true);
    controller.appear();
    EXPECT_EQ(controller.content(), Content::chooser);
    EXPECT_TRUE(controller.selectedCards().isEmpty());
    EXPECT_FALSE(controller.firstAvailableCard());
    EXPECT_FALSE(
        ui::FigureUnifiedViewController::createAndAttachXYCard(FigureCardKind::xy, controller.workspaceId(), appState));
    EXPECT_TRUE(appState.xyPlotCards().isEmpty());
}
