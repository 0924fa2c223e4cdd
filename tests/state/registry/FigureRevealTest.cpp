// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::AnalysisWorkspaceMode;
using Tab = state::AppState::Tab;

class FigureRevealTest : public AppStateTest
{
protected:
    model::Figure active() const { return *appState.activeFigure(); }
    void setMode(AnalysisWorkspaceMode mode)
    {
        appState.analysisWorkspaceModes.edit([&](auto &modes) { modes.insert(appState.activeFigureId(), mode); });
    }
    void rename(const char *name)
    {
        QList<model::Figure> list = figures.figures();
        list[*figures.figureIndex(appState.activeFigureId())].name = QString::fromUtf8(name);
        figures.setFigures(list);
    }
    void addXYCards(int count)
    {
        for (int i = 0; i < count; ++i) {
            const model::XYPlotCard card;
            appState.xyPlotCards.edit([&](auto &cards) { cards.append(card); });
            appState.addCardToFigure(appState.activeFigureId(), ref(model::FigureCardKind::xy, card.id));
        }
    }
};

TEST_F(FigureRevealTest, RevealingSelectsAndFocusesAPrimaryCardOfTheFigure)
{
    addXYCards(3);
    const QList<model::FigureCardEntry> entries = active().cardEntries;
    const QUuid figureId = appState.activeFigureId();
    appState.setFigureSelections({{figureId, {entries[0].ref, entries[1].ref}}});

    appState.revealInFigure(entries[2].ref);

    EXPECT_EQ(appState.figureSelections().value(figureId),
        (QSet<model::FigureCardRef> {entries[0].ref, entries[1].ref, entries[2].ref}));
    EXPECT_EQ(figures.figureFocusedCards().value(figureId), entries[2].ref);
    EXPECT_EQ(appState.selectedTab(), Tab::xyPlot);
    EXPECT_EQ(figures.figurePresentationRequestId(), figureId);

    // A card that is only a supplemental layer, or a figure that is not there, changes nothing.
    const model::FigureCardRef supplemental = ref(model::FigureCardKind::plot3d, QUuid::createUuid());
    QList<model::Figure> list = figures.figures();
    list[0].supplementalCardEntries = QList {model::AnalysisFigureCardEntry(supplemental.analysisRef())};
    figures.setFigures(list);
    figures.setFigurePresentationRequestId(std::nullopt);
    appState.revealInFigure(supplemental);
    appState.revealInFigure(entries[0].ref, QUuid::createUuid());
    EXPECT_FALSE(figures.figurePresentationRequestId());
    EXPECT_EQ(figures.figureFocusedCards().value(figureId), entries[2].ref);
}

TEST_F(FigureRevealTest, TheAssistantReusesTheActiveFigureWhenItsModeFits)
{
    struct Case
    {
        const char *name;
        std::optional<AnalysisWorkspaceMode> stored;
        int cards;
        AnalysisWorkspaceMode requested;
        bool reused;
    };
    const Case cases[] = {
        {"a heat-map figure for an XY plot", AnalysisWorkspaceMode::heatMap, 0, AnalysisWorkspaceMode::xy, false},
        {"a heat-map figure for a heat map", AnalysisWorkspaceMode::heatMap, 0, AnalysisWorkspaceMode::heatMap, true},
        {"XY cards without a mode for an XY plot", std::nullopt, 2, AnalysisWorkspaceMode::xy, true},
        {"XY cards without a mode for a 3D plot", std::nullopt, 2, AnalysisWorkspaceMode::plot3D, false},
        {"an empty figure without a mode for charts", std::nullopt, 0, AnalysisWorkspaceMode::charts, true},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        figures.resetAll();
        appState.analysisWorkspaceModes.set({});
        appState.selectedTab.set(Tab::dataImport);
        const QUuid before = appState.activeFigureId();
        if (row.stored)
            setMode(*row.stored);
        addXYCards(row.cards);

        const QUuid chosen = appState.prepareFigureForAssistantPlot(row.requested);

        EXPECT_EQ(chosen == before, row.reused);
        EXPECT_EQ(appState.figures().size(), row.reused ? 1 : 2);
        EXPECT_EQ(appState.activeFigureId(), chosen);
        EXPECT_EQ(appState.analysisWorkspaceMode(chosen), row.requested);
        EXPECT_EQ(appState.selectedTab(), Tab::analysisWorkspace);
        EXPECT_EQ(figures.figurePresentationRequestId(), chosen);
    }
}

TEST_F(FigureRevealTest, AReusedFigureWithAGeneratedNameTakesTheRequestedOne)
{
    const struct
    {
        const char *current;
        std::optional<QString> requested;
        const char *expected;
    } cases[] = {
        {"Figure 1", QStringLiteral("  Flow study \n"), "Flow study"},
        {"Figure 2", QStringLiteral("Flow study"), "Figure 2"},
        {"Figure 1", QStringLiteral("Heat Map"), "Figure 1"},
        {" Charts ", QStringLiteral("Flow"), "Flow"},
        {"Mine", QStringLiteral("Flow"), "Mine"},
    };
    // Another figure's panel lies on top until the chosen figure is raised.
    const QUuid other = figures.addFigure(std::nullopt, {}).id;
    appState.analysisWorkspaceModes.edit([&](auto &modes) { modes.insert(other, AnalysisWorkspaceMode::plot3D); });
    for (const auto &row : cases) {
        rename(row.current);
        EXPECT_EQ(appState.prepareFigureForAssistantPlot(AnalysisWorkspaceMode::xy, row.requested),
            appState.activeFigureId());
        EXPECT_EQ(active().name, QString::fromUtf8(row.expected));
        EXPECT_GT(figures.panelLayouts().value(active().id).zIndex, figures.panelLayouts().value(other).zIndex);
    }
    EXPECT_EQ(appState.figures().size(), 2);

    // A mode title counts as no name: a new figure gets the store's default name.
    appState.prepareFigureForAssistantPlot(AnalysisWorkspaceMode::heatMap, QStringLiteral("Heat Map"));
    ASSERT_EQ(appState.figures().size(), 3);
    EXPECT_EQ(active().name, QStringLiteral("Figure 3"));
}

TEST_F(FigureRevealTest, WithoutFiguresOneFigureIsMadeAndUsed)
{
    appState.figure().setFigures({});
    const QUuid chosen = appState.prepareFigureForAssistantPlot(AnalysisWorkspaceMode::heatMap);
    ASSERT_EQ(appState.figures().size(), 1);
    EXPECT_EQ(appState.figures().first().id, chosen);
    EXPECT_EQ(appState.figures().first().name, QStringLiteral("Figure 1"));
    EXPECT_EQ(appState.analysisWorkspaceMode(chosen), AnalysisWorkspaceMode::heatMap);
}

TEST(CustomAssistantFigureName, BlankNamesAndModeTitlesAreNoName)
{
    const std::pair<std::optional<QString>, std::optional<QString>> cases[] = {
        {std::nullopt, std::nullopt},
        {QStringLiteral(" \n"), std::nullopt},
        {QStringLiteral("X&Y Plot"), std::nullopt},
        {QStringLiteral(" 3D Plot "), std::nullopt},
        {QStringLiteral("Correlations"), std::nullopt},
        {QStringLiteral("charts"), QStringLiteral("charts")},
        {QStringLiteral("\tFlow\n"), QStringLiteral("Flow")},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(state::AppState::customAssistantFigureName(name), expected);
}
