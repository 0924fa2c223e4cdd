// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace korvane::render {

/// The state of a run that waits for one answer after another: what it works on, how it asks,
/// what it has gathered and whom it tells at the end. A runner derives from it and is kept
/// alive by the answers it still waits for.
template <typename Work, typename Calls, typename Outcome> struct SequentialRun
{
    Work work;
    Calls calls;
    std::function<bool()> isCancelled;
    std::function<void(Outcome)> finished;
    Outcome outcome;

    bool cancelled() const { return isCancelled && isCancelled(); }

    /// A runner of type @p Runner holding the run's inputs.
    template <typename Runner>
    static std::shared_ptr<Runner> make(
        Work work, Calls calls, std::function<bool()> isCancelled, std::function<void(Outcome)> finished)
    {
        auto runner = std::make_shared<Runner>();
        runner->work = std::move(work);
        runner->calls = std::move(calls);
        runner->isCancelled = std::move(isCancelled);
        runner->finished = std::move(finished);
        return runner;
    }
};

} // namespace korvane::render
