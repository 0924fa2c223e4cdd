// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::AnalysisWorkspaceMode;
using model::ChartAppearanceSettings;
using model::FigureCardKind;
using model::VariablesPanelScope;

namespace {

ChartAppearanceSettings appearance(const char *font)
{
    ChartAppearanceSettings made;
    made.fontName = QString::fromUtf8(font);
    return made;
}

} // namespace

class FiguresTest : public AppStateTest
{
protected:
    QUuid first() const { return figures.figures().first().id; }
    QUuid added(const char *name)
    {
        appState.addFigure(QString::fromUtf8(name));
        return figures.figures().last().id;
    }
    model::Figure figure(const QUuid &id) const { return *figures.figure(id); }
};

TEST_F(FiguresTest, DeletingTheOnlyFigureLeavesAFreshOneAndDeletesItsScenesOnly)
{
    const model::Plot3DCard scene;
    const model::XYPlotCard layer;
    appState.plot3DCards.set({scene});
    appState.xyPlotCards.set({layer});
    figures.addCardToFigure(first(), ref(FigureCardKind::plot3d, scene.id));
    figures.addCardToFigure(first(), ref(FigureCardKind::xy, layer.id));
    appState.analysisWorkspaceModes.set({{first(), AnalysisWorkspaceMode::plot3D}});
    appState.figureUI.set(appearance("Courier"));
    const QUuid deleted = first();

    appState.deleteFigure(deleted);

    ASSERT_EQ(figures.figures().size(), 1);
    EXPECT_NE(first(), deleted);
    EXPECT_EQ(figures.figures().first().name, QStringLiteral("Figure 1"));
    EXPECT_EQ(figures.activeFigureId(), first());
    EXPECT_EQ(appState.figureUI(), ChartAppearanceSettings());
    EXPECT_TRUE(appState.analysisWorkspaceModes().isEmpty());
    EXPECT_TRUE(appState.plot3DCards().isEmpty());
    EXPECT_EQ(appState.xyPlotCards().size(), 1);
}

TEST_F(FiguresTest, DeletingAnotherFigureKeepsTheActiveOneAndTheModes)
{
    const QUuid second = added("two");
    appState.setActiveFigureId(first());
    appState.loadActiveFigureUI();
    const ChartAppearanceSettings active = appState.figureUI();
    appState.analysisWorkspaceModes.set({{second, AnalysisWorkspaceMode::charts}});

    appState.deleteFigure(second);

    EXPECT_EQ(figures.activeFigureId(), first());
    EXPECT_EQ(appState.figureUI(), active);
    EXPECT_TRUE(appState.analysisWorkspaceModes().contains(second));
}

TEST_F(FiguresTest, DeletingTheActiveFigureOfThreeActivatesTheFirstRemaining)
{
    appState.setFigureUI(appearance("Times"), first());
    const QUuid second = added("two");
    appState.setFigureUI(appearance("Courier"), second);
    const QUuid third = added("three");
    appState.setActiveFigureId(second);

    appState.deleteFigure(second);

    EXPECT_EQ(figures.activeFigureId(), first());
    EXPECT_EQ(appState.figureUI().fontName, QStringLiteral("Times"));
    EXPECT_EQ(figures.figures().size(), 2);
    EXPECT_EQ(figures.figures().last().id, third);
}

TEST_F(FiguresTest, ASceneHeldByAnotherFigureSurvives)
{
    const model::Plot3DCard scene;
    appState.plot3DCards.set({scene});
    const QUuid second = added("two");
    for (const QUuid &id : {first(), second})
        figures.addCardToFigure(id, ref(FigureCardKind::plot3d, scene.id));

    appState.deleteFigure(first());

    EXPECT_EQ(appState.plot3DCards().size(), 1);
    EXPECT_EQ(appState.figureId(ref(FigureCardKind::plot3d, scene.id)), second);
}

