// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/runs/AnalysisRunTask.h"

#include <mutex>
#include <optional>

namespace korvane::state {

// The stop action may come from any thread (the call handle allows it), so the flag and the
// engine call are kept under a lock.
struct AnalysisRunTask::Shared
{
    std::mutex lock;
    bool cancelled = false;
    std::optional<python::PythonCall> engineCall;
};

AnalysisRunTask::AnalysisRunTask()
    : d(std::make_shared<Shared>())
{ }

void AnalysisRunTask::cancel() const
{
    std::optional<python::PythonCall> call;
    {
        std::lock_guard guard(d->lock);
        d->cancelled = true;
        call = d->engineCall;
    }
    // Outside the lock: the engine's cancellation may take locks of its own.
    if (call)
        call->cancel();
}

bool AnalysisRunTask::isCancelled() const
{
    std::lock_guard guard(d->lock);
    return d->cancelled;
}

python::PythonCall AnalysisRunTask::asPythonCall() const
{
    return python::PythonCall([task = *this] { task.cancel(); });
}

void AnalysisRunTask::attach(const python::PythonCall &engineCall) const
{
    bool cancelled = false;
    {
        std::lock_guard guard(d->lock);
        d->engineCall = engineCall;
        cancelled = d->cancelled;
    }
    if (cancelled)
        engineCall.cancel();
}

} // namespace korvane::state
