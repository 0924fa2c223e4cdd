// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/UpdateSettingsSectionView.h"

#include "services/updates/SoftwareUpdater.h"
#include "services/updates/UpdaterService.h"
#include "ui/controls/KorvaneInspectorControls.h"

#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

UpdateSettingsSectionModel::UpdateSettingsSectionModel(services::UpdaterService *service)
    : m_updater(service ? service->updaterController() : nullptr)
    , m_automaticallyChecksForUpdates(m_updater && m_updater->automaticallyChecksForUpdates())
    , m_automaticallyDownloadsUpdates(m_updater && m_updater->automaticallyDownloadsUpdates())
{ }

void UpdateSettingsSectionModel::setAutomaticallyChecksForUpdates(bool enabled)
{
    if (enabled == m_automaticallyChecksForUpdates)
        return;
    m_automaticallyChecksForUpdates = enabled;
    if (m_updater)
        m_updater->setAutomaticallyChecksForUpdates(enabled);
    if (!enabled) {
        m_automaticallyDownloadsUpdates = false;
        if (m_updater)
            m_updater->setAutomaticallyDownloadsUpdates(false);
    }
}

void UpdateSettingsSectionModel::setAutomaticallyDownloadsUpdates(bool enabled)
{
    if (enabled == m_automaticallyDownloadsUpdates)
        return;
    m_automaticallyDownloadsUpdates = enabled;
    if (m_updater)
        m_updater->setAutomaticallyDownloadsUpdates(enabled);
}

void UpdateSettingsSectionModel::checkNow()
{
    if (m_updater)
        m_updater->checkForUpdates();
}

UpdateSettingsSectionView::UpdateSettingsSectionView(services::UpdaterService *service, QWidget *parent)
    : SettingsSectionPage(18, parent)
    , m_model(service)
{
    auto *switches = new QWidget;
    auto *switchColumn = new QVBoxLayout(switches);
    switchColumn->setContentsMargins(0, 0, 0, 0);
    switchColumn->setSpacing(12);
    m_automaticChecks = new KorvaneInspectorCheckbox(QStringLiteral("Automatically check for updates"),
        {[this] { return m_model.automaticallyChecksForUpdates(); },
            [this](const bool &on) {
                m_model.setAutomaticallyChecksForUpdates(on);
                refresh();
            }});
    m_automaticDownloads = new KorvaneInspectorCheckbox(QStringLiteral("Automatically download updates"),
        {[this] { return m_model.automaticallyDownloadsUpdates(); },
            [this](const bool &on) {
                m_model.setAutomaticallyDownloadsUpdates(on);
                refresh();
            }});
    switchColumn->addWidget(m_automaticChecks);
    switchColumn->addWidget(m_automaticDownloads);
    column()->addWidget(switches);

    auto *checkNow = new QPushButton(QIcon::fromTheme(QStringLiteral("arrow.clockwise")), QStringLiteral("Check Now"));
    connect(checkNow, &QPushButton::clicked, this, [this] { m_model.checkNow(); });
    m_checkNow = checkNow;
    column()->addWidget(checkNow, 0, Qt::AlignLeft);
    refresh();
}

void UpdateSettingsSectionView::refresh()
{
    m_automaticChecks->refresh();
    m_automaticDownloads->refresh();
    m_automaticDownloads->setEnabled(m_model.isDownloadSwitchEnabled());
}

} // namespace korvane::ui
