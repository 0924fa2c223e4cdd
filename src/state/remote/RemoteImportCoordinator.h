// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteConnectionSettings.h"
#include "io/remote/RemoteFileClient.h"
#include "io/remote/RemoteImportCopyEngine.h"
#include "io/remote/RemoteImportError.h"
#include "io/remote/RemoteProtocolProber.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace korvane::state {

/// Where the connection of one remote-import panel stands.
struct RemoteImportConnectionState
{
    enum class Kind { idle, connecting, listingDirectory, browsing, copying, importing, completed, cancelled, failed };
    Kind kind = Kind::idle;
    /// The user text of failed; empty otherwise.
    QString message;

    static RemoteImportConnectionState failed(const QString &message) { return {Kind::failed, message}; }
    friend bool operator==(const RemoteImportConnectionState &, const RemoteImportConnectionState &) = default;
};

/// The observable state behind one remote-import panel: settings, connection, listing,
/// selection and copy. Lives on the main thread; every client call runs on a pool thread, one at
/// a time per client. Each connect, listing and copy carries a generation: a task's results land
/// only while it is the newest, so a late listing or a copy overtaken by startOver() is dropped.
class RemoteImportCoordinator : public QObject
{
    Q_OBJECT

public:
    /// Makes the (unconnected) client of a protocol.
    using ClientFactory = std::function<std::shared_ptr<io::RemoteFileClient>(io::RemoteImportProtocol)>;
    /// Finds out what a server speaks. Blocks; run off the main thread.
    using ProtocolDetector = std::function<io::RemoteProtocolProbeResult(const QString &host, std::optional<qint64> port,
                                                                         const io::RemoteCancellationCheck &isCancelled)>;
    /// Hands copied files to the import; runs on the main thread and cannot fail.
    using LocalFilesImport = std::function<QFuture<void>(const QStringList &localPaths)>;

    static constexpr int historyLimit = 8;
    static constexpr double probeTimeoutSeconds = 6;

    explicit RemoteImportCoordinator(io::RemoteConnectionSettings settings = {}, ClientFactory clientFactory = {},
                                     ProtocolDetector protocolDetector = {}, io::RemoteImportCopyEngine copyEngine = {},
                                     QObject *parent = nullptr);
    ~RemoteImportCoordinator() override;

    const io::RemoteConnectionSettings &settings() const { return m_settings; }
    void setSettings(const io::RemoteConnectionSettings &settings);
    RemoteImportConnectionState state() const { return m_state; }
    const QString &currentPath() const { return m_currentPath; }
    const QList<io::RemoteFileItem> &items() const { return m_items; }
    const QSet<QString> &selectedItemIDs() const { return m_selectedItemIDs; }
    void setSelectedItemIDs(const QSet<QString> &ids);
    const std::optional<io::RemoteTransferProgress> &progress() const { return m_progress; }
    const std::optional<QString> &cancellationMessage() const { return m_cancellationMessage; }
    const std::optional<io::SFTPPendingHostKeyTrust> &pendingSFTPHostKeyTrust() const { return m_pendingTrust; }
    bool hasClient() const { return m_client != nullptr; }

    /// Selected entries that are supported data files, in listing order.
    QList<io::RemoteFileItem> selectedFiles() const;

    void connectUsing(const io::RemoteCredential &credential);
    void openDirectory(const io::RemoteFileItem &item);
    void goUp();
    /// Whether opening folders is possible now: a client, and no copy or import running.
    bool canBrowse() const;
    void chooseWorkingFolder(const QUrl &folder);
    std::optional<QUrl> resolvedWorkingFolderURL() const;
    /// Trusts the pending host key in place of every key trusted for that host, then connects again.
    void trustPendingHostKeyAndRetry(const io::RemoteCredential &credential);
    void copySelectedFiles(LocalFilesImport importLocalFiles, io::RemoteImportCopyEngine::ConflictResolver resolveConflict);
    void cancel();
    void startOver();

    /// The user text of a failure; never server replies or system details for foreign errors.
    static QString redactedMessage(std::exception_ptr error);
    static QString redactedMessage(const std::exception &error);

Q_SIGNALS:
    void settingsChanged();
    void stateChanged();
    void currentPathChanged();
    void itemsChanged();
    void selectedItemIDsChanged();
    void progressChanged();
    void cancellationMessageChanged();
    void pendingSFTPHostKeyTrustChanged();

private:
    struct Task;
    struct ClientSlot;

    std::shared_ptr<Task> startTask(bool cancelPrevious);
    bool isCurrent(const std::shared_ptr<Task> &task) const;
    void setState(const RemoteImportConnectionState &state);
    void setCurrentPath(const QString &path);
    void setItems(const QList<io::RemoteFileItem> &items);
    void setProgress(const std::optional<io::RemoteTransferProgress> &progress);
    void setCancellationMessage(const std::optional<QString> &message);
    void setPendingTrust(const std::optional<io::SFTPPendingHostKeyTrust> &trust);
    void showListing(const QString &path, const QList<io::RemoteFileItem> &items);
    void rememberCurrentHost();
    void failConnect(const std::shared_ptr<Task> &task, std::exception_ptr error);

    io::RemoteConnectionSettings m_settings;
    RemoteImportConnectionState m_state;
    QString m_currentPath;
    QList<io::RemoteFileItem> m_items;
    QSet<QString> m_selectedItemIDs;
    std::optional<io::RemoteTransferProgress> m_progress;
    std::optional<QString> m_cancellationMessage;
    std::optional<io::SFTPPendingHostKeyTrust> m_pendingTrust;

    ClientFactory m_clientFactory;
    ProtocolDetector m_protocolDetector;
    io::RemoteImportCopyEngine m_copyEngine;
    std::shared_ptr<ClientSlot> m_client;
    std::shared_ptr<Task> m_task;
    quint64 m_nextGeneration = 0;
};

} // namespace korvane::state
