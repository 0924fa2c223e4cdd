// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/FileParser.h"
#include "state/imports/DataImportError.h"

#include "state/imports/ImportTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace korvane::test {
namespace {

using state::DataImportError;
using state::PythonExecutionTraceKind;

class FileImportTest : public AppStateTest
{
protected:
    // A file of @p size bytes that takes no room on disk (a sparse file of zeros).
    QUrl sizedFile(const QString &name, qint64 size)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
        return QUrl::fromLocalFile(file.fileName());
    }

    // Bytes of every value, NULs and invalid UTF-8 among them, as in a picture or an archive.
    QUrl binaryFile()
    {
        QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
        for (int round = 0; round < 16; ++round) {
            for (int value = 0; value < 256; ++value)
                bytes.append(char((value * 37 + round) % 256));
        }
        QFile file(folder.filePath(QStringLiteral("picture.png")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return QUrl::fromLocalFile(file.fileName());
    }

    QList<PythonExecutionTraceKind> traceKinds() const
    {
        QList<PythonExecutionTraceKind> kinds;
        for (const state::PythonExecutionTraceEntry &entry : appState.pythonExecutionTraceEntries())
            kinds.append(entry.kind);
        return kinds;
    }

    QTemporaryDir folder;
};

TEST_F(FileImportTest, RefusesOversizedFilesAndWhatIsNoRegularFile)
{
    EXPECT_NO_THROW(state::validateImportFileSize(sizedFile(QStringLiteral("limit.csv"), 524'288'000)));

    try {
        state::validateImportFileSize(sizedFile(QStringLiteral("big.csv"), 524'288'001));
        ADD_FAILURE() << "a file of 524,288,001 bytes passed";
    } catch (const DataImportError &error) {
        EXPECT_EQ(error.code(), DataImportError::Code::fileTooLarge);
        EXPECT_EQ(int(error.code()), 1);
        EXPECT_EQ(error.description(),
            "\"big.csv\" is 500.0 MB. Files larger than 500 MB are not imported to avoid memory pressure and app "
            "crashes.");
    }
    try {
        QDir(folder.path()).mkdir(QStringLiteral("tables.csv"));
        state::validateImportFileSize(QUrl::fromLocalFile(folder.filePath(QStringLiteral("tables.csv"))));
        ADD_FAILURE() << "a folder passed";
    } catch (const DataImportError &error) {
        EXPECT_EQ(int(error.code()), 2);
        EXPECT_EQ(error.description(), "\"tables.csv\" is not a regular file and cannot be imported.");
    }
    EXPECT_EQ(QString::fromUtf8(DataImportError::domain), "Korvane.Import");
}

TEST_F(FileImportTest, ImportsAFileAsTheCurrentFileWithItsTraceEntry)
{
    HeldThreadPool pool;
    const QFuture<void> outcome = appState.importFile(importFixture(QStringLiteral("a.csv")));
    EXPECT_TRUE(appState.isLoading());
    EXPECT_TRUE(appState.loadedFiles().isEmpty()) << "the parse has not come back";
    pool.release();
    ASSERT_TRUE(finishes(outcome));
    EXPECT_FALSE(failed(outcome));

    ASSERT_EQ(appState.loadedFiles().size(), 1);
    const model::DataFile &file = appState.loadedFiles().first();
    EXPECT_EQ(file.headers, QStringList({"x", "y"}));
    EXPECT_EQ(file.columns.at(1).values(), QList<double>({10, 20, 30}));
    EXPECT_EQ(appState.currentFile()->id, file.id);
    EXPECT_EQ(traceKinds(), QList({PythonExecutionTraceKind::importFile}));
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().first().pythonCode.contains(QStringLiteral("a.csv")));
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
    EXPECT_FALSE(appState.isLoading());
    EXPECT_EQ(appState.errorMessage(), std::nullopt);
}

// A quoted cell holding a line break, as a spreadsheet writes it, is one cell of one row.
TEST_F(FileImportTest, KeepsALineBreakInsideAQuotedCell)
{
    ASSERT_TRUE(finishes(appState.importFile(importFixture(QStringLiteral("multiline-cell.csv")))));
    ASSERT_EQ(appState.loadedFiles().size(), 1);
    const model::DataFile &file = appState.loadedFiles().first();
    EXPECT_EQ(file.headers, QStringList({"name", "comment", "value"}));
    EXPECT_EQ(file.columns.at(1).stringValues, QStringList({"first line\nsecond line"}));
    EXPECT_EQ(file.columns.at(2).values(), QList<double>({1}));
}

TEST_F(FileImportTest, GivesEachFileANameNoLoadedFileHas)
{
    const struct
    {
        QStringList loaded;
        const char *expected;
    } cases[] = {
        {{}, "a"},
        {{"a", "a (2)"}, "a (3)"},
        {{"a (2)"}, "a"},
        {{"A", "a.csv"}, "a"},
    };
    for (const auto &test : cases) {
        QList<model::DataFile> loaded;
        for (const QString &name : test.loaded)
            loaded.append(dataFile(name));
        appState.loadedFiles.set(loaded);
        ASSERT_TRUE(finishes(appState.importFile(importFixture(QStringLiteral("a.csv")))));
        EXPECT_EQ(appState.loadedFiles().last().name, QString::fromUtf8(test.expected))
            << test.loaded.join(u',').toStdString();
    }
}

TEST_F(FileImportTest, ReportsAFileItCannotTakeByNameAndLeavesTheWorkspaceAlone)
{
    QDir(folder.path()).mkdir(QStringLiteral("folder.csv"));
    QFile unreadable(folder.filePath(QStringLiteral("locked.csv")));
    ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly) && unreadable.write("x\n1\n") > 0);
    unreadable.close();
    unreadable.setPermissions({});
    const bool permissionsHold = !QFile(unreadable.fileName()).open(QIODevice::ReadOnly); // not as root

    const struct
    {
        QUrl url;
        const char *message;
    } cases[] = {
        {QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.csv"))),
            "Failed to import file: The file “gone.csv” couldn’t be opened because there is no such file."},
        {QUrl::fromLocalFile(folder.filePath(QStringLiteral("folder.csv"))),
            "Failed to import file: \"folder.csv\" is not a regular file and cannot be imported."},
        {sizedFile(QStringLiteral("huge.csv"), 600 * 1'048'576),
            "Failed to import file: \"huge.csv\" is 600.0 MB. Files larger than 500 MB are not imported to avoid "
            "memory pressure and app crashes."},
        {importFixture(QStringLiteral("empty.csv")), "Failed to import file: No valid data found in file"},
        {binaryFile(), "Failed to import file: \"picture.png\" is not a text table and cannot be imported."},
        {importFixture(QStringLiteral("nul-at-100KiB.csv")),
            "Failed to import file: \"nul-at-100KiB.csv\" is not a text table and cannot be imported."},
        {QUrl::fromLocalFile(unreadable.fileName()),
            "Failed to import file: The file “locked.csv” couldn’t be opened because you don’t have permission to "
            "view it."},
    };
    for (const auto &test : cases) {
        if (test.url.fileName() == u"locked.csv" && !permissionsHold)
            continue;
        const QFuture<void> outcome = appState.importFile(test.url);
        ASSERT_TRUE(finishes(outcome));
        EXPECT_TRUE(failed(outcome)) << test.message;
        EXPECT_EQ(appState.errorMessage(), QString::fromUtf8(test.message));
        EXPECT_TRUE(appState.loadedFiles().isEmpty()) << test.message;
        EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty()) << test.message;
        EXPECT_FALSE(appState.isLoading());
        EXPECT_TRUE(appState.importSheet().openArrivals.isEmpty());
    }
}

