// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// One call at a time on the worker: values, errors, busy, time-outs, stop requests and cancellation.
#include "PythonTestSupport.h"

#include <QtCore/QRegularExpression>

#include <array>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include <pthread.h>
#include <signal.h>
#include <time.h>

namespace py = pybind11;

namespace korvane::test {
namespace {

using python::PythonCallError;
using python::PythonEngine;
using python::PythonEngineError;
using python::PythonModules;

class PythonEngineCallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.isInitialized()) << (engine.initError() ? engine.initError()->what() : "");
        // A test that timed a call out leaves its body running; the next waits for it.
        ASSERT_TRUE(waitFor([this] { return !engine.isTaskRunning(); }));
    }
    void TearDown() override
    {
        waitFor([this] { return !engine.isTaskRunning(); });
    }

    PythonEngine &engine = sharedPythonEngine();
};

TEST_F(PythonEngineCallTest, RunsOnTheLargeStackWorkerAndLogsEachStep)
{
    const QString marker = markDebugLog(engine);
    const auto &outcome = runAndWait(engine, QStringLiteral("add(a:b:)"),
        [](const PythonModules &modules) { return modules.math_logic.attr("add")(2, 3).cast<int>(); });
    ASSERT_TRUE(outcome.isSuccess());
    EXPECT_EQ(outcome.value(), 5);

    const QStringList lines = debugMessagesAfter(engine, marker);
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("START: 'add(a:b:)' @ EngineTest.cpp:42"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^WORKER: tid=[1-9][0-9]* stackKB=8192 for 'add\\(a:b:\\)'$"))
                    .match(lines[1])
                    .hasMatch())
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("DONE: 'add(a:b:)'"));
    EXPECT_FALSE(engine.isTaskRunning());
    EXPECT_FALSE(engine.currentOperation().has_value());
}

TEST_F(PythonEngineCallTest, DeepRecursionFitsTheRecursionLimitAndStack)
{
    const auto &outcome = runAndWait(engine, QStringLiteral("recursion"),
        [](const PythonModules &modules) { return modules.math_logic.attr("recursion_depth")(1900).cast<int>(); });
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(outcome.value(), 1900);
}

TEST_F(PythonEngineCallTest, ListsReachNumPyWithoutACopy)
{
    const QList<double> values {1.0, 2.5, -4.0};
    const auto &outcome = runAndWait(engine, QStringLiteral("numpy"), [values](const PythonModules &modules) {
        const py::array_t<double> array = python::numpyArray(values);
        const bool sameBuffer = array.data() == values.constData();
        const bool readOnly = !array.attr("flags").attr("writeable").cast<bool>();
        const double sum = modules.np.attr("sum")(array).cast<double>();
        const py::object empty = python::numpyArray({});
        return QStringList {QString::number(sameBuffer), QString::number(readOnly), QString::number(sum),
            QString::fromStdString(py::str(empty.attr("shape"))), QString::fromStdString(py::str(array.attr("dtype")))};
    });
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(outcome.value(),
        (QStringList {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("-0.5"), QStringLiteral("(0,)"),
            QStringLiteral("float64")}));
}

