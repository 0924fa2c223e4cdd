// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <functional>
#include <utility>

namespace korvane::python {

/// The caller's handle of one engine call or assistant run. Cancelling it stands in for
/// cancelling the awaiting task: a call still waiting in the queue never runs and fails with a
/// cancellation; a running call is asked to stop and still delivers its own outcome; an
/// assistant child process is terminated. Copyable; callable from any thread.
class PythonCall
{
public:
    PythonCall() = default;
    explicit PythonCall(std::function<void()> cancel)
        : m_cancel(std::move(cancel))
    { }

    void cancel() const
    {
        if (m_cancel)
            m_cancel();
    }

private:
    std::function<void()> m_cancel;
};

} // namespace korvane::python
