// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/trace/PythonExecutionTracePanelController.h"

#include "state/trace/PythonExecutionTraceScriptBuilder.h"
#include "ui/FakeScheduler.h"
#include "ui/trace/TraceTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>

using korvane::test::recordTraceEntry;
using korvane::test::traceEntry;
using korvane::ui::PythonExecutionTracePanelController;
using korvane::ui::PythonTracePreviewState;
using namespace std::chrono_literals;

namespace {

const QDateTime traceClock = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), QTimeZone::utc());

struct TracePanelBench
{
    TracePanelBench()
        : appState(harness.make())
        , panel(
              appState, korvane::ui::bindingTo(expanded), scheduler, [this] { return chooserAnswer; },
              [] { return traceClock; })
    { }

    QString previewOf(const QList<korvane::state::PythonExecutionTraceEntry> &entries) const
    {
        return korvane::state::PythonExecutionTraceScriptBuilder::buildPreviewScript(entries, traceClock, 60'000);
    }

    korvane::test::StateHarness harness;
    korvane::state::AppState &appState;
    bool expanded = false;
    std::optional<QString> chooserAnswer;
    korvane::test::FakeScheduler scheduler;
    PythonExecutionTracePanelController panel;
};

} // namespace

TEST(PythonExecutionTracePanel, TheCountLabelNamesSectionsInTheSingularOnlyForOne)
{
    const struct
    {
        qsizetype count;
        const char *label;
    } cases[] = {{0, "0 sections"}, {1, "1 section"}, {2, "2 sections"}, {12, "12 sections"}};
    for (const auto &c : cases)
        EXPECT_EQ(PythonExecutionTracePanelController::countLabel(c.count), QString::fromLatin1(c.label)) << c.count;
}

TEST(PythonExecutionTracePanel, PreviewStatesAreEqualOnlyForTheSameCaseAndPayload)
{
    const QList entries {traceEntry(QStringLiteral("a"))};
    QList other = entries;
    other.first().pythonCode = QStringLiteral("x = 2");
    EXPECT_EQ(PythonTracePreviewState::idle(), PythonTracePreviewState());
    EXPECT_EQ(PythonTracePreviewState::loading(entries), PythonTracePreviewState::loading(entries));
    EXPECT_EQ(PythonTracePreviewState::ready(entries, QStringLiteral("t")),
        PythonTracePreviewState::ready(entries, QStringLiteral("t")));
    EXPECT_NE(PythonTracePreviewState::loading(entries), PythonTracePreviewState::loading(other));
    EXPECT_NE(PythonTracePreviewState::ready(entries, QStringLiteral("t")),
        PythonTracePreviewState::ready(entries, QStringLiteral("u")));
    EXPECT_NE(PythonTracePreviewState::loading(entries), PythonTracePreviewState::ready(entries, QString()));
    EXPECT_NE(PythonTracePreviewState::loading({}), PythonTracePreviewState::idle());
}

TEST(PythonExecutionTracePanel, ThePreviewIsBuiltAfterOneYieldAndNeverShownForNewerEntries)
{
    TracePanelBench bench;
    recordTraceEntry(bench.appState, QStringLiteral("first"));
    // Collapsed: no task runs.
    EXPECT_EQ(bench.scheduler.waiting(), 0);
    EXPECT_EQ(bench.panel.previewState(), PythonTracePreviewState::idle());

    bench.panel.setExpanded(true);
    EXPECT_TRUE(bench.expanded);
    const auto first = bench.appState.pythonExecutionTraceEntries();
    EXPECT_EQ(bench.panel.previewState(), PythonTracePreviewState::loading(first));
    EXPECT_EQ(bench.panel.currentPreviewText(), std::nullopt);
    bench.scheduler.advance(0ms);
    EXPECT_EQ(bench.panel.previewState(), PythonTracePreviewState::ready(first, bench.previewOf(first)));
    EXPECT_EQ(bench.panel.currentPreviewText(), bench.previewOf(first));

    // A new entry: the old text is not offered for it, and the restarted task builds the new one.
    recordTraceEntry(bench.appState, QStringLiteral("second"));
    const auto second = bench.appState.pythonExecutionTraceEntries();
    EXPECT_EQ(bench.panel.previewState(), PythonTracePreviewState::loading(second));
    EXPECT_EQ(bench.panel.currentPreviewText(), std::nullopt);
    // Two changes before the yield: only the latest task finishes.
    recordTraceEntry(bench.appState, QStringLiteral("third"));
    EXPECT_EQ(bench.scheduler.waiting(), 1);
    bench.scheduler.advance(0ms);
    const auto third = bench.appState.pythonExecutionTraceEntries();
    EXPECT_EQ(bench.panel.previewState(), PythonTracePreviewState::ready(third, bench.previewOf(third)));

    // An emptied trace goes back to idle.
    bench.appState.pythonExecutionTraceEntries.set({});
    EXPECT_EQ(bench.panel.previewState(), PythonTracePreviewState::idle());
    EXPECT_EQ(bench.scheduler.waiting(), 0);
}

