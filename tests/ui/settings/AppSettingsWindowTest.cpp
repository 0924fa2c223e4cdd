// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/AppSettingsWindowController.h"

#include "state/core/AppStateTestSupport.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneAppearance.h"

#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>

namespace korvane {
namespace {

using ui::AppSettingsSection;

TEST(AppSettingsSection, SectionsKeepTheirNamesTitlesAndSymbolsInSidebarOrder)
{
    const struct
    {
        const char *raw;
        const char *title;
        const char *symbol;
    } expected[] = {
        {"account", "Account", "person.crop.circle"},
        {"appearance", "Appearance", "paintbrush"},
        {"assistant", "Assistant", "sparkles"},
        {"updates", "Updates", "arrow.triangle.2.circlepath"},
        {"keyboardShortcuts", "Keyboard Shortcuts", "keyboard"},
    };
    const auto sections = model::storedCases<AppSettingsSection>();
    ASSERT_EQ(sections.size(), std::size(expected));
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(model::storedText(sections[i]), QString::fromUtf8(expected[i].raw));
        EXPECT_EQ(ui::appSettingsSectionTitle(sections[i]), QString::fromUtf8(expected[i].title));
        EXPECT_EQ(ui::appSettingsSectionSymbol(sections[i]), QString::fromUtf8(expected[i].symbol));
        EXPECT_EQ(
            ui::appSettingsSectionAccessibilityLabel(sections[i]), QString::fromUtf8(expected[i].title) + " Settings");
    }
}

TEST(AppSettingsSection, OnlyDirectDownloadBuildsListUpdates)
{
    using C = state::DistributionChannel;
    const QList<AppSettingsSection> withoutUpdates {AppSettingsSection::account, AppSettingsSection::appearance,
        AppSettingsSection::assistant, AppSettingsSection::keyboardShortcuts};
    EXPECT_EQ(ui::visibleAppSettingsSections(C::development), withoutUpdates);
    EXPECT_EQ(ui::visibleAppSettingsSections(C::macAppStore), withoutUpdates);
    EXPECT_EQ(ui::visibleAppSettingsSections(C::direct),
        (QList<AppSettingsSection> {AppSettingsSection::account, AppSettingsSection::appearance,
            AppSettingsSection::assistant, AppSettingsSection::updates, AppSettingsSection::keyboardShortcuts}));
}

class AppSettingsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controller.setServices(
            {&appearance, &harness.presentationDefaults, nullptr, state::DistributionChannel::direct});
    }
    void TearDown() override
    {
        if (controller.window())
            controller.window()->close();
        QApplication::processEvents();
        controller.router().setSelectedSection(AppSettingsSection::account);
    }
    ui::AppSettingsView *view() const { return static_cast<ui::AppSettingsView *>(controller.window()); }

    test::StateHarness harness;
    state::AppState &appState = harness.make();
    ui::KorvaneAppearanceSetting appearance {harness.presentationDefaults};
    ui::AppSettingsWindowController &controller = ui::AppSettingsWindowController::shared();
};

TEST_F(AppSettingsWindowTest, ShowBuildsTheWindowOnceForAStateAndSwitchesItsSection)
{
    controller.show(appState, AppSettingsSection::account);
    QWidget *window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Settings");
    EXPECT_EQ(window->size(), QSize(760, 540));
    EXPECT_EQ(window->minimumSize(), QSize(680, 460));
    EXPECT_EQ(window->objectName(), "settings-window-root");
    EXPECT_EQ(view()->headerTitle()->text(), "Account");
    EXPECT_EQ(view()->sidebarSections().size(), 5);
    EXPECT_EQ(view()->sidebarRow(AppSettingsSection::updates)->objectName(), "settings-section-updates");
    EXPECT_EQ(
        view()->sidebarRow(AppSettingsSection::keyboardShortcuts)->accessibleName(), "Keyboard Shortcuts Settings");

    window->move(window->pos() + QPoint(40, 30));
    const QPoint moved = window->pos();
    controller.show(appState, AppSettingsSection::assistant);
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(window->pos(), moved);
    EXPECT_EQ(view()->headerTitle()->text(), "Assistant");
    EXPECT_TRUE(view()->sidebarRow(AppSettingsSection::assistant)->isSelected());
    EXPECT_FALSE(view()->sidebarRow(AppSettingsSection::account)->isSelected());
}

TEST_F(AppSettingsWindowTest, ClosingDropsTheWindowButKeepsTheSection)
{
    controller.show(appState, AppSettingsSection::keyboardShortcuts);
    controller.window()->close();
    QApplication::processEvents();
    EXPECT_EQ(controller.window(), nullptr);
    EXPECT_EQ(controller.router().selectedSection(), AppSettingsSection::keyboardShortcuts);

    controller.show(appState, AppSettingsSection::appearance);
    ASSERT_NE(controller.window(), nullptr);
    EXPECT_EQ(controller.window()->size(), QSize(760, 540));
    EXPECT_EQ(view()->headerTitle()->text(), "Appearance");
}

TEST_F(AppSettingsWindowTest, AnotherStateGetsAWindowOfItsOwn)
{
    controller.show(appState, AppSettingsSection::account);
    const QPointer<QWidget> first = controller.window();
    test::StateHarness other;
    controller.show(other.make(), AppSettingsSection::account);
    QApplication::processEvents();
    EXPECT_NE(controller.window(), nullptr);
    EXPECT_EQ(first, nullptr);
}

TEST_F(AppSettingsWindowTest, ClickingTheSelectedRowChangesNothing)
{
    controller.show(appState, AppSettingsSection::appearance);
    const QPointer<QWidget> section = view()->sectionView();
    QSignalSpy changes(&controller.router(), &ui::AppSettingsRouter::selectedSectionChanged);
    view()->sidebarRow(AppSettingsSection::appearance)->click();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(view()->sectionView(), section);

    view()->sidebarRow(AppSettingsSection::updates)->click();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(view()->headerTitle()->text(), "Updates");
    EXPECT_EQ(section, nullptr);
}

TEST_F(AppSettingsWindowTest, StoreBuildsHaveNoUpdatesRow)
{
    controller.setServices(
        {&appearance, &harness.presentationDefaults, nullptr, state::DistributionChannel::macAppStore});
    controller.show(appState, AppSettingsSection::account);
    EXPECT_EQ(view()->sidebarSections(),
        (QList<AppSettingsSection> {AppSettingsSection::account, AppSettingsSection::appearance,
            AppSettingsSection::assistant, AppSettingsSection::keyboardShortcuts}));
}

} // namespace
} // namespace korvane
