// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <memory>

namespace korvane::python {
class PythonEngine;
}

namespace korvane::app {

/// What lives as long as the running application: made once at launch, after the
/// QApplication. It owns the one Python engine and, unless told not to, warms it up at once, so
/// the interpreter is normally ready before the first analysis is asked for.
class Application
{
public:
    explicit Application(bool warmUpPython = shouldWarmUpPythonByDefault());
    ~Application();

    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    python::PythonEngine &pythonEngine() const;

    /// False when the process is a test run (Qt's standard-paths test mode is on, as every test
    /// program turns it on first); true otherwise. Asked anew on each call.
    static bool shouldWarmUpPythonByDefault();

private:
    std::unique_ptr<python::PythonEngine> m_pythonEngine;
};

} // namespace korvane::app