TEST_F(PythonEngineCallTest, ErrorsReachTheCallerUnchangedAndTheEngineStaysUsable)
{
    const auto &python = runAndWait(engine, QStringLiteral("raise"),
        [](const PythonModules &modules) { modules.math_logic.attr("raise_value_error")(); });
    ASSERT_FALSE(python.isSuccess());
    EXPECT_EQ(python.error().kind(), PythonCallError::Kind::python);
    EXPECT_EQ(python.error().pythonType(), QStringLiteral("ValueError"));
    EXPECT_EQ(cleanPythonErrorMessage(python.error()), QStringLiteral("ValueError: bad input"));

    const auto &missing = runAndWait(engine, QStringLiteral("missing"),
        [](const PythonModules &modules) { modules.math_logic.attr("no_such_function")(); });
    ASSERT_FALSE(missing.isSuccess());
    EXPECT_EQ(missing.error().pythonType(), QStringLiteral("AttributeError"));

    const auto &engineError = runAndWait(engine, QStringLiteral("convert"),
        [](const PythonModules &) -> double { throw PythonEngineError(PythonEngineError::Case::conversionFailed); });
    ASSERT_FALSE(engineError.isSuccess());
    EXPECT_TRUE(engineError.error().isEngineError(PythonEngineError::Case::conversionFailed));
    EXPECT_EQ(engineError.error().description(), QStringLiteral("Failed to convert Python results to app types."));

    const auto &cast = runAndWait(engine, QStringLiteral("cast"), [](const PythonModules &modules) {
        return modules.math_logic.attr("add")(QStringLiteral("a").toStdString(), "b").cast<double>();
    });
    ASSERT_FALSE(cast.isSuccess());
    EXPECT_EQ(cast.error().kind(), PythonCallError::Kind::other);

    const auto &next = runAndWait(engine, QStringLiteral("add"),
        [](const PythonModules &modules) { return modules.math_logic.attr("add")(1, 1).cast<int>(); });
    ASSERT_TRUE(next.isSuccess());
    EXPECT_EQ(next.value(), 2);
}

TEST_F(PythonEngineCallTest, CallsMadeTogetherRunOneAfterTheOther)
{
    const QString marker = markDebugLog(engine);
    auto first = submit(engine, QStringLiteral("first"), 10s,
        [](const PythonModules &modules) { return modules.math_logic.attr("sleep_then_return")(0.15, 1).cast<int>(); });
    auto second = submit(engine, QStringLiteral("second"), 10s,
        [](const PythonModules &modules) { return modules.math_logic.attr("add")(1, 1).cast<int>(); });
    ASSERT_TRUE(awaitOutcome(first).isSuccess());
    ASSERT_TRUE(awaitOutcome(second).isSuccess());
    EXPECT_EQ(awaitOutcome(second).value(), 2);

    const QStringList lines = debugMessagesAfter(engine, marker);
    EXPECT_LT(lines.indexOf(QStringLiteral("DONE: 'first'")),
        lines.indexOf(QStringLiteral("START: 'second' @ EngineTest.cpp:42")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("BUSY")));
}

TEST_F(PythonEngineCallTest, TimedOutCallLeavesTheEngineBusyAndDropsItsLateValue)
{
    const QString marker = markDebugLog(engine);
    auto slow = submit(engine, QStringLiteral("slow(seconds:)"), 100ms,
        [](const PythonModules &modules) { return modules.math_logic.attr("sleep_then_return")(0.6, 7).cast<int>(); });
    auto queued = submit(engine, QStringLiteral("queued(x:)"), 10s,
        [](const PythonModules &modules) { return modules.math_logic.attr("add")(1, 1).cast<int>(); });

    const auto &timedOut = awaitOutcome(slow);
    ASSERT_FALSE(timedOut.isSuccess());
    EXPECT_TRUE(timedOut.error().isEngineError(PythonEngineError::Case::timedOut));
    EXPECT_TRUE(engine.stopRequested());

    const auto &busy = awaitOutcome(queued);
    ASSERT_FALSE(busy.isSuccess());
    EXPECT_TRUE(busy.error().isEngineError(PythonEngineError::Case::engineBusy));
    EXPECT_TRUE(engine.isTaskRunning());

    // The late value is dropped (a second delivery fails the slot's check); the engine then
    // runs the next call and clears the stop request.
    ASSERT_TRUE(waitFor([this] { return !engine.isTaskRunning(); }));
    const auto &next = runAndWait(engine, QStringLiteral("next"), [](const PythonModules &) {
        return py::module_::import("korvane_engine").attr("cancel_requested")().cast<bool>();
    });
    ASSERT_TRUE(next.isSuccess());
    EXPECT_FALSE(next.value());
    ASSERT_TRUE(slow->has_value());
    EXPECT_FALSE((*slow)->isSuccess());

    const QStringList lines = debugMessagesAfter(engine, marker);
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "TIMEOUT: 'slow(seconds:)' after 0.1s — interrupting; engine stays busy until the worker returns")))
        << all.toStdString();
    const QRegularExpression busyLine(QStringLiteral(
        "^BUSY: requested='queued\\(x:\\)' @ EngineTest.cpp:42 while active='slow\\(seconds:\\)' @ EngineTest.cpp:42 "
        "tid=[1-9][0-9]* elapsed=[0-9]+\\.[0-9]{2}s$"));
    EXPECT_EQ(lines.filter(busyLine).size(), 1) << all.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("DONE: 'slow(seconds:)'")));
    EXPECT_LT(lines.indexOf(QStringLiteral("DONE: 'slow(seconds:)'")),
        lines.indexOf(QStringLiteral("START: 'next' @ EngineTest.cpp:42")));
}

