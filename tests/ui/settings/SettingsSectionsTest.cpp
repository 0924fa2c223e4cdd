// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/updates/SoftwareUpdater.h"
#include "services/updates/UpdaterService.h"
#include "state/assistant/AIState.h"
#include "ui/controls/KorvaneInspectorControls.h"
#include "ui/controls/KorvaneTabSelector.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/settings/AppearanceSettingsSectionView.h"
#include "ui/settings/AssistantSettingsSectionView.h"
#include "ui/settings/CheckForUpdatesCommand.h"
#include "ui/settings/UpdateSettingsSectionView.h"
#include "ui/theme/KorvaneAppearance.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>

namespace korvane {
namespace {

struct SectionDefaults
{
    QTemporaryDir folder;
    QSettings defaults {folder.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
};

// The index of the one selected option, or -1.
int selectedOption(const ui::KorvaneTabSelectorView &selector)
{
    int selected = -1;
    for (int i = 0; i < selector.count(); ++i) {
        if (selector.cell(i)->isSelected())
            selected = selected == -1 ? i : -2;
    }
    return selected;
}

TEST(AppearanceSettingsSection, ShowsTheStoredChoiceAndWritesOneOfThreeTexts)
{
    const std::pair<std::optional<const char *>, int> stored[]
        = {{std::nullopt, 0}, {"system", 0}, {"light", 1}, {"dark", 2}, {"sepia", 0}, {"Dark", 0}};
    for (const auto &[text, option] : stored) {
        SectionDefaults store;
        if (text)
            store.defaults.setValue("korvane.appearance", *text);
        ui::KorvaneAppearanceSetting setting(store.defaults);
        const ui::AppearanceSettingsSectionView section(setting);
        EXPECT_EQ(selectedOption(*section.selector()), option) << text.value_or("none");
    }

    SectionDefaults store;
    store.defaults.setValue("korvane.appearance", "sepia");
    ui::KorvaneAppearanceSetting setting(store.defaults);
    ui::AppearanceSettingsSectionView section(setting);
    const QStringList titles {section.selector()->cell(0)->option().title, section.selector()->cell(1)->option().title,
        section.selector()->cell(2)->option().title};
    EXPECT_EQ(titles, (QStringList {"System", "Light", "Dark"}));
    section.selector()->cell(2)->click();
    EXPECT_EQ(store.defaults.value("korvane.appearance").toString(), "dark");
    section.selector()->cell(0)->click();
    EXPECT_EQ(store.defaults.value("korvane.appearance").toString(), "system");
    // A choice made in the appearance menu shows here too.
    setting.setRawValue("light");
    EXPECT_EQ(selectedOption(*section.selector()), 1);
}

TEST(AssistantSettingsSection, ShowsTheStoredTimeoutAndItsHelp)
{
    const char *const limited = "Python assistant scripts are stopped after this limit so the app can recover cleanly.";
    const char *const unlimited = "No limit can leave the assistant running until the script finishes or you stop it.";
    const struct
    {
        QVariant stored;
        int option;
        const char *help;
    } cases[] = {
        {QVariant(), 3, unlimited},
        {0, 3, unlimited},
        {60, 0, limited},
        {120, 1, limited},
        {300, 2, limited},
        {45, 0, limited},
        {600, 0, limited},
        {"soon", 0, limited},
    };
    for (const auto &example : cases) {
        SectionDefaults store;
        if (example.stored.isValid())
            store.defaults.setValue("assistant_script_timeout_seconds", example.stored);
        const ui::AssistantSettingsSectionView section(store.defaults);
        EXPECT_EQ(selectedOption(*section.selector()), example.option) << example.stored.toString().toStdString();
        EXPECT_EQ(section.help()->text(), example.help);
    }
}

TEST(AssistantSettingsSection, ChoosingStoresTheSecondsAndUpdatesTheHelp)
{
    SectionDefaults store;
    ui::AssistantSettingsSectionView section(store.defaults);
    const QStringList titles {section.selector()->cell(0)->option().title, section.selector()->cell(1)->option().title,
        section.selector()->cell(2)->option().title, section.selector()->cell(3)->option().title};
    EXPECT_EQ(titles, (QStringList {"60 sec", "2 min", "5 min", "No limit"}));
    section.selector()->cell(1)->click();
    EXPECT_EQ(store.defaults.value("assistant_script_timeout_seconds").toInt(), 120);
    EXPECT_EQ(section.help()->text(),
        "Python assistant scripts are stopped after this limit so the app can recover cleanly.");
    section.selector()->cell(3)->click();
    EXPECT_EQ(store.defaults.value("assistant_script_timeout_seconds").toInt(), 0);

    state::AIState::setAssistantScriptTimeoutSeconds(store.defaults, 90);
    EXPECT_EQ(store.defaults.value("assistant_script_timeout_seconds").toInt(), 60);
}

struct UpdaterFixture
{
    SectionDefaults store;
    services::UpdaterService service {
        state::DistributionChannel::direct, store.defaults, std::nullopt, QStringLiteral("1.0")};
    services::SoftwareUpdater &updater() { return *service.updaterController(); }
};

TEST(UpdateSettingsSection, TurningChecksOffClearsAndDisablesDownloads)
{
    UpdaterFixture fixture;
    fixture.updater().setAutomaticallyChecksForUpdates(true);
    fixture.updater().setAutomaticallyDownloadsUpdates(true);
    ui::UpdateSettingsSectionView section(&fixture.service);
    EXPECT_TRUE(section.automaticChecks()->isChecked());
    EXPECT_TRUE(section.automaticDownloads()->isChecked());
    EXPECT_TRUE(section.automaticDownloads()->isEnabled());
    EXPECT_EQ(section.automaticChecks()->text(), "Automatically check for updates");
    EXPECT_EQ(section.automaticDownloads()->text(), "Automatically download updates");
    EXPECT_EQ(section.checkNow()->text(), "Check Now");

    section.automaticChecks()->click();
    EXPECT_FALSE(fixture.updater().automaticallyChecksForUpdates());
    EXPECT_FALSE(fixture.updater().automaticallyDownloadsUpdates());
    EXPECT_FALSE(section.automaticDownloads()->isChecked());
    EXPECT_FALSE(section.automaticDownloads()->isEnabled());

    section.automaticChecks()->click();
    EXPECT_TRUE(fixture.updater().automaticallyChecksForUpdates());
    EXPECT_TRUE(section.automaticDownloads()->isEnabled());
    EXPECT_FALSE(section.automaticDownloads()->isChecked());
    section.automaticDownloads()->click();
    EXPECT_TRUE(fixture.updater().automaticallyDownloadsUpdates());
}

TEST(UpdateSettingsSection, ChecksOffOnEntryDisablesDownloadsFromTheStart)
{
    UpdaterFixture fixture;
    const ui::UpdateSettingsSectionView section(&fixture.service);
    EXPECT_FALSE(section.automaticChecks()->isChecked());
    EXPECT_FALSE(section.automaticDownloads()->isEnabled());
}

TEST(UpdateSettingsSection, WithoutAnUpdaterNothingIsStoredOrChecked)
{
    SectionDefaults store;
    services::UpdaterService unavailable(
        state::DistributionChannel::macAppStore, store.defaults, std::nullopt, QStringLiteral("1.0"));
    ui::UpdateSettingsSectionModel model(&unavailable);
    EXPECT_FALSE(model.automaticallyChecksForUpdates());
    model.setAutomaticallyChecksForUpdates(true);
    model.setAutomaticallyDownloadsUpdates(true);
    model.checkNow();
    EXPECT_TRUE(store.defaults.allKeys().isEmpty());
}

TEST(UpdateSettingsSection, CheckNowAndTheMenuItemRunTheSameCheck)
{
    UpdaterFixture fixture;
    QStringList shown;
    const ui::UpdateCheckPresenter presenter(fixture.service, [&](const QString &message) { shown.append(message); });
    ui::UpdateSettingsSectionView section(&fixture.service);
    section.checkNow()->click();
    QObject owner;
    QAction *item = ui::makeCheckForUpdatesAction(fixture.service, &owner);
    EXPECT_EQ(item->text(), "Check for Updates...");
    item->trigger();
    const QString noFeed = "This build of Korvane has no update feed configured, so it cannot check for updates.";
    EXPECT_EQ(shown, (QStringList {noFeed, noFeed}));
}

} // namespace
} // namespace korvane