TEST_F(FiguresTest, NewFiguresTakeTheCurrentAppearanceAndCountedNames)
{
    appState.figureUI.set(appearance("Courier"));
    added("two");
    const QUuid third = added("  ");
    EXPECT_EQ(figure(third).name, QStringLiteral("Figure 3"));
    EXPECT_EQ(figure(third).ui.fontName, QStringLiteral("Courier"));
    EXPECT_EQ(figures.activeFigureId(), third);

    // Names are not made unique.
    appState.deleteFigure(first());
    EXPECT_EQ(figure(added("")).name, QStringLiteral("Figure 3"));
}

TEST_F(FiguresTest, StoringAnAppearanceReachesTheStateOnlyForTheActiveFigure)
{
    const QUuid other = added("two");
    appState.setActiveFigureId(first());
    appState.loadActiveFigureUI();
    const ChartAppearanceSettings before = appState.figureUI();
    const ChartAppearanceSettings xyPage = appState.xyPlotUI();

    appState.setFigureUI(appearance("Courier"), other);
    EXPECT_EQ(figure(other).ui.fontName, QStringLiteral("Courier"));
    EXPECT_EQ(appState.figureUI(), before);
    EXPECT_EQ(appState.xyPlotUI(), xyPage);

    int storeWrites = 0;
    QObject::connect(&figures, &model::FigureState::figuresChanged, [&] { ++storeWrites; });
    FieldRecorder recorder(appState);
    appState.setFigureUI(before, first());
    EXPECT_GE(storeWrites, 1);
    EXPECT_EQ(recorder.count(state::AppStateField::figureUI), 0);

    appState.setFigureUI(appearance("Times"), first());
    EXPECT_EQ(appState.figureUI().fontName, QStringLiteral("Times"));
    EXPECT_EQ(appState.xyPlotUI().fontName, QStringLiteral("Times"));
    EXPECT_EQ(figure(first()).ui.fontName, QStringLiteral("Times"));

    appState.deleteFigure(other);
    EXPECT_EQ(appState.figureUIFor(other), ChartAppearanceSettings());
}

TEST_F(FiguresTest, TheFigureOfACardIsTheFirstThatListsItAmongItsPrimaryEntries)
{
    const QUuid card = QUuid::createUuid();
    const QUuid second = added("two");
    const QUuid third = added("three");
    figures.updateActiveFigure([&](model::Figure &figure) {
        figure.supplementalCardEntries = QList<model::AnalysisFigureCardEntry> {
            model::AnalysisFigureCardEntry({model::AnalysisCardKind::xy, card})};
    });
    EXPECT_FALSE(appState.figureId(ref(FigureCardKind::xy, card)));

    figures.addCardToFigure(third, ref(FigureCardKind::xy, card));
    figures.addCardToFigure(second, ref(FigureCardKind::xy, card));
    EXPECT_EQ(appState.figureId(ref(FigureCardKind::xy, card)), second);
    EXPECT_FALSE(appState.figureId(ref(FigureCardKind::histogram, card)));
    EXPECT_EQ(appState.activeFigure()->id, third);
}

TEST_F(FiguresTest, AddingACardNewToTheFigureReportsOneCreation)
{
    const model::XYPlotCard layer;
    appState.xyPlotCards.set({layer});
    appState.analysisWorkspaceModes.set({{first(), AnalysisWorkspaceMode::heatMap}});

    appState.addCardToFigure(first(), ref(FigureCardKind::xy, layer.id));
    appState.addCardToFigure(first(), ref(FigureCardKind::xy, layer.id));

    ASSERT_EQ(harness.analytics.events().size(), 1);
    const state::AppAnalyticsEvent &event = harness.analytics.events().first();
    EXPECT_EQ(event.name, QStringLiteral("figure_card_created"));
    EXPECT_EQ(event.parameters,
        (QMap<QString, state::AppAnalyticsValue> {{QStringLiteral("workspace_mode"), QStringLiteral("heat_map")},
            {QStringLiteral("figure_family"), QStringLiteral("xy")},
            {QStringLiteral("figure_kind"), QStringLiteral("xy")},
            {QStringLiteral("creation_source"), QStringLiteral("manual_ui")}}));
    EXPECT_EQ(figure(first()).cardEntries.size(), 1);
    // The layers were brought in line: the figure has its supplemental list now.
    EXPECT_TRUE(figure(first()).supplementalCardEntries);
}

