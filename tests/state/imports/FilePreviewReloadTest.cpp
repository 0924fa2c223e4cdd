// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/ImportTestSupport.h"

#include "model/coding/Json.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFutureWatcher>
#include <QtCore/QTemporaryDir>

namespace korvane::test {
namespace {

using state::PythonExecutionTraceEntry;
using state::PythonExecutionTraceKind;

// Waits for a reparse; its outcome.
bool reloadOutcome(const QFuture<bool> &reload)
{
    EXPECT_TRUE(finishes(QFuture<void>(reload)));
    return reload.result();
}

QString writeTable(const QTemporaryDir &folder, const QString &name, const QByteArray &text)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
}

qsizetype sectionsWithKey(const QList<PythonExecutionTraceEntry> &entries, const QString &key)
{
    return std::count_if(entries.cbegin(), entries.cend(),
        [&](const PythonExecutionTraceEntry &entry) { return entry.replacementKey == key; });
}

class FilePreviewReloadTest : public AppStateTest
{
protected:
    QTemporaryDir folder;

    model::DataFile importTable(const QString &path)
    {
        EXPECT_TRUE(finishes(appState.importDataFiles({QUrl::fromLocalFile(path)})));
        return appState.loadedFiles().last();
    }
};

TEST_F(FilePreviewReloadTest, AReparseKeepsTheFileInItsPlaceWithOneTraceSection)
{
    const model::DataFile first = importTable(writeTable(folder, QStringLiteral("first.csv"), "a,b\n1,2\n"));
    const model::DataFile table = importTable(writeTable(folder, QStringLiteral("t.csv"), "a;b\n1;2\n3;4\n"));
    ASSERT_EQ(table.columns.size(), 2);

    io::FileParser::Configuration tab = state::AppState::defaultImportConfiguration();
    tab.delimiter = QStringLiteral(",");
    ASSERT_TRUE(reloadOutcome(appState.reloadFilePreview(table, tab)));
    EXPECT_EQ(appState.loadedFiles().at(1).id, table.id) << "same id, same place";
    EXPECT_TRUE(appState.loadedFiles().at(1).headers.contains(QStringLiteral("a;b"))) << "parsed again with the comma";
    EXPECT_EQ(appState.currentFile()->id, table.id);
    EXPECT_EQ(appState.currentFile()->headers, appState.loadedFiles().at(1).headers)
        << "the selected file's copy is the new one";

    const QString key = QStringLiteral("preview:") + model::uuidText(table.id);
    ASSERT_EQ(sectionsWithKey(appState.pythonExecutionTraceEntries(), key), 1);
    ASSERT_TRUE(reloadOutcome(appState.reloadFilePreview(appState.loadedFiles().at(1), tab)));
    EXPECT_EQ(sectionsWithKey(appState.pythonExecutionTraceEntries(), key), 1) << "a second reparse replaces it";
    const auto section
        = std::find_if(appState.pythonExecutionTraceEntries().cbegin(), appState.pythonExecutionTraceEntries().cend(),
            [&](const PythonExecutionTraceEntry &entry) { return entry.replacementKey == key; });
    EXPECT_EQ(section->kind, PythonExecutionTraceKind::previewReload);
    EXPECT_EQ(section->title, QStringLiteral("Update preview for t"));
    EXPECT_EQ(section->sourceSummary, QStringLiteral("Reparsed t from ") + folder.filePath(QStringLiteral("t.csv")));
    EXPECT_EQ(section->goalSummary, QStringLiteral("Reproduce the parser settings used by Update Preview."));
    EXPECT_EQ(appState.loadedFiles().first().id, first.id);
}

TEST_F(FilePreviewReloadTest, OnlyTheNewestOfTwoReparsesIsApplied)
{
    const model::DataFile table = importTable(writeTable(folder, QStringLiteral("t.csv"), "a,b\n1,2\n"));
    // The earlier reparse reads a large table and ends well after the later one, which reads a
    // small one, so it would land last with its older settings.
    QByteArray large = "a,b,c\n";
    for (int row = 0; row < 400000; ++row)
        large += "1,2,3\n";
    model::DataFile older = table;
    older.url = QUrl::fromLocalFile(writeTable(folder, QStringLiteral("large.csv"), large));
    older.sourceBookmarkData.reset();
    model::DataFile newer = table;
    newer.url = QUrl::fromLocalFile(writeTable(folder, QStringLiteral("small.csv"), "p,q,r,s\n1,2,3,4\n"));
    newer.sourceBookmarkData.reset();
    const io::FileParser::Configuration settings = state::AppState::defaultImportConfiguration();

    const QFuture<bool> first = appState.reloadFilePreview(older, settings);
    const QFuture<bool> second = appState.reloadFilePreview(newer, settings);
    EXPECT_TRUE(reloadOutcome(second));
    EXPECT_FALSE(reloadOutcome(first)) << "the earlier reparse is not applied";
    EXPECT_EQ(appState.loadedFiles().first().columns.size(), 4);
    EXPECT_EQ(appState.loadedFiles().first().id, table.id);
}

TEST_F(FilePreviewReloadTest, APastedTableHasNoFileToReadAgain)
{
    appState.importFromClipboard(
        QStringLiteral("a,b\n1,2\n"), QStringLiteral("auto"), 0, QStringLiteral("#"), QStringLiteral("auto"));
    const model::DataFile pasted = appState.loadedFiles().first();
    EXPECT_NE(pasted.url.scheme(), QStringLiteral("file"));
    EXPECT_FALSE(pasted.url.isRelative()) << "never a path that the working folder would resolve";

    // A file named like it in the working folder is never read in its place.
    const QString workingFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    writeTable(folder, QStringLiteral("Clipboard"), "x,y,z\n1,2,3\n");
    const bool applied
        = reloadOutcome(appState.reloadFilePreview(pasted, state::AppState::defaultImportConfiguration()));
    QDir::setCurrent(workingFolder);
    EXPECT_FALSE(applied);
    ASSERT_TRUE(appState.errorMessage());
    EXPECT_TRUE(appState.errorMessage()->startsWith(QStringLiteral("Failed to reload file: ")))
        << appState.errorMessage()->toStdString();
    EXPECT_EQ(appState.loadedFiles().first().columns.size(), 2);
}

} // namespace
} // namespace korvane::test
