// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "python/PythonEngineSettings.h"

#include <memory>

namespace korvane::python {
class PythonEngine;
}

namespace korvane::app {

/// What lives as long as the running application: made once at launch, after the
/// QApplication. It owns the one Python engine and, unless told not to, warms it up at once, so
/// the interpreter is normally ready before the first analysis is asked for. The state, once
/// the application makes it, is handed this engine.
class Application
{
public:
    /// Warms the engine up unless the process is a test run (the state's own rule).
    Application();
    explicit Application(bool warmUpPython, python::PythonEngineSettings engineSettings = {});
    ~Application();

    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    python::PythonEngine &pythonEngine() const;

private:
    std::unique_ptr<python::PythonEngine> m_pythonEngine;
};

} // namespace korvane::app
