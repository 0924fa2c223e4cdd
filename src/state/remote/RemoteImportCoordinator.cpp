// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/remote/RemoteImportCoordinator.h"

#include "io/remote/FTPRemoteFileClient.h"
#include "io/remote/RemoteHostParser.h"
#include "io/remote/SFTPRemoteFileClient.h"
#include "model/data/SecurityScopedBookmark.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QFutureWatcher>
#include <QtCore/QPointer>
#include <QtCore/QThreadPool>

#include <mutex>
#include <typeinfo>
#include <utility>

namespace korvane::state {

using io::RemoteFileItem;
using io::RemoteImportError;

/// One connect, listing or copy. Only the newest task may write its results.
struct RemoteImportCoordinator::Task
{
    quint64 generation = 0;
    std::atomic_bool cancelled = false;
};

/// A connected client and the lock that keeps its blocking calls one at a time.
struct RemoteImportCoordinator::ClientSlot
{
    std::shared_ptr<io::RemoteFileClient> client;
    std::mutex mutex;
};

namespace {

const QString workingFolderMissing = QStringLiteral("Choose a working folder before importing.");
const QString noSupportedFiles = QStringLiteral("Select one or more supported files.");
const QString cancelledWhileCopying = QStringLiteral("Remote import cancelled. Partially copied files were deleted.");
const QString cancelledWhileImporting = QStringLiteral("Remote import cancelled. The remote session remains connected.");
const QString ftpNeedsPassword
    = QStringLiteral("This server uses FTP, which only supports password sign-in. Switch to a password to connect.");

// Remote work waits on the network for long stretches: it gets threads of its own rather than
// the shared pool's.
QThreadPool &remotePool()
{
    static QThreadPool pool;
    return pool;
}

// A job's value or its failure, so failures cross threads unwrapped.
template <typename T> struct Outcome
{
    std::optional<T> value;
    std::exception_ptr error;
};

template <typename F> auto runRemote(F job) -> QFuture<Outcome<decltype(job())>>
{
    using T = decltype(job());
    return QtConcurrent::run(&remotePool(), [job = std::move(job)]() mutable {
        Outcome<T> outcome;
        try {
            outcome.value.emplace(job());
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    });
}

// Runs @p then with the finished @p future on @p owner's thread; never once @p owner is gone.
template <typename T, typename F> void whenFinished(QObject *owner, QFuture<T> future, F then)
{
    auto *watcher = new QFutureWatcher<T>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, then = std::move(then)]() mutable {
        watcher->deleteLater();
        then(watcher->future());
    });
    watcher->setFuture(std::move(future));
}

bool isRemoteCancellation(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const RemoteImportError &remote) {
        return remote.kind() == RemoteImportError::Kind::cancelled;
    } catch (...) {
        return false;
    }
}

void disconnectInBackground(std::shared_ptr<io::RemoteFileClient> client, std::mutex *mutex, std::shared_ptr<void> keepAlive)
{
    remotePool().start([client = std::move(client), mutex, keepAlive = std::move(keepAlive)] {
        const std::lock_guard lock(*mutex);
        client->disconnect();
    });
}

QString parentPath(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    const QString parent = slash < 0 ? QString() : trimmed.left(slash);
    return parent.isEmpty() ? QStringLiteral("/") : parent;
}

} // namespace

