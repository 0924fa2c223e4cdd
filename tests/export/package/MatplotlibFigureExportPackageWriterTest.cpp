// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The package writer's file work with hooks standing in for the Python engine and for the
// file system's replace and restore.
#include "MatplotlibPackageTestSupport.h"

#include <QtCore/QMutex>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

namespace korvane::test {
namespace {

using exporting::MatplotlibArchiveArrays;
using exporting::MatplotlibExportFailure;
using exporting::MatplotlibFigureExportError;
using exporting::MatplotlibStaticSeriesKind;
using Writer = exporting::MatplotlibFigureExportPackageWriter;

class MatplotlibPackageWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        hooks.archiveWriter
            = [this](const MatplotlibArchiveArrays &arrays, const QString &path, Writer::StepDone done) {
                  archivePaths.append(path);
                  writtenArrays = arrays;
                  writeFileBytes(path, "archive");
                  done(std::nullopt);
              };
        hooks.validator = [this](const QString &script, const QString &, Writer::StepDone done) {
            stagedScriptText = QString::fromUtf8(fileBytes(script));
            done(validatorFailure);
        };
    }

    exporting::MatplotlibExportOutcome<exporting::MatplotlibPackageLocations> write(
        const QString &stem, const exporting::MatplotlibFigureExportSnapshot &snapshot = xyFigure())
    {
        return writePackage(snapshot, stem, folder(), nullptr, hooks);
    }

    QString folder() const { return root.filePath(QStringLiteral("out")); }
    QString inFolder(const QString &name) const { return QDir(folder()).filePath(name); }

    void placeEarlierPackage()
    {
        QDir().mkpath(folder());
        writeFileBytes(inFolder(QStringLiteral("fig.py")), "old script");
        writeFileBytes(inFolder(QStringLiteral("fig_data.npz")), "old data");
        writeFileBytes(inFolder(QStringLiteral("notes.txt")), "notes");
    }

    QTemporaryDir root;
    Writer::Hooks hooks;
    QStringList archivePaths;
    MatplotlibArchiveArrays writtenArrays;
    QString stagedScriptText;
    std::optional<MatplotlibExportFailure> validatorFailure;
};

TEST_F(MatplotlibPackageWriterTest, RefusesStemsWithoutLetterOrDigitOrWithSeparators)
{
    for (const char *stem : {"", "   ", "\n\t", "___", "!?*.", "a/b", "..\\fig", "/etc/x"}) {
        const auto outcome = write(QString::fromUtf8(stem));
        ASSERT_FALSE(outcome.isSuccess()) << stem;
        EXPECT_EQ(outcome.failure().description,
            QStringLiteral("Choose a file name containing at least one letter or number."))
            << stem;
    }
    EXPECT_FALSE(QDir(folder()).exists());
    EXPECT_TRUE(archivePaths.isEmpty());
}

TEST_F(MatplotlibPackageWriterTest, RefusesKindsWithoutScriptBeforeTouchingTheFolder)
{
    const auto outcome
        = write(QStringLiteral("fig"), {QStringLiteral("fig"), exporting::MatplotlibAnimatedParticleSnapshot {}});
    ASSERT_FALSE(outcome.isSuccess());
    ASSERT_TRUE(outcome.failure().exportError);
    EXPECT_EQ(outcome.failure().exportError->kind(), MatplotlibFigureExportError::Kind::unsupportedFigure);
    EXPECT_TRUE(
        outcome.failure().description.startsWith(QStringLiteral("This figure cannot yet be exported to Matplotlib. ")));
    EXPECT_FALSE(QDir(folder()).exists());
}

TEST_F(MatplotlibPackageWriterTest, WritesTrimmedSanitisedStemIntoNewFolderThroughHiddenStaging)
{
    const QString nested = QDir(folder()).filePath(QStringLiteral("a/b"));
    const auto outcome = writePackage(xyFigure(), QStringLiteral("  Spectrum run 2.1 \n"), nested, nullptr, hooks);
    ASSERT_TRUE(outcome.isSuccess()) << outcome.failure().description.toStdString();
    EXPECT_EQ(outcome.value().script, QDir(nested).filePath(QStringLiteral("Spectrum_run_2_1.py")));
    EXPECT_EQ(outcome.value().data, QDir(nested).filePath(QStringLiteral("Spectrum_run_2_1_data.npz")));
    EXPECT_EQ(folderEntries(nested),
        (QStringList {QStringLiteral("Spectrum_run_2_1.py"), QStringLiteral("Spectrum_run_2_1_data.npz")}));
    EXPECT_EQ(fileBytes(outcome.value().data), QByteArray("archive"));

    ASSERT_EQ(archivePaths.size(), 1);
    const QRegularExpression staged(QRegularExpression::escape(nested)
        + QStringLiteral("/\\.korvane-matplotlib-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}/"
                         "Spectrum_run_2_1_data\\.npz"));
    EXPECT_TRUE(staged.match(archivePaths.first()).hasMatch()) << archivePaths.first().toStdString();
    EXPECT_EQ(writtenArrays.keys(), (QStringList {QStringLiteral("x_0"), QStringLiteral("y_0")}));
    EXPECT_TRUE(stagedScriptText.contains(QStringLiteral("with_name(\"Spectrum_run_2_1_data.npz\")")));
    EXPECT_EQ(QString::fromUtf8(fileBytes(outcome.value().script)), stagedScriptText);
}

