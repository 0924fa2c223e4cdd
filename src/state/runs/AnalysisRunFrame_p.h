// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The frame the analysis runs share: their busy flags, their failure message and the way they
// reach the engine. Not part of the state's interface.

#include "python/PythonEngine.h"
#include "state/core/AppState.h"
#include "state/runs/AnalysisRunTask.h"

#include <QtCore/QString>

#include <functional>
#include <type_traits>
#include <utility>

namespace korvane::state {

/// Which flag steps of the frame a run takes.
struct AnalysisRunFlags
{
    bool setsLoading = true;
    bool clearsStopping = true;
    bool clearsErrorMessage = true;
};

/// The frame of one run. Copies act on the same state; main thread only.
class AnalysisRunFrame
{
public:
    AnalysisRunFrame(AppState &state, AnalysisRunFlags flags, QString failurePrefix);

    AppState &state() const { return *m_state; }
    /// Raises `isLoading`, clears `isStopping` and `errorMessage`: those the run takes.
    void begin() const;
    /// Ends every exit: `isLoading`, then `isStopping` cleared, those the run takes.
    void end() const;
    /// `errorMessage` becomes the prefix and the error's description; then end().
    void fail(const python::PythonCallError &error) const;

private:
    AppState *m_state;
    AnalysisRunFlags m_flags;
    QString m_failurePrefix;
};

/// The error of a run whose task was cancelled before it reached the engine.
python::PythonCallError cancelledBeforeEngine();

/// The engine's answer to one call, delivered on the main thread.
template <typename Answer> using EngineAnswer = std::function<void(python::PythonOutcome<Answer>)>;

/// Makes one engine call with the state as its context and hands it to @p task; @p call is
/// (engine, context, answer) -> PythonCall. A state without an engine answers at once with the
/// engine's not-initialised error.
template <typename Answer, typename Call>
void callEngine(AppState &state, const AnalysisRunTask &task, Call call, EngineAnswer<Answer> answer)
{
    python::PythonEngine *engine = state.pythonEngine();
    if (!engine) {
        answer(python::PythonCallError(python::PythonEngineError::Case::notInitialized));
        return;
    }
    task.attach(call(*engine, static_cast<QObject *>(&state), std::move(answer)));
}

/// The rest of the frame once it has begun: the cancellation check, the engine call, and on
/// the main thread @p finishing, then the record made by @p convert from the engine's answer,
/// the flags cleared and @p done told; or the failure reported by the frame and @p done told.
template <typename Answer, typename Call, typename Convert,
    typename Result = std::invoke_result_t<Convert &, Answer &&>>
void finishWithEngineCall(const AnalysisRunFrame &frame, const AnalysisRunTask &task, Call call, Convert convert,
    AnalysisRunCompletion<Result> done, std::function<void()> finishing = {})
{
    auto failed = [frame, finishing, done](const python::PythonCallError &error) {
        if (finishing)
            finishing();
        frame.fail(error);
        done(error);
    };
    if (task.isCancelled()) {
        failed(cancelledBeforeEngine());
        return;
    }
    callEngine<Answer>(frame.state(), task, std::move(call),
        [frame, finishing, failed, convert = std::move(convert), done](python::PythonOutcome<Answer> outcome) {
            if (!outcome.isSuccess()) {
                failed(outcome.error());
                return;
            }
            if (finishing)
                finishing();
            Result result = convert(std::move(outcome.value()));
            frame.end();
            done(std::move(result));
        });
}

/// A requested bin count within 1...1000.
qint64 clampedBinCount(qint64 nBins);

} // namespace korvane::state
