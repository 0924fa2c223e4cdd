// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/PythonWritableDirectories.h"

#include "python/PythonCallError.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <filesystem>
#include <system_error>

namespace korvane::python {

namespace {

void createFolder(const QString &path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.toStdString()), error);
    if (error) {
        throw PythonCallError::other(QStringLiteral("The folder \"") + path
            + QStringLiteral("\" could not be created: ") + QString::fromStdString(error.message()));
    }
    // create_directories is content with a file of that name on some paths; a folder is needed.
    if (!QFileInfo(path).isDir()) {
        throw PythonCallError::other(QStringLiteral("The folder \"") + path
            + QStringLiteral("\" could not be created: a file of that name exists"));
    }
}

} // namespace

PythonWritableDirectories preparePythonWritableDirectories(const QString &userCacheBase, const QString &temporaryBase)
{
    PythonWritableDirectories folders;
    folders.cacheRoot = QDir::cleanPath(userCacheBase + QStringLiteral("/Korvane/Python"));
    folders.bytecodeCache = folders.cacheRoot + QStringLiteral("/BytecodeCache");
    folders.matplotlibConfig = folders.cacheRoot + QStringLiteral("/Matplotlib");
    folders.temporaryDirectory = QDir::cleanPath(temporaryBase + QStringLiteral("/Korvane-Python"));
    folders.workingDirectory = folders.temporaryDirectory + QStringLiteral("/WorkingDirectory");
    for (const QString *folder : {&folders.cacheRoot, &folders.bytecodeCache, &folders.matplotlibConfig,
             &folders.temporaryDirectory, &folders.workingDirectory})
        createFolder(*folder);
    return folders;
}

QString PythonWritableDirectories::defaultUserCacheBase()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? defaultTemporaryBase() : cache;
}

QString PythonWritableDirectories::defaultTemporaryBase()
{
    return QDir::tempPath();
}

void applyPythonRuntimeEnvironment(const PythonWritableDirectories &directories)
{
    qputenv("MPLBACKEND", "Agg");
    qputenv("VECLIB_MAXIMUM_THREADS", "1");
    qputenv("OPENBLAS_NUM_THREADS", "1");
    qputenv("OMP_NUM_THREADS", "1");
    qputenv("MKL_NUM_THREADS", "1");
    qputenv("PYTHONNOUSERSITE", "1");
    qputenv("PYTHONPYCACHEPREFIX", directories.bytecodeCache.toUtf8());
    qputenv("MPLCONFIGDIR", directories.matplotlibConfig.toUtf8());
    qputenv("XDG_CACHE_HOME", directories.cacheRoot.toUtf8());
    qputenv("TMPDIR", directories.temporaryDirectory.toUtf8());
}

} // namespace korvane::python