TEST_F(PythonEngineCallTest, StopFlagEndsAPollingLoopAfterATimeOut)
{
    auto loop = submit(engine, QStringLiteral("computeXminVsKS"), 150ms,
        [](const PythonModules &modules) { return modules.math_logic.attr("polling_loop")(30.0).cast<int>(); });
    const auto &outcome = awaitOutcome(loop);
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_TRUE(outcome.error().isEngineError(PythonEngineError::Case::timedOut));
    // Thirty seconds of work end as soon as the loop next looks at the flag.
    EXPECT_TRUE(waitFor([this] { return !engine.isTaskRunning(); }, 5s));

    const auto &next = runAndWait(engine, QStringLiteral("add"),
        [](const PythonModules &modules) { return modules.math_logic.attr("add")(2, 2).cast<int>(); });
    ASSERT_TRUE(next.isSuccess());
    EXPECT_EQ(next.value(), 4);
}

TEST_F(PythonEngineCallTest, CancellingTheRunningCallStopsItAndDeliversItsOwnOutcome)
{
    python::PythonCall handle;
    auto loop = submit(
        engine, QStringLiteral("computeXminVsKS"), 10s,
        [](const PythonModules &modules) { return modules.math_logic.attr("polling_loop")(30.0).cast<int>(); },
        &handle);
    ASSERT_TRUE(waitFor([this] { return engine.isTaskRunning(); }));
    handle.cancel();
    const auto &outcome = awaitOutcome(loop);
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.error().pythonType(), QStringLiteral("InterruptedError"));
}

TEST_F(PythonEngineCallTest, CancellingAQueuedCallLeavesTheRunningOneAlone)
{
    auto running = submit(engine, QStringLiteral("computeXminVsKS"), 10s,
        [](const PythonModules &modules) { return modules.math_logic.attr("polling_loop")(0.3).cast<int>(); });
    auto bodyRan = std::make_shared<std::atomic<bool>>(false);
    python::PythonCall queuedHandle;
    auto queued = submit(
        engine, QStringLiteral("queued"), 10s,
        [bodyRan](const PythonModules &) {
            bodyRan->store(true);
            return 1;
        },
        &queuedHandle);
    queuedHandle.cancel();

    const auto &first = awaitOutcome(running);
    ASSERT_TRUE(first.isSuccess()) << first.error().what();
    EXPECT_GT(first.value(), 0);
    EXPECT_EQ(engine.progressText(), QStringLiteral("step ") + QString::number(first.value() - 1));
    const auto &second = awaitOutcome(queued);
    ASSERT_FALSE(second.isSuccess());
    EXPECT_EQ(second.error().kind(), PythonCallError::Kind::cancelled);
    EXPECT_FALSE(bodyRan->load());
}