TEST_F(FiguresTest, CreationEventsNameTheReportedKindTheModeAndTheSource)
{
    const QUuid id = QUuid::createUuid();
    appState.addCardToFigure(first(), ref(FigureCardKind::histogram, id), FigureCardKind::histogramCustomFit);
    {
        const state::AppAnalyticsCreationSourceContext::Binding assistant(
            state::AppAnalyticsCreationSource::assistantCommand);
        appState.addCardToFigure(first(), ref(FigureCardKind::psd, id));
    }
    appState.attachPlot3DCard(id, first());
    appState.addCardToFigure(QUuid::createUuid(), ref(FigureCardKind::cdf, id));

    const QList<state::AppAnalyticsEvent> &events = harness.analytics.events();
    ASSERT_EQ(events.size(), 2);
    const auto parameter = [](const state::AppAnalyticsEvent &event, const char *name) {
        return std::get<QString>(event.parameters.value(QString::fromUtf8(name)));
    };
    EXPECT_EQ(parameter(events[0], "workspace_mode"), QStringLiteral("xy"));
    EXPECT_EQ(parameter(events[0], "figure_kind"), QStringLiteral("histogram_custom_fit"));
    EXPECT_EQ(parameter(events[1], "figure_kind"), QStringLiteral("psd"));
    EXPECT_EQ(parameter(events[1], "creation_source"), QStringLiteral("assistant_command"));
    EXPECT_EQ(state::AppAnalyticsCreationSourceContext::current(), state::AppAnalyticsCreationSource::manualUI);
    EXPECT_EQ(appState.plot3DCardIds(first()), QSet<QUuid> {id});
}

TEST(AppAnalytics, ModesAndKindsHaveTheirEventNames)
{
    const std::pair<AnalysisWorkspaceMode, const char *> modes[] = {{AnalysisWorkspaceMode::xy, "xy"},
        {AnalysisWorkspaceMode::heatMap, "heat_map"}, {AnalysisWorkspaceMode::plot3D, "plot_3d"},
        {AnalysisWorkspaceMode::correlations, "correlations"}, {AnalysisWorkspaceMode::charts, "charts"}};
    for (const auto &[mode, name] : modes)
        EXPECT_EQ(state::analyticsName(mode), QString::fromUtf8(name));
    const std::pair<FigureCardKind, const char *> kinds[] = {{FigureCardKind::xy, "xy"},
        {FigureCardKind::animatedLine, "animated_line"}, {FigureCardKind::histogram, "histogram"},
        {FigureCardKind::histogramCustomFit, "histogram_custom_fit"}, {FigureCardKind::analysis, "analysis"},
        {FigureCardKind::auc, "auc"}, {FigureCardKind::cdf, "cdf"}, {FigureCardKind::xminDiagnostic, "xmin_diagnostic"},
        {FigureCardKind::fssCollapse, "fss_collapse"}, {FigureCardKind::esScaling, "es_scaling"},
        {FigureCardKind::psd, "psd"}, {FigureCardKind::peakFit, "peak_fit"}, {FigureCardKind::dualAxis, "dual_axis"},
        {FigureCardKind::plot3d, "plot3d"}};
    for (const auto &[kind, name] : kinds)
        EXPECT_EQ(state::analyticsKind(kind), QString::fromUtf8(name));
}