TEST(PythonExecutionTracePanel, ExpandingAgainWithoutChangesReusesTheReadyPreview)
{
    TracePanelBench bench;
    recordTraceEntry(bench.appState, QStringLiteral("first"));
    bench.panel.setExpanded(true);
    bench.scheduler.advance(0ms);
    const PythonTracePreviewState ready = bench.panel.previewState();
    bench.panel.setExpanded(false);
    EXPECT_FALSE(bench.expanded);
    EXPECT_EQ(bench.panel.previewState(), ready);
    bench.panel.setExpanded(true);
    EXPECT_EQ(bench.panel.previewState(), ready);
    EXPECT_EQ(bench.scheduler.waiting(), 0);
}

TEST(PythonExecutionTracePanel, CollapsingDuringTheYieldEndsTheTaskAndLeavesLoading)
{
    TracePanelBench bench;
    recordTraceEntry(bench.appState, QStringLiteral("first"));
    bench.panel.setExpanded(true);
    bench.panel.setExpanded(false);
    bench.scheduler.advance(0ms);
    const auto entries = bench.appState.pythonExecutionTraceEntries();
    EXPECT_EQ(bench.panel.previewState(), PythonTracePreviewState::loading(entries));
    // Changes while collapsed start nothing; expanding does.
    recordTraceEntry(bench.appState, QStringLiteral("second"));
    EXPECT_EQ(bench.scheduler.waiting(), 0);
    bench.panel.setExpanded(true);
    bench.scheduler.advance(0ms);
    EXPECT_TRUE(bench.panel.previewState().isReadyFor(bench.appState.pythonExecutionTraceEntries()));
}

TEST(PythonExecutionTracePanel, APanelMadeExpandedStartsItsTaskAtOnce)
{
    korvane::test::StateHarness harness;
    korvane::state::AppState &appState = harness.make();
    recordTraceEntry(appState, QStringLiteral("first"));
    bool expanded = true;
    korvane::test::FakeScheduler scheduler;
    PythonExecutionTracePanelController panel(appState, korvane::ui::bindingTo(expanded), scheduler, {});
    EXPECT_EQ(panel.previewState().kind, PythonTracePreviewState::Case::loading);
    scheduler.advance(0ms);
    EXPECT_EQ(panel.previewState().kind, PythonTracePreviewState::Case::ready);
}

TEST(PythonExecutionTracePanel, ExportWritesTheWholeScriptAsUtf8AndNamesTheFile)
{
    TracePanelBench bench;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("korvane-reproducible-python.py"));
    // Without entries the save panel is never asked.
    bool asked = false;
    PythonExecutionTracePanelController empty(
        bench.appState, korvane::ui::bindingTo(bench.expanded), bench.scheduler, [&] {
            asked = true;
            return std::optional(path);
        });
    empty.exportScript();
    EXPECT_FALSE(asked);

    bench.appState.pythonExecutionTraceEntries.set({traceEntry(QStringLiteral("Größe"), QStringLiteral("µ = 'é'"))});
    // A cancelled panel changes nothing.
    bench.panel.exportScript();
    EXPECT_EQ(bench.panel.exportStatus(), std::nullopt);
    EXPECT_FALSE(QFile::exists(path));

    bench.chooserAnswer = path;
    bench.panel.exportScript();
    EXPECT_EQ(bench.panel.exportStatus(), QStringLiteral("Exported korvane-reproducible-python.py"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(),
        korvane::state::PythonExecutionTraceScriptBuilder::buildScript(
            bench.appState.pythonExecutionTraceEntries(), traceClock)
            .toUtf8());
    EXPECT_EQ(bench.appState.errorMessage(), std::nullopt);
}

TEST(PythonExecutionTracePanel, AFailedExportClearsTheStatusAndRaisesTheErrorLeavingNoFile)
{
    TracePanelBench bench;
    QTemporaryDir folder;
    recordTraceEntry(bench.appState, QStringLiteral("first"));
    bench.chooserAnswer = folder.filePath(QStringLiteral("ok.py"));
    bench.panel.exportScript();
    ASSERT_TRUE(bench.panel.exportStatus());

    bench.chooserAnswer = folder.filePath(QStringLiteral("missing/folder/trace.py"));
    bench.panel.exportScript();
    EXPECT_EQ(bench.panel.exportStatus(), std::nullopt);
    ASSERT_TRUE(bench.appState.errorMessage());
    // The prefix, then the system's description.
    const QString prefix = QStringLiteral("Failed to export reproducible Python: ");
    EXPECT_TRUE(bench.appState.errorMessage()->startsWith(prefix)) << bench.appState.errorMessage()->toStdString();
    EXPECT_GT(bench.appState.errorMessage()->size(), prefix.size());
    EXPECT_FALSE(QFile::exists(*bench.chooserAnswer));
}
