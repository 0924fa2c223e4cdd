// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/CheckForUpdatesCommand.h"

#include "services/updates/SoftwareUpdater.h"
#include "services/updates/UpdaterService.h"

#include <QtGui/QAction>
#include <QtWidgets/QMessageBox>

namespace korvane::ui {

QAction *makeCheckForUpdatesAction(services::UpdaterService &service, QObject *parent)
{
    auto *action = new QAction(QStringLiteral("Check for Updates..."), parent);
    QObject::connect(action, &QAction::triggered, action, [service = QPointer(&service)] {
        if (service && service->updaterController())
            service->updaterController()->checkForUpdates();
    });
    return action;
}

UpdateCheckPresenter::UpdateCheckPresenter(
    services::UpdaterService &service, std::function<void(const QString &)> present, QObject *parent)
    : QObject(parent)
    , m_present(std::move(present))
{
    if (!m_present) {
        m_present = [](const QString &message) {
            auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Software Update"), message);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        };
    }
    services::SoftwareUpdater *updater = service.updaterController();
    if (!updater)
        return;
    connect(updater, &services::SoftwareUpdater::updateCheckFinished, this,
        [this, updater](
            const services::UpdateCheckResult &result) { m_present(result.message(updater->currentVersion())); });
}

} // namespace korvane::ui