TEST_F(PythonEngineCallTest, CustomFormulaLoopIsStoppedByAKeyboardInterrupt)
{
    clearProgressText(engine);
    python::PythonCall handle;
    auto spin = submit(
        engine, QStringLiteral("fitCustomFormula(centers:densities:formula:xmin:xmax:initialGuesses:)"), 10s,
        [](const PythonModules &modules) { return modules.math_logic.attr("custom_formula_spin")(30.0).cast<long>(); },
        &handle);
    // The loop never polls; only the interrupt raised in its thread ends it.
    ASSERT_TRUE(waitForPublishedFitThread(engine));
    handle.cancel();
    const auto &outcome = awaitOutcome(spin);
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.error().pythonType(), QStringLiteral("KeyboardInterrupt"));

    const auto &next = runAndWait(engine, QStringLiteral("add"),
        [](const PythonModules &modules) { return modules.math_logic.attr("add")(3, 3).cast<int>(); });
    ASSERT_TRUE(next.isSuccess()) << next.error().what();
    EXPECT_EQ(next.value(), 6);
}

TEST_F(PythonEngineCallTest, OtherOperationsGetOnlyTheStopFlag)
{
    python::PythonCall handle;
    auto spin = submit(
        engine, QStringLiteral("fitPowerLaw(data:nBins:binningType:xmin:xmax:preBinnedCenters:preBinnedDensities:)"),
        10s,
        [](const PythonModules &modules) { return modules.math_logic.attr("custom_formula_spin")(0.3).cast<long>(); },
        &handle);
    ASSERT_TRUE(waitFor([this] { return engine.isTaskRunning(); }));
    handle.cancel();
    const auto &outcome = awaitOutcome(spin);
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_TRUE(engine.stopRequested());
}

// The stop flag, the progress text and the formula fit's thread never pass through the process
// environment: the application's other threads read it, and writing it meanwhile is not safe. A
// thousand formula fits are cancelled while another thread reads the environment over and over.
TEST_F(PythonEngineCallTest, CancellingFormulaFitsLeavesTheEnvironmentAlone)
{
    constexpr int fitCount = 1000;
    const QString customLabel = QStringLiteral("fitCustomFormula(centers:densities:formula:xmin:xmax:initialGuesses:)");
    const auto variables = [] {
        std::array<std::string, 3> values;
        const char *names[] = {"TALVERN_CANCEL", "TALVERN_FIT_THREAD", "TALVERN_PROGRESS"};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const char *value = std::getenv(names[i]);
            values[i] = value ? value : "(none)";
        }
        return values;
    };
    clearProgressText(engine);
    const std::array<std::string, 3> before = variables();
    std::atomic<bool> finished {false};
    std::atomic<int> changes {0};
    std::thread reader([&] {
        while (!finished.load())
            if (variables() != before)
                changes.fetch_add(1);
    });

    std::vector<python::PythonCall> handles(fitCount);
    std::vector<OutcomeSlot<long>> outcomes;
    for (int index = 0; index < fitCount; ++index)
        outcomes.push_back(submit(
            engine, customLabel, 10s,
            [index](const PythonModules &modules) {
                return modules.math_logic.attr("custom_formula_spin")(30.0, index).cast<long>();
            },
            &handles[std::size_t(index)]));
    // Each fit is cancelled once it has named its thread; it spins until interrupted.
    std::thread canceller([&] {
        for (int index = 0; index < fitCount && !finished.load(); ++index) {
            const QString published = QStringLiteral("fit thread published ") + QString::number(index);
            while (engine.progressText() != published && !finished.load())
                std::this_thread::yield();
            handles[std::size_t(index)].cancel();
        }
    });

    int interrupted = 0;
    for (const auto &outcome : outcomes) {
        if (!waitFor([&outcome] { return outcome->has_value(); }, 30s))
            break;
        const python::PythonOutcome<long> &fit = **outcome;
        interrupted += !fit.isSuccess() && fit.error().pythonType() == QStringLiteral("KeyboardInterrupt");
    }
    finished.store(true);
    canceller.join();
    reader.join();
    EXPECT_EQ(interrupted, fitCount);
    EXPECT_EQ(changes.load(), 0) << "the environment changed while the fits ran";
}

