// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

#include <QtCore/QDir>

using namespace korvane;
using namespace korvane::test;
using Field = state::AppStateField;
using model::ChartsCardRef;
using model::VariablesPanelSectionID;
using Role = model::Variable::Role;

TEST_F(AppStateTest, CollapsingASectionMarksTheProjectOnlyWhenTheSetChanges)
{
    FieldRecorder recorder(appState);
    appState.setVariablesPanelSection(VariablesPanelSectionID::userData, true);
    EXPECT_EQ(recorder.fields, QList<Field> {Field::collapsedVariablesPanelSections});
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
    EXPECT_EQ(appState.currentSaveState(), state::SaveState::noProject());

    appState.setVariablesPanelSection(VariablesPanelSectionID::userData, false);
    EXPECT_FALSE(appState.collapsedVariablesPanelSections().contains(VariablesPanelSectionID::userData));
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
    EXPECT_EQ(appState.currentSaveState(), state::SaveState::unsaved());
}

TEST(VariablesPanelSections, ContentDefaultsCollapseTheEmptySections)
{
    using Sections = QSet<VariablesPanelSectionID>;
    const auto defaults = [](const QList<model::Variable> &variables, qsizetype functions, qsizetype categories) {
        return state::AppState::defaultCollapsedVariablesPanelSections(
            variables, QList<model::DerivedFunction>(functions), QList<model::CategoricalVariable>(categories));
    };
    EXPECT_EQ(defaults({}, 0, 0),
        (Sections {VariablesPanelSectionID::importedData, VariablesPanelSectionID::userData,
            VariablesPanelSectionID::derivedData, VariablesPanelSectionID::derivedFunctions,
            VariablesPanelSectionID::textCategories}));
    EXPECT_EQ(defaults({variable("a", Role::imported), variable("b", Role::derived)}, 1, 0),
        (Sections {VariablesPanelSectionID::userData, VariablesPanelSectionID::textCategories}));
    EXPECT_EQ(defaults({variable("a", Role::user)}, 0, 2),
        (Sections {VariablesPanelSectionID::importedData, VariablesPanelSectionID::derivedData,
            VariablesPanelSectionID::derivedFunctions}));
}

TEST_F(AppStateTest, ClearingTheInventoryKeepsFunctionsAndMarksTheProjectEvenWhenEmpty)
{
    appState.derivedFunctions.set({model::DerivedFunction()});
    appState.setVariablesPanelSection(VariablesPanelSectionID::derivedFunctions, false);
    appState.hasUnsavedProjectChanges.set(false);
    const qint64 revision = appState.variablesRevision();
    FieldRecorder recorder(appState);

    appState.clearVariablesInventory();

    EXPECT_EQ(appState.variablesRevision(), revision + 1);
    EXPECT_EQ(recorder.count(Field::variables), 1);
    EXPECT_EQ(recorder.count(Field::categoricalVariables), 1);
    EXPECT_EQ(appState.derivedFunctions().size(), 1);
    EXPECT_EQ(appState.collapsedVariablesPanelSections(),
        (QSet<VariablesPanelSectionID> {VariablesPanelSectionID::importedData, VariablesPanelSectionID::userData,
            VariablesPanelSectionID::derivedData, VariablesPanelSectionID::textCategories}));
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
}

TEST_F(AppStateTest, RecordingTwoEntriesWithOneKeyKeepsTheFirstPlaceAndTheSecondContent)
{
    const QDateTime earlier = QDateTime::fromSecsSinceEpoch(1'000'000'000, Qt::UTC);
    state::PythonExecutionTraceEntry first;
    first.title = QStringLiteral("first");
    first.replacementKey = QStringLiteral("fit:1");
    first.createdAt = earlier;
    first.updatedAt = earlier.addSecs(-60);
    state::PythonExecutionTraceEntry other;
    other.title = QStringLiteral("no key");
    other.createdAt = other.updatedAt = earlier;
    state::PythonExecutionTraceEntry second = first;
    second.id = QUuid::createUuid();
    second.title = QStringLiteral("second");
    second.createdAt = second.updatedAt = earlier.addSecs(100);

    appState.recordPythonExecutionTrace(first);
    appState.recordPythonExecutionTrace(other);
    const QDateTime beforeSecond = QDateTime::currentDateTimeUtc();
    appState.recordPythonExecutionTrace(second);

    const QList<state::PythonExecutionTraceEntry> &entries = appState.pythonExecutionTraceEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].title, QStringLiteral("second"));
    EXPECT_EQ(entries[0].id, first.id);
    EXPECT_EQ(entries[0].createdAt, earlier);
    EXPECT_GE(entries[0].updatedAt, beforeSecond);
    EXPECT_EQ(entries[1].title, QStringLiteral("no key"));
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
    EXPECT_EQ(appState.currentSaveState(), state::SaveState::unsaved());
}

