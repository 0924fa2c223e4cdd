// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace korvane::ui {

/// The handle of one delayed action on the main thread.
struct ContextualHelpScheduledAction
{
    bool isCancelled = false;
    std::function<void()> onCancel;

    /// Marks the action cancelled and runs the cancel handler, once; later calls do nothing.
    void cancel();
};

/// Runs actions on the main thread after a delay. The interface's timed behaviour (help and
/// name tooltips, the slider's pending write) goes through it, so tests can drive the clock.
class ContextualHelpScheduling
{
public:
    virtual ~ContextualHelpScheduling() = default;

    /// Runs @p action once @p after has passed, unless the returned handle is cancelled first.
    virtual std::shared_ptr<ContextualHelpScheduledAction> schedule(
        std::chrono::milliseconds after, std::function<void()> action)
        = 0;
};

/// The scheduler the application uses: a single-shot timer on the main thread per action.
class ContextualHelpTaskScheduler final : public ContextualHelpScheduling
{
public:
    std::shared_ptr<ContextualHelpScheduledAction> schedule(
        std::chrono::milliseconds after, std::function<void()> action) override;
};

/// Cancels @p action when there is one, then forgets it.
void cancelScheduledAction(std::shared_ptr<ContextualHelpScheduledAction> &action);

} // namespace korvane::ui
