// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/RemoteImportPanel.h"

#include "state/core/AppState.h"
#include "state/core/AppStateTestSupport.h"
#include "ui/import/DataImportPageController.h"
#include "ui/import/DataImportServerSheet.h"
#include "ui/import/RemoteFileBrowserRow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <mutex>

using namespace korvane;
using io::RemoteAuthMode;
using io::RemoteFileItem;
using io::RemoteImportConflictChoice;
using state::RemoteImportCoordinator;
using Kind = state::RemoteImportConnectionState::Kind;

namespace remote_panel_test {

/// A server that lists fixed folders and writes "1,2" for every download.
class ListingClient : public io::RemoteFileClient
{
public:
    explicit ListingClient(QHash<QString, QList<RemoteFileItem>> listings)
        : m_listings(std::move(listings))
    {
    }
    void connect(const io::RemoteConnectionConfiguration &, const io::RemoteCredential &credential) override
    {
        const std::lock_guard lock(m_mutex);
        if (const auto *password = std::get_if<io::RemoteCredential::Password>(&credential.value))
            passwordsSeen.append(password->text);
    }
    QString resolvedDirectoryPath(const QString &path) override { return path == QLatin1String(".") ? QStringLiteral("/") : path; }
    QList<RemoteFileItem> listDirectory(const QString &path) override { return m_listings.value(path); }
    void downloadFile(const RemoteFileItem &, const QString &localPath, const io::RemoteProgressHandler &,
        const io::RemoteCancellationCheck &) override
    {
        QFile out(localPath);
        if (!out.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write");
        out.write("a,b\n1,2\n");
    }
    void disconnect() override {}
    std::optional<QString> consumeNewlyTrustedHostEntry() override { return std::nullopt; }

    QStringList passwordsSeen;

private:
    std::mutex m_mutex;
    QHash<QString, QList<RemoteFileItem>> m_listings;
};

RemoteFileItem fileItem(const QString &folder, const QString &name, std::optional<qint64> size = 8)
{
    return {name, folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name, false, size, std::nullopt};
}

RemoteFileItem folderItem(const QString &path)
{
    return {path.section(QLatin1Char('/'), -1), path, true, std::nullopt, std::nullopt};
}

template <typename Predicate> bool waitUntil(Predicate predicate)
{
    for (int turn = 0; turn < 1000 && !predicate(); ++turn)
        QTest::qWait(10);
    return predicate();
}

template <typename Widget> Widget *child(QWidget &root, const char *name)
{
    return root.findChild<Widget *>(QString::fromLatin1(name));
}

class RemoteImportPanelTest : public test::AppStateTest
{
public:
    std::shared_ptr<ListingClient> client = std::make_shared<ListingClient>(QHash<QString, QList<RemoteFileItem>> {
        {QStringLiteral("/"), {folderItem(QStringLiteral("/runs")), fileItem(QStringLiteral("/"), QStringLiteral("a.csv")),
                                  fileItem(QStringLiteral("/"), QStringLiteral("notes.pdf"))}},
        {QStringLiteral("/runs"), {fileItem(QStringLiteral("/runs"), QStringLiteral("b.csv"))}},
    });
    RemoteImportCoordinator coordinator {{}, [this](io::RemoteImportProtocol) { return client; },
        [](const QString &, std::optional<qint64> port, const io::RemoteCancellationCheck &) {
            return io::RemoteProtocolProbeResult {io::RemoteImportProtocol::sftp, int(port.value_or(22))};
        }};

    std::unique_ptr<ui::RemoteImportPanel> makePanel(RemoteAuthMode mode = RemoteAuthMode::password)
    {
        auto panel = std::make_unique<ui::RemoteImportPanel>(appState, coordinator, mode, [this] { ++importsFinished; });
        panel->resize(480, 600);
        panel->show();
        return panel;
    }