TEST_F(AppStateTest, ChartsBoardListsItsFramesAndTheNextZIndex)
{
    EXPECT_EQ(appState.nextChartsBoardZIndex(), 1.0);

    model::PieDonutChartCard pie;
    pie.canvasX = 1;
    pie.canvasY = 2;
    pie.canvasWidth = 3;
    pie.canvasHeight = 4;
    pie.zIndex = 3;
    model::DistributionChartCard distribution;
    distribution.zIndex = 7;
    appState.pieDonutChartCards.set({pie, model::PieDonutChartCard()});
    appState.distributionChartCards.set({distribution});

    const QList<model::PieDonutChartLayout::Item> items = appState.chartsBoardLayoutItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], (model::PieDonutChartLayout::Item {1, 2, 3, 4}));
    EXPECT_EQ(items[2],
        (model::PieDonutChartLayout::Item {
            distribution.canvasX, distribution.canvasY, distribution.canvasWidth, distribution.canvasHeight}));
    EXPECT_EQ(appState.nextChartsBoardZIndex(), 8.0);

    pie.zIndex = -4;
    distribution.zIndex = -2;
    appState.pieDonutChartCards.set({pie});
    appState.distributionChartCards.set({distribution});
    EXPECT_EQ(appState.nextChartsBoardZIndex(), 1.0);
}

TEST_F(AppStateTest, CategoricalChartsArePreparedFromTheCurrentVariables)
{
    model::Variable counts = variable("counts");
    counts.setData({2, 3, 4});
    model::CategoricalVariable kinds;
    kinds.values = QStringList {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("cat")};
    appState.variables.set({counts});
    appState.categoricalVariables.set({kinds});
    model::PieDonutChartCard card;
    card.chartType = model::PieDonutChartType::pie;
    card.sortMode = model::PieSortMode::none;
    card.categorySource = model::PieCategorySource {model::PieCategorySource::Kind::categoricalVariable, kinds.id};
    card.valueVariableId = counts.id;
    card.stackedBarDateSource = card.categorySource;
    card.stackedBarCategorySource = card.categorySource;

    const model::ChartsPreparedPieData pie = appState.preparePie(card);
    EXPECT_EQ(pie.slices,
        (QList<model::ChartsPreparedPieSlice> {
            {QStringLiteral("cat"), 6, 6.0 / 9.0}, {QStringLiteral("dog"), 3, 3.0 / 9.0}}));
    EXPECT_EQ(appState.categoricalContent(card), model::ChartsCategoricalContent(pie));
    // Not a stacked bar: nothing to stack.
    EXPECT_EQ(appState.prepareStackedBar(card), model::ChartsPreparedStackedBarData());

    card.chartType = model::PieDonutChartType::stackedBar;
    EXPECT_EQ(
        appState.prepareStackedBar(card).categories, (QStringList {QStringLiteral("cat"), QStringLiteral("dog")}));
    EXPECT_EQ(appState.categoricalContent(card).index(), 1U);

    // Nothing is kept between calls: the next call reads the changed values.
    counts.setData({-1, 3, 4});
    appState.variables.set({counts});
    card.chartType = model::PieDonutChartType::donut;
    EXPECT_EQ(appState.preparePie(card).warnings,
        QStringList {QStringLiteral("Negative values are not supported in pie/donut charts.")});
}

class ChartsSelectionTest : public AppStateTest
{
protected:
    model::PieDonutChartCard pie;
    model::DistributionChartCard first;
    model::DistributionChartCard second;
    ChartsCardRef categorical(const QUuid &id) const { return {ChartsCardRef::Kind::categorical, id}; }
    ChartsCardRef distribution(const QUuid &id) const { return {ChartsCardRef::Kind::distribution, id}; }
};

TEST_F(ChartsSelectionTest, DeletingTheSelectedDistributionChartPrefersTheFirstCategoricalChart)
{
    appState.pieDonutChartCards.set({pie});
    appState.distributionChartCards.set({first, second});
    appState.selectedChartsCardRef.set(distribution(first.id));

    EXPECT_TRUE(appState.deleteDistributionChart(first.id));

    EXPECT_EQ(appState.distributionChartCards().size(), 1);
    EXPECT_EQ(appState.selectedChartsCardRef(), categorical(pie.id));
}

