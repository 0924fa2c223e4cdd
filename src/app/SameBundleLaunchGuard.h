// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QLockFile>
#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace korvane::app {

/// Keeps one running instance per installed copy: the first launch takes a lock file and
/// listens on a local socket beside it; a later launch of the same copy hands its files and
/// URLs over that socket and exits. Both live in the user's own runtime folder (mode 0700)
/// and the socket admits only its user, so no other account can reach the running instance.
class SameBundleLaunchGuard : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        /// This process holds the lock: it is the running instance and listens.
        primary,
        /// Another instance runs and took the URLs over.
        forwarded,
        /// Another instance holds the lock but never answered.
        failed,
    };

    /// @p directory holds the lock and the socket; @p installKey names the installed copy.
    SameBundleLaunchGuard(const QString &directory, const QString &installKey, QObject *parent = nullptr);
    ~SameBundleLaunchGuard() override;

    /// The user's runtime folder, else the cache folder.
    static QString defaultDirectory();
    /// A short name for the copy installed in @p applicationDirectory (its canonical path), so
    /// copies installed elsewhere run side by side.
    static QString installKey(const QString &applicationDirectory);

    /// Takes the lock and listens, or hands @p urls to the instance that holds it; keeps trying
    /// for @p timeout while that instance is still starting (or quits meanwhile).
    Outcome claimOrForward(const QList<QUrl> &urls, std::chrono::milliseconds timeout);

    bool isPrimary() const;
    QString lockFilePath() const;
    QString socketPath() const;

Q_SIGNALS:
    /// A later launch asked the running instance to come forward and open @p urls.
    void activationRequested(const QList<QUrl> &urls);

private:
    bool tryLockAndListen();
    bool forward(const QList<QUrl> &urls, std::chrono::milliseconds timeout) const;
    void readRequest(QLocalSocket *socket);

    QString m_directory;
    QString m_installKey;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace korvane::app