TEST_F(FileImportTest, ImportsSeveralFilesAndCountsTheOnesItCouldNot)
{
    const QUrl a = importFixture(QStringLiteral("a.csv"));
    const QUrl otherA = importFixture(QStringLiteral("other/a.csv"));
    const QUrl tooLarge = sizedFile(QStringLiteral("huge.csv"), 524'288'001);

    HeldThreadPool pool;
    const QFuture<void> outcome = appState.importMultipleFiles({a, tooLarge, otherA}, false);
    EXPECT_TRUE(appState.isParsing());
    pool.release();
    ASSERT_TRUE(finishes(outcome));
    EXPECT_FALSE(failed(outcome));
    QStringList loaded = names(appState.loadedFiles());
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, QStringList({"a", "a (2)"})) << "whichever finished first keeps the plain name";
    EXPECT_EQ(appState.errorMessage(), "Imported 2 files, 1 failed");
    EXPECT_EQ(appState.currentFile()->id, appState.loadedFiles().first().id);
    EXPECT_EQ(traceKinds(), QList<PythonExecutionTraceKind>(2, PythonExecutionTraceKind::importFile));
    EXPECT_FALSE(appState.isParsing());

    appState.loadedFiles.set({});
    ASSERT_TRUE(finishes(appState.importMultipleFiles({tooLarge, QUrl::fromLocalFile(folder.path())}, false)));
    EXPECT_EQ(appState.errorMessage(),
        "\"huge.csv\" is 500.0 MB. Files larger than 500 MB are not imported to avoid memory pressure and app "
        "crashes.")
        << "the first refusal, as it stands";
    ASSERT_TRUE(finishes(appState.importMultipleFiles({}, false)));
    EXPECT_EQ(appState.errorMessage(), "No files could be imported.");
    EXPECT_TRUE(appState.loadedFiles().isEmpty());
}

