// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "app/Application.h"

#include "python/PythonEngine.h"
#include "state/core/AppState.h"

namespace korvane::app {

Application::Application()
    : Application(state::AppState::shouldWarmUpPythonByDefault())
{ }

Application::Application(bool warmUpPython, python::PythonEngineSettings engineSettings)
    : m_pythonEngine(std::make_unique<python::PythonEngine>(std::move(engineSettings)))
{
    // Starting returns at once: the interpreter starts and imports its modules on the engine's
    // own worker thread, so the main thread never waits for it. Only the environment is written
    // here, before any engine thread exists. Without a warm-up the first analysis starts it.
    if (warmUpPython)
        m_pythonEngine->start();
}

Application::~Application() = default;

python::PythonEngine &Application::pythonEngine() const
{
    return *m_pythonEngine;
}

} // namespace korvane::app
