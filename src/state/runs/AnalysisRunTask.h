// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "python/PythonCall.h"
#include "python/PythonOutcome.h"

#include <functional>
#include <memory>

namespace korvane::state {

/// What one analysis run hands its caller: the record, or the error that ended the run.
template <typename T> using AnalysisRunOutcome = python::PythonOutcome<T>;
/// Receives a run's outcome, once, on the main thread.
template <typename T> using AnalysisRunCompletion = std::function<void(AnalysisRunOutcome<T>)>;

/// The caller's hold on one analysis run; it stands in for the task that awaits the run.
/// Cancelled before the run reaches the engine, the run ends at its cancellation check without
/// calling it; cancelled while the engine works, the engine is asked to stop the Python job
/// (a job that finishes anyway still delivers its result). Copies share one task; a
/// default-made task is a fresh one that nobody has cancelled.
class AnalysisRunTask
{
public:
    AnalysisRunTask();

    void cancel() const;
    bool isCancelled() const;
    /// The task as the state's `currentTask`, whose stop action cancels it.
    python::PythonCall asPythonCall() const;
    /// Hands the run's engine call to the task: a later cancel() cancels it, and a task that
    /// is already cancelled cancels it at once.
    void attach(const python::PythonCall &engineCall) const;

private:
    struct Shared;
    std::shared_ptr<Shared> d;
};

} // namespace korvane::state
