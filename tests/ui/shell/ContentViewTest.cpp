// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/ContentView.h"

#include "state/core/AppStateTestSupport.h"
#include "ui/shell/docking/AssistantWorkspaceArea.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

using korvane::ui::ContentView;
using korvane::ui::WindowLinkDestination;

namespace {

struct ContentBench
{
    ContentBench()
        : state(harness.make())
        , view(state, {})
    {
        view.resize(1444, 760);
        view.show();
    }

    /// Drags @p urls over the view and drops them; whether the drop was taken.
    bool drop(const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &enter);
        targetedOnEnter = view.isFileDropTargeted();
        QDropEvent dropped(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &dropped);
        return dropped.isAccepted();
    }

    korvane::test::StateHarness harness;
    korvane::state::AppState &state;
    ContentView view;
    bool targetedOnEnter = false;
};

QUrl file(const char *name)
{
    return QUrl::fromLocalFile(QStringLiteral("/data/") + QString::fromLatin1(name));
}

} // namespace

TEST(ContentView, TheSlotsTakeTheTopBarControlsTheFullScreenBarAndTheAssistantArea)
{
    ContentBench bench;
    EXPECT_EQ(bench.view.topBarLeading()->objectName(), QStringLiteral("top-bar-leading-placeholder"));
    QPointer<QWidget> placeholder = bench.view.topBarLeading();
    auto *tabs = new QLabel(QStringLiteral("tabs"));
    bench.view.setTopBarLeading(tabs);
    EXPECT_TRUE(placeholder.isNull());
    EXPECT_EQ(tabs->parentWidget(), bench.view.topBar());
    // A replaced trailing control stays at the trailing end, every time.
    for (const char *name : {"controls", "controls again"}) {
        auto *controls = new QLabel(QString::fromLatin1(name));
        bench.view.setTopBarTrailing(controls);
        const QLayout *bar = bench.view.topBar()->layout();
        EXPECT_EQ(bar->indexOf(controls), bar->count() - 1) << name;
        EXPECT_EQ(bar->indexOf(tabs), 0) << name;
    }

    // The full-screen bar stands in for the top bar while it is there.
    QPointer<QWidget> bar = new QLabel(QStringLiteral("full-screen bar"));
    bench.view.setFullScreenBar(bar);
    EXPECT_EQ(bar->parentWidget(), &bench.view);
    EXPECT_TRUE(bench.view.topBar()->isHidden());
    bench.view.setFullScreenBar(nullptr);
    EXPECT_TRUE(bar.isNull());
    EXPECT_FALSE(bench.view.topBar()->isHidden());

    // The assistant docks beside the phase content, inside the workspace area.
    QWidget *main = bench.view.assistantWorkspaceArea().mainContent();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isAncestorOf(&bench.view.phaseContentHost()));
}

TEST(ContentView, ThePhaseHostFollowsTheSelectedTab)
{
    ContentBench bench;
    bench.view.phaseContentHost().setReduceMotion(true);
    bench.state.selectedTab.set(korvane::state::AppStateTab::compose);
    EXPECT_EQ(bench.view.phaseContentHost().pageWidget()->objectName(), QStringLiteral("phase-page-compose"));
}

