// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "common/TestSupport.h"

#include "python/PythonEngine.h"
#include "python/PythonModules.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtTest/QTest>

#include <pybind11/embed.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace korvane::test {

using namespace std::chrono_literals;

/// A folder for everything the engines of this test process write. Made before any engine
/// starts (start-up points TMPDIR into it) and kept for the life of the process.
inline QString pythonTestRoot()
{
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/korvane-python-tests-XXXXXX"));
    return root.path();
}

/// The user cache folder of the test engines: kept between test processes, so each one finds
/// the bytecode of NumPy and SciPy compiled (a fresh one would compile them anew, seconds each).
inline QString pythonTestCacheBase()
{
    // Taken once: start-up points TMPDIR elsewhere.
    static const QString base = QDir::tempPath() + QStringLiteral("/korvane-python-tests-cache");
    return base;
}

/// The folder of one set of fake analysis modules in tests/python/fixtures.
inline QString pythonFixtureModules(const QString &name)
{
    return sourcePath(QStringLiteral("tests/python/fixtures/") + name);
}

/// Settings of a test engine: fake modules, folders inside the test root.
inline python::PythonEngineSettings pythonTestSettings(const QString &modules)
{
    python::PythonEngineSettings settings;
    settings.scriptsPath = pythonFixtureModules(modules);
    settings.userCacheBase = pythonTestCacheBase();
    settings.temporaryBase = pythonTestRoot() + QStringLiteral("/tmp");
    settings.operationTimeout = 10s;
    settings.assistantKillDelay = 300ms;
    return settings;
}

/// Waits, running the event loop, until @p condition holds; false after @p timeout.
template <typename Condition> bool waitFor(Condition condition, std::chrono::milliseconds timeout = 15s)
{
    return QTest::qWaitFor(condition, int(timeout.count()));
}

/// The one engine of this test process with a running interpreter (an interpreter starts once
/// per process), on the fake modules in fixtures/engine. Made on first use, never destroyed.
inline python::PythonEngine &sharedPythonEngine()
{
    static python::PythonEngine *engine = [] {
        pythonTestRoot();
        pythonTestCacheBase();
        // The bytecode cache is what keeps each test process from compiling SciPy anew.
        qunsetenv("PYTHONDONTWRITEBYTECODE");
        auto *made = new python::PythonEngine(pythonTestSettings(QStringLiteral("engine")));
        made->start();
        waitFor([made] { return made->isStartupFinished(); }, 60s);
        return made;
    }();
    return *engine;
}

/// A call's delivered outcome, filled on the engine's thread.
template <typename T> using OutcomeSlot = std::shared_ptr<std::optional<python::PythonOutcome<T>>>;

/// Submits @p body and returns the slot its outcome will be delivered into.
template <typename Body>
auto submit(python::PythonEngine &engine, const QString &operation, std::chrono::milliseconds timeout, Body body,
    python::PythonCall *handle = nullptr)
{
    using T = std::invoke_result_t<Body &, const python::PythonModules &>;
    auto slot = std::make_shared<std::optional<python::PythonOutcome<T>>>();
    const python::PythonCall call = engine.runWithPythonLockAndLargeStack(operation, QStringLiteral("EngineTest.cpp"),
        42, timeout, &engine, std::move(body), [slot](python::PythonOutcome<T> outcome) {
            EXPECT_FALSE(slot->has_value()) << "an outcome was delivered twice";
            slot->emplace(std::move(outcome));
        });
    if (handle)
        *handle = call;
    return slot;
}

/// Waits for a submitted call's outcome.
template <typename T> const python::PythonOutcome<T> &awaitOutcome(const OutcomeSlot<T> &slot)
{
    EXPECT_TRUE(waitFor([&] { return slot->has_value(); })) << "no outcome was delivered";
    if (!slot->has_value())
        throw std::runtime_error("no outcome was delivered");
    return **slot;
}

/// Runs @p body to its end and returns its outcome.
template <typename Body>
auto runAndWait(
    python::PythonEngine &engine, const QString &operation, Body body, std::chrono::milliseconds timeout = 10s)
{
    auto slot = submit(engine, operation, timeout, std::move(body));
    return awaitOutcome(slot);
}

/// Empties the progress text, so that a later wait for a fixture's text sees a fresh one.
inline void clearProgressText(python::PythonEngine &engine)
{
    runAndWait(engine, QStringLiteral("clearProgress"), [](const python::PythonModules &) {
        pybind11::module_::import("korvane_engine").attr("set_progress")("");
        return true;
    });
}

/// Waits until a fixture's formula loop has named its thread (fixtures/engine/math_logic.py),
/// after clearProgressText().
inline bool waitForPublishedFitThread(const python::PythonEngine &engine)
{
    return waitFor([&engine] { return engine.progressText() == QStringLiteral("fit thread published"); });
}

/// Writes a unique marker into the engine's debug log and returns it.
inline QString markDebugLog(python::PythonEngine &engine)
{
    const QString marker = QStringLiteral("TEST MARK ") + QUuid::createUuid().toString();
    engine.debugLog(marker);
    return marker;
}

/// The messages of the debug events recorded after @p marker.
inline QStringList debugMessagesAfter(const python::PythonEngine &engine, const QString &marker)
{
    QStringList messages;
    bool after = false;
    for (const python::DebugEvent &event : engine.debugEvents()) {
        if (after)
            messages.append(event.message);
        after = after || event.message == marker;
    }
    return messages;
}

} // namespace korvane::test

namespace korvane::python {
inline void PrintTo(const PythonCallError &error, std::ostream *os)
{
    *os << error.what();
}
} // namespace korvane::python
