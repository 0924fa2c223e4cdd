// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/trace/PythonExecutionTracePanelView.h"

#include "ui/FakeScheduler.h"
#include "ui/shell/ContentView.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/trace/PythonTracePreviewTextView.h"
#include "ui/trace/TraceTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using korvane::test::recordTraceEntry;
using korvane::ui::PythonExecutionTracePanelView;
using namespace std::chrono_literals;

namespace {

struct TracePanelWidgetBench
{
    TracePanelWidgetBench()
        : appState(harness.make())
        , panel(appState, korvane::ui::bindingTo(expanded),
              {.scheduler = &scheduler, .chooseExportFile = [this] {
                   return std::optional(folder.filePath(QStringLiteral("korvane-reproducible-python.py")));
               }})
    {
        panel.resize(900, 300);
        panel.show();
    }

    template <typename T = QWidget> T *child(const char *name) const
    {
        T *found = panel.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    bool isShown(const char *name) const { return child(name)->isVisible(); }
    QString text(const char *name) const { return child<QLabel>(name)->text(); }

    korvane::test::StateHarness harness;
    korvane::state::AppState &appState;
    QTemporaryDir folder;
    bool expanded = false;
    korvane::test::FakeScheduler scheduler;
    PythonExecutionTracePanelView panel;
};

/// The one visible label among @p panel's children with this text.
bool showsText(const QWidget &panel, const QString &text)
{
    for (const QLabel *label : panel.findChildren<QLabel *>()) {
        if (label->isVisible() && label->text() == text)
            return true;
    }
    return false;
}

} // namespace

TEST(PythonExecutionTracePanelView, TheCollapsedControlShowsTheCountAndDisablesWhatCannotAct)
{
    TracePanelWidgetBench bench;
    EXPECT_TRUE(bench.isShown("python-execution-trace-collapsed-control"));
    EXPECT_FALSE(bench.isShown("python-execution-trace-panel"));
    EXPECT_EQ(bench.text("python-execution-trace-collapsed-count"), QStringLiteral("0 sections"));
    auto *exportButton = bench.child<QAbstractButton>("python-execution-trace-collapsed-export");
    auto *matplotlib = bench.child<QAbstractButton>("python-execution-trace-collapsed-matplotlib");
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_EQ(
        &PythonExecutionTracePanelView::collapsedButtonForeground(false), &korvane::ui::KorvaneColor::textMuted());
    EXPECT_EQ(&PythonExecutionTracePanelView::collapsedButtonForeground(true), &korvane::ui::KorvaneColor::accent());
    EXPECT_TRUE(matplotlib->isEnabled());
    EXPECT_EQ(bench.child<QWidget>("python-execution-trace-expand")->toolTip(), QStringLiteral("Expand Python trace"));
    EXPECT_EQ(exportButton->toolTip(), QStringLiteral("Export reproducible Python"));
    EXPECT_EQ(matplotlib->toolTip(), QStringLiteral("Export active figure as Matplotlib Python"));

    recordTraceEntry(bench.appState, QStringLiteral("first"));
    EXPECT_EQ(bench.text("python-execution-trace-collapsed-count"), QStringLiteral("1 section"));
    EXPECT_TRUE(exportButton->isEnabled());
    // No figure to export: both matplotlib buttons are off.
    bench.appState.figure().setFigures({});
    EXPECT_FALSE(matplotlib->isEnabled());
    EXPECT_FALSE(bench.child<QAbstractButton>("python-execution-trace-matplotlib")->isEnabled());
}

TEST(PythonExecutionTracePanelView, TheKeyboardExpandsAndCollapsesThePanel)
{
    TracePanelWidgetBench bench;
    auto *expand = bench.child<QWidget>("python-execution-trace-expand");
    expand->setFocus();
    QTest::keyClick(expand, Qt::Key_Space);
    EXPECT_TRUE(bench.expanded);
    EXPECT_TRUE(bench.isShown("python-execution-trace-panel"));
    EXPECT_FALSE(bench.isShown("python-execution-trace-collapsed-control"));
    EXPECT_EQ(bench.child("python-execution-trace-panel")->height(), 240);
    EXPECT_TRUE(showsText(bench.panel, QStringLiteral("No successful Python execution yet.")));
    EXPECT_EQ(bench.text("python-execution-trace-count"), QStringLiteral("0 sections"));

    auto *collapse = bench.child<QWidget>("python-execution-trace-collapse");
    EXPECT_EQ(collapse->toolTip(), QStringLiteral("Collapse Python trace"));
    collapse->setFocus();
    QTest::keyClick(collapse, Qt::Key_Space);
    EXPECT_FALSE(bench.expanded);
    EXPECT_TRUE(bench.isShown("python-execution-trace-collapsed-control"));
}

TEST(PythonExecutionTracePanelView, ANewEntryShowsTheLoadingRowUntilItsOwnPreviewIsReady)
{
    TracePanelWidgetBench bench;
    recordTraceEntry(bench.appState, QStringLiteral("first"));
    bench.panel.controller().setExpanded(true);
    EXPECT_TRUE(showsText(bench.panel, QStringLiteral("Preparing preview...")));
    bench.scheduler.advance(0ms);
    auto *preview = bench.panel.findChild<korvane::ui::PythonTracePreviewTextView *>();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    const QString firstText = preview->text();
    EXPECT_TRUE(firstText.contains(QStringLiteral("first")));

    recordTraceEntry(bench.appState, QStringLiteral("second"));
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(showsText(bench.panel, QStringLiteral("Preparing preview...")));
    bench.scheduler.advance(0ms);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->text().contains(QStringLiteral("second")));
}

