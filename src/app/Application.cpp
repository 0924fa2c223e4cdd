// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "app/Application.h"

#include "python/PythonEngine.h"

#include <QtCore/QStandardPaths>

namespace korvane::app {

Application::Application(bool warmUpPython)
    : m_pythonEngine(std::make_unique<python::PythonEngine>())
{
    // Starting returns at once: the interpreter starts and imports its modules on the engine's
    // own worker thread, so the main thread never waits for it. The start itself stays on this
    // thread because it writes the process environment, which must not change under other
    // threads. Without a warm-up the first analysis starts the engine.
    if (warmUpPython)
        m_pythonEngine->start();
}

Application::~Application() = default;

python::PythonEngine &Application::pythonEngine() const
{
    return *m_pythonEngine;
}

bool Application::shouldWarmUpPythonByDefault()
{
    return !QStandardPaths::isTestModeEnabled();
}

} // namespace korvane::app
