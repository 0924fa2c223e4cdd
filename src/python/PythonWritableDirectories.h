// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::python {

/// The folders the embedded Python and its libraries write into.
struct PythonWritableDirectories
{
    QString cacheRoot; ///< <user cache>/Korvane/Python
    QString bytecodeCache; ///< <cacheRoot>/BytecodeCache
    QString matplotlibConfig; ///< <cacheRoot>/Matplotlib
    QString temporaryDirectory; ///< <temporary folder>/Korvane-Python
    QString workingDirectory; ///< <temporaryDirectory>/WorkingDirectory

    /// The platform's user cache folder (the temporary folder when it reports none).
    static QString defaultUserCacheBase();
    /// The platform's temporary folder.
    static QString defaultTemporaryBase();
};

/// Computes the five folders below the two bases and creates them, with missing parents, in
/// field order. Throws PythonCallError (the file system's reason) for the first folder that
/// cannot be created.
PythonWritableDirectories preparePythonWritableDirectories(const QString &userCacheBase, const QString &temporaryBase);

/// Sets the process environment Python and its numeric libraries read when they start, each
/// replacing any earlier value: "MPLBACKEND", the four thread counts, "PYTHONNOUSERSITE",
/// "PYTHONPYCACHEPREFIX", "MPLCONFIGDIR", "XDG_CACHE_HOME" and "TMPDIR".
void applyPythonRuntimeEnvironment(const PythonWritableDirectories &directories);

} // namespace korvane::python