TEST_F(FileImportTest, MergesTheFilesOfOneImportWhenAsked)
{
    ASSERT_TRUE(finishes(appState.importMultipleFiles(
        {importFixture(QStringLiteral("a.csv")), importFixture(QStringLiteral("b.csv"))}, true)));
    ASSERT_EQ(appState.loadedFiles().size(), 3);
    const model::DataFile &merged = appState.loadedFiles().last();
    EXPECT_TRUE(merged.name.startsWith(QStringLiteral("Merged_Data_")));
    QStringList headers = merged.headers;
    std::sort(headers.begin(), headers.end());
    EXPECT_EQ(headers, QStringList({"x", "y", "z"}));
    EXPECT_EQ(merged.combinedInputFileIDs.size(), 2);
    EXPECT_EQ(appState.currentFile()->id, merged.id);
    EXPECT_EQ(traceKinds(),
        QList({PythonExecutionTraceKind::importFile, PythonExecutionTraceKind::importFile,
            PythonExecutionTraceKind::fileMerge}));
    EXPECT_EQ(appState.importSheet().selectedFileIDs, QSet<QUuid>({merged.id})) << "the merge stands over its inputs";
}

TEST_F(FileImportTest, ImportsClipboardText)
{
    appState.importFromClipboard(std::nullopt, QStringLiteral("auto"), 0, QStringLiteral("#"), QStringLiteral("auto"));
    EXPECT_EQ(appState.errorMessage(), "Clipboard is empty or does not contain text.");
    appState.importFromClipboard(QString(), QStringLiteral("auto"), 0, QStringLiteral("#"), QStringLiteral("auto"));
    EXPECT_TRUE(appState.loadedFiles().isEmpty());

    // "Yes" is not "yes": the header is detected, and the line breaks of every kind split lines.
    const QString pasted = QStringLiteral("t\tv\r\n1\t2\u20283\t4\r5\t6");
    appState.importFromClipboard(pasted, QStringLiteral("auto"), 0, QStringLiteral("#"), QStringLiteral("Yes"));
    appState.importFromClipboard(pasted, QStringLiteral("auto"), 0, QStringLiteral("#"), QStringLiteral("no"));
    ASSERT_EQ(names(appState.loadedFiles()), QStringList({"Clipboard", "Clipboard (2)"}));
    EXPECT_EQ(appState.loadedFiles().first().headers, QStringList({"t", "v"}));
    EXPECT_EQ(appState.loadedFiles().first().columns.first().values(), QList<double>({1, 3, 5}));
    EXPECT_EQ(appState.loadedFiles().last().columns.first().values().size(), 4) << "no header line";
    EXPECT_EQ(appState.loadedFiles().first().url, QUrl(QStringLiteral("clipboard://Clipboard")));
    EXPECT_EQ(appState.currentFile()->name, "Clipboard (2)");
    const state::PythonExecutionTraceEntry &entry = appState.pythonExecutionTraceEntries().first();
    ASSERT_EQ(entry.embeddedInputs.size(), 1);
    EXPECT_EQ(entry.embeddedInputs.first().text, pasted);

    appState.importFromClipboard(
        QStringLiteral("# nothing\n"), QStringLiteral("auto"), 0, QStringLiteral("#"), QStringLiteral("auto"));
    EXPECT_EQ(appState.errorMessage(), "Could not parse clipboard: No valid data found in file");
    EXPECT_EQ(appState.loadedFiles().size(), 2);
}

} // namespace
} // namespace korvane::test