    void type(QWidget &panel, const char *field, const QString &text)
    {
        auto *edit = child<QLineEdit>(panel, field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    void connectAsAda(ui::RemoteImportPanel &panel)
    {
        type(panel, "remote-host", QStringLiteral("lab"));
        type(panel, "remote-username", QStringLiteral("ada"));
        type(panel, "remote-password", QStringLiteral("secret"));
        child<QPushButton>(panel, "remote-connect")->click();
        ASSERT_TRUE(waitUntil([&] { return coordinator.state().kind == Kind::browsing; }));
    }

    int importsFinished = 0;
};

TEST_F(RemoteImportPanelTest, ConnectIsEnabledOnlyWithHostUserAndCredential)
{
    struct Case
    {
        QString host, user, password;
        bool enabled;
    };
    const QList<Case> cases {
        {{}, QStringLiteral("ada"), QStringLiteral("pw"), false},
        {QStringLiteral("lab"), QStringLiteral("  "), QStringLiteral("pw"), false},
        {QStringLiteral("lab"), QStringLiteral("ada"), {}, false},
        {QStringLiteral("lab"), QStringLiteral("ada"), QStringLiteral("   "), true},
        {QStringLiteral(" lab "), QStringLiteral("anonymous"), QStringLiteral("x"), true},
    };
    for (const Case &test : cases) {
        io::RemoteConnectionSettings saved;
        saved.hostInput = test.host;
        saved.username = test.user;
        appState.remoteImportSettings.set(saved);
        auto panel = makePanel();
        if (!test.password.isEmpty())
            type(*panel, "remote-password", test.password);
        EXPECT_EQ(child<QPushButton>(*panel, "remote-connect")->isEnabled(), test.enabled)
            << test.host.toStdString() << "|" << test.user.toStdString() << "|" << test.password.toStdString();
        EXPECT_EQ(child<QPushButton>(*panel, "remote-connect")->text(), QStringLiteral("Connect"));
    }

    // A key mode needs a key file that loads.
    auto panel = makePanel(RemoteAuthMode::sshKey);
    EXPECT_FALSE(child<QWidget>(*panel, "remote-password")->isVisibleTo(panel.get()));
    EXPECT_EQ(child<QPushButton>(*panel, "remote-choose-key")->text(), QStringLiteral("Choose Key"));
    EXPECT_EQ(child<QLabel>(*panel, "remote-key-name")->text(), QStringLiteral("No key selected"));
    EXPECT_FALSE(child<QPushButton>(*panel, "remote-connect")->isEnabled());
    QTemporaryDir folder;
    const QString bogus = folder.filePath(QStringLiteral("id_bogus"));
    QFile out(bogus);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("not a key");
    out.close();
    panel->setPrivateKeyPath(bogus);
    EXPECT_EQ(child<QPushButton>(*panel, "remote-choose-key")->text(), QStringLiteral("Change Key"));
    EXPECT_TRUE(child<QLabel>(*panel, "remote-key-message")->isVisibleTo(panel.get()));
    EXPECT_FALSE(child<QLabel>(*panel, "remote-key-message")->text().isEmpty());
    EXPECT_FALSE(child<QPushButton>(*panel, "remote-connect")->isEnabled());
}

TEST_F(RemoteImportPanelTest, ConnectingForgetsThePasswordOnceBrowsingAndDisconnectShowsTheFormAgain)
{
    auto panel = makePanel();
    EXPECT_EQ(child<QLabel>(*panel, "remote-browser-placeholder")->text(),
        QStringLiteral("Connect to browse remote folders and select CSV or text files."));
    connectAsAda(*panel);
    EXPECT_EQ(client->passwordsSeen, QStringList {QStringLiteral("secret")});
    EXPECT_TRUE(child<QLineEdit>(*panel, "remote-password")->text().isEmpty());
    EXPECT_TRUE(child<QWidget>(*panel, "remote-connected-bar")->isVisible());
    EXPECT_FALSE(child<QWidget>(*panel, "remote-connection-form")->isVisible());
    EXPECT_EQ(child<QLabel>(*panel, "remote-connected-identity")->toolTip(), QStringLiteral("ada@lab:22"));
    EXPECT_FALSE(child<QWidget>(*panel, "remote-ftp-warning")->isVisible());
    EXPECT_FALSE(child<QWidget>(*panel, "remote-cancel")->isVisible());
    // The project never sees the password.
    EXPECT_EQ(appState.remoteImportSettings().hostInput, QStringLiteral("lab"));

    child<QPushButton>(*panel, "remote-disconnect")->click();
    EXPECT_TRUE(child<QWidget>(*panel, "remote-connection-form")->isVisible());
    EXPECT_FALSE(child<QPushButton>(*panel, "remote-connect")->isEnabled());
}

TEST_F(RemoteImportPanelTest, BrowserSelectsWithClicksAndOpensFoldersOnDoubleClick)
{
    auto panel = makePanel();
    connectAsAda(*panel);
    auto *list = child<QTreeWidget>(*panel, "remote-file-list");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_FALSE(child<QToolButton>(*panel, "remote-go-up")->isEnabled());
    EXPECT_EQ(list->topLevelItem(0)->toolTip(0), QStringLiteral("Double-click to open"));
    EXPECT_EQ(list->topLevelItem(2)->text(1), QStringLiteral("Unsupported"));
    EXPECT_EQ(child<QLabel>(*panel, "remote-selected-count")->text(), QStringLiteral("0 selected"));
    EXPECT_FALSE(child<QPushButton>(*panel, "remote-import-selected")->isEnabled());

    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
    };
    click(1, Qt::NoModifier);
    EXPECT_EQ(coordinator.selectedItemIDs(), QSet<QString> {QStringLiteral("/a.csv")});
    click(2, Qt::NoModifier);
    EXPECT_EQ(coordinator.selectedItemIDs(), QSet<QString> {QStringLiteral("/notes.pdf")});
    click(1, Qt::ControlModifier);
    EXPECT_EQ(coordinator.selectedItemIDs(), (QSet<QString> {QStringLiteral("/notes.pdf"), QStringLiteral("/a.csv")}));
    EXPECT_EQ(child<QLabel>(*panel, "remote-selected-count")->text(), QStringLiteral("1 selected"));
    EXPECT_TRUE(child<QPushButton>(*panel, "remote-import-selected")->isEnabled());
    click(2, Qt::ControlModifier);
    EXPECT_EQ(coordinator.selectedItemIDs(), QSet<QString> {QStringLiteral("/a.csv")});

    // A double click on a file only selects; on a folder it opens it.
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(1), 0);
    EXPECT_EQ(coordinator.state().kind, Kind::browsing);
    Q_EMIT list->itemDoubleClicked(list->topLevelItem(0), 0);
    ASSERT_TRUE(waitUntil([&] { return coordinator.currentPath() == QStringLiteral("/runs") && coordinator.state().kind == Kind::browsing; }));
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_TRUE(child<QToolButton>(*panel, "remote-go-up")->isEnabled());
}

TEST_F(RemoteImportPanelTest, ConflictAlertGivesEachOfItsThreeChoices)
{
    auto panel = makePanel();
    const QList<std::pair<QString, RemoteImportConflictChoice>> cases {
        {QStringLiteral("Overwrite"), RemoteImportConflictChoice::overwrite},
        {QStringLiteral("Keep Both"), RemoteImportConflictChoice::keepBoth},
        {QStringLiteral("Cancel"), RemoteImportConflictChoice::cancel},
    };
    for (const auto &[button, expected] : cases) {
        QString message;
        QTimer::singleShot(0, panel.get(), [&] {
            auto *alert = panel->findChild<QMessageBox *>(QStringLiteral("remote-conflict-alert"));
            ASSERT_NE(alert, nullptr);
            message = alert->text() + QLatin1Char('|') + alert->informativeText();
            for (QAbstractButton *choice : alert->buttons())
                if (choice->text() == button)
                    choice->click();
        });
        EXPECT_EQ(panel->presentConflictAlert({QStringLiteral("/w/a.csv"), QStringLiteral("/w/a.csv"), QStringLiteral("a.csv")}),
            expected)
            << button.toStdString();
        EXPECT_EQ(message, QStringLiteral("A file named a.csv already exists.|Choose how Korvane should place the copied "
                                          "remote file in the working folder."));
    }
}

TEST_F(RemoteImportPanelTest, ImportAsksAboutConflictsOnTheMainThreadAndHandsOverToTheImport)
{
    QTemporaryDir working;
    QFile existing(QDir(working.path()).filePath(QStringLiteral("a.csv")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("x,y\n3,4\n");
    existing.close();
    auto panel = makePanel();
    panel->setWorkingFolderChooser([&] { return std::optional(QUrl::fromLocalFile(working.path())); });
    child<QPushButton>(*panel, "remote-choose-folder")->click();
    EXPECT_EQ(child<QLabel>(*panel, "remote-working-folder")->toolTip(), coordinator.settings().workingFolderDisplayPath.value_or(QString()));
    EXPECT_TRUE(coordinator.settings().workingFolderDisplayPath.has_value());
    connectAsAda(*panel);

    bool askedOnMainThread = false;
    panel->setConflictPresenter([&](const io::RemoteFileConflict &conflict) {
        askedOnMainThread = QThread::currentThread() == qApp->thread() && conflict.remoteFileName == QStringLiteral("a.csv");
        return RemoteImportConflictChoice::keepBoth;
    });
    coordinator.setSelectedItemIDs({QStringLiteral("/a.csv")});
    child<QPushButton>(*panel, "remote-import-selected")->click();
    ASSERT_TRUE(waitUntil([&] { return importsFinished == 1; }));
    EXPECT_TRUE(askedOnMainThread);
    EXPECT_EQ(QDir(working.path()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(appState.loadedFiles().size(), 1);
}

TEST_F(RemoteImportPanelTest, SettingsAreWrittenToTheProjectAndRestoredOnlyIntoAnIdleUnconnectedCoordinator)
{
    io::RemoteConnectionSettings saved;
    saved.hostInput = QStringLiteral("lab");
    saved.remotePath = QStringLiteral("/data");
    saved.username = QStringLiteral("ada");
    saved.authMode = RemoteAuthMode::sshAgent;
    appState.remoteImportSettings.set(saved);

    auto panel = makePanel(RemoteAuthMode::sshKey);
    EXPECT_EQ(coordinator.settings().hostInput, QStringLiteral("lab/data"));
    EXPECT_EQ(coordinator.settings().remotePath, QStringLiteral("/"));
    EXPECT_EQ(coordinator.settings().authMode, RemoteAuthMode::sshKey);
    EXPECT_EQ(child<QLineEdit>(*panel, "remote-host")->text(), QStringLiteral("lab/data"));
    EXPECT_EQ(appState.remoteImportSettings(), coordinator.settings());

    type(*panel, "remote-username", QStringLiteral("grace"));
    EXPECT_EQ(appState.remoteImportSettings().username, QStringLiteral("grace"));
    panel->setSelectedAuthMode(RemoteAuthMode::password);
    EXPECT_EQ(appState.remoteImportSettings().authMode, RemoteAuthMode::password);

    // Once connected, a new panel keeps the coordinator's settings.
    connectAsAda(*panel);
    panel.reset();
    saved.hostInput = QStringLiteral("elsewhere");
    appState.remoteImportSettings.set(saved);
    auto reopened = makePanel();
    EXPECT_EQ(coordinator.settings().hostInput, QStringLiteral("lab"));
}

TEST_F(RemoteImportPanelTest, HistoryLabelsAndChoicesFillTheForm)
{
    io::RemoteHostHistoryEntry entry;
    entry.protocolKind = io::RemoteImportProtocol::ftp;
    entry.hostInput = QStringLiteral("files.lab");
    entry.username = QStringLiteral("anonymous");
    entry.remotePath = QStringLiteral("/pub");
    EXPECT_EQ(ui::RemoteImportPanel::recentHostDisplayLabel(entry), QStringLiteral("files.lab:21"));
    entry.port = 2121;
    EXPECT_EQ(ui::RemoteImportPanel::recentHostDisplayLabel(entry), QStringLiteral("files.lab:2121"));

    auto panel = makePanel();
    EXPECT_FALSE(child<QToolButton>(*panel, "remote-host-history")->isVisibleTo(panel.get()));
    panel->selectRecentHost(entry);
    EXPECT_EQ(coordinator.settings().hostInput, QStringLiteral("files.lab/pub"));
    EXPECT_EQ(coordinator.settings().selectedProtocol, io::RemoteImportProtocol::ftp);
    EXPECT_EQ(coordinator.settings().port, 2121);
    EXPECT_EQ(coordinator.settings().username, QStringLiteral("anonymous"));
    EXPECT_EQ(panel->connectedIdentity(), QStringLiteral("anonymous@files.lab:2121"));
}

TEST(RemoteFileBrowserRowTest, TextsAndIconKeysFollowTheEntryKind)
{
    struct Case
    {
        RemoteFileItem item;
        QString detail, toolTip, key;
    };
    const QList<Case> cases {
        {folderItem(QStringLiteral("/runs")), {}, QStringLiteral("Double-click to open"), QStringLiteral("folder")},
        {fileItem(QStringLiteral("/"), QStringLiteral("A.CSV"), std::nullopt), QStringLiteral("--"), QStringLiteral("A.CSV"),
            QStringLiteral("ext:csv")},
        {fileItem(QStringLiteral("/"), QStringLiteral("scan.pdf"), 1200), QStringLiteral("Unsupported"),
            QStringLiteral("Unsupported file type"), QStringLiteral("ext:pdf")},
        {fileItem(QStringLiteral("/"), QStringLiteral("README"), 5), QStringLiteral("Unsupported"),
            QStringLiteral("Unsupported file type"), QStringLiteral("data")},
    };
    for (const Case &test : cases) {
        const ui::RemoteFileBrowserRow row {test.item, false};
        EXPECT_EQ(row.trailingDetail(), test.detail) << test.item.name.toStdString();
        EXPECT_EQ(row.toolTip(), test.toolTip) << test.item.name.toStdString();
        EXPECT_EQ(ui::RemoteFileIconCache::key(test.item), test.key) << test.item.name.toStdString();
    }
    const ui::RemoteFileBrowserRow sized {fileItem(QStringLiteral("/"), QStringLiteral("a.csv"), 2048), false};
    EXPECT_FALSE(sized.trailingDetail().isEmpty());
    EXPECT_EQ((ui::RemoteFileBrowserRow {fileItem(QStringLiteral("/"), QStringLiteral("a.csv")), true}.nameColor()), QColor(Qt::white));

    ui::RemoteFileIconCache &cache = ui::RemoteFileIconCache::shared();
    cache.icon(fileItem(QStringLiteral("/"), QStringLiteral("one.csv")));
    const qsizetype kinds = cache.count();
    cache.icon(fileItem(QStringLiteral("/"), QStringLiteral("two.CSV")));
    EXPECT_EQ(cache.count(), kinds);
}

TEST_F(RemoteImportPanelTest, ImportPageKeepsOneCoordinatorThatFollowsTheProjectWhileIdle)
{
    ui::DataImportPageServices services;
    ui::DataImportPageController page(appState, services);
    RemoteImportCoordinator &remote = page.remoteImportCoordinator();
    io::RemoteConnectionSettings saved;
    saved.hostInput = QStringLiteral("lab");
    appState.remoteImportSettings.set(saved);
    EXPECT_EQ(remote.settings().hostInput, QStringLiteral("lab"));

    io::RemoteConnectionSettings typed = remote.settings();
    typed.username = QStringLiteral("ada");
    remote.setSettings(typed);
    EXPECT_EQ(appState.remoteImportSettings().username, QStringLiteral("ada"));

    // The sheet starts with a password on a new page and reuses the page's coordinator.
    ui::DataImportServerSheet sheet(appState, remote);
    EXPECT_EQ(sheet.authMode(), RemoteAuthMode::password);
    sheet.setAuthMode(RemoteAuthMode::sshKey);
    EXPECT_EQ(appState.remoteImportSettings().authMode, RemoteAuthMode::sshKey);
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    ui::DataImportServerSheet reopened(appState, remote);
    EXPECT_EQ(reopened.authMode(), RemoteAuthMode::sshKey);
    EXPECT_TRUE(child<QWidget>(*reopened.panel(), "remote-choose-key")->isVisibleTo(reopened.panel()));
    // Return in the dialog presses Connect alone: no other button of the panel is a default.
    for (QPushButton *button : reopened.findChildren<QPushButton *>())
        EXPECT_EQ(button->autoDefault(), button->objectName() == QStringLiteral("remote-connect")) << button->objectName().toStdString();
}

} // namespace remote_panel_test
