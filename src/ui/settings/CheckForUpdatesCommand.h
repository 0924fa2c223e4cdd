// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

class QAction;
class QWidget;

namespace korvane::services {
class UpdaterService;
struct UpdateCheckResult;
} // namespace korvane::services

namespace korvane::ui {

/// The "Check for Updates..." menu item: starts the updater's check when the service has an
/// updater, and otherwise does nothing.
QAction *makeCheckForUpdatesAction(services::UpdaterService &service, QObject *parent);

/// Shows what the updater's checks find, as the update framework shows them in windows of its
/// own. The application makes one over its update service.
class UpdateCheckPresenter : public QObject
{
    Q_OBJECT

public:
    /// @p present shows a message; by default an information box.
    explicit UpdateCheckPresenter(services::UpdaterService &service,
        std::function<void(const QString &message)> present = {}, QObject *parent = nullptr);

private:
    std::function<void(const QString &)> m_present;
};

} // namespace korvane::ui
