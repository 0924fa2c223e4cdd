// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceView.h"

#include "model/figure/FigureState.h"
#include "state/core/AppStateTestSupport.h"
#include "ui/shell/ContentView.h"
#include "ui/workspace/AnalysisWorkspaceChrome.h"
#include "ui/workspace/AnalysisWorkspaceFigureContainer.h"
#include "ui/workspace/AnalysisWorkspaceHeaderActionStore.h"
#include "ui/workspace/AnalysisWorkspacePanelRail.h"
#include "ui/workspace/FigureEmptyState.h"
#include "ui/workspace/FigureFocusedInspector.h"
#include "ui/workspace/FigurePlaceholderView.h"
#include "ui/workspace/FigureUnifiedView.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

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

TEST(AnalysisWorkspaceView, ThePanelHeaderRenamesTheFigureAndNamesItsMode)
{
    PageBench bench;
    ui::AnalysisWorkspacePanelHeader *header = bench.page.panelHeader();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->values().title, QStringLiteral("Figure 1"));
    // A figure without a mode or a visible card is unassigned.
    EXPECT_EQ(header->values().systemImage, QStringLiteral("square.dashed"));
    EXPECT_FALSE(header->values().subtitle);
    bench.click("analysis-mode-xy");
    EXPECT_EQ(header->values().subtitle, QStringLiteral("X&Y Plot"));
    EXPECT_EQ(header->values().systemImage, QStringLiteral("chart.xyaxis.line"));

    header->beginTitleEditing();
    header->titleField()->setText(QStringLiteral("  Spectra  "));
    QTest::keyClick(header->titleField(), Qt::Key_Return);
    EXPECT_EQ(bench.harness.figures.figure(bench.figure())->name, QStringLiteral("Spectra"));
    EXPECT_EQ(header->values().title, QStringLiteral("Spectra"));
}

TEST(AnalysisWorkspaceView, DeletingFromTheHeaderAsksThenRemovesTheFigure)
{
    PageBench bench;
    bench.state.addFigure(QStringLiteral("Second"));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QUuid second = bench.harness.figures.activeFigureId();
    ui::AnalysisWorkspacePanelHeader *header = bench.page.panelHeader();
    EXPECT_EQ(header->values().deleteConfirmationMessage,
        QStringLiteral("Deleting Second removes its current contents. This cannot be undone."));
    bench.click("figure-panel-delete-control");
    QMessageBox *dialog = header->deleteConfirmation();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->text(), QStringLiteral("Delete Second?"));
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("analysis-workspace-panel-delete-confirm")),
        Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(bench.harness.figures.figure(second));
    EXPECT_EQ(bench.harness.figures.figures().size(), 1);
}

TEST(AnalysisWorkspaceView, TheDeleteMessageCountsCardsAndAnnotations)
{
    EXPECT_EQ(ui::AnalysisWorkspaceView::figureDeleteWarningMessage(QStringLiteral("Figure 2"), 3, 1),
        QStringLiteral("Deleting Figure 2 removes 3 cards and 1 annotation. This cannot be undone."));
    EXPECT_EQ(ui::AnalysisWorkspaceView::figureDeleteWarningMessage(QStringLiteral("Figure 2"), 1, 0),
        QStringLiteral("Deleting Figure 2 removes 1 card. This cannot be undone."));
    EXPECT_EQ(ui::AnalysisWorkspaceView::figureDeleteWarningMessage(QStringLiteral("Figure 2"), 0, 2),
        QStringLiteral("Deleting Figure 2 removes 2 annotations. This cannot be undone."));
}

TEST(AnalysisWorkspaceView, MinimisingLeavesTheHeaderAndTheMinimiseLightRestores)
{
    PageBench bench;
    bench.click("analysis-mode-xy");
    bench.click("figure-panel-minimize-control");
    ui::AnalysisWorkspacePanelHeader *header = bench.page.panelHeader();
    EXPECT_TRUE(header->values().isMinimized);
    EXPECT_FALSE(bench.page.figureView()->isVisible());
    EXPECT_FALSE(bench.find<QAbstractButton>("figure-panel-maximize-control")->isEnabled());
    bench.click("figure-panel-minimize-control");
    EXPECT_FALSE(header->values().isMinimized);
    EXPECT_TRUE(bench.page.figureView()->isVisible());

    bench.click("figure-panel-maximize-control");
    EXPECT_TRUE(header->values().isMaximized);
    bench.click("figure-panel-maximize-control");
    EXPECT_FALSE(header->values().isMaximized);
}

TEST(AnalysisWorkspaceView, AnEmptyXYFigureShowsItsEmptyStateAndTheLayerEditorNoData)
{
    PageBench bench;
    bench.click("analysis-mode-xy");
    auto *empty = bench.page.findChild<ui::FigureEmptyState *>();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    auto *inspector = bench.page.findChild<ui::FigureFocusedInspector *>();
    ASSERT_TRUE(inspector);
    EXPECT_EQ(inspector->facts().title, QStringLiteral("No data yet"));
    bench.click("workspace-header-addPlot");
    bench.click("workspace-xy-addPlot-xy");
    EXPECT_FALSE(empty->isVisible());
    // The new card is focused, so the layer editor edits it.
    EXPECT_EQ(inspector->facts().presentation, ui::FigureFocusedInspectorFacts::Presentation::editing);
}
