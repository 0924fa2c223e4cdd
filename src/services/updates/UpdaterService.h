// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/core/DistributionChannel.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <optional>

class QSettings;

namespace korvane::services {

class SoftwareUpdater;

/// The update service: it exists only in the direct-download channel, where it holds the
/// updater (`updaterController()`), started at once; elsewhere it has none and cannot check.
/// The application makes one and shares it with the menu and the settings window.
class UpdaterService : public QObject
{
    Q_OBJECT

public:
    UpdaterService(state::DistributionChannel channel, QSettings &defaults, std::optional<QUrl> feed,
        const QString &currentVersion, QObject *parent = nullptr);

    /// True only in the direct-download channel.
    bool isAvailable() const { return m_updaterController != nullptr; }
    /// The updater, or null when the service is unavailable.
    SoftwareUpdater *updaterController() const { return m_updaterController; }
    /// Follows the updater; always false without one.
    bool canCheckForUpdates() const { return m_canCheckForUpdates; }

Q_SIGNALS:
    void canCheckForUpdatesChanged(bool canCheck);

private:
    SoftwareUpdater *m_updaterController = nullptr;
    bool m_canCheckForUpdates = false;
};

} // namespace korvane::services
