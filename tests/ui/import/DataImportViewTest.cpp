// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportView.h"

#include "state/imports/ImportTestSupport.h"
#include "state/onboarding/OnboardingTourCoordinator.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/import/DataImportAddDataMenu.h"
#include "ui/import/DataImportFileTab.h"
#include "ui/import/DataImportFileTabStrip.h"
#include "ui/import/DataImportFirstRunView.h"
#include "ui/import/DataImportParseBar.h"
#include "ui/import/DataImportSheetPanel.h"
#include "ui/import/DataImportSheetStatusBar.h"
#include "ui/import/DataImportVariablesPanel.h"
#include "ui/import/DataPreviewTable.h"
#include "ui/onboarding/OnboardingTargetReporter.h"
#include "ui/shell/ContentView.h"
#include "ui/shell/MainMenuCommands.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PhaseContentHost.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/workspace/WorkspaceTitleToolbar.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace korvane::test {
namespace {

/// A folder holding "Sensor Log.csv" and a second table.
struct SensorFiles
{
    SensorFiles()
    {
        write(QStringLiteral("Sensor Log.csv"),
            "time,temperature,humidity,status\n0,20.5,40,ok\n1,21,41,ok\n2,21.5,39,warn\n");
        write(QStringLiteral("Sensor Log B.csv"), "time;pressure\n0;1000\n1;1001\n");
    }
    void write(const QString &name, const QByteArray &text)
    {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(folder.filePath(name)); }

    QTemporaryDir folder;
};

/// Turns the event loop until @p done holds, for at most ten seconds.
bool eventually(const std::function<bool()> &done)
{
    for (int turn = 0; turn < 1000 && !done(); ++turn)
        QTest::qWait(10);
    return done();
}

ui::DataImportView *importPage(ui::ContentView &view)
{
    return qobject_cast<ui::DataImportView *>(view.phaseContentHost().pageWidget());
}

// The page shows the file's tab selected, its preview and the create button.
void expectFileShown(ui::DataImportView &page, const QString &name)
{
    page.refreshNow();
    EXPECT_EQ(page.sheetPanel()->isVisibleTo(&page), true);
    const QList<ui::DataImportFileTab *> tabs = page.tabStrip()->tabWidgets();
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_EQ(tabs.first()->tab().name.fullName, name);
    EXPECT_TRUE(tabs.first()->isSelected());
    auto *preview = qobject_cast<ui::DataPreviewTable *>(page.sheetBody());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->previewFile());
    EXPECT_EQ(preview->previewFile()->name, name);
    EXPECT_EQ(preview->grid()->model()->columnCount(), 4);
    EXPECT_EQ(page.parseBar()->createButton()->text(), QStringLiteral("Create 4 Variables"));
    EXPECT_TRUE(page.parseBar()->createButton()->isEnabled());
}

/// A page on screen over a state of its own, with the two tables at hand.
class DataImportViewTest : public AppStateTest
{
protected:
    DataImportViewTest()
        : page(appState, {})
    {
        page.resize(1400, 760);
        page.show();
    }

    state::AppState &state = appState;
    SensorFiles files;
    ui::DataImportView page;
};

TEST_F(DataImportViewTest, AnEmptyWorkspaceOffersTheSourcesThenAFileShowsItsPreview)
{
    EXPECT_TRUE(page.firstRunView()->isVisible());
    EXPECT_EQ(page.titleToolbar()->title(), QStringLiteral("Untitled Workspace"));
    EXPECT_EQ(page.titleToolbar()->subtitle(), QStringLiteral("0 files \u2022 0 variables"));
    EXPECT_FALSE(page.resetAllButton()->isEnabled());
    EXPECT_FALSE(page.firstRunView()->connectButton()->isEnabled()) << "no server import in this build";

    ASSERT_TRUE(finishes(state.importDataFiles({files.url(QStringLiteral("Sensor Log.csv"))})));
    QCoreApplication::processEvents();
    expectFileShown(page, QStringLiteral("Sensor Log"));
    EXPECT_EQ(page.statusBar()->text(), QStringLiteral("3 rows \u00B7 4 columns"));
    EXPECT_TRUE(page.resetAllButton()->isEnabled());

    // Create Variables makes them and the panel beside the sheet shows them.
    page.parseBar()->createButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(page.variablesPanel()->shownNames(),
        QStringList({"Sensor Log: humidity", "Sensor Log: temperature", "Sensor Log: time", "Sensor Log: status"}))
        << "numeric variables by name, then the text ones";
    EXPECT_EQ(page.titleToolbar()->subtitle(), QStringLiteral("1 file \u2022 3 variables"));
    EXPECT_EQ(page.parseBar()->createButton()->text(), QStringLiteral("Create 0 Variables"));

    page.resetAllButton()->click();
    EXPECT_TRUE(state.isResetConfirmationPresented());
}

