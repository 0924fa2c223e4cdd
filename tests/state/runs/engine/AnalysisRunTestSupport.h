// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Analysis runs of a state whose engine calls the fake analysis module; tests script its
// answers and read the calls it received (python/AnalysisTestSupport.h).

#include "python/AnalysisTestSupport.h"
#include "state/core/AppStateTestSupport.h"

#include "state/core/AppState.h"

namespace korvane::test {

/// A variable with a fixed id whose text starts with @p idPrefix (eight hexadecimal digits).
inline model::Variable runVariable(const char *idPrefix, const char *name, QList<double> data)
{
    model::Variable made;
    made.id = QUuid::fromString(QLatin1String(idPrefix) + QLatin1String("-0000-4000-8000-000000000001"));
    made.name = QString::fromUtf8(name);
    made.setData(std::move(data));
    return made;
}

/// A state on the shared engine, with a fresh fake module for each test.
class AnalysisRunTest : public AnalysisTest
{
protected:
    /// Starts a run that answers with a record, @p start(done), and waits for its outcome.
    template <typename T, typename Start> state::AnalysisRunOutcome<T> finish(Start start)
    {
        return runOperation<T>(start);
    }

    /// Starts a run that answers true or false, @p start(done), and waits for the answer.
    template <typename Start> bool finishBool(Start start)
    {
        auto answer = std::make_shared<std::optional<bool>>();
        start([answer](bool delivered) {
            EXPECT_FALSE(answer->has_value()) << "a run answered twice";
            *answer = delivered;
        });
        EXPECT_TRUE(waitFor([&] { return answer->has_value(); })) << "the run never answered";
        return answer->value_or(false);
    }

    /// Leaves the engine busy for about @p seconds: a job that outlives its time limit holds
    /// the worker, and calls made meanwhile are refused.
    void occupyEngine(double seconds)
    {
        auto slow = submit(engine, QStringLiteral("slow"), 50ms, [seconds](const python::PythonModules &modules) {
            modules.math_logic.attr("sleep_then_return")(seconds, 0);
        });
        ASSERT_FALSE(awaitOutcome(slow).isSuccess());
    }

    StateHarness harness;
    state::AppState &appState = harness.make(&engine);
};

} // namespace korvane::test