TEST_F(MatplotlibPackageWriterTest, ReplacesAnEarlierPackageAndKeepsNoBackup)
{
    placeEarlierPackage();
    const auto outcome = write(QStringLiteral("fig"));
    ASSERT_TRUE(outcome.isSuccess()) << outcome.failure().description.toStdString();
    EXPECT_EQ(folderEntries(folder()),
        (QStringList {QStringLiteral("fig.py"), QStringLiteral("fig_data.npz"), QStringLiteral("notes.txt")}));
    EXPECT_EQ(fileBytes(inFolder(QStringLiteral("fig_data.npz"))), QByteArray("archive"));
    EXPECT_TRUE(fileBytes(inFolder(QStringLiteral("fig.py"))).startsWith("# Korvane Matplotlib export."));
    EXPECT_EQ(fileBytes(inFolder(QStringLiteral("notes.txt"))), QByteArray("notes"));
}

TEST_F(MatplotlibPackageWriterTest, FailuresBeforePromotionLeaveTheFolderAsItWas)
{
    placeEarlierPackage();
    const QStringList before = folderEntries(folder());

    validatorFailure
        = MatplotlibFigureExportError::validationFailed(QStringLiteral("The NumPy sidecar contains no arrays."));
    auto outcome = write(QStringLiteral("fig"));
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.failure().description,
        QStringLiteral(
            "The generated Matplotlib package could not be validated. The NumPy sidecar contains no arrays."));
    EXPECT_EQ(folderEntries(folder()), before);
    EXPECT_EQ(fileBytes(inFolder(QStringLiteral("fig.py"))), QByteArray("old script"));

    validatorFailure.reset();
    archivePaths.clear();
    outcome = write(QStringLiteral("fig"), xyFigure({xySeries(MatplotlibStaticSeriesKind::line, {0, 1}, {1})}));
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.failure().description,
        QStringLiteral(
            "The figure data is inconsistent. Every static series must contain matching non-empty X and Y arrays."));
    EXPECT_TRUE(archivePaths.isEmpty());
    EXPECT_EQ(folderEntries(folder()), before);
    EXPECT_EQ(fileBytes(inFolder(QStringLiteral("fig_data.npz"))), QByteArray("old data"));
}

TEST_F(MatplotlibPackageWriterTest, AStagingFolderThatCannotBeMadeFailsWithTheFileError)
{
    QDir().mkpath(folder());
    writeFileBytes(inFolder(QStringLiteral("plain-file")), "x");
    const auto outcome
        = writePackage(xyFigure(), QStringLiteral("fig"), inFolder(QStringLiteral("plain-file")), nullptr, hooks);
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_FALSE(outcome.failure().exportError);
    EXPECT_TRUE(outcome.failure().description.contains(QStringLiteral("could not be created")))
        << outcome.failure().description.toStdString();
    EXPECT_EQ(folderEntries(folder()), QStringList {QStringLiteral("plain-file")});
}

TEST_F(MatplotlibPackageWriterTest, AFailedReplacementPutsTheEarlierFilesBack)
{
    // Only the script was there before; the archive's replacement (the first) fails.
    QDir().mkpath(folder());
    writeFileBytes(inFolder(QStringLiteral("fig.py")), "old script");
    hooks.itemReplacer = [](const QString &destination, const QString &staged) -> std::optional<QString> {
        // A partial file left behind, which the rollback must remove.
        QFile::copy(staged, destination);
        return QStringLiteral("disk full");
    };
    auto outcome = write(QStringLiteral("fig"));
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.failure().description, QStringLiteral("disk full"));
    EXPECT_EQ(folderEntries(folder()), QStringList {QStringLiteral("fig.py")});
    EXPECT_EQ(fileBytes(inFolder(QStringLiteral("fig.py"))), QByteArray("old script"));

    // Both were there; the archive goes in, then the script's replacement fails.
    placeEarlierPackage();
    int replacements = 0;
    hooks.itemReplacer = [&replacements](const QString &destination, const QString &staged) -> std::optional<QString> {
        if (++replacements == 2)
            return QStringLiteral("no space");
        QFile::remove(destination);
        QFile::rename(staged, destination);
        return std::nullopt;
    };
    outcome = write(QStringLiteral("fig"));
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.failure().description, QStringLiteral("no space"));
    EXPECT_EQ(fileBytes(inFolder(QStringLiteral("fig.py"))), QByteArray("old script"));
    EXPECT_EQ(fileBytes(inFolder(QStringLiteral("fig_data.npz"))), QByteArray("old data"));
    EXPECT_EQ(folderEntries(folder()).size(), 3);
}

