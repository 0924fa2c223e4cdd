// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <chrono>
#include <optional>

namespace korvane::python {

/// Where the engine finds its runtime and modules, where it writes, and how long it waits.
/// The application uses the defaults; tests point it at small fake modules and short limits.
struct PythonEngineSettings
{
    /// Runtime roots to try in order; absent: pythonRuntimeRootCandidates().
    std::optional<QStringList> runtimeRootCandidates;
    /// The folder of math_logic, data_core and assistant_runner.py; absent: appPythonScriptsPath()
    /// from the current folder.
    std::optional<QString> scriptsPath;
    /// Bases of the writable folders; empty: the platform's user cache and temporary folders,
    /// taken when the engine is made (start-up then points TMPDIR and XDG_CACHE_HOME elsewhere).
    QString userCacheBase;
    QString temporaryBase;
    /// The limit every engine operation passes for its Python work.
    std::chrono::milliseconds operationTimeout {std::chrono::seconds(60)};
    /// How long a terminated assistant child process may take before it is killed.
    std::chrono::milliseconds assistantKillDelay {std::chrono::seconds(2)};
};

} // namespace korvane::python
