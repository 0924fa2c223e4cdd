// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Automation finds the main window's controls by the identifier catalogue's values.
#include "ui/shell/MainWindow.h"

#include "state/core/AppStateTestSupport.h"
#include "ui/theme/KorvaneAppearance.h"

#include <QtTest/QTest>

namespace {

TEST(ShellAutomationIdentifiers, TheShellsControlsCarryTheCataloguesValues)
{
    korvane::test::StateHarness harness;
    korvane::state::AppState &state = harness.make();
    QTemporaryDir folder;
    QSettings defaults(folder.filePath(QStringLiteral("user.ini")), QSettings::IniFormat);
    korvane::ui::KorvaneAppearanceSetting appearance(defaults);
    korvane::ui::MainWindowServices services;
    services.appearance = &appearance;
    korvane::ui::MainWindow window(state, state, services);
    // The analysis page shows the trace panel; a pinned, visible assistant docks beside it.
    state.selectedTab.set(korvane::state::AppStateTab::analysisWorkspace);
    state.isAssistantPinned.set(true);
    state.isAssistantVisible.set(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The values as the catalogue lists them.
    for (const char *value : {"top-level-tab-1", "top-level-tab-2", "top-level-tab-3", "topbar-ask-agent-control",
             "topbar-ask-agent-field", "onboarding-command-l-badge", "topbar-account-button", "topbar-wiki-button",
             "topbar-appearance-menu", "python-execution-trace-collapsed-control", "assistant.pin-button"}) {
        const QList<QWidget *> found = window.findChildren<QWidget *>(QString::fromUtf8(value));
        EXPECT_EQ(found.size(), 1) << value;
    }
}

} // namespace
