// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/updates/SoftwareUpdater.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSettings>
#include <QtCore/QVersionNumber>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

namespace korvane::services {

namespace {

const QString automaticChecksKey = QStringLiteral("korvane.updates.automaticallyChecksForUpdates");
const QString automaticDownloadsKey = QStringLiteral("korvane.updates.automaticallyDownloadsUpdates");

// A feed larger than this is not a version record.
constexpr qint64 maximumFeedBytes = 64 * 1024;

} // namespace

QString UpdateCheckResult::message(const QString &currentVersion) const
{
    switch (outcome) {
    case Outcome::noFeed:
        return QStringLiteral("This build of Korvane has no update feed configured, so it cannot check for updates.");
    case Outcome::upToDate:
        return QStringLiteral("Korvane %1 is up to date.").arg(currentVersion);
    case Outcome::updateAvailable:
        return QStringLiteral("Korvane %1 is available; you have version %2.").arg(newestVersion, currentVersion);
    case Outcome::failed:
        return QStringLiteral("The update check failed: %1").arg(failure);
    }
    return {};
}

SoftwareUpdater::SoftwareUpdater(QSettings &defaults, std::optional<QUrl> feed, QString currentVersion, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_feed(std::move(feed))
    , m_currentVersion(std::move(currentVersion))
{ }

SoftwareUpdater::~SoftwareUpdater() = default;

bool SoftwareUpdater::automaticallyChecksForUpdates() const
{
    return m_defaults.value(automaticChecksKey, false).toBool();
}

void SoftwareUpdater::setAutomaticallyChecksForUpdates(bool enabled)
{
    m_defaults.setValue(automaticChecksKey, enabled);
}

bool SoftwareUpdater::automaticallyDownloadsUpdates() const
{
    return m_defaults.value(automaticDownloadsKey, false).toBool();
}

void SoftwareUpdater::setAutomaticallyDownloadsUpdates(bool enabled)
{
    m_defaults.setValue(automaticDownloadsKey, enabled);
}

void SoftwareUpdater::checkForUpdates()
{
    check(true);
}

void SoftwareUpdater::startUpdater()
{
    if (automaticallyChecksForUpdates() && m_feed)
        check(false);
}

void SoftwareUpdater::check(bool userInitiated)
{
    if (!canCheckForUpdates())
        return;
    if (!m_feed) {
        Q_EMIT updateCheckFinished({UpdateCheckResult::Outcome::noFeed, {}, {}, userInitiated});
        return;
    }
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(*m_feed);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, userInitiated] { finish(reply, userInitiated); });
    Q_EMIT canCheckForUpdatesChanged(false);
}

void SoftwareUpdater::finish(QNetworkReply *reply, bool userInitiated)
{
    reply->deleteLater();
    m_reply = nullptr;
    UpdateCheckResult result {UpdateCheckResult::Outcome::failed, {}, {}, userInitiated};
    const QByteArray body = reply->read(maximumFeedBytes + 1);
    const QJsonValue version = QJsonDocument::fromJson(body).object().value(QStringLiteral("version"));
    const QVersionNumber newest = QVersionNumber::fromString(version.toString());
    if (reply->error() != QNetworkReply::NoError) {
        result.failure = reply->errorString();
    } else if (body.size() > maximumFeedBytes || !version.isString() || newest.isNull()) {
        result.failure = QStringLiteral("the update feed names no version.");
    } else {
        result.newestVersion = version.toString();
        result.outcome = newest > QVersionNumber::fromString(m_currentVersion)
            ? UpdateCheckResult::Outcome::updateAvailable
            : UpdateCheckResult::Outcome::upToDate;
    }
    Q_EMIT canCheckForUpdatesChanged(true);
    if (userInitiated || result.outcome == UpdateCheckResult::Outcome::updateAvailable)
        Q_EMIT updateCheckFinished(result);
}

} // namespace korvane::services