TEST_F(DataImportViewTest, TheTourFindsTheDropZoneAndCreateVariablesOnlyWhenItIsAttached)
{
    EXPECT_TRUE(page.findChildren<ui::OnboardingTargetReporter *>().isEmpty()) << "no tour, no reporters";

    // The main window carries the tour; the page finds it among its ancestors.
    state::OnboardingTourCoordinator coordinator;
    state::OnboardingTargetRegistry &registry = coordinator.targetRegistry();
    QWidget window;
    ui::setOnboardingCoordinator(window, &coordinator);
    auto *column = new QVBoxLayout(&window);
    auto *touredPage = new ui::DataImportView(appState, {});
    column->addWidget(touredPage);
    ui::DataImportView &toured = *touredPage;
    window.resize(1400, 760);
    window.show();
    const auto frameOf = [&window](const QWidget *widget) {
        return QRectF(widget->mapTo(&window, QPoint(0, 0)), QSizeF(widget->size()));
    };
    using state::OnboardingTourTargetID;
    ASSERT_TRUE(eventually([&] { return registry.frame(OnboardingTourTargetID::importDropZone).has_value(); }));
    EXPECT_EQ(*registry.frame(OnboardingTourTargetID::importDropZone), frameOf(toured.firstRunView()->sourceCards()));
    EXPECT_FALSE(registry.frame(OnboardingTourTargetID::createVariablesAction).has_value()) << "no file yet";
    ASSERT_TRUE(eventually([&] {
        return registry.frame(OnboardingTourTargetID::workspaceTitleToolbar) == frameOf(toured.titleToolbar());
    }));

    ASSERT_TRUE(finishes(state.importDataFiles({files.url(QStringLiteral("Sensor Log.csv"))})));
    toured.refreshNow();
    const QWidget *menu = toured.tabStrip()->addDataMenu();
    ASSERT_TRUE(eventually([&] {
        return registry.frame(OnboardingTourTargetID::importDropZone) == frameOf(menu)
            && registry.frame(OnboardingTourTargetID::createVariablesAction)
            == frameOf(toured.parseBar()->createButton());
    }));
}

TEST(DataImportView, TheImportCommandAndADropBothShowTheImportedFile)
{
    SensorFiles files;
    for (const bool dropped : {false, true}) {
        StateHarness harness;
        state::AppState &state = harness.make();
        QTemporaryDir defaults;
        QSettings settings(defaults.filePath(QStringLiteral("user.ini")), QSettings::IniFormat);
        ui::KorvaneAppearanceSetting appearance(settings);
        ui::MainWindowServices services;
        services.appearance = &appearance;
        services.userDefaults = &settings;
        ui::MainWindow window(state, state, services);
        window.contentView().phaseContentHost().setReduceMotion(true);
        window.show();
        state.selectedTab.set(state::AppStateTab::compose);
        const QUrl sensorLog = files.url(QStringLiteral("Sensor Log.csv"));
        if (dropped) {
            QMimeData data;
            data.setUrls({sensorLog});
            QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window.contentView(), &enter);
            QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window.contentView(), &drop);
        } else {
            window.menuCommands().presentDataFileOpenPanel = [&] { return QList<QUrl> {sensorLog}; };
            window.menuCommands().action(ui::MainMenuCommands::Command::importDataFile)->trigger();
        }
        ASSERT_TRUE(
            eventually([&] { return !state.loadedFiles().isEmpty() && state.importSheet().openArrivals.isEmpty(); }));
        EXPECT_EQ(state.selectedTab(), state::AppStateTab::dataImport) << "dropped " << dropped;
        ui::DataImportView *page = importPage(window.contentView());
        ASSERT_NE(page, nullptr);
        QCoreApplication::processEvents();
        expectFileShown(*page, QStringLiteral("Sensor Log"));
    }
}

TEST_F(DataImportViewTest, TwoSelectedFilesShowTheirSummaryAndArrowKeysMoveTheSelection)
{
    ASSERT_TRUE(finishes(state.importDataFiles(
        {files.url(QStringLiteral("Sensor Log.csv")), files.url(QStringLiteral("Sensor Log B.csv"))})));
    QCoreApplication::processEvents();
    page.refreshNow();
    EXPECT_EQ(page.tabStrip()->tabWidgets().size(), 2);
    EXPECT_EQ(page.sheetBody()->objectName(), QStringLiteral("data-import-multi-selection-summary"));
    EXPECT_EQ(page.statusBar()->text(), QStringLiteral("2 files selected"));
    EXPECT_EQ(page.parseBar()->parserHelp(), QStringLiteral("Parsing options apply to one previewed file at a time."));

    QWidget *area = page.tabStrip()->tabArea();
    area->setFocus();
    QTest::keyClick(area, Qt::Key_Left);
    QCoreApplication::processEvents();
    EXPECT_EQ(state.importSheet().selectedFileIDs.size(), 1);
    EXPECT_NE(qobject_cast<ui::DataPreviewTable *>(page.sheetBody()), nullptr);
}

} // namespace
} // namespace korvane::test