TEST_F(FiguresTest, ScenesOfAFigureFollowTheStatesOrder)
{
    const model::Plot3DCard a;
    const model::Plot3DCard b;
    appState.plot3DCards.set({a, b});
    appState.attachPlot3DCard(b.id, first());
    appState.attachPlot3DCard(a.id, first());
    appState.attachPlot3DCard(QUuid::createUuid(), first());

    const QList<model::Plot3DCard> scenes = appState.plot3DCardsIn(first());
    ASSERT_EQ(scenes.size(), 2);
    EXPECT_EQ(scenes[0].id, a.id);
    EXPECT_EQ(scenes[1].id, b.id);
    EXPECT_TRUE(appState.plot3DCardsIn(QUuid::createUuid()).isEmpty());
}

TEST_F(FiguresTest, RemovingTheLastCardWithVariablesWidensTheScopeAndKeepsTheCard)
{
    const model::Variable x = variable("x");
    const model::CDFCard cdf = [&] {
        model::CDFCard card;
        card.variableId = x.id;
        return card;
    }();
    appState.cdfCards.set({cdf});
    appState.addCardToFigure(first(), ref(FigureCardKind::cdf, cdf.id));
    EXPECT_EQ(figure(first()).variablesPanelScope, VariablesPanelScope::figureOnly);

    appState.removeCardFromFigure(first(), ref(FigureCardKind::cdf, cdf.id));

    EXPECT_EQ(figure(first()).variablesPanelScope, VariablesPanelScope::all);
    EXPECT_EQ(appState.cdfCards().size(), 1);
}

TEST_F(FiguresTest, BackfillDropsMissingScenesAndWidensOnlyTheRepairedFigures)
{
    const QUuid missing = QUuid::createUuid();
    const QUuid second = added("two");
    for (const QUuid &id : {first(), second}) {
        auto figuresList = figures.figures();
        figuresList[*figures.figureIndex(id)].variablesPanelScope = VariablesPanelScope::figureOnly;
        figures.setFigures(figuresList);
    }
    figures.addCardToFigure(first(), ref(FigureCardKind::plot3d, missing));

    appState.backfillPlot3DCardFigureMembership();

    EXPECT_TRUE(figure(first()).cardEntries.isEmpty());
    EXPECT_EQ(figure(first()).variablesPanelScope, VariablesPanelScope::all);
    EXPECT_EQ(figure(second).variablesPanelScope, VariablesPanelScope::figureOnly);
    EXPECT_EQ(figures.figures().size(), 2);
}

TEST_F(FiguresTest, BackfillPutsOrphanScenesIntoANew3DFigure)
{
    const model::Plot3DCard a;
    const model::Plot3DCard b;
    appState.plot3DCards.set({a, b});
    const QUuid active = figures.activeFigureId();

    appState.backfillPlot3DCardFigureMembership();

    const model::Figure made = figures.figures().last();
    EXPECT_EQ(made.name, QStringLiteral("3D Figure"));
    EXPECT_EQ(appState.analysisWorkspaceMode(made.id), AnalysisWorkspaceMode::plot3D);
    ASSERT_EQ(made.cardEntries.size(), 2);
    EXPECT_EQ(made.cardEntries[0].ref, ref(FigureCardKind::plot3d, a.id));
    EXPECT_EQ(made.cardEntries[1].ref, ref(FigureCardKind::plot3d, b.id));
    EXPECT_EQ(figures.activeFigureId(), active);
    EXPECT_TRUE(harness.analytics.events().isEmpty());
}

TEST_F(FiguresTest, BackfillUsesTheFirst3DFigure)
{
    const model::Plot3DCard orphan;
    appState.plot3DCards.set({orphan});
    const QUuid second = added("two");
    const QUuid third = added("three");
    appState.analysisWorkspaceModes.set(
        {{third, AnalysisWorkspaceMode::plot3D}, {second, AnalysisWorkspaceMode::plot3D}});

    appState.backfillPlot3DCardFigureMembership();

    EXPECT_EQ(figures.figures().size(), 3);
    EXPECT_EQ(appState.figureId(ref(FigureCardKind::plot3d, orphan.id)), second);
}