TEST(ContentView, TheErrorAlertShowsTheMessageAndOkClearsIt)
{
    ContentBench bench;
    bench.state.errorMessage.set(QStringLiteral("First"));
    bench.state.errorMessage.set(QStringLiteral("Second"));
    auto *alert = bench.view.findChild<QMessageBox *>(QStringLiteral("error-alert"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(alert->text(), QStringLiteral("Second"));
    alert->button(QMessageBox::Ok)->click();
    EXPECT_EQ(bench.state.errorMessage(), std::nullopt);
}

TEST(ContentView, TheLoadingOverlayTellsWhatRunsAndCanBeSentToTheBackground)
{
    ContentBench bench;
    auto *overlay = bench.view.findChild<QWidget *>(QStringLiteral("loading-overlay"));
    auto *title = bench.view.findChild<QLabel *>(QStringLiteral("loading-overlay-title"));
    auto *send = bench.view.findChild<QPushButton *>(QStringLiteral("loading-overlay-send-to-background"));
    EXPECT_FALSE(overlay->isVisible());
    bench.state.xminProgress.set(QStringLiteral("xmin 3/40"));
    bench.state.isLoading.set(true);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(title->text(), QStringLiteral("Processing..."));
    EXPECT_TRUE(bench.view.findChild<QLabel *>(QStringLiteral("loading-overlay-progress"))->isVisible());
    bench.state.isStopping.set(true);
    EXPECT_EQ(title->text(), QStringLiteral("Stopping... wait :-)"));
    EXPECT_FALSE(send->isVisible());
    EXPECT_FALSE(bench.view.findChild<QLabel *>(QStringLiteral("loading-overlay-progress"))->isVisible());
    bench.state.isStopping.set(false);
    send->click();
    EXPECT_FALSE(bench.state.isLoading());
    EXPECT_FALSE(overlay->isVisible());
}

TEST(ContentView, DropsAreRefusedWhileSomethingHoldsTheWindow)
{
    ContentBench bench;
    bench.state.isLoading.set(true);
    EXPECT_FALSE(bench.drop({file("a.csv")}));
    EXPECT_FALSE(bench.targetedOnEnter);
    bench.state.isLoading.set(false);

    bench.state.isEphemeralOnboardingWorkspace.set(true);
    EXPECT_FALSE(bench.drop({file("a.csv")}));
    bench.state.isEphemeralOnboardingWorkspace.set(false);

    bench.view.isExportPresented = [] { return true; };
    EXPECT_FALSE(bench.drop({file("a.csv")}));
    bench.view.isExportPresented = {};

    // Nothing but web links: no file to take.
    EXPECT_FALSE(bench.drop({QUrl(QStringLiteral("https://example.org/a.csv"))}));
    EXPECT_FALSE(bench.targetedOnEnter);
}

TEST(ContentView, AWorkspaceDroppedWithOtherFilesIsRefusedWithTheMessage)
{
    ContentBench bench;
    EXPECT_TRUE(bench.drop({file("study.VORN"), file("a.csv")}));
    EXPECT_TRUE(bench.targetedOnEnter);
    EXPECT_FALSE(bench.view.isFileDropTargeted());
    EXPECT_EQ(bench.state.errorMessage(),
        std::optional<QString>(QStringLiteral("Drop an Korvane workspace (.vorn) on its own to open it.")));
}

TEST(ContentView, DroppedDataFilesAreImportedOnTheImportPage)
{
    ContentBench bench;
    bench.state.selectedTab.set(korvane::state::AppStateTab::compose);
    const QUrl data = QUrl::fromLocalFile(korvane::test::fixturePath(QStringLiteral("imports/a.csv")));
    EXPECT_TRUE(bench.drop({data}));
    EXPECT_EQ(bench.state.selectedTab(), korvane::state::AppStateTab::dataImport);
}

TEST(ContentView, LinksFromTheWindowGoOnlyWhereTheyBelong)
{
    const std::pair<const char *, WindowLinkDestination> cases[] = {
        {"https://korvane.example/docs", WindowLinkDestination::desktop},
        {"HTTP://korvane.example", WindowLinkDestination::desktop},
        {"mailto:help@korvane.example", WindowLinkDestination::desktop},
        {"korvane-wiki://fits", WindowLinkDestination::wiki},
        {"WIKI://page", WindowLinkDestination::wiki},
        {"file:///etc/passwd", WindowLinkDestination::refused},
        {"javascript:alert(1)", WindowLinkDestination::refused},
        {"smb://host/share", WindowLinkDestination::refused},
        {"korvane://auth-callback?state=1", WindowLinkDestination::refused},
    };
    for (const auto &[url, destination] : cases)
        EXPECT_EQ(korvane::ui::windowLinkDestination(QUrl(QString::fromLatin1(url))), destination) << url;
}
