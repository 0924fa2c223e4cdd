// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The engine's small rules: error texts, the fit-thread id, error cleaning, the debug log,
// and where the runtime and the modules are found.
#include "PythonTestSupport.h"

#include "python/PythonWritableDirectories.h"

#include <QtCore/QFile>

namespace korvane::test {
namespace {

using python::PythonEngineError;

TEST(PythonEngineErrorTest, DescriptionsFollowTheFixedTexts)
{
    struct Case
    {
        PythonEngineError error;
        QString description;
    };
    const Case cases[] = {
        {PythonEngineError::runtimeUnavailable({}), QString()},
        {PythonEngineError::spectralFailed({}), QString()},
        {PythonEngineError::peakFittingFailed(QStringLiteral("no peaks")), QStringLiteral("no peaks")},
        {PythonEngineError::xminDiagnosticFailed({}), QStringLiteral("Xmin diagnostic failed: ")},
        {PythonEngineError::assistantSubprocessFailed(QStringLiteral("boom")),
            QStringLiteral("Assistant Python subprocess failed: boom")},
        {PythonEngineError::assistantTimedOut(45),
            QStringLiteral(
                "Assistant Python exceeded the 45-second limit and was stopped. No app commands from that run "
                "were applied. Increase the assistant script timeout in AI Provider Configuration if you want "
                "to wait longer.")},
        {PythonEngineError::assistantLoadedFileContextTooLarge(1000000),
            QStringLiteral(
                "Loaded-file context injection exceeds the maximum allowed (1000000 values). This assistant "
                "Python task tried to inject too much already-loaded app data before execution. Use a command "
                "that works from app state directly, narrow the loaded-file scope, or run "
                "generated/synthetic-data Python without loaded-file context.")},
        {PythonEngineError::assistantTimedOut(-3), QStringLiteral("Assistant Python exceeded the -3-second limit")},
        {PythonEngineError(PythonEngineError::Case::notInitialized),
            QStringLiteral("Python engine not initialized. Install Debian's python3 with python3-numpy, python3-scipy, "
                           "python3-pandas and python3-matplotlib (scripts/install-deps does this), then restart "
                           "Korvane.")},
        {PythonEngineError(PythonEngineError::Case::engineBusy),
            QStringLiteral("Python engine is busy with another task. Please wait and try again.")},
        {PythonEngineError(PythonEngineError::Case::timedOut),
            QStringLiteral(
                "Computation timed out. Korvane asked it to stop; other Python work stays unavailable until it "
                "finishes. If it never finishes, quit and reopen Korvane.")},
        {PythonEngineError(PythonEngineError::Case::dataTooLarge),
            QStringLiteral("Data size exceeds maximum allowed (1,000,000 points without binning). For very large "
                           "datasets, enabling binning is recommended for better performance.")},
        {PythonEngineError(PythonEngineError::Case::mismatchedDataLengths),
            QStringLiteral("S and E data arrays must have the same length.")},
        {PythonEngineError(PythonEngineError::Case::unknownError),
            QStringLiteral("An unknown error occurred in the Python engine.")},
    };
    for (const Case &item : cases) {
        // The negative count is checked by its opening only.
        if (item.error.number() < 0)
            EXPECT_TRUE(item.error.errorDescription().startsWith(item.description));
        else
            EXPECT_EQ(item.error.errorDescription(), item.description);
        EXPECT_EQ(QString::fromUtf8(item.error.what()), item.error.errorDescription());
    }
}

TEST(PythonCallErrorTest, CleaningKeepsTheFirstNonEmptyLine)
{
    EXPECT_EQ(python::cleanPythonErrorMessage(QStringLiteral("ValueError: bad\n\nAt:\n  f(1)")),
        QStringLiteral("ValueError: bad"));
    EXPECT_EQ(python::cleanPythonErrorMessage(QStringLiteral("\n\nfirst\nsecond")), QStringLiteral("first"));
    EXPECT_EQ(python::cleanPythonErrorMessage(QString()), QString());
    EXPECT_EQ(python::cleanPythonErrorMessage(QStringLiteral("\n\n")), QStringLiteral("\n\n"));
}

TEST(PythonDebugLogTest, KeepsTheLatestTwoHundredEvents)
{
    python::PythonDebugLog log;
    for (int index = 1; index <= 201; ++index)
        log.debugLog(QStringLiteral("event ") + QString::number(index));
    const QList<python::DebugEvent> events = log.debugEvents();
    ASSERT_EQ(events.size(), 200);
    EXPECT_EQ(events.first().message, QStringLiteral("event 2"));
    EXPECT_EQ(events.last().message, QStringLiteral("event 201"));
    EXPECT_EQ(events.last().time.timeSpec(), Qt::UTC);
}

// ---- Where the runtime and the modules are ------------------------------------------------

void makeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(PythonRuntimeTest, FirstCandidateWithAStandardLibraryWins)
{
    QTemporaryDir root;
    const QString empty = root.path() + QStringLiteral("/empty");
    const QString runtime = root.path() + QStringLiteral("/runtime");
    QDir().mkpath(empty);
    makeFile(runtime + QStringLiteral("/lib/python" KORVANE_TEST_PYTHON_VERSION "/os.py"));

    EXPECT_EQ(python::resolvePythonRuntime({empty, runtime}), python::PythonRuntime {runtime});
    EXPECT_FALSE(python::resolvePythonRuntime({empty}).has_value());
    EXPECT_FALSE(python::resolvePythonRuntime({}).has_value());
    EXPECT_EQ(python::PythonRuntime {runtime}.executablePath(),
        runtime + QStringLiteral("/bin/python" KORVANE_TEST_PYTHON_VERSION));
    EXPECT_EQ(
        python::PythonRuntime {runtime}.sitePackagesPath(3), runtime + QStringLiteral("/lib/python3/dist-packages"));
    // The installed Debian interpreter is the default runtime.
    EXPECT_EQ(python::resolvePythonRuntime(python::pythonRuntimeRootCandidates()),
        python::PythonRuntime {QStringLiteral("/usr")});
}

TEST(PythonRuntimeTest, CheckoutRootIsFoundAtMostSevenFoldersUp)
{
    QTemporaryDir root;
    const QString checkout = root.path() + QStringLiteral("/checkout");
    makeFile(checkout + QStringLiteral("/CMakeLists.txt"));
    QDir().mkpath(checkout + QStringLiteral("/resources/python"));
    QString below = checkout;
    for (int depth = 1; depth <= 8; ++depth) {
        below += QStringLiteral("/d") + QString::number(depth);
        QDir().mkpath(below);
        if (depth == 3 || depth == 7) {
            EXPECT_EQ(python::repositoryRoot(below), checkout) << depth;
        }
    }
    EXPECT_FALSE(python::repositoryRoot(below).has_value());
    EXPECT_EQ(python::repositoryRoot(checkout), checkout);
    EXPECT_FALSE(python::repositoryRoot(QStringLiteral("/")).has_value());
    // A folder with only one of the two marks is no checkout.
    QDir().rmdir(checkout + QStringLiteral("/resources/python"));
    EXPECT_FALSE(python::repositoryRoot(checkout).has_value());
}

TEST(PythonRuntimeTest, ModulesOfTheCheckoutAreFound)
{
    // The test program is no installed application, so the checkout's folder is used.
    EXPECT_FALSE(python::applicationResourcesPath().has_value());
    const QString modules = test::sourcePath(QStringLiteral("resources/python"));
    EXPECT_EQ(python::appPythonScriptsPath(test::sourcePath(QStringLiteral("tests/python"))), modules);
    // From elsewhere, the checkout the program was built from.
    EXPECT_EQ(python::appPythonScriptsPath(QStringLiteral("/")), modules);
}

TEST(PythonWritableDirectoriesTest, FiveFoldersBelowTheTwoBases)
{
    QTemporaryDir root;
    const auto folders = python::preparePythonWritableDirectories(
        root.path() + QStringLiteral("/c"), root.path() + QStringLiteral("/t"));
    EXPECT_EQ(folders.cacheRoot, root.path() + QStringLiteral("/c/Korvane/Python"));
    EXPECT_EQ(folders.bytecodeCache, root.path() + QStringLiteral("/c/Korvane/Python/BytecodeCache"));
    EXPECT_EQ(folders.matplotlibConfig, root.path() + QStringLiteral("/c/Korvane/Python/Matplotlib"));
    EXPECT_EQ(folders.temporaryDirectory, root.path() + QStringLiteral("/t/Korvane-Python"));
    EXPECT_EQ(folders.workingDirectory, root.path() + QStringLiteral("/t/Korvane-Python/WorkingDirectory"));
    for (const QString &folder : {folders.cacheRoot, folders.bytecodeCache, folders.matplotlibConfig,
             folders.temporaryDirectory, folders.workingDirectory})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    // Preparing again finds them in place.
    EXPECT_NO_THROW(python::preparePythonWritableDirectories(
        root.path() + QStringLiteral("/c"), root.path() + QStringLiteral("/t")));
}

} // namespace
} // namespace korvane::test
