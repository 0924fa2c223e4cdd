// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A save killed part-way leaves the file as it was: the writer runs in a child process (this
// test program again, running only the scenario below) that is killed while it writes.
#include "PersistenceTestSupport.h"

#include <QtCore/QProcess>

namespace korvane::test {
namespace {

const char *const scenarioFile = "KORVANE_WRITER_SCENARIO_FILE";

/// A document of one variable named @p name with @p count values.
QByteArray largeDocument(const char *name, qsizetype count)
{
    state::ProjectData data;
    model::Variable values = variable(name);
    values.id = QUuid::createUuidV5(QUuid(), QString::fromUtf8(name));
    values.createdAt = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    QList<double> numbers(count);
    for (qsizetype i = 0; i < count; ++i)
        numbers[i] = 0.000123456789 * double(i) + 1.0 / 3.0;
    values.setData(numbers);
    data.variables = {values};
    return state::ProjectDocument::encoded(data);
}

// Run only as the child of the test below: saves two large documents in turn until killed.
TEST(ProjectWriterScenario, Run)
{
    if (!qEnvironmentVariableIsSet(scenarioFile))
        GTEST_SKIP() << "runs only as the child process of the writer test";
    StateHarness harness;
    state::AppState &appState = harness.make();
    const QUrl target = QUrl::fromLocalFile(qEnvironmentVariable(scenarioFile));
    const QByteArray documents[] = {largeDocument("A", 1'500'000), largeDocument("B", 1'500'000)};
    for (int i = 0;; ++i) {
        std::printf("saving %d\n", i);
        std::fflush(stdout);
        appState.saveProject(target, documents[i % 2], std::nullopt);
    }
}

TEST(ProjectWriterKillTest, AWriterKilledMidSaveLeavesAWholeDocument)
{
    const QByteArray old = largeDocument("old", 3);
    const QByteArray a = largeDocument("A", 1'500'000);
    const QByteArray b = largeDocument("B", 1'500'000);
    // Killed during the first write, and between later ones at an odd moment.
    const std::pair<const char *, int> moments[] = {{"saving 0", 20}, {"saving 3", 37}};
    for (const auto &[line, delayMs] : moments) {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("w.vorn"));
        writeBytes(target, old);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(scenarioFile), target);
        child.setProcessEnvironment(environment);
        child.start(
            QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ProjectWriterScenario.Run")});
        ASSERT_TRUE(child.waitForStarted());
        QByteArray output;
        QDeadlineTimer deadline(60'000);
        while (!output.contains(line) && !deadline.hasExpired()) {
            child.waitForReadyRead(100);
            output += child.readAllStandardOutput();
        }
        ASSERT_TRUE(output.contains(line)) << output.toStdString();
        QThread::msleep(delayMs);
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10'000));

        const QByteArray left = fileBytes(target);
        EXPECT_TRUE(left == old || left == a || left == b) << line << ": " << left.size() << " bytes";
        EXPECT_EQ(state::ProjectDocument::decoded(left).variables.size(), 1);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("w.vorn")})
            << "no temporary file is left behind";
    }
}

} // namespace
} // namespace korvane::test