TEST_F(ChartsSelectionTest, DeletingOtherChartsKeepsTheSelection)
{
    appState.pieDonutChartCards.set({pie});
    appState.distributionChartCards.set({first, second});
    appState.selectedChartsCardRef.set(distribution(second.id));
    FieldRecorder recorder(appState);

    EXPECT_FALSE(appState.deleteDistributionChart(pie.id));
    EXPECT_TRUE(recorder.fields.isEmpty());
    EXPECT_TRUE(appState.deleteDistributionChart(first.id));
    EXPECT_EQ(appState.selectedChartsCardRef(), distribution(second.id));
    EXPECT_EQ(recorder.fields, QList<Field> {Field::distributionChartCards});

    EXPECT_TRUE(appState.deleteDistributionChart(second.id));
    EXPECT_EQ(appState.selectedChartsCardRef(), categorical(pie.id));
}

TEST_F(ChartsSelectionTest, TheOnlyChartLeavesNoSelectionAndDeletedFigureLayersGo)
{
    appState.distributionChartCards.set({first});
    appState.selectedChartsCardRef.set(distribution(first.id));
    const model::AnalysisCardRef layer {model::AnalysisCardKind::distributionChart, first.id};
    figures.updateActiveFigure([&](model::Figure &figure) {
        figure.supplementalCardEntries = QList<model::AnalysisFigureCardEntry> {model::AnalysisFigureCardEntry(layer)};
        figure.layerPresentation.setParentVisibility(false, layer);
        figure.focusedLayer = model::FigureLayerID {figure.id, layer, std::nullopt};
    });
    figures.setFigureFocusedLayers({{figures.activeFigureId(), *figures.figures().first().focusedLayer}});

    EXPECT_TRUE(appState.deleteDistributionChart(first.id));

    EXPECT_FALSE(appState.selectedChartsCardRef());
    const model::Figure &figure = figures.figures().first();
    EXPECT_TRUE(figure.supplementalCardEntries->isEmpty());
    EXPECT_TRUE(figure.layerPresentation.parents.isEmpty());
    EXPECT_FALSE(figure.focusedLayer);
    EXPECT_TRUE(figures.figureFocusedLayers().isEmpty());
}

TEST_F(ChartsSelectionTest, RepairPrefersAnExistingChartThenCategoricalCharts)
{
    EXPECT_FALSE(appState.repairedChartsSelection(categorical(pie.id)));
    appState.distributionChartCards.set({first, second});
    EXPECT_EQ(appState.repairedChartsSelection(categorical(pie.id)), distribution(first.id));
    EXPECT_EQ(appState.repairedChartsSelection(distribution(second.id)), distribution(second.id));
    appState.pieDonutChartCards.set({pie});
    EXPECT_EQ(appState.repairedChartsSelection(distribution(QUuid::createUuid())), categorical(pie.id));
}

TEST_F(AppStateTest, WorkspaceIsNamedByItsPathShortenedAtHome)
{
    const QString home = QDir::homePath();
    const std::pair<std::optional<QUrl>, QString> cases[] = {
        {std::nullopt, QStringLiteral("Untitled Workspace")},
        {QUrl::fromLocalFile(QStringLiteral("  ")), QStringLiteral("Untitled Workspace")},
        {QUrl::fromLocalFile(home + QStringLiteral("/a.vorn")), QStringLiteral("~/a.vorn")},
        {QUrl::fromLocalFile(home), QStringLiteral("~")},
        {QUrl::fromLocalFile(home + QStringLiteral("-other/a.vorn")), home + QStringLiteral("-other/a.vorn")},
        {QUrl::fromLocalFile(QStringLiteral("/srv/data/b.json")), QStringLiteral("/srv/data/b.json")},
    };
    for (const auto &[url, name] : cases) {
        appState.currentProjectURL.set(url);
        EXPECT_EQ(appState.workspaceDisplayName(), name);
    }
}

TEST_F(AppStateTest, HeatMapWorkspaceLookupsSearchTheirOwnKindOfPlotInListOrder)
{
    using Kind = model::HeatMapPlotRef::Kind;
    const QUuid heatMap = QUuid::createUuid();
    const QUuid field = QUuid::createUuid();
    model::HeatMapWorkspace a;
    a.plotRefs = {{Kind::animatedField, field}, {Kind::staticHeatMap, heatMap}};
    model::HeatMapWorkspace b;
    b.plotRefs = {{Kind::staticHeatMap, heatMap}};
    appState.heatMapWorkspaces.set({b, a});

    EXPECT_EQ(appState.heatMapWorkspaceIdContainingCard(heatMap), b.id);
    EXPECT_EQ(appState.heatMapWorkspaceIdContainingAnimatedFieldCard(field), a.id);
    EXPECT_FALSE(appState.heatMapWorkspaceIdContainingCard(field));
    EXPECT_FALSE(appState.heatMapWorkspaceIdContainingAnimatedFieldCard(heatMap));
}
