// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/PythonRuntime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace korvane::python {

QString PythonRuntime::versionText()
{
    return QStringLiteral(KORVANE_PYTHON_VERSION);
}

QString PythonRuntime::sitePackagesPath(int majorVersion) const
{
    return root + QStringLiteral("/lib/python") + QString::number(majorVersion) + QStringLiteral("/dist-packages");
}

QString PythonRuntime::executablePath() const
{
    return root + QStringLiteral("/bin/python") + versionText();
}

bool isPythonRuntimeRoot(const QString &folder)
{
    return QFileInfo(folder + QStringLiteral("/lib/python") + PythonRuntime::versionText() + QStringLiteral("/os.py"))
        .isFile();
}

QStringList pythonRuntimeRootCandidates()
{
    QStringList candidates {QStringLiteral(KORVANE_PYTHON_HOME)};
    candidates.removeDuplicates();
    return candidates;
}

std::optional<PythonRuntime> resolvePythonRuntime(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        if (isPythonRuntimeRoot(candidate))
            return PythonRuntime {candidate};
    }
    return std::nullopt;
}

std::optional<QString> applicationResourcesPath()
{
    if (!QCoreApplication::instance())
        return std::nullopt;
    const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/korvane"));
    if (QFileInfo(path).isDir())
        return path;
    return std::nullopt;
}

std::optional<QString> repositoryRoot(const QString &startFolder)
{
    QDir folder(QFileInfo(startFolder).absoluteFilePath());
    for (int tested = 0; tested < 8; ++tested) {
        if (folder.exists(QStringLiteral("CMakeLists.txt")) && folder.exists(QStringLiteral("resources/python")))
            return folder.absolutePath();
        if (folder.isRoot() || !folder.cdUp())
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> appPythonScriptsPath(const QString &startFolder)
{
    if (const auto resources = applicationResourcesPath()) {
        const QString modules = *resources + QStringLiteral("/python");
        if (QFileInfo(modules).isDir())
            return modules;
        // An installed application never reaches into a checkout.
        return std::nullopt;
    }
    if (const auto root = repositoryRoot(startFolder)) {
        const QString modules = *root + QStringLiteral("/resources/python");
        if (QFileInfo(modules).isDir())
            return modules;
    }
    // A developer build started from outside its checkout still finds the checkout it was built from.
    const QString builtFrom = QStringLiteral(KORVANE_PYTHON_RESOURCES_DIR);
    if (QFileInfo(builtFrom).isDir())
        return builtFrom;
    return std::nullopt;
}

} // namespace korvane::python
