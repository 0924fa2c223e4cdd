// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/remote/RemoteImportCopyEngine.h"
#include "io/remote/RemoteImportError.h"
#include "io/remote/RemoteLocalFileResolver.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <stdexcept>

using namespace korvane::io;

namespace {

// Serves fixed contents; can fail half way through one file or raise a cancellation during it.
class FakeRemoteClient : public RemoteFileClient
{
public:
    QMap<QString, QByteArray> contents;
    QString failOn;
    QString cancelOn;
    bool cancelRequested = false;
    QStringList temporaryPaths;

    void connect(const RemoteConnectionConfiguration &, const RemoteCredential &) override {}
    QString resolvedDirectoryPath(const QString &path) override { return path; }
    QList<RemoteFileItem> listDirectory(const QString &) override { return {}; }
    void downloadFile(const RemoteFileItem &item, const QString &localPath, const RemoteProgressHandler &progress,
                      const RemoteCancellationCheck &) override
    {
        temporaryPaths.append(localPath);
        QFile file(localPath);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write");
        const QByteArray data = contents.value(item.path);
        file.write(data.left(data.size() / 2));
        file.flush();
        if (item.path == failOn)
            throw std::runtime_error("connection lost");
        if (item.path == cancelOn)
            cancelRequested = true;
        file.write(data.mid(data.size() / 2));
        progress({item.name, data.size(), data.size()});
    }
    void disconnect() override {}
    std::optional<QString> consumeNewlyTrustedHostEntry() override { return std::nullopt; }
};

RemoteFileItem fileItem(const QString &name, const QString &path = {})
{
    return {name, path.isEmpty() ? QStringLiteral("/data/") + name : path, false, {}, {}};
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct RemoteImportCopyEngineTest : ::testing::Test
{
    QTemporaryDir dir;
    FakeRemoteClient client;
    RemoteImportCopyEngine engine;
    QList<RemoteImportConflictChoice> answers;
    QList<RemoteFileConflict> conflicts;
    QList<RemoteTransferProgress> progress;

    QStringList copy(const QList<RemoteFileItem> &items)
    {
        return engine.copy(
            items, dir.path(), client,
            [this](const RemoteFileConflict &conflict) {
                conflicts.append(conflict);
                return answers.takeFirst();
            },
            [this](const RemoteTransferProgress &value) { progress.append(value); },
            [this] { return client.cancelRequested; });
    }
    QString path(const QString &name) const { return dir.filePath(name); }
};

} // namespace

TEST(RemoteLocalFileResolver, KeepBothNames)
{
    const struct
    {
        const char *name;
        QSet<QString> taken;
        const char *expected;
    } cases[] = {
        {"run.csv", {}, "run (1).csv"},
        {"run.csv", {QStringLiteral("run (1).csv")}, "run (2).csv"},
        {"archive.tar.gz", {}, "archive.tar (1).gz"},
        {"README", {}, "README (1)"},
        {"README", {QStringLiteral("README (1)"), QStringLiteral("README (2)")}, "README (3)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RemoteLocalFileResolver::keepBothName(QString::fromUtf8(c.name), c.taken), QString::fromUtf8(c.expected));
}

TEST_F(RemoteImportCopyEngineTest, CopiesFilesSkipsFoldersAndPassesProgressOn)
{
    client.contents = {{QStringLiteral("/data/a.csv"), "1,2\n3,4\n"}, {QStringLiteral("/data/b.txt"), "hello"}};
    const RemoteFileItem folder {QStringLiteral("sub"), QStringLiteral("/data/sub"), true, {}, {}};
    const QStringList result = copy({fileItem(QStringLiteral("a.csv")), folder, fileItem(QStringLiteral("b.txt"))});
    EXPECT_EQ(result, QStringList({path(QStringLiteral("a.csv")), path(QStringLiteral("b.txt"))}));
    EXPECT_EQ(readFile(path(QStringLiteral("a.csv"))), "1,2\n3,4\n");
    EXPECT_EQ(entries(dir.path()), QStringList({QStringLiteral("a.csv"), QStringLiteral("b.txt")}));
    ASSERT_EQ(progress.size(), 2);
    EXPECT_EQ(progress[1], (RemoteTransferProgress {QStringLiteral("b.txt"), 5, 5}));
    // Each download went to a hidden temporary file beside its target.
    const QRegularExpression temporaryForm(QStringLiteral("^\\.a\\.csv\\.korvane-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.tmp$"));
    EXPECT_TRUE(temporaryForm.match(QFileInfo(client.temporaryPaths[0]).fileName()).hasMatch()) << client.temporaryPaths[0].toStdString();
    EXPECT_EQ(QFileInfo(client.temporaryPaths[0]).absolutePath(), QDir(dir.path()).absolutePath());
}

TEST_F(RemoteImportCopyEngineTest, EmptyListAndUnreadableFolder)
{
    EXPECT_TRUE(copy({}).isEmpty());
    EXPECT_THROW(engine.copy({}, dir.filePath(QStringLiteral("gone")), client, {}, {}), RemoteImportError);
}

TEST_F(RemoteImportCopyEngineTest, KeepBothGrowsTheNameSetAndOverwriteReplaces)
{
    writeFile(path(QStringLiteral("run.csv")), "old");
    client.contents = {{QStringLiteral("/a/run.csv"), "first"}, {QStringLiteral("/b/run.csv"), "second"}};
    answers = {RemoteImportConflictChoice::keepBoth, RemoteImportConflictChoice::keepBoth};
    const QStringList kept = copy({fileItem(QStringLiteral("run.csv"), QStringLiteral("/a/run.csv")),
                                   fileItem(QStringLiteral("run.csv"), QStringLiteral("/b/run.csv"))});
    EXPECT_EQ(kept, QStringList({path(QStringLiteral("run (1).csv")), path(QStringLiteral("run (2).csv"))}));
    EXPECT_EQ(readFile(path(QStringLiteral("run.csv"))), "old");
    EXPECT_EQ(readFile(path(QStringLiteral("run (2).csv"))), "second");
    ASSERT_EQ(conflicts.size(), 2);
    EXPECT_EQ(conflicts[0], (RemoteFileConflict {path(QStringLiteral("run.csv")), path(QStringLiteral("run.csv")), QStringLiteral("run.csv")}));

    answers = {RemoteImportConflictChoice::overwrite};
    EXPECT_EQ(copy({fileItem(QStringLiteral("run.csv"), QStringLiteral("/a/run.csv"))}), QStringList({path(QStringLiteral("run.csv"))}));
    EXPECT_EQ(readFile(path(QStringLiteral("run.csv"))), "first");
}

TEST_F(RemoteImportCopyEngineTest, FailureMidCopyRollsBackNewFilesButKeepsOverwrites)
{
    writeFile(path(QStringLiteral("run.csv")), "old");
    client.contents = {{QStringLiteral("/data/run.csv"), "new"}, {QStringLiteral("/data/x.csv"), "xx"},
                       {QStringLiteral("/data/y.csv"), "0123456789"}};
    client.failOn = QStringLiteral("/data/y.csv");
    answers = {RemoteImportConflictChoice::overwrite};
    EXPECT_THROW(copy({fileItem(QStringLiteral("run.csv")), fileItem(QStringLiteral("x.csv")), fileItem(QStringLiteral("y.csv"))}),
                 std::runtime_error);
    // No temporary or half file, the new x.csv gone, the chosen overwrite kept.
    EXPECT_EQ(entries(dir.path()), QStringList({QStringLiteral("run.csv")}));
    EXPECT_EQ(readFile(path(QStringLiteral("run.csv"))), "new");
}

TEST_F(RemoteImportCopyEngineTest, CancellationDuringTheThirdDownloadDeletesEverythingNew)
{
    client.contents = {{QStringLiteral("/data/1.csv"), "1"}, {QStringLiteral("/data/2.csv"), "2"}, {QStringLiteral("/data/3.csv"), "33"}};
    client.cancelOn = QStringLiteral("/data/3.csv");
    try {
        copy({fileItem(QStringLiteral("1.csv")), fileItem(QStringLiteral("2.csv")), fileItem(QStringLiteral("3.csv"))});
        ADD_FAILURE() << "no failure";
    } catch (const RemoteImportError &error) {
        EXPECT_EQ(error.kind(), RemoteImportError::Kind::cancelled);
    }
    EXPECT_TRUE(entries(dir.path()).isEmpty()) << entries(dir.path()).join(u',').toStdString();
}

TEST_F(RemoteImportCopyEngineTest, CancelAtAConflictDeletesEarlierNewFiles)
{
    writeFile(path(QStringLiteral("b.csv")), "mine");
    client.contents = {{QStringLiteral("/data/a.csv"), "a"}, {QStringLiteral("/data/b.csv"), "b"}};
    answers = {RemoteImportConflictChoice::cancel};
    EXPECT_THROW(copy({fileItem(QStringLiteral("a.csv")), fileItem(QStringLiteral("b.csv"))}), RemoteImportError);
    EXPECT_EQ(entries(dir.path()), QStringList({QStringLiteral("b.csv")}));
    EXPECT_EQ(readFile(path(QStringLiteral("b.csv"))), "mine");
}

TEST_F(RemoteImportCopyEngineTest, HostileNamesChangeNothingOutsideTheFolder)
{
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("keep.csv")), "safe");
    client.contents = {{QStringLiteral("/data/ok.csv"), "ok"}};
    const QString escape = QStringLiteral("../") + QFileInfo(outside.path()).fileName() + QStringLiteral("/keep.csv");
    for (const QString &name : {escape, QStringLiteral(".."), QStringLiteral("."), QString(), QStringLiteral("a/b.csv"),
                                outside.filePath(QStringLiteral("keep.csv"))}) {
        client.contents.insert(QStringLiteral("/data/evil"), "evil");
        try {
            copy({fileItem(QStringLiteral("ok.csv")), fileItem(name, QStringLiteral("/data/evil"))});
            ADD_FAILURE() << name.toStdString();
        } catch (const RemoteImportError &error) {
            EXPECT_EQ(error.description(), QStringLiteral("The remote file name \"") + name
                                               + QStringLiteral("\" cannot be used as a local file name."));
        }
        EXPECT_TRUE(entries(dir.path()).isEmpty()) << name.toStdString();
        EXPECT_EQ(readFile(outside.filePath(QStringLiteral("keep.csv"))), "safe");
        EXPECT_EQ(entries(outside.path()), QStringList({QStringLiteral("keep.csv")}));
    }
}

TEST_F(RemoteImportCopyEngineTest, KeepBothNameTakenMeanwhileIsNotOverwritten)
{
    writeFile(path(QStringLiteral("run.csv")), "old");
    client.contents = {{QStringLiteral("/data/run.csv"), "new"}};
    answers = {RemoteImportConflictChoice::keepBoth};
    // Another program takes the kept name while the download runs.
    class RacingClient : public FakeRemoteClient
    {
    public:
        QString racePath;
        void downloadFile(const RemoteFileItem &item, const QString &localPath, const RemoteProgressHandler &progress,
                          const RemoteCancellationCheck &check) override
        {
            FakeRemoteClient::downloadFile(item, localPath, progress, check);
            writeFile(racePath, "theirs");
        }
    } racing;
    racing.contents = client.contents;
    racing.racePath = path(QStringLiteral("run (1).csv"));
    try {
        engine.copy({fileItem(QStringLiteral("run.csv"))}, dir.path(), racing,
                    [](const RemoteFileConflict &) { return RemoteImportConflictChoice::keepBoth; }, {});
        ADD_FAILURE() << "no failure";
    } catch (const RemoteImportError &error) {
        EXPECT_EQ(error.description(), QStringLiteral("A file named run (1).csv already exists."));
    }
    EXPECT_EQ(readFile(path(QStringLiteral("run (1).csv"))), "theirs");
    EXPECT_EQ(entries(dir.path()), QStringList({QStringLiteral("run (1).csv"), QStringLiteral("run.csv")}));
}
