// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The xmin sweep: the progress it shows while the engine works, and how a stop ends it.
#include "AnalysisRunTestSupport.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>

#include <cmath>

namespace korvane::test {
namespace {

using state::AnalysisRunTask;
using Field = state::AppStateField;

const QString sweepResult = QStringLiteral(
    "{'xmins': [1.0, 2.0], 'Ds': [0.1, 0.05], 'best_xmin': 2.0, 'best_alpha': 2.4, 'best_sigma': 0.05}");
const model::Variable sweepSample = runVariable("aaaa0001", "Size", {1, 2, 3, 4});

class XminRunTest : public AnalysisRunTest
{
protected:
    void SetUp() override
    {
        AnalysisRunTest::SetUp();
        QObject::connect(&appState, &state::AppState::fieldChanged, &m_context, [this](Field field) {
            if (field == Field::xminProgress)
                progress.append(appState.xminProgress());
        });
    }

    /// Leaves @p text as the engine's last progress text, as an earlier sweep would.
    void publishProgress(const QString &text)
    {
        runAndWait(engine, QStringLiteral("progress"), [text](const python::PythonModules &) {
            pybind11::module_::import("korvane_engine").attr("set_progress")(text.toStdString());
        });
    }

    void startSweep(const AnalysisRunTask &task = {}, bool detailed = false, const model::Variable &variable = sweepSample)
    {
        appState.computeXminTest(
            variable, QStringLiteral("power_law"), std::pair(1.0, 3.0), std::nullopt, detailed,
            [this](auto delivered) { outcome.emplace(delivered); }, task);
    }

    bool ended(std::chrono::milliseconds timeout = 15s)
    {
        return waitFor([this] { return outcome.has_value(); }, timeout);
    }

    /// Every value `xminProgress` was given, in order.
    QStringList progress;
    std::optional<state::AnalysisRunOutcome<model::XminTestResult>> outcome;

private:
    QObject m_context;
};

} // namespace

TEST_F(XminRunTest, ProgressIsCopiedOnlyWhenItChanges)
{
    publishProgress(QString());
    // Each text stays for several polls; the second is published twice.
    scriptAnswer(engine, "compute_xmin_vs_ks",
        QStringLiteral("[korvane_engine.set_progress('Sweep 1 of 2'), time.sleep(0.35), "
                       "korvane_engine.set_progress('Sweep 2 of 2'), time.sleep(0.35), "
                       "korvane_engine.set_progress('Sweep 2 of 2'), time.sleep(0.35), ")
            + sweepResult + QStringLiteral("][-1]"));
    appState.errorMessage.set(QStringLiteral("An older error"));
    startSweep();
    ASSERT_TRUE(ended());
    ASSERT_TRUE(outcome->isSuccess()) << outcome->error().what();
    EXPECT_EQ(progress,
        (QStringList {QStringLiteral("Estimating xmin..."), QStringLiteral("Sweep 1 of 2"),
            QStringLiteral("Sweep 2 of 2"), QString()}));
    EXPECT_EQ(outcome->value().bestXmin, 2.0);
    // A successful sweep leaves an older error on show.
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("An older error"));
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("compute_xmin_vs_ks(data=ndarray[float64 read-only](1.0, 2.0, 3.0, 4.0), "
                                    "distribution_type='power_law', xmin_range=(1.0, 3.0), xmax=None, "
                                    "detailed_sweep=False)")});
}

TEST_F(XminRunTest, TheFirstPollComesAtOnceAndMayShowAnOlderText)
{
    publishProgress(QStringLiteral("Left by an earlier sweep"));
    scriptAnswer(engine, "compute_xmin_vs_ks", sweepResult);
    startSweep();
    EXPECT_EQ(appState.xminProgress(), QStringLiteral("Left by an earlier sweep"));
    ASSERT_TRUE(ended());
    EXPECT_EQ(progress,
        (QStringList {QStringLiteral("Estimating xmin..."), QStringLiteral("Left by an earlier sweep"), QString()}));
}

TEST_F(XminRunTest, AnAlreadyCancelledTaskEndsBeforeTheEngine)
{
    publishProgress(QString());
    scriptAnswer(engine, "compute_xmin_vs_ks", sweepResult);
    AnalysisRunTask task;
    task.cancel();
    startSweep(task);
    ASSERT_TRUE(ended());
    EXPECT_FALSE(outcome->isSuccess());
    EXPECT_EQ(progress, (QStringList {QStringLiteral("Estimating xmin..."), QString()}));
    EXPECT_TRUE(appState.errorMessage()->startsWith(QStringLiteral("Xmin test failed: ")));
    EXPECT_FALSE(appState.isLoading());
    EXPECT_TRUE(recordedCalls(engine).isEmpty());
}

TEST_F(XminRunTest, StoppingTheSweepThroughTheCurrentTaskEndsIt)
{
    // The fake sweep polls the stop flag as the module's does.
    scriptAnswer(engine, "compute_xmin_vs_ks", QStringLiteral("polling_loop(20.0)"));
    AnalysisRunTask task;
    appState.currentTask.set(task.asPythonCall());
    startSweep(task);
    ASSERT_TRUE(waitFor([this] { return appState.xminProgress().startsWith(u"step"); }));
    // The stop action raises the stop flag and cancels the current task.
    appState.isStopping.set(true);
    appState.currentTask()->cancel();
    ASSERT_TRUE(ended());
    ASSERT_FALSE(outcome->isSuccess());
    EXPECT_TRUE(outcome->error().isEngineError(python::PythonEngineError::Case::xminDiagnosticCancelled));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Xmin test failed: Xmin diagnostic cancelled."));
    EXPECT_FALSE(appState.isLoading());
    EXPECT_FALSE(appState.isStopping());
    EXPECT_EQ(appState.xminProgress(), QString());
    EXPECT_EQ(progress.last(), QString());
}

// With the application's own analysis module: a sweep of 300,000 Pareto samples stopped half a
// second in ends within seconds.
TEST_F(XminRunTest, ARealSweepStopsWithinSeconds)
{
    useRealMathLogic(engine);
    QRandomGenerator random(27);
    QList<double> pareto(300'000);
    for (double &value : pareto)
        value = std::pow(1.0 - random.generateDouble(), -1.0 / 1.5); // xmin 1, density exponent 2.5
    AnalysisRunTask task;
    startSweep(task, true, runVariable("aaaa0002", "Avalanche size", pareto));
    ASSERT_FALSE(ended(500ms)) << "the sweep ended before the stop";
    task.cancel();
    ASSERT_TRUE(ended(5s)) << "the sweep did not stop within 5 s";
    ASSERT_FALSE(outcome->isSuccess());
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Xmin test failed: Xmin diagnostic cancelled."));
    EXPECT_EQ(appState.xminProgress(), QString());
}

} // namespace korvane::test
