// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceView.h"

#include "model/figure/FigureState.h"
#include "state/core/AppStateTestSupport.h"
#include "ui/shell/ContentView.h"
#include "ui/workspace/AnalysisWorkspaceFigureContainer.h"
#include "ui/workspace/AnalysisWorkspaceHeaderActionStore.h"
#include "ui/workspace/AnalysisWorkspacePanelRail.h"
#include "ui/workspace/FigurePlaceholderView.h"
#include "ui/workspace/FigureUnifiedView.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

using namespace korvane;

namespace {

struct PageBench
{
    PageBench()
        : state(harness.make())
        , page(state)
    {
        page.resize(1444, 760);
        page.show();
        QCoreApplication::processEvents();
    }

    template <typename T = QWidget> T *find(const char *name) const
    {
        return page.findChild<T *>(QString::fromLatin1(name));
    }

    /// Clicks the named button and lets replaced views go.
    void click(const char *name)
    {
        auto *button = find<QAbstractButton>(name);
        ASSERT_TRUE(button) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QUuid figure() const { return harness.figures.figures().first().id; }

    test::StateHarness harness;
    state::AppState &state;
    ui::AnalysisWorkspaceView page;
};

} // namespace

TEST(AnalysisWorkspaceView, ANewFigureOffersTheFigureTypesAndTheLoadingExport)
{
    PageBench bench;
    for (const char *tile : {"analysis-mode-xy", "analysis-mode-heatMap", "analysis-mode-plot3D",
             "analysis-mode-correlations", "analysis-mode-charts"})
        EXPECT_TRUE(bench.find(tile)) << tile;
    auto *exportButton = bench.find<QAbstractButton>("workspace-header-export");
    ASSERT_TRUE(exportButton);
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_EQ(bench.find<QAbstractButton>("analysis-mode-xy")->toolTip(), QStringLiteral("X&Y Plot"));
}

TEST(AnalysisWorkspaceView, ChoosingXYRecordsTheModeAndShowsTheWorkspaceFrame)
{
    PageBench bench;
    bench.click("analysis-mode-xy");

    ASSERT_EQ(bench.harness.analytics.events().size(), 1);
    const state::AppAnalyticsEvent &event = bench.harness.analytics.events().first();
    EXPECT_EQ(event.name, QStringLiteral("analysis_mode_selected"));
    EXPECT_EQ(event.parameters,
        (QMap<QString, state::AppAnalyticsValue> {{QStringLiteral("workspace_mode"), QStringLiteral("xy")}}));
    EXPECT_EQ(bench.state.analysisWorkspaceModes().value(bench.figure()), model::AnalysisWorkspaceMode::xy);

    EXPECT_FALSE(bench.find("analysis-mode-xy"));
    QWidget *inspector = bench.find("analysis-workspace-inspector");
    ASSERT_TRUE(inspector);
    EXPECT_TRUE(inspector->isVisible());
    for (const char *section : {"analysis-inspector-section-variables", "analysis-inspector-section-results",
             "analysis-inspector-section-formatting", "analysis-inspector-section-annotations"})
        EXPECT_TRUE(bench.find(section)) << section;
    auto *container = bench.page.findChild<ui::AnalysisWorkspaceFigureContainer *>();
    ASSERT_TRUE(container);
    // A wide panel docks the drawer beside the figure.
    EXPECT_TRUE(container->leftDrawerPanel()->isVisible());
    EXPECT_FALSE(container->leftRail()->isVisible());
    // Until the XY view exists the figure's area names the figure.
    auto *placeholder = bench.page.findChild<ui::FigurePlaceholderView *>();
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->figureName(), QStringLiteral("Figure 1"));
    // The workspace registered its actions; the export waits for the figure view.
    EXPECT_TRUE(bench.page.headerActionStore().configuration(bench.figure()).addPlotAvailability.isEnabled());
    EXPECT_TRUE(bench.find("workspace-header-export"));
}

TEST(AnalysisWorkspaceView, TheAddPlotPanelAddsAnXYCardThroughTheState)
{
    PageBench bench;
    bench.click("analysis-mode-xy");
    bench.click("workspace-header-addPlot");
    QWidget *panel = bench.find("analysis-workspace-transient-panel-addPlot");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->width(), 260);

    bench.click("workspace-xy-addPlot-xy");

    ASSERT_EQ(bench.state.xyPlotCards().size(), 1);
    const model::FigureCardRef added {model::FigureCardKind::xy, bench.state.xyPlotCards().first().id};
    EXPECT_EQ(bench.harness.figures.figure(bench.figure())->cardEntries.first().ref, added);
    EXPECT_EQ(bench.harness.figures.figureSelections().value(bench.figure()), QSet<model::FigureCardRef> {added});
    EXPECT_EQ(bench.harness.figures.figureFocusedCards().value(bench.figure()), added);
    EXPECT_TRUE(bench.state.figureUIFor(bench.figure()).autoAxisRange);
    // The panel closed after the card was added.
    EXPECT_FALSE(bench.page.headerActionStore().activePanel(bench.figure()));
    EXPECT_FALSE(bench.find("analysis-workspace-transient-panel-addPlot"));
    // The usage events: the mode, then the created card.
    ASSERT_EQ(bench.harness.analytics.events().size(), 2);
    EXPECT_EQ(bench.harness.analytics.events().last().name, QStringLiteral("figure_card_created"));
    EXPECT_EQ(bench.page.findChild<ui::FigurePlaceholderView *>()->layerTitles().size(), 1);
}

TEST(AnalysisWorkspaceView, TheRunAnalysisPanelListsTheAnalysesAndClosesFromItsBackdrop)
{
    PageBench bench;
    bench.click("analysis-mode-xy");
    bench.click("workspace-header-runAnalysis");
    QWidget *panel = bench.find("analysis-workspace-transient-panel-runAnalysis");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->width(), 360);
    EXPECT_TRUE(bench.find("workspace-xy-runAnalysis-peak-deconvolution"));
    auto *container = bench.page.findChild<ui::AnalysisWorkspaceFigureContainer *>();
    QTest::mouseClick(container->transientBackdrop(), Qt::LeftButton, {}, QPoint(700, 500));
    EXPECT_FALSE(bench.page.headerActionStore().activePanel(bench.figure()));
    EXPECT_TRUE(bench.state.peakFitCards().isEmpty());
}

TEST(AnalysisWorkspaceView, AnotherActiveFigureGetsItsOwnPanel)
{
    PageBench bench;
    bench.click("analysis-mode-charts");
    EXPECT_TRUE(bench.page.findChild<ui::FigurePlaceholderView *>());
    bench.state.addFigure(QStringLiteral("Second"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bench.find("analysis-mode-xy"));
}

TEST(AnalysisWorkspaceView, TheShellShowsItAsTheAnalyzeAndPlotPage)
{
    test::StateHarness harness;
    state::AppState &state = harness.make();
    state.selectedTab.set(state::AppStateTab::analysisWorkspace);
    ui::ContentView view(state, {});
    EXPECT_TRUE(qobject_cast<ui::AnalysisWorkspaceView *>(view.phaseContentHost().pageWidget()));
}