RemoteImportCoordinator::RemoteImportCoordinator(io::RemoteConnectionSettings settings, ClientFactory clientFactory,
                                                 ProtocolDetector protocolDetector, io::RemoteImportCopyEngine copyEngine,
                                                 QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_currentPath(m_settings.remotePath.isEmpty() ? QStringLiteral("/") : m_settings.remotePath)
    , m_clientFactory(std::move(clientFactory))
    , m_protocolDetector(std::move(protocolDetector))
    , m_copyEngine(std::move(copyEngine))
{
    if (!m_clientFactory)
        m_clientFactory = [](io::RemoteImportProtocol protocol) -> std::shared_ptr<io::RemoteFileClient> {
            if (protocol == io::RemoteImportProtocol::ftp)
                return std::make_shared<io::FTPRemoteFileClient>();
            return std::make_shared<io::SFTPRemoteFileClient>();
        };
    if (!m_protocolDetector)
        m_protocolDetector = [](const QString &host, std::optional<qint64> port, const io::RemoteCancellationCheck &isCancelled) {
            return io::RemoteProtocolProber::detectProtocol(host, port, probeTimeoutSeconds, isCancelled);
        };
}

RemoteImportCoordinator::~RemoteImportCoordinator()
{
    if (m_task)
        m_task->cancelled = true;
    if (m_client)
        disconnectInBackground(m_client->client, &m_client->mutex, m_client);
}

void RemoteImportCoordinator::setSettings(const io::RemoteConnectionSettings &settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    Q_EMIT settingsChanged();
}

void RemoteImportCoordinator::setSelectedItemIDs(const QSet<QString> &ids)
{
    if (m_selectedItemIDs == ids)
        return;
    m_selectedItemIDs = ids;
    Q_EMIT selectedItemIDsChanged();
}

void RemoteImportCoordinator::setState(const RemoteImportConnectionState &state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void RemoteImportCoordinator::setCurrentPath(const QString &path)
{
    if (m_currentPath == path)
        return;
    m_currentPath = path;
    Q_EMIT currentPathChanged();
}

void RemoteImportCoordinator::setItems(const QList<RemoteFileItem> &items)
{
    if (m_items == items)
        return;
    m_items = items;
    Q_EMIT itemsChanged();
}

void RemoteImportCoordinator::setProgress(const std::optional<io::RemoteTransferProgress> &progress)
{
    // Progress is compared by file name and byte counts only: exactly the record's fields.
    if (m_progress == progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

void RemoteImportCoordinator::setCancellationMessage(const std::optional<QString> &message)
{
    if (m_cancellationMessage == message)
        return;
    m_cancellationMessage = message;
    Q_EMIT cancellationMessageChanged();
}

void RemoteImportCoordinator::setPendingTrust(const std::optional<io::SFTPPendingHostKeyTrust> &trust)
{
    if (m_pendingTrust == trust)
        return;
    m_pendingTrust = trust;
    Q_EMIT pendingSFTPHostKeyTrustChanged();
}

QList<RemoteFileItem> RemoteImportCoordinator::selectedFiles() const
{
    QList<RemoteFileItem> files;
    for (const RemoteFileItem &item : m_items)
        if (m_selectedItemIDs.contains(item.id()) && item.isSupportedDataFile())
            files.append(item);
    return files;
}

std::shared_ptr<RemoteImportCoordinator::Task> RemoteImportCoordinator::startTask(bool cancelPrevious)
{
    if (cancelPrevious && m_task)
        m_task->cancelled = true;
    m_task = std::make_shared<Task>();
    m_task->generation = ++m_nextGeneration;
    return m_task;
}

bool RemoteImportCoordinator::isCurrent(const std::shared_ptr<Task> &task) const
{
    return m_task && m_task->generation == task->generation;
}

void RemoteImportCoordinator::showListing(const QString &path, const QList<RemoteFileItem> &items)
{
    m_settings.remotePath = path;
    Q_EMIT settingsChanged();
    setCurrentPath(path);
    setItems(items);
    m_selectedItemIDs.clear();
    Q_EMIT selectedItemIDsChanged();
    setState({RemoteImportConnectionState::Kind::browsing, {}});
}

void RemoteImportCoordinator::failConnect(const std::shared_ptr<Task> &task, std::exception_ptr error)
{
    if (!isCurrent(task))
        return;
    try {
        std::rethrow_exception(error);
    } catch (const RemoteImportError &remote) {
        if (remote.kind() == RemoteImportError::Kind::hostKeyChanged)
            setPendingTrust(remote.trust());
    } catch (...) {
    }
    setState(RemoteImportConnectionState::failed(redactedMessage(error)));
}

void RemoteImportCoordinator::connectUsing(const io::RemoteCredential &credential)
{
    setCancellationMessage(std::nullopt);
    setProgress(std::nullopt);
    setPendingTrust(std::nullopt);
    setState({RemoteImportConnectionState::Kind::connecting, {}});
    const io::RemoteConnectionSettings snapshot = m_settings;
    const std::shared_ptr<Task> task = startTask(true);

    // Signs in with the resolved configuration, then lists its folder.
    const auto connectClient = [this, task, credential](const io::RemoteConnectionConfiguration &configuration) {
        auto slot = std::make_shared<ClientSlot>();
        slot->client = m_clientFactory(configuration.selectedProtocol);
        whenFinished(this, runRemote([slot, configuration, credential] {
            const std::lock_guard lock(slot->mutex);
            slot->client->connect(configuration, credential);
            return slot->client->consumeNewlyTrustedHostEntry();
        }), [this, task, slot, configuration](const QFuture<Outcome<std::optional<QString>>> &connectedFuture) {
            const Outcome<std::optional<QString>> connected = connectedFuture.result();
            if (!isCurrent(task)) {
                // Overtaken by a newer connect or startOver(): this connection is nobody's.
                if (!connected.error)
                    disconnectInBackground(slot->client, &slot->mutex, slot);
                return;
            }
            if (connected.error)
                return failConnect(task, connected.error);
            // A client replaced here would otherwise stay open until the program ends.
            if (m_client)
                disconnectInBackground(m_client->client, &m_client->mutex, m_client);
            m_client = slot;
            m_settings.selectedProtocol = configuration.selectedProtocol;
            m_settings.port = configuration.port;
            if (const std::optional<QString> &entry = *connected.value;
                entry && !m_settings.trustedSFTPHostFingerprints.contains(*entry))
                m_settings.trustedSFTPHostFingerprints.append(*entry);
            Q_EMIT settingsChanged();
            setPendingTrust(std::nullopt);
            rememberCurrentHost();
            whenFinished(this, runRemote([slot, remotePath = configuration.remotePath] {
                const std::lock_guard lock(slot->mutex);
                const QString path = slot->client->resolvedDirectoryPath(remotePath);
                return std::pair {path, slot->client->listDirectory(path)};
            }), [this, task](const QFuture<Outcome<std::pair<QString, QList<RemoteFileItem>>>> &listedFuture) {
                const Outcome<std::pair<QString, QList<RemoteFileItem>>> listed = listedFuture.result();
                if (!isCurrent(task))
                    return;
                if (listed.error)
                    return failConnect(task, listed.error);
                showListing(listed.value->first, listed.value->second);
            });
        });
    };

    try {
        if (io::RemoteHostParser::hasExplicitScheme(snapshot.hostInput)) {
            // The scheme decides the protocol: no probe.
            connectClient(io::RemoteHostParser::configuration(snapshot, std::nullopt, std::nullopt));
            return;
        }
        const io::RemoteParsedHost parsed = io::RemoteHostParser::parse(snapshot.hostInput, snapshot.selectedProtocol);
        const std::optional<qint64> port = parsed.port ? parsed.port : snapshot.port;
        whenFinished(this, runRemote([detector = m_protocolDetector, host = parsed.host, port, task] {
            return detector(host, port, [task] { return task->cancelled.load(); });
        }), [this, task, snapshot, credential, connectClient](const QFuture<Outcome<io::RemoteProtocolProbeResult>> &probedFuture) {
            const Outcome<io::RemoteProtocolProbeResult> probed = probedFuture.result();
            if (!isCurrent(task))
                return;
            if (probed.error)
                return failConnect(task, probed.error);
            try {
                if (probed.value->protocolKind == io::RemoteImportProtocol::ftp
                    && !std::holds_alternative<io::RemoteCredential::Password>(credential.value))
                    throw RemoteImportError::validation(ftpNeedsPassword);
                connectClient(io::RemoteHostParser::configuration(snapshot, probed.value->protocolKind, probed.value->port));
            } catch (...) {
                failConnect(task, std::current_exception());
            }
        });
    } catch (...) {
        failConnect(task, std::current_exception());
    }
}

void RemoteImportCoordinator::rememberCurrentHost()
{
    io::RemoteHostHistoryEntry entry;
    try {
        entry = io::RemoteHostParser::sanitizedHistoryEntry(m_settings);
    } catch (...) {
        return;
    }
    QList<io::RemoteHostHistoryEntry> &history = m_settings.hostHistory;
    history.removeIf([&entry](const io::RemoteHostHistoryEntry &old) {
        return old.protocolKind == entry.protocolKind && old.hostInput == entry.hostInput && old.port == entry.port;
    });
    history.prepend(entry);
    if (history.size() > historyLimit)
        history.resize(historyLimit);
    Q_EMIT settingsChanged();
}

bool RemoteImportCoordinator::canBrowse() const
{
    return m_client && m_state.kind != RemoteImportConnectionState::Kind::copying
        && m_state.kind != RemoteImportConnectionState::Kind::importing;
}

void RemoteImportCoordinator::openDirectory(const RemoteFileItem &item)
{
    // A listing would replace the copy's task and let its result write over the browsing state.
    if (!item.isDirectory || !canBrowse())
        return;
    setState({RemoteImportConnectionState::Kind::listingDirectory, {}});
    const std::shared_ptr<Task> task = startTask(false);
    const std::shared_ptr<ClientSlot> slot = m_client;
    whenFinished(this, runRemote([slot, path = item.path] {
        const std::lock_guard lock(slot->mutex);
        return slot->client->listDirectory(path);
    }), [this, task, path = item.path](const QFuture<Outcome<QList<RemoteFileItem>>> &listedFuture) {
        const Outcome<QList<RemoteFileItem>> listed = listedFuture.result();
        if (!isCurrent(task))
            return;
        if (listed.error)
            return setState(RemoteImportConnectionState::failed(redactedMessage(listed.error)));
        showListing(path, *listed.value);
    });
}

void RemoteImportCoordinator::goUp()
{
    openDirectory(RemoteFileItem {QStringLiteral(".."), parentPath(m_currentPath), true, std::nullopt, std::nullopt});
}

void RemoteImportCoordinator::chooseWorkingFolder(const QUrl &folder)
{
    m_settings.workingFolderDisplayPath = folder.toLocalFile();
    m_settings.workingFolderBookmark = model::SecurityScopedBookmark::bookmarkData(folder);
    Q_EMIT settingsChanged();
}

std::optional<QUrl> RemoteImportCoordinator::resolvedWorkingFolderURL() const
{
    if (m_settings.workingFolderBookmark) {
        const auto bookmark = model::SecurityScopedBookmark::resolve(*m_settings.workingFolderBookmark);
        if (bookmark && !bookmark->isStale)
            return bookmark->url;
    }
    if (m_settings.workingFolderDisplayPath && !m_settings.workingFolderDisplayPath->isEmpty())
        return QUrl::fromLocalFile(*m_settings.workingFolderDisplayPath);
    return std::nullopt;
}

void RemoteImportCoordinator::trustPendingHostKeyAndRetry(const io::RemoteCredential &credential)
{
    if (!m_pendingTrust)
        return;
    // The retired key must stop passing: the new entry replaces every entry of the host.
    const QString identityPrefix = m_pendingTrust->hostIdentity + QLatin1Char(' ');
    m_settings.trustedSFTPHostFingerprints.removeIf(
        [&identityPrefix](const QString &entry) { return entry.startsWith(identityPrefix); });
    m_settings.trustedSFTPHostFingerprints.append(m_pendingTrust->trustedEntry);
    Q_EMIT settingsChanged();
    connectUsing(credential);
}

void RemoteImportCoordinator::copySelectedFiles(LocalFilesImport importLocalFiles,
                                                io::RemoteImportCopyEngine::ConflictResolver resolveConflict)
{
    const std::optional<QUrl> folder = m_client ? resolvedWorkingFolderURL() : std::nullopt;
    if (!folder)
        return setState(RemoteImportConnectionState::failed(workingFolderMissing));
    const QList<RemoteFileItem> files = selectedFiles();
    if (files.isEmpty())
        return setState(RemoteImportConnectionState::failed(noSupportedFiles));

    setState({RemoteImportConnectionState::Kind::copying, {}});
    const std::shared_ptr<Task> task = startTask(false);
    const std::shared_ptr<ClientSlot> slot = m_client;
    const QPointer<RemoteImportCoordinator> self(this);
    io::RemoteProgressHandler progress = [self, task](const io::RemoteTransferProgress &value) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, task, value] {
            if (self && self->isCurrent(task))
                self->setProgress(value);
        }, Qt::QueuedConnection);
    };
    whenFinished(this, runRemote([slot, task, files, folder = folder->toLocalFile(), engine = m_copyEngine,
               resolveConflict = std::move(resolveConflict), progress = std::move(progress)] {
        const std::lock_guard lock(slot->mutex);
        return engine.copy(files, folder, *slot->client, resolveConflict, progress, [task] { return task->cancelled.load(); });
    }), [this, task, importLocalFiles = std::move(importLocalFiles)](const QFuture<Outcome<QStringList>> &copiedFuture) {
        const Outcome<QStringList> copied = copiedFuture.result();
        if (!isCurrent(task))
            return;
        if (copied.error) {
            if (isRemoteCancellation(copied.error)) {
                setCancellationMessage(cancelledWhileCopying);
                setState({RemoteImportConnectionState::Kind::cancelled, {}});
            } else {
                setState(RemoteImportConnectionState::failed(redactedMessage(copied.error)));
            }
            return;
        }
        setState({RemoteImportConnectionState::Kind::importing, {}});
        whenFinished(this, importLocalFiles(*copied.value), [this, task](const QFuture<void> &imported) {
            if (!isCurrent(task))
                return;
            if (imported.isCanceled() || task->cancelled) {
                setCancellationMessage(cancelledWhileImporting);
                setState({RemoteImportConnectionState::Kind::cancelled, {}});
                return;
            }
            setState({RemoteImportConnectionState::Kind::completed, {}});
        });
    });
}

void RemoteImportCoordinator::cancel()
{
    const RemoteImportConnectionState::Kind found = m_state.kind;
    if (found != RemoteImportConnectionState::Kind::copying && found != RemoteImportConnectionState::Kind::importing)
        return;
    if (m_task)
        m_task->cancelled = true;
    m_task.reset();
    setState({RemoteImportConnectionState::Kind::cancelled, {}});
    setCancellationMessage(found == RemoteImportConnectionState::Kind::importing ? cancelledWhileImporting
                                                                                 : cancelledWhileCopying);
}

void RemoteImportCoordinator::startOver()
{
    if (m_task)
        m_task->cancelled = true;
    m_task.reset();
    if (m_client)
        disconnectInBackground(m_client->client, &m_client->mutex, m_client);
    m_client.reset();
    setItems({});
    m_selectedItemIDs.clear();
    Q_EMIT selectedItemIDsChanged();
    setProgress(std::nullopt);
    setCancellationMessage(std::nullopt);
    setPendingTrust(std::nullopt);
    setState({RemoteImportConnectionState::Kind::idle, {}});
}

QString RemoteImportCoordinator::redactedMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &failure) {
        return redactedMessage(failure);
    } catch (...) {
        return QStringLiteral("The connection failed. Check the host, port, and credentials, then try again.");
    }
}

QString RemoteImportCoordinator::redactedMessage(const std::exception &error)
{
    if (const auto *remote = dynamic_cast<const RemoteImportError *>(&error))
        return remote->description();
    const QString text = QString::fromUtf8(typeid(error).name()) + QLatin1Char(' ') + QString::fromUtf8(error.what());
    const QString lowered = text.toLower();
    const auto containsAny = [&lowered](std::initializer_list<const char *> words) {
        for (const char *word : words)
            if (lowered.contains(QLatin1String(word)))
                return true;
        return false;
    };
    if (containsAny({"auth", "password", "permission denied"}))
        return QStringLiteral("Authentication failed. Check your username and password, then try again.");
    if (containsAny({"refused", "timed out", "timeout", "not connected", "unreachable", "no route"}))
        return QStringLiteral("Could not reach the server. Check the host, port, and your network, then try again.");
    return QStringLiteral("The connection failed. Check the host, port, and credentials, then try again.");
}

} // namespace korvane::state
