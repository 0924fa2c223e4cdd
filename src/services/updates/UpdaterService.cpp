// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/updates/UpdaterService.h"

#include "services/updates/SoftwareUpdater.h"

namespace korvane::services {

UpdaterService::UpdaterService(state::DistributionChannel channel, QSettings &defaults, std::optional<QUrl> feed,
    const QString &currentVersion, QObject *parent)
    : QObject(parent)
{
    if (channel != state::DistributionChannel::direct)
        return;
    m_updaterController = new SoftwareUpdater(defaults, std::move(feed), currentVersion, this);
    m_canCheckForUpdates = m_updaterController->canCheckForUpdates();
    connect(m_updaterController, &SoftwareUpdater::canCheckForUpdatesChanged, this, [this](bool canCheck) {
        if (canCheck == m_canCheckForUpdates)
            return;
        m_canCheckForUpdates = canCheck;
        Q_EMIT canCheckForUpdatesChanged(canCheck);
    });
    m_updaterController->startUpdater();
}

} // namespace korvane::services
