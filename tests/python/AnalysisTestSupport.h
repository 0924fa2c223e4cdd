// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Tests of the engine's analysis operations: the fake module's scripted answers, the calls it
// recorded, the real module for end-to-end runs, and the console lines an operation printed.

#include "PythonTestSupport.h"

#include <QtCore/QFile>

#include <cstdio>
#include <unistd.h>

namespace korvane::test {

/// Runs one engine operation, @p start(done), and waits for its outcome.
template <typename T, typename Start> python::PythonOutcome<T> runOperation(Start start)
{
    auto outcome = std::make_shared<std::optional<python::PythonOutcome<T>>>();
    start([outcome](python::PythonOutcome<T> delivered) {
        EXPECT_FALSE(outcome->has_value()) << "an outcome was delivered twice";
        outcome->emplace(std::move(delivered));
    });
    EXPECT_TRUE(waitFor([&] { return outcome->has_value(); })) << "no outcome was delivered";
    if (!outcome->has_value())
        return python::PythonCallError::other(QStringLiteral("no outcome was delivered"));
    return std::move(**outcome);
}

/// Calls a function of the fake module on the worker and returns its text answer.
inline QString callFake(python::PythonEngine &engine, const char *function, const QString &argument = {})
{
    const auto &outcome = runAndWait(engine, QStringLiteral("fake module"), [=](const python::PythonModules &modules) {
        const pybind11::object fake = modules.math_logic;
        const pybind11::object answer
            = argument.isNull() ? fake.attr(function)() : fake.attr(function)(argument.toStdString());
        return answer.is_none() ? QString() : QString::fromStdString(pybind11::str(answer));
    });
    EXPECT_TRUE(outcome.isSuccess()) << (outcome.isSuccess() ? "" : outcome.error().what());
    return outcome.isSuccess() ? outcome.value() : QString();
}

/// Makes the fake module's @p function answer with the value of the Python expression
/// @p answer, evaluated among the fake module's names ("np", "math", polling_loop...); an
/// exception value is raised.
inline void scriptAnswer(python::PythonEngine &engine, const char *function, const QString &answer)
{
    runAndWait(engine, QStringLiteral("fake module"), [=](const python::PythonModules &modules) {
        modules.math_logic.attr("_script")(function, answer.toStdString());
    });
}

/// The calls the scripted functions received, as "name(arg, key=value, ...)" with the arguments'
/// Python types visible: 2.0 is a float, 2 an int, ndarray[float64 read-only](...) an array.
inline QStringList recordedCalls(python::PythonEngine &engine)
{
    const auto &outcome = runAndWait(engine, QStringLiteral("fake module"), [](const python::PythonModules &modules) {
        QStringList calls;
        const auto count = pybind11::len(modules.math_logic.attr("_calls"));
        for (size_t index = 0; index < count; ++index)
            calls.append(QString::fromStdString(modules.math_logic.attr("_call_text")(index).cast<std::string>()));
        return calls;
    });
    return outcome.isSuccess() ? outcome.value() : QStringList();
}

/// Forgets the scripts and the recorded calls, and stops handing names to the real module.
inline void resetFakeModule(python::PythonEngine &engine)
{
    callFake(engine, "_reset");
}

/// Hands every unscripted analysis function to the application's own math_logic.
inline void useRealMathLogic(python::PythonEngine &engine)
{
    callFake(engine, "_use_real", test::sourcePath(QStringLiteral("resources/python")));
}

/// Catches the lines written on standard output while it lives, the engine's debug-log lines left out.
class ConsoleCapture
{
public:
    ConsoleCapture()
    {
        std::fflush(stdout);
        m_file = std::tmpfile();
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(::fileno(m_file), STDOUT_FILENO);
    }
    ~ConsoleCapture() { restore(); }
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    /// Ends the capture and returns the lines.
    QStringList lines()
    {
        restore();
        return m_lines;
    }

private:
    void restore()
    {
        if (!m_file)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        QFile file;
        if (file.open(m_file, QIODevice::ReadOnly) && file.seek(0)) {
            const QStringList all = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (const QString &line : all) {
                if (!line.isEmpty() && !line.startsWith(QStringLiteral("[PythonEngine] ")))
                    m_lines.append(line);
            }
        }
        file.close();
        std::fclose(m_file);
        m_file = nullptr;
    }

    std::FILE *m_file = nullptr;
    int m_saved = -1;
    QStringList m_lines;
};

/// A fixture on the shared engine with a fresh fake module.
class AnalysisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.isInitialized()) << (engine.initError() ? engine.initError()->what() : "");
        ASSERT_TRUE(waitFor([this] { return !engine.isTaskRunning(); }));
        resetFakeModule(engine);
    }

    /// True when the outcome failed with the engine's own @p errorCase.
    template <typename T>
    static ::testing::AssertionResult failedWith(
        const python::PythonOutcome<T> &outcome, python::PythonEngineError::Case errorCase)
    {
        if (outcome.isSuccess())
            return ::testing::AssertionFailure() << "the call succeeded";
        if (!outcome.error().isEngineError(errorCase))
            return ::testing::AssertionFailure() << "it failed with: " << outcome.error().what();
        return ::testing::AssertionSuccess();
    }

    python::PythonEngine &engine = sharedPythonEngine();
};

} // namespace korvane::test
