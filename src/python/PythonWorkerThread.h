// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QtGlobal>

#include <cstddef>
#include <functional>
#include <memory>

namespace korvane::python {

/// The engine's persistent worker: one thread with an 8 MiB stack that runs jobs strictly one
/// after another, fed through a one-slot mailbox.
class PythonWorkerThread
{
public:
    using Job = std::function<void()>;

    static constexpr std::size_t stackSize = 8u * 1024u * 1024u;

    PythonWorkerThread();
    ~PythonWorkerThread();
    PythonWorkerThread(const PythonWorkerThread &) = delete;
    PythonWorkerThread &operator=(const PythonWorkerThread &) = delete;

    /// Starts the thread; false when the system refuses to create it.
    bool start();
    /// Puts @p job into the mailbox, replacing (and dropping unrun) a job still waiting there.
    void post(Job job);
    /// Lets the thread end after its current job. Waits for it when it is idle; a thread still
    /// running a job is left to finish on its own (it owns what it uses).
    void stop();

    /// The calling thread's system id and stack size in bytes.
    static quint32 currentThreadId();
    static std::size_t currentStackSize();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace korvane::python