TEST(PythonExecutionTracePanelView, TheHeaderCarriesTheHelpAndShowsTheExportedFileName)
{
    TracePanelWidgetBench bench;
    recordTraceEntry(bench.appState, QStringLiteral("first"));
    bench.panel.controller().setExpanded(true);
    EXPECT_EQ(bench.child("python-execution-trace-title")->toolTip(),
        QStringLiteral("Reproducible Python trace\n"
                       "Inspect and export the Python trace generated by successful supported operations."));
    auto *exportButton = bench.child<QAbstractButton>("python-execution-trace-export");
    EXPECT_EQ(exportButton->text(), QStringLiteral("Export Trace"));
    EXPECT_EQ(exportButton->toolTip(),
        QStringLiteral("Export reproducible Python\n"
                       "Export the accumulated trace as a Python script for inspection and reproduction."));
    EXPECT_EQ(
        bench.child<QAbstractButton>("python-execution-trace-matplotlib")->text(), QStringLiteral("Export Matplotlib"));
    EXPECT_FALSE(bench.isShown("python-execution-trace-export-status"));

    exportButton->setFocus();
    QTest::keyClick(exportButton, Qt::Key_Space);
    EXPECT_TRUE(bench.isShown("python-execution-trace-export-status"));
    EXPECT_EQ(
        bench.text("python-execution-trace-export-status"), QStringLiteral("Exported korvane-reproducible-python.py"));
}

TEST(PythonExecutionTracePanelView, TheMatplotlibButtonPresentsTheSheetUntilItCloses)
{
    TracePanelWidgetBench bench;
    bench.child<QAbstractButton>("python-execution-trace-collapsed-matplotlib")->click();
    EXPECT_TRUE(bench.panel.controller().showsMatplotlibExport());
    QPointer<korvane::ui::MatplotlibFigureExportSheet> sheet = bench.panel.matplotlibSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(sheet->isModal());
    sheet->reject();
    EXPECT_FALSE(bench.panel.controller().showsMatplotlibExport());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
}

TEST(PythonExecutionTracePanelView, TheContentViewPlacesThePanelOnTheAnalysisTabsAndKeepsItsFlag)
{
    using Tab = korvane::state::AppStateTab;
    korvane::test::StateHarness harness;
    korvane::state::AppState &appState = harness.make();
    korvane::ui::ContentView view(appState, {});
    view.resize(1444, 760);
    view.show();
    EXPECT_EQ(view.pythonTracePanel(), nullptr);

    const Tab shown[] = {Tab::analysisWorkspace, Tab::xyPlot, Tab::heatMap, Tab::plot3D, Tab::correlationMatrix,
        Tab::charts, Tab::compose};
    for (Tab tab : shown) {
        appState.selectedTab.set(tab);
        EXPECT_NE(view.pythonTracePanel(), nullptr) << int(tab);
    }
    for (Tab tab : {Tab::dataImport, Tab::analysis, Tab::histogram, Tab::cdf, Tab::esScaling, Tab::mediaGallery}) {
        appState.selectedTab.set(tab);
        EXPECT_EQ(view.pythonTracePanel(), nullptr) << int(tab);
    }

    appState.selectedTab.set(Tab::heatMap);
    QPointer<PythonExecutionTracePanelView> panel = view.pythonTracePanel();
    QCoreApplication::processEvents();
    // Collapsed: 16 in from the leading edge and 12 up from the bottom.
    const QWidget *capsule = panel->findChild<QWidget *>(QStringLiteral("python-execution-trace-collapsed-control"));
    const QWidget *content = panel->parentWidget();
    const QRect inContent(capsule->mapTo(content, QPoint(0, 0)), capsule->size());
    EXPECT_EQ(inContent.left(), 16);
    EXPECT_EQ(content->height() - inContent.bottom() - 1, 12);

    panel->controller().setExpanded(true);
    EXPECT_TRUE(view.isPythonTracePanelExpanded());
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->geometry(), QRect(0, content->height() - 240, content->width(), 240));

    // Another listed tab keeps the panel; leaving and coming back makes a new one, still expanded.
    appState.selectedTab.set(Tab::charts);
    EXPECT_EQ(view.pythonTracePanel(), panel.data());
    appState.selectedTab.set(Tab::dataImport);
    EXPECT_TRUE(panel.isNull());
    appState.selectedTab.set(Tab::compose);
    ASSERT_TRUE(view.pythonTracePanel());
    EXPECT_TRUE(view.pythonTracePanel()->controller().isExpanded());
    EXPECT_EQ(view.pythonTracePanel()->controller().exportStatus(), std::nullopt);
}

TEST(PythonExecutionTracePanelView, ExpandingAndCollapsingEaseBetweenTheTwoHeightsWhenMotionIsAllowed)
{
    const bool effects = QApplication::isEffectEnabled(Qt::UI_General);
    QApplication::setEffectEnabled(Qt::UI_General, true);
    TracePanelWidgetBench bench;
    QWidget *panel = bench.child("python-execution-trace-panel");
    bench.panel.controller().setExpanded(true);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(bench.isShown("python-execution-trace-collapsed-control"));
    EXPECT_LT(panel->maximumHeight(), 240);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->height() == 240; }, 2000));

    bench.panel.controller().setExpanded(false);
    EXPECT_TRUE(panel->isVisible()) << "the panel shrinks before the capsule returns";
    EXPECT_TRUE(QTest::qWaitFor([&] { return bench.isShown("python-execution-trace-collapsed-control"); }, 2000));
    EXPECT_FALSE(panel->isVisible());
    QApplication::setEffectEnabled(Qt::UI_General, effects);
}