// How long the next stall of a thread lasts; read by the signal handler.
std::atomic<long> stallNanoseconds {0};

void stallThisThread(int)
{
    const timespec duration {0, stallNanoseconds.load()};
    ::nanosleep(&duration, nullptr);
}

// A cancellation that lands as its call ends must never stop the call admitted after it. The
// cancelling thread and a thread that reads the environment are stalled at random moments (a
// signal whose handler sleeps), as a busy machine stalls threads, so some cancellations are held
// up halfway (the reader holds the environment's lock) while the engine moves on.
TEST_F(PythonEngineCallTest, CancellationsAtRandomPointsNeverStopAnotherCall)
{
    constexpr int callCount = 1000;
    const QString customLabel = QStringLiteral("fitCustomFormula(centers:densities:formula:xmin:xmax:initialGuesses:)");
    const auto isCustom = [](int index) { return index % 2 == 1; };
    auto running = std::make_shared<std::atomic<int>>(-1);
    auto cancelled = std::make_shared<std::array<std::atomic<bool>, callCount>>();
    std::vector<python::PythonCall> handles(callCount);
    std::vector<OutcomeSlot<bool>> outcomes;
    for (int index = 0; index < callCount; ++index) {
        outcomes.push_back(submit(
            engine, isCustom(index) ? customLabel : QStringLiteral("fitPowerLaw"), 10s,
            [index, running](const PythonModules &modules) {
                running->store(index);
                return modules.math_logic.attr("stop_seen")(0.001).cast<bool>();
            },
            &handles[std::size_t(index)]));
    }

    struct sigaction stall = {};
    stall.sa_handler = stallThisThread;
    stall.sa_flags = SA_RESTART;
    struct sigaction previous = {};
    ASSERT_EQ(::sigaction(SIGUSR2, &stall, &previous), 0);

    std::atomic<bool> finished {false};
    std::thread canceller([&] {
        std::mt19937 random(13);
        int decided = -1;
        while (!finished.load()) {
            const int index = running->load();
            if (index < 0 || index == decided) {
                std::this_thread::yield();
                continue;
            }
            decided = index;
            if (random() % 2 == 0)
                continue; // this call runs undisturbed
            (*cancelled)[std::size_t(index)].store(true);
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 1000));
            // Over and over until the next call starts: some of these land as the call ends.
            const int burst = isCustom(index) ? 3 : 100000;
            for (int k = 0; k < burst && running->load() == index; ++k)
                handles[std::size_t(index)].cancel();
        }
    });
    // Reads the environment as other parts of the application do, holding its lock each time.
    std::thread reader([&] {
        while (!finished.load())
            qgetenv("TALVERN_FIT_THREAD");
    });
    std::thread staller([&] {
        std::mt19937 random(29);
        while (!finished.load()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 2000));
            stallNanoseconds.store(long(300 + random() % 2500) * 1000);
            ::pthread_kill((random() % 2 == 0 ? canceller : reader).native_handle(), SIGUSR2);
        }
    });

    for (const auto &outcome : outcomes)
        awaitOutcome(outcome);
    finished.store(true);
    staller.join();
    reader.join();
    canceller.join();
    ::sigaction(SIGUSR2, &previous, nullptr);

    bool someCancelledCallStopped = false;
    for (int index = 0; index < callCount; ++index) {
        const python::PythonOutcome<bool> &outcome = **outcomes[std::size_t(index)];
        const bool stopped = !outcome.isSuccess() || outcome.value();
        if ((*cancelled)[std::size_t(index)].load()) {
            someCancelledCallStopped = someCancelledCallStopped || stopped;
            continue;
        }
        EXPECT_FALSE(stopped) << "call " << index << " was stopped without being cancelled "
                              << (outcome.isSuccess() ? "" : outcome.error().what());
    }
    EXPECT_TRUE(someCancelledCallStopped) << "no cancellation reached a running call";
}

} // namespace
} // namespace korvane::test
