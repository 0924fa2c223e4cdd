// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/settings/SettingsSectionPage.h"

class QAbstractButton;

namespace korvane::services {
class SoftwareUpdater;
class UpdaterService;
} // namespace korvane::services

namespace korvane::ui {

class KorvaneInspectorCheckbox;

/// The rules of the Updates section: two switches read from the updater when the section is
/// entered and written to it on every change. Without an updater both start off and nothing
/// is stored.
class UpdateSettingsSectionModel
{
public:
    explicit UpdateSettingsSectionModel(services::UpdaterService *service);

    bool automaticallyChecksForUpdates() const { return m_automaticallyChecksForUpdates; }
    /// Turning automatic checks off turns automatic downloads off too; turning them on again
    /// leaves downloads off.
    void setAutomaticallyChecksForUpdates(bool enabled);
    bool automaticallyDownloadsUpdates() const { return m_automaticallyDownloadsUpdates; }
    void setAutomaticallyDownloadsUpdates(bool enabled);
    /// The download switch is usable only while automatic checks are on.
    bool isDownloadSwitchEnabled() const { return m_automaticallyChecksForUpdates; }
    /// The check the menu's "Check for Updates..." starts; nothing without an updater.
    void checkNow();

private:
    services::SoftwareUpdater *m_updater;
    bool m_automaticallyChecksForUpdates;
    bool m_automaticallyDownloadsUpdates;
};

/// The Updates section: the two automatic switches and "Check Now".
class UpdateSettingsSectionView : public SettingsSectionPage
{
    Q_OBJECT

public:
    explicit UpdateSettingsSectionView(services::UpdaterService *service, QWidget *parent = nullptr);

    KorvaneInspectorCheckbox *automaticChecks() const { return m_automaticChecks; }
    KorvaneInspectorCheckbox *automaticDownloads() const { return m_automaticDownloads; }
    QAbstractButton *checkNow() const { return m_checkNow; }

private:
    void refresh();

    UpdateSettingsSectionModel m_model;
    KorvaneInspectorCheckbox *m_automaticChecks;
    KorvaneInspectorCheckbox *m_automaticDownloads;
    QAbstractButton *m_checkNow;
};

} // namespace korvane::ui
