// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/help/ContextualHelpScheduling.h"

#include <algorithm>
#include <vector>

namespace korvane::test {

/// A clock the test moves by hand: scheduled actions run, in due order, when advance() passes
/// their time.
class FakeScheduler final : public ui::ContextualHelpScheduling
{
public:
    std::shared_ptr<ui::ContextualHelpScheduledAction> schedule(
        std::chrono::milliseconds after, std::function<void()> action) override
    {
        auto handle = std::make_shared<ui::ContextualHelpScheduledAction>();
        m_tasks.push_back({m_now + after, m_next++, handle, std::move(action)});
        return handle;
    }

    void advance(std::chrono::milliseconds by)
    {
        const std::chrono::milliseconds target = m_now + by;
        for (;;) {
            auto due = std::min_element(m_tasks.begin(), m_tasks.end(),
                [](const Task &a, const Task &b) { return a.due < b.due || (a.due == b.due && a.order < b.order); });
            if (due == m_tasks.end() || due->due > target)
                break;
            const Task task = *due;
            m_tasks.erase(due);
            m_now = task.due;
            if (!task.handle->isCancelled)
                task.action();
        }
        m_now = target;
    }

    /// Actions neither run nor cancelled yet.
    long waiting() const
    {
        return std::count_if(m_tasks.begin(), m_tasks.end(), [](const Task &t) { return !t.handle->isCancelled; });
    }

private:
    struct Task
    {
        std::chrono::milliseconds due;
        long order;
        std::shared_ptr<ui::ContextualHelpScheduledAction> handle;
        std::function<void()> action;
    };

    std::chrono::milliseconds m_now {0};
    long m_next = 0;
    std::vector<Task> m_tasks;
};

} // namespace korvane::test
