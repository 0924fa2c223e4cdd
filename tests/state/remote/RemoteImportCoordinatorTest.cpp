// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/remote/RemoteImportCoordinator.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QPromise>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>

using namespace korvane;
using io::RemoteFileItem;
using io::RemoteImportError;
using io::RemoteImportProtocol;
using state::RemoteImportConnectionState;
using state::RemoteImportCoordinator;
using Kind = RemoteImportConnectionState::Kind;

namespace {

/// Holds a pool thread until the test opens it.
class Gate
{
public:
    void open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    void pass()
    {
        std::unique_lock lock(m_mutex);
        m_reached = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    bool reached()
    {
        const std::lock_guard lock(m_mutex);
        return m_reached;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    bool m_reached = false;
};

/// What the fake clients do and what they saw; shared with the test.
struct FakeServer
{
    std::mutex mutex;
    std::exception_ptr connectError;
    std::optional<QString> newlyTrusted;
    QHash<QString, QList<RemoteFileItem>> listings;
    QHash<QString, std::exception_ptr> listingErrors;
    QHash<QString, std::shared_ptr<Gate>> listingGates;
    std::shared_ptr<Gate> downloadGate;
    QList<io::RemoteConnectionConfiguration> configurations;
    QList<RemoteImportProtocol> protocolsMade;
    int disconnects = 0;
};

class FakeClient : public io::RemoteFileClient
{
public:
    explicit FakeClient(std::shared_ptr<FakeServer> server)
        : m_server(std::move(server))
    {
    }
    void connect(const io::RemoteConnectionConfiguration &configuration, const io::RemoteCredential &) override
    {
        const std::lock_guard lock(m_server->mutex);
        m_server->configurations.append(configuration);
        if (m_server->connectError)
            std::rethrow_exception(m_server->connectError);
    }
    QString resolvedDirectoryPath(const QString &path) override
    {
        return path == QLatin1String(".") ? QStringLiteral("/home/ada") : path;
    }
    QList<RemoteFileItem> listDirectory(const QString &path) override
    {
        std::shared_ptr<Gate> gate;
        {
            const std::lock_guard lock(m_server->mutex);
            gate = m_server->listingGates.value(path);
        }
        if (gate)
            gate->pass();
        const std::lock_guard lock(m_server->mutex);
        if (m_server->listingErrors.contains(path))
            std::rethrow_exception(m_server->listingErrors.value(path));
        return m_server->listings.value(path);
    }
    void downloadFile(const RemoteFileItem &item, const QString &localPath, const io::RemoteProgressHandler &progress,
                      const io::RemoteCancellationCheck &isCancelled) override
    {
        QFile file(localPath);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write");
        file.write("1,2\n");
        file.close();
        if (progress)
            progress({item.name, 4, 4});
        std::shared_ptr<Gate> gate;
        {
            const std::lock_guard lock(m_server->mutex);
            gate = m_server->downloadGate;
        }
        if (gate)
            gate->pass();
        if (isCancelled && isCancelled()) {
            QFile::remove(localPath);
            throw RemoteImportError::cancelled();
        }
    }
    void disconnect() override
    {
        const std::lock_guard lock(m_server->mutex);
        ++m_server->disconnects;
    }
    std::optional<QString> consumeNewlyTrustedHostEntry() override
    {
        const std::lock_guard lock(m_server->mutex);
        return std::exchange(m_server->newlyTrusted, std::nullopt);
    }

private:
    std::shared_ptr<FakeServer> m_server;
};

RemoteFileItem file(const QString &folder, const QString &name)
{
    return {name, folder + QLatin1Char('/') + name, false, 4, std::nullopt};
}

RemoteFileItem folderItem(const QString &path)
{
    return {path.section(QLatin1Char('/'), -1), path, true, std::nullopt, std::nullopt};
}

template <typename Predicate> bool waitUntil(Predicate predicate)
{
    for (int turn = 0; turn < 2000 && !predicate(); ++turn) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return predicate();
}

class RemoteImportCoordinatorTest : public ::testing::Test
{
public:
    io::RemoteProtocolProbeResult probeAnswer {RemoteImportProtocol::sftp, 22};
    std::exception_ptr probeError;
    int probes = 0;
    QString probedHost;
    std::optional<qint64> probedPort;
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();

    std::unique_ptr<RemoteImportCoordinator> makeCoordinator(io::RemoteConnectionSettings settings = {})
    {
        auto coordinator = std::make_unique<RemoteImportCoordinator>(
            std::move(settings),
            [server = server](RemoteImportProtocol protocol) {
                const std::lock_guard lock(server->mutex);
                server->protocolsMade.append(protocol);
                return std::make_shared<FakeClient>(server);
            },
            // Called on a pool thread, but the test reads these only after the coordinator moved on.
            [this](const QString &host, std::optional<qint64> port, const io::RemoteCancellationCheck &) {
                ++probes;
                probedHost = host;
                probedPort = port;
                if (probeError)
                    std::rethrow_exception(probeError);
                return probeAnswer;
            });
        QObject::connect(coordinator.get(), &RemoteImportCoordinator::stateChanged, coordinator.get(),
                         [this, c = coordinator.get()] { states.append(c->state()); });
        return coordinator;
    }

    static io::RemoteConnectionSettings settingsFor(const QString &host)
    {
        io::RemoteConnectionSettings settings;
        settings.hostInput = host;
        settings.username = QStringLiteral("ada");
        return settings;
    }

    bool disconnectsReach(int count)
    {
        return waitUntil([&] {
            const std::lock_guard lock(server->mutex);
            return server->disconnects == count;
        });
    }

    bool settles(RemoteImportCoordinator &coordinator)
    {
        return waitUntil([&] {
            const Kind kind = coordinator.state().kind;
            return kind != Kind::connecting && kind != Kind::listingDirectory && kind != Kind::copying
                && kind != Kind::importing;
        });
    }

    QList<RemoteImportConnectionState> states;
};

const RemoteImportConnectionState browsing {Kind::browsing, {}};

TEST_F(RemoteImportCoordinatorTest, ProbedFtpWinsOverTheChosenProtocolAndIsRemembered)
{
    probeAnswer = {RemoteImportProtocol::ftp, 21};
    server->listings[QStringLiteral("/")] = {file(QString(), QStringLiteral("a.csv"))};
    auto coordinator = makeCoordinator(settingsFor(QStringLiteral("files.example.org")));
    coordinator->connectUsing(io::RemoteCredential::password(QStringLiteral("secret")));
    ASSERT_TRUE(settles(*coordinator));

    EXPECT_EQ(states, (QList<RemoteImportConnectionState> {{Kind::connecting, {}}, browsing}));
    EXPECT_EQ(probedHost, QStringLiteral("files.example.org"));
    EXPECT_EQ(probedPort, std::nullopt);
    EXPECT_EQ(server->protocolsMade, QList<RemoteImportProtocol> {RemoteImportProtocol::ftp});
    EXPECT_EQ(server->configurations.at(0).port, 21);
    EXPECT_EQ(coordinator->settings().selectedProtocol, RemoteImportProtocol::ftp);
    EXPECT_EQ(coordinator->settings().port, 21);
    EXPECT_EQ(coordinator->currentPath(), QStringLiteral("/"));
    EXPECT_EQ(coordinator->items().size(), 1);
    ASSERT_EQ(coordinator->settings().hostHistory.size(), 1);
    EXPECT_EQ(coordinator->settings().hostHistory.at(0).protocolKind, RemoteImportProtocol::ftp);
    EXPECT_EQ(coordinator->settings().hostHistory.at(0).port, 21);
    EXPECT_TRUE(coordinator->hasClient());
}

TEST_F(RemoteImportCoordinatorTest, AnExplicitSchemeSkipsTheProbeAndThePasswordRule)
{
    auto coordinator = makeCoordinator(settingsFor(QStringLiteral("ftp://files.example.org:2121/data")));
    server->listings[QStringLiteral("/data")] = {};
    coordinator->connectUsing(io::RemoteCredential::sshAgent());
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(probes, 0);
    EXPECT_EQ(coordinator->state(), browsing);
    EXPECT_EQ(server->protocolsMade, QList<RemoteImportProtocol> {RemoteImportProtocol::ftp});
    EXPECT_EQ(coordinator->settings().port, 2121);
    EXPECT_EQ(coordinator->currentPath(), QStringLiteral("/data"));
}

TEST_F(RemoteImportCoordinatorTest, ProbePortComesFromTheHostTextThenTheSettings)
{
    io::RemoteConnectionSettings settings = settingsFor(QStringLiteral("files.example.org"));
    settings.port = 2200;
    auto coordinator = makeCoordinator(settings);
    coordinator->connectUsing(io::RemoteCredential::password(QStringLiteral("x")));
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(probedPort, 2200);

    settings.hostInput = QStringLiteral("files.example.org:2222");
    coordinator->startOver();
    coordinator->setSettings(settings);
    coordinator->connectUsing(io::RemoteCredential::password(QStringLiteral("x")));
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(probedPort, 2222);
}

TEST_F(RemoteImportCoordinatorTest, ConnectFailuresBecomeUserTexts)
{
    struct Case
    {
        const char *name;
        std::function<void(RemoteImportCoordinatorTest &)> arrange;
        io::RemoteCredential credential;
        QString message;
    };
    const QList<Case> cases {
        {"FTP with a key",
         [](RemoteImportCoordinatorTest &t) { t.probeAnswer = {RemoteImportProtocol::ftp, 21}; },
         io::RemoteCredential::sshKey(QStringLiteral("/k")),
         QStringLiteral("This server uses FTP, which only supports password sign-in. Switch to a password to connect.")},
        {"prober message unchanged",
         [](RemoteImportCoordinatorTest &t) {
             t.probeError = std::make_exception_ptr(RemoteImportError::validation(QStringLiteral("Nothing answered.")));
         },
         io::RemoteCredential::password(QStringLiteral("x")), QStringLiteral("Nothing answered.")},
        {"foreign sign-in failure redacted",
         [](RemoteImportCoordinatorTest &t) {
             t.server->connectError = std::make_exception_ptr(std::runtime_error("530 Permission DENIED for bob@10.0.0.1"));
         },
         io::RemoteCredential::password(QStringLiteral("x")),
         QStringLiteral("Authentication failed. Check your username and password, then try again.")},
        {"unparsable host",
         [](RemoteImportCoordinatorTest &) {}, io::RemoteCredential::password(QStringLiteral("x")), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        probeAnswer = {RemoteImportProtocol::sftp, 22};
        probeError = nullptr;
        server = std::make_shared<FakeServer>();
        const bool blankHost = c.message.isEmpty();
        auto coordinator = makeCoordinator(settingsFor(blankHost ? QStringLiteral("  ") : QStringLiteral("example.org")));
        c.arrange(*this);
        coordinator->connectUsing(c.credential);
        ASSERT_TRUE(settles(*coordinator));
        EXPECT_EQ(coordinator->state().kind, Kind::failed);
        if (!blankHost)
            EXPECT_EQ(coordinator->state().message, c.message);
        else
            EXPECT_FALSE(coordinator->state().message.isEmpty());
        EXPECT_FALSE(coordinator->hasClient());
        EXPECT_TRUE(coordinator->settings().hostHistory.isEmpty());
        EXPECT_FALSE(coordinator->pendingSFTPHostKeyTrust());
    }
}

TEST_F(RemoteImportCoordinatorTest, RedactedMessagesKeepServerDetailsOut)
{
    const QString auth = QStringLiteral("Authentication failed. Check your username and password, then try again.");
    const QString reach = QStringLiteral("Could not reach the server. Check the host, port, and your network, then try again.");
    const QString other = QStringLiteral("The connection failed. Check the host, port, and credentials, then try again.");
    const QList<std::pair<const char *, QString>> cases {
        {"Permission denied (publickey)", auth},      {"server said: UNAUTHORIZED", auth},
        {"bad password for root", auth},               {"Connection refused by 10.0.0.7", reach},
        {"operation timed out", reach},                {"socket not connected", reach},
        {"Network is unreachable", reach},             {"No route to host", reach},
        {"password refused", auth},                    {"disk on fire at /srv/x", other},
    };
    for (const auto &[what, expected] : cases)
        EXPECT_EQ(RemoteImportCoordinator::redactedMessage(std::runtime_error(what)), expected) << what;
    EXPECT_EQ(RemoteImportCoordinator::redactedMessage(RemoteImportError::validation(QStringLiteral("Own text."))),
              QStringLiteral("Own text."));
}

TEST_F(RemoteImportCoordinatorTest, ListingFailureAfterConnectKeepsTheClient)
{
    server->listingErrors[QStringLiteral("/home/ada")] = std::make_exception_ptr(std::runtime_error("boom"));
    auto coordinator = makeCoordinator(settingsFor(QStringLiteral("example.org")));
    coordinator->connectUsing(io::RemoteCredential::password(QStringLiteral("x")));
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(coordinator->state(),
              RemoteImportConnectionState::failed(
                  QStringLiteral("The connection failed. Check the host, port, and credentials, then try again.")));
    EXPECT_TRUE(coordinator->hasClient());
    EXPECT_TRUE(coordinator->items().isEmpty());
    EXPECT_EQ(coordinator->settings().hostHistory.size(), 1);
}

TEST_F(RemoteImportCoordinatorTest, ChangedHostKeyWaitsAndTrustingReplacesTheHostsEntries)
{
    const io::SFTPPendingHostKeyTrust trust {QStringLiteral("example.org:22"), QStringLiteral("SHA256:new"),
                                             QStringLiteral("example.org:22 SHA256:new")};
    server->connectError = std::make_exception_ptr(RemoteImportError::hostKeyChanged(trust));
    io::RemoteConnectionSettings settings = settingsFor(QStringLiteral("example.org"));
    settings.trustedSFTPHostFingerprints = {QStringLiteral("example.org:22 SHA256:old"),
                                            QStringLiteral("example.org:2222 SHA256:other-port"),
                                            QStringLiteral("example.org:22 SHA256:older")};
    auto coordinator = makeCoordinator(settings);
    coordinator->connectUsing(io::RemoteCredential::sshAgent());
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(coordinator->state(), RemoteImportConnectionState::failed(RemoteImportError::hostKeyChanged(trust).description()));
    ASSERT_TRUE(coordinator->pendingSFTPHostKeyTrust());
    EXPECT_EQ(*coordinator->pendingSFTPHostKeyTrust(), trust);
    // The coordinator never trusts on its own.
    EXPECT_EQ(coordinator->settings().trustedSFTPHostFingerprints.size(), 3);

    server->connectError = nullptr;
    coordinator->trustPendingHostKeyAndRetry(io::RemoteCredential::sshAgent());
    const QStringList expected {QStringLiteral("example.org:2222 SHA256:other-port"), QStringLiteral("example.org:22 SHA256:new")};
    EXPECT_EQ(coordinator->settings().trustedSFTPHostFingerprints, expected);
    EXPECT_FALSE(coordinator->pendingSFTPHostKeyTrust());
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(coordinator->state(), browsing);
    EXPECT_EQ(server->configurations.last().trustedSFTPHostFingerprints, expected);
}

TEST_F(RemoteImportCoordinatorTest, FirstUseEntryIsAddedOnce)
{
    io::RemoteConnectionSettings settings = settingsFor(QStringLiteral("example.org"));
    settings.trustedSFTPHostFingerprints = {QStringLiteral("example.org:22 SHA256:k")};
    auto coordinator = makeCoordinator(settings);
    server->newlyTrusted = QStringLiteral("example.org:22 SHA256:k");
    coordinator->connectUsing(io::RemoteCredential::password(QStringLiteral("x")));
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(coordinator->settings().trustedSFTPHostFingerprints.size(), 1);

    coordinator->startOver();
    server->newlyTrusted = QStringLiteral("example.org:22 SHA256:fresh");
    coordinator->connectUsing(io::RemoteCredential::password(QStringLiteral("x")));
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(coordinator->settings().trustedSFTPHostFingerprints.last(), QStringLiteral("example.org:22 SHA256:fresh"));
}

TEST_F(RemoteImportCoordinatorTest, HistoryIsNewestFirstOnePerHostAndAtMostEight)
{
    auto coordinator = makeCoordinator(settingsFor(QStringLiteral("same.example.org")));
    const auto connectTo = [&](const QString &host, const QString &user) {
        io::RemoteConnectionSettings settings = coordinator->settings();
        settings.hostInput = host;
        settings.username = user;
        coordinator->startOver();
        coordinator->setSettings(settings);
        coordinator->connectUsing(io::RemoteCredential::password(QStringLiteral("x")));
        return settles(*coordinator) && coordinator->state() == browsing;
    };
    ASSERT_TRUE(connectTo(QStringLiteral("same.example.org"), QStringLiteral("ada")));
    const QUuid firstID = coordinator->settings().hostHistory.at(0).id;
    ASSERT_TRUE(connectTo(QStringLiteral("same.example.org"), QStringLiteral("  bob ")));
    ASSERT_EQ(coordinator->settings().hostHistory.size(), 1);
    EXPECT_EQ(coordinator->settings().hostHistory.at(0).username, QStringLiteral("bob"));
    EXPECT_NE(coordinator->settings().hostHistory.at(0).id, firstID);

    for (int n = 1; n <= 9; ++n)
        ASSERT_TRUE(connectTo(QStringLiteral("host%1.example.org").arg(n), QStringLiteral("ada")));
    const QList<io::RemoteHostHistoryEntry> &history = coordinator->settings().hostHistory;
    ASSERT_EQ(history.size(), 8);
    EXPECT_EQ(history.first().hostInput, QStringLiteral("host9.example.org"));
    EXPECT_EQ(history.last().hostInput, QStringLiteral("host2.example.org"));
}

class ConnectedCoordinatorTest : public RemoteImportCoordinatorTest
{
protected:
    void SetUp() override
    {
        server->listings[QStringLiteral("/home/ada")] = {folderItem(QStringLiteral("/home/ada/run1")),
                                                        file(QStringLiteral("/home/ada"), QStringLiteral("a.csv")),
                                                        file(QStringLiteral("/home/ada"), QStringLiteral("b.TSV")),
                                                        file(QStringLiteral("/home/ada"), QStringLiteral("notes.pdf"))};
        coordinator = makeCoordinator(settingsFor(QStringLiteral("example.org")));
        coordinator->connectUsing(io::RemoteCredential::password(QStringLiteral("x")));
        ASSERT_TRUE(settles(*coordinator));
        ASSERT_EQ(coordinator->state(), browsing);
        ASSERT_TRUE(folder.isValid());
        states.clear();
    }

    void selectAll()
    {
        QSet<QString> ids;
        for (const RemoteFileItem &item : coordinator->items())
            ids.insert(item.id());
        coordinator->setSelectedItemIDs(ids);
    }

    /// Starts a copy of everything into the working folder; the hand-over only notes that it ran.
    void startCopy(io::RemoteImportConflictChoice choice)
    {
        coordinator->chooseWorkingFolder(QUrl::fromLocalFile(folder.path()));
        selectAll();
        coordinator->copySelectedFiles(
            [this](const QStringList &paths) {
                handedOver = paths;
                return QtFuture::makeReadyFuture();
            },
            [choice](const io::RemoteFileConflict &) { return choice; });
    }

    /// Holds the next download until the test opens the gate; true once it is held.
    std::shared_ptr<Gate> holdDownload(io::RemoteImportConflictChoice choice)
    {
        auto gate = std::make_shared<Gate>();
        server->downloadGate = gate;
        startCopy(choice);
        return waitUntil([&] { return gate->reached(); }) ? gate : nullptr;
    }

    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    std::unique_ptr<RemoteImportCoordinator> coordinator;
    QTemporaryDir folder;
    std::optional<QStringList> handedOver;
};

TEST_F(ConnectedCoordinatorTest, SelectedFilesAreSupportedFilesInListingOrder)
{
    coordinator->setSelectedItemIDs({QStringLiteral("/home/ada/run1"), QStringLiteral("/home/ada/notes.pdf")});
    EXPECT_TRUE(coordinator->selectedFiles().isEmpty());
    selectAll();
    const QList<RemoteFileItem> files = coordinator->selectedFiles();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files.at(0).name, QStringLiteral("a.csv"));
    EXPECT_EQ(files.at(1).name, QStringLiteral("b.TSV"));
}

TEST_F(ConnectedCoordinatorTest, OpeningAndGoingUpListTheParent)
{
    server->listings[QStringLiteral("/data/run1")] = {file(QStringLiteral("/data/run1"), QStringLiteral("x.dat"))};
    coordinator->openDirectory(folderItem(QStringLiteral("/data/run1")));
    EXPECT_EQ(coordinator->state().kind, Kind::listingDirectory);
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(coordinator->currentPath(), QStringLiteral("/data/run1"));
    EXPECT_EQ(coordinator->settings().remotePath, QStringLiteral("/data/run1"));

    const QList<std::pair<QString, QString>> upwards {{QStringLiteral("/data"), QStringLiteral("/data")},
                                                       {QStringLiteral("/"), QStringLiteral("/")},
                                                       {QStringLiteral("/"), QStringLiteral("/")}};
    for (const auto &[expected, description] : upwards) {
        coordinator->goUp();
        ASSERT_TRUE(settles(*coordinator));
        EXPECT_EQ(coordinator->currentPath(), expected) << description.toStdString();
        EXPECT_EQ(coordinator->state(), browsing);
    }
    // A file is not opened.
    coordinator->openDirectory(file(QStringLiteral("/"), QStringLiteral("a.csv")));
    EXPECT_EQ(coordinator->state(), browsing);
}

TEST_F(ConnectedCoordinatorTest, FailedListingKeepsTheFolderShown)
{
    coordinator->setSelectedItemIDs({QStringLiteral("/home/ada/a.csv")});
    server->listingErrors[QStringLiteral("/locked")] = std::make_exception_ptr(std::runtime_error("permission denied"));
    coordinator->openDirectory(folderItem(QStringLiteral("/locked")));
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(coordinator->state(), RemoteImportConnectionState::failed(QStringLiteral(
                                        "Authentication failed. Check your username and password, then try again.")));
    EXPECT_EQ(coordinator->currentPath(), QStringLiteral("/home/ada"));
    EXPECT_EQ(coordinator->items().size(), 4);
    EXPECT_EQ(coordinator->selectedItemIDs().size(), 1);
}

TEST_F(ConnectedCoordinatorTest, ALateListingDoesNotOverwriteANewerOne)
{
    auto slowGate = std::make_shared<Gate>();
    server->listingGates[QStringLiteral("/slow")] = slowGate;
    server->listings[QStringLiteral("/slow")] = {file(QStringLiteral("/slow"), QStringLiteral("old.csv"))};
    server->listings[QStringLiteral("/fast")] = {file(QStringLiteral("/fast"), QStringLiteral("new.csv"))};

    QStringList shownPaths;
    QObject::connect(coordinator.get(), &RemoteImportCoordinator::currentPathChanged, coordinator.get(),
                     [&] { shownPaths.append(coordinator->currentPath()); });

    coordinator->openDirectory(folderItem(QStringLiteral("/slow")));
    ASSERT_TRUE(waitUntil([&] { return slowGate->reached(); }));
    // The fast listing waits for the client behind the slow one; the slow result is never shown.
    coordinator->openDirectory(folderItem(QStringLiteral("/fast")));
    slowGate->open();
    ASSERT_TRUE(settles(*coordinator));
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownPaths, QStringList {QStringLiteral("/fast")});
    ASSERT_EQ(coordinator->items().size(), 1);
    EXPECT_EQ(coordinator->items().at(0).name, QStringLiteral("new.csv"));
}

TEST_F(ConnectedCoordinatorTest, AListingFinishingAfterStartOverIsDropped)
{
    auto gate = std::make_shared<Gate>();
    server->listingGates[QStringLiteral("/slow")] = gate;
    server->listings[QStringLiteral("/slow")] = {file(QStringLiteral("/slow"), QStringLiteral("old.csv"))};
    coordinator->openDirectory(folderItem(QStringLiteral("/slow")));
    ASSERT_TRUE(waitUntil([&] { return gate->reached(); }));
    coordinator->startOver();
    gate->open();
    ASSERT_TRUE(disconnectsReach(1));
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(coordinator->state(), RemoteImportConnectionState {});
    EXPECT_TRUE(coordinator->items().isEmpty());
    EXPECT_EQ(coordinator->currentPath(), QStringLiteral("/home/ada"));
}

TEST_F(ConnectedCoordinatorTest, ADiscardedCoordinatorIsReleasedWhileItsTaskWaits)
{
    auto gate = std::make_shared<Gate>();
    server->listingGates[QStringLiteral("/slow")] = gate;
    coordinator->openDirectory(folderItem(QStringLiteral("/slow")));
    ASSERT_TRUE(waitUntil([&] { return gate->reached(); }));
    coordinator.reset();
    gate->open();
    // The listing ends without a coordinator to write to; the connection is closed behind it.
    EXPECT_TRUE(disconnectsReach(1));
    QCoreApplication::processEvents();
}

TEST_F(ConnectedCoordinatorTest, StartOverKeepsThePathAndDisconnects)
{
    server->listings[QStringLiteral("/data")] = {};
    coordinator->openDirectory(folderItem(QStringLiteral("/data")));
    ASSERT_TRUE(settles(*coordinator));
    selectAll();
    coordinator->startOver();
    EXPECT_EQ(coordinator->state(), RemoteImportConnectionState {});
    EXPECT_FALSE(coordinator->hasClient());
    EXPECT_TRUE(coordinator->items().isEmpty());
    EXPECT_TRUE(coordinator->selectedItemIDs().isEmpty());
    EXPECT_EQ(coordinator->currentPath(), QStringLiteral("/data"));
    EXPECT_EQ(coordinator->settings().remotePath, QStringLiteral("/data"));
    EXPECT_TRUE(disconnectsReach(1));
}

TEST_F(ConnectedCoordinatorTest, CopyRefusalsLeaveTheConnection)
{
    const auto copy = [&] {
        coordinator->copySelectedFiles([](const QStringList &) { return QFuture<void>(); },
                                       [](const io::RemoteFileConflict &) { return io::RemoteImportConflictChoice::cancel; });
    };
    selectAll();
    copy();
    EXPECT_EQ(coordinator->state(), RemoteImportConnectionState::failed(QStringLiteral("Choose a working folder before importing.")));
    EXPECT_TRUE(coordinator->hasClient());

    coordinator->chooseWorkingFolder(QUrl::fromLocalFile(folder.path()));
    coordinator->setSelectedItemIDs({QStringLiteral("/home/ada/run1"), QStringLiteral("/home/ada/notes.pdf")});
    copy();
    EXPECT_EQ(coordinator->state(), RemoteImportConnectionState::failed(QStringLiteral("Select one or more supported files.")));

    // A folder gone from disk still counts through its stored path; the copy then fails on its own.
    io::RemoteConnectionSettings settings = coordinator->settings();
    settings.workingFolderBookmark.reset();
    coordinator->setSettings(settings);
    EXPECT_EQ(coordinator->resolvedWorkingFolderURL(), QUrl::fromLocalFile(folder.path()));
    settings.workingFolderDisplayPath.reset();
    coordinator->setSettings(settings);
    EXPECT_EQ(coordinator->resolvedWorkingFolderURL(), std::nullopt);
}

TEST_F(ConnectedCoordinatorTest, CopyHandsOverAndCompletes)
{
    startCopy(io::RemoteImportConflictChoice::cancel);
    EXPECT_EQ(coordinator->state().kind, Kind::copying);
    // Browsing waits while copying.
    EXPECT_FALSE(coordinator->canBrowse());
    coordinator->openDirectory(folderItem(QStringLiteral("/home/ada/run1")));
    EXPECT_EQ(coordinator->state().kind, Kind::copying);

    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(states, (QList<RemoteImportConnectionState> {{Kind::copying, {}}, {Kind::importing, {}}, {Kind::completed, {}}}));
    EXPECT_EQ(handedOver, (QStringList {QDir(folder.path()).filePath(QStringLiteral("a.csv")),
                                        QDir(folder.path()).filePath(QStringLiteral("b.TSV"))}));
    ASSERT_TRUE(waitUntil([&] { return coordinator->progress().has_value(); }));
    EXPECT_EQ(coordinator->selectedItemIDs().size(), 4);
    EXPECT_TRUE(coordinator->hasClient());
    EXPECT_TRUE(coordinator->canBrowse());
}

TEST_F(ConnectedCoordinatorTest, ConflictAnsweredCancelRemovesThisRunsFiles)
{
    QFile existing(QDir(folder.path()).filePath(QStringLiteral("b.TSV")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    startCopy(io::RemoteImportConflictChoice::cancel);
    ASSERT_TRUE(settles(*coordinator));
    EXPECT_EQ(coordinator->state().kind, Kind::cancelled);
    EXPECT_EQ(coordinator->cancellationMessage(), QStringLiteral("Remote import cancelled. Partially copied files were deleted."));
    EXPECT_FALSE(handedOver.has_value());
    EXPECT_EQ(filesInFolder(), QStringList {QStringLiteral("b.TSV")});
}

TEST_F(ConnectedCoordinatorTest, CancelOnlyActsWhileCopyingOrImporting)
{
    coordinator->cancel();
    EXPECT_EQ(coordinator->state(), browsing);
    EXPECT_FALSE(coordinator->cancellationMessage());

    const auto gate = holdDownload(io::RemoteImportConflictChoice::overwrite);
    ASSERT_TRUE(gate);
    coordinator->cancel();
    EXPECT_EQ(coordinator->state().kind, Kind::cancelled);
    EXPECT_EQ(coordinator->cancellationMessage(), QStringLiteral("Remote import cancelled. Partially copied files were deleted."));
    gate->open();
    // The engine notices, removes what it made, and its late failure writes nothing.
    ASSERT_TRUE(waitUntil([&] { return filesInFolder().isEmpty(); }));
    QThread::msleep(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(coordinator->state().kind, Kind::cancelled);
    EXPECT_FALSE(handedOver.has_value());
    EXPECT_TRUE(coordinator->hasClient());
    EXPECT_EQ(coordinator->items().size(), 4);
}

TEST_F(ConnectedCoordinatorTest, CancelWhileImportingKeepsTheCopies)
{
    coordinator->chooseWorkingFolder(QUrl::fromLocalFile(folder.path()));
    selectAll();
    QPromise<void> handOver;
    coordinator->copySelectedFiles([&](const QStringList &) { return handOver.future(); },
                                   [](const io::RemoteFileConflict &) { return io::RemoteImportConflictChoice::overwrite; });
    ASSERT_TRUE(waitUntil([&] { return coordinator->state().kind == Kind::importing; }));
    coordinator->cancel();
    EXPECT_EQ(coordinator->cancellationMessage(), QStringLiteral("Remote import cancelled. The remote session remains connected."));
    handOver.start();
    handOver.finish();
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(coordinator->state().kind, Kind::cancelled);
    EXPECT_EQ(filesInFolder().size(), 2);
}

TEST_F(ConnectedCoordinatorTest, ACopyFinishingAfterStartOverIsDropped)
{
    const auto gate = holdDownload(io::RemoteImportConflictChoice::overwrite);
    ASSERT_TRUE(gate);
    coordinator->startOver();
    gate->open();
    ASSERT_TRUE(disconnectsReach(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(coordinator->state(), RemoteImportConnectionState {});
    EXPECT_FALSE(coordinator->progress());
    EXPECT_FALSE(handedOver.has_value());
    EXPECT_TRUE(filesInFolder().isEmpty());
}

} // namespace