TEST_F(MatplotlibPackageWriterTest, AnIncompleteRollbackNamesEveryRestoreThatFailed)
{
    placeEarlierPackage();
    hooks.itemReplacer = [](const QString &, const QString &) -> std::optional<QString> { return QStringLiteral("E"); };
    QMutex mutex;
    QList<std::pair<QString, std::optional<QString>>> restores;
    hooks.itemRestorer
        = [&](const QString &destination, const std::optional<QString> &backup) -> std::optional<QString> {
        QMutexLocker lock(&mutex);
        restores.append(
            {QFileInfo(destination).fileName(), backup ? std::optional(QFileInfo(*backup).fileName()) : std::nullopt});
        return destination.endsWith(QStringLiteral(".py")) ? QStringLiteral("R1") : QStringLiteral("R2");
    };
    auto outcome = write(QStringLiteral("fig"));
    ASSERT_FALSE(outcome.isSuccess());
    ASSERT_TRUE(outcome.failure().exportError);
    ASSERT_EQ(restores.size(), 2);
    EXPECT_EQ(restores[0], std::pair(QStringLiteral("fig.py"), std::optional(QStringLiteral("previous-fig.py"))));
    EXPECT_EQ(
        restores[1], std::pair(QStringLiteral("fig_data.npz"), std::optional(QStringLiteral("previous-fig_data.npz"))));
    // The backups are the only copies of the earlier package left: their folder stays, named in
    // the message, and holds nothing else.
    const QStringList entries = folderEntries(folder());
    ASSERT_EQ(entries.size(), 4) << entries.join(QLatin1Char(' ')).toStdString();
    const QString staging = entries.first();
    EXPECT_TRUE(staging.startsWith(QStringLiteral(".korvane-matplotlib-")));
    const QString kept = inFolder(staging);
    EXPECT_EQ(outcome.failure().description,
        QStringLiteral("The generated Matplotlib package could not be validated. Export promotion failed (E), and "
                       "rollback was incomplete: script: R1; data: R2. The earlier files are kept in \"")
            + kept + QStringLiteral("\"."));
    EXPECT_EQ(folderEntries(kept),
        (QStringList {QStringLiteral("previous-fig.py"), QStringLiteral("previous-fig_data.npz")}));
    EXPECT_EQ(fileBytes(QDir(kept).filePath(QStringLiteral("previous-fig.py"))), QByteArray("old script"));
    EXPECT_EQ(fileBytes(QDir(kept).filePath(QStringLiteral("previous-fig_data.npz"))), QByteArray("old data"));

    // Without earlier files the restores get no backup, and one failure is named alone.
    QDir(folder()).removeRecursively();
    restores.clear();
    hooks.itemRestorer
        = [&](const QString &destination, const std::optional<QString> &backup) -> std::optional<QString> {
        QMutexLocker lock(&mutex);
        restores.append({QFileInfo(destination).fileName(), backup});
        return destination.endsWith(QStringLiteral(".npz")) ? std::optional(QStringLiteral("R2")) : std::nullopt;
    };
    outcome = write(QStringLiteral("fig"));
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.failure().description,
        QStringLiteral("The generated Matplotlib package could not be validated. Export promotion failed (E), and "
                       "rollback was incomplete: data: R2."));
    ASSERT_EQ(restores.size(), 2);
    EXPECT_FALSE(restores[0].second);
    EXPECT_FALSE(restores[1].second);
    EXPECT_TRUE(folderEntries(folder()).filter(QStringLiteral(".korvane-matplotlib-")).isEmpty())
        << "with no earlier files there is nothing to keep";
}

TEST_F(MatplotlibPackageWriterTest, NothingIsReportedOnceTheContextIsGone)
{
    bool reported = false;
    {
        QObject context;
        Writer::write(
            xyFigure(), QStringLiteral("fig"), folder(), nullptr, hooks, &context, [&](auto) { reported = true; });
    }
    // The write still finishes its file work and leaves no staging folder behind.
    EXPECT_TRUE(spinUntil([&] { return QFileInfo::exists(inFolder(QStringLiteral("fig.py"))); }));
    spinUntil([] { return false; }, 200);
    EXPECT_FALSE(reported);
    EXPECT_EQ(folderEntries(folder()), (QStringList {QStringLiteral("fig.py"), QStringLiteral("fig_data.npz")}));
}

} // namespace
} // namespace korvane::test
