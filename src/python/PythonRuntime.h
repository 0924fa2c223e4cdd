// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::python {

/// The Python runtime the engine embeds and starts its assistant children from: Debian's
/// CPython, whose root is the prefix holding "bin/python3.11" and "lib/python3.11".
struct PythonRuntime
{
    QString root;

    /// The interpreter's version as "major.minor" (the runtime the engine was built against).
    static QString versionText();
    /// Where the runtime keeps its installed packages (NumPy and friends): Debian's
    /// "lib/python3/dist-packages" below the root, named after the major version.
    QString sitePackagesPath(int majorVersion) const;
    /// The interpreter program the assistant's child process runs.
    QString executablePath() const;

    friend bool operator==(const PythonRuntime &, const PythonRuntime &) = default;
};

/// True when the folder holds a Python standard library of the embedded version (the landmark
/// "lib/python3.11/os.py" that CPython itself uses to find its home).
bool isPythonRuntimeRoot(const QString &folder);

/// The runtime roots to try, in order and without repetitions: the prefix of the Debian
/// interpreter the engine was built against.
QStringList pythonRuntimeRootCandidates();

/// The first candidate that is a runtime root, or none.
std::optional<PythonRuntime> resolvePythonRuntime(const QStringList &candidates);

/// The installed application's resource folder ("share/korvane" beside the program's "bin"
/// folder), when it exists. Its presence marks a packaged installation.
std::optional<QString> applicationResourcesPath();

/// The root of a source checkout: the first of at most 8 folders, the start folder and then its
/// ancestors, that holds both "CMakeLists.txt" and "resources/python".
std::optional<QString> repositoryRoot(const QString &startFolder);

/// The folder of the application's own Python modules: the installed resource folder's
/// "python"; otherwise (not installed) the checkout's "resources/python", found from the start
/// folder or, failing that, the checkout this program was built from.
std::optional<QString> appPythonScriptsPath(const QString &startFolder);

} // namespace korvane::python
