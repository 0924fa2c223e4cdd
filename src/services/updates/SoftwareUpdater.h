// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QSettings;

namespace korvane::services {

/// What one update check found.
struct UpdateCheckResult
{
    enum class Outcome { noFeed, upToDate, updateAvailable, failed };

    Outcome outcome = Outcome::noFeed;
    /// The newest version the feed names (up to date and update available).
    QString newestVersion;
    /// Why the check failed.
    QString failure;
    /// Whether the user asked for it (an automatic check tells only of an update).
    bool userInitiated = true;

    /// The sentence shown to the user.
    QString message(const QString &currentVersion) const;

    friend bool operator==(const UpdateCheckResult &, const UpdateCheckResult &) = default;
};

/// The updater of the update service: its two automatic settings, stored in the user's
/// settings, and the check, which reads the feed and compares versions. It only checks: it
/// never downloads or installs anything. Main thread only.
class SoftwareUpdater : public QObject
{
    Q_OBJECT

public:
    /// Checks @p feed (none: the build has no feed) against @p currentVersion.
    SoftwareUpdater(QSettings &defaults, std::optional<QUrl> feed, QString currentVersion, QObject *parent = nullptr);
    ~SoftwareUpdater() override;

    bool automaticallyChecksForUpdates() const;
    void setAutomaticallyChecksForUpdates(bool enabled);
    bool automaticallyDownloadsUpdates() const;
    void setAutomaticallyDownloadsUpdates(bool enabled);

    /// False while a check runs.
    bool canCheckForUpdates() const { return !m_reply; }
    const QString &currentVersion() const { return m_currentVersion; }

    /// A check the user asked for; its result always comes through `updateCheckFinished`.
    void checkForUpdates();
    /// The check at start-up when automatic checks are on and there is a feed; it tells only
    /// of an available update.
    void startUpdater();

Q_SIGNALS:
    void canCheckForUpdatesChanged(bool canCheck);
    void updateCheckFinished(const korvane::services::UpdateCheckResult &result);

private:
    void check(bool userInitiated);
    void finish(QNetworkReply *reply, bool userInitiated);

    QSettings &m_defaults;
    std::optional<QUrl> m_feed;
    QString m_currentVersion;
    std::unique_ptr<QNetworkAccessManager> m_network;
    // The reply of the running check (a QObject, so the header needs no network types).
    QPointer<QObject> m_reply;
};

} // namespace korvane::services
