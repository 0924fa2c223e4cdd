// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace korvane::io {

/// The one thread of one SSH connection. It owns the connection's SSH session: every call into
/// the SSH library runs on it, as a posted task or in the reader it calls when idle. When
/// nothing is queued and the reader has nothing, it sleeps until the watched socket has input
/// or a task is posted.
class RemoteSSHEventLoop
{
public:
    RemoteSSHEventLoop();
    ~RemoteSSHEventLoop();
    RemoteSSHEventLoop(const RemoteSSHEventLoop &) = delete;
    RemoteSSHEventLoop &operator=(const RemoteSSHEventLoop &) = delete;

    /// Runs @p task on the loop thread, after the tasks posted before it.
    void post(std::function<void()> task);

    /// Runs @p task on the loop thread; its result or exception arrives through the future.
    template <typename F> auto call(F task) -> std::future<decltype(task())>
    {
        using R = decltype(task());
        auto promise = std::make_shared<std::promise<R>>();
        std::future<R> future = promise->get_future();
        post([promise, task = std::move(task)]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    task();
                    promise->set_value();
                } else {
                    promise->set_value(task());
                }
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        return future;
    }

    /// Loop thread only: the socket whose input wakes the loop (-1 for none), the reader called
    /// on every pass (true when it did some work), and whether an answer is awaited.
    void setReader(int socket, std::function<bool()> reader, std::function<bool()> isAwaiting);

    /// Loop thread only: waits until @p socket has input, a task is posted, stop() was called
    /// or @p limit passed. Used by the steps that drive the SSH library until a deadline.
    void waitForSocket(int socket, std::chrono::milliseconds limit);

    /// True once stop() was called: long steps give up.
    bool isStopping() const { return m_stopping.load(); }
    bool isLoopThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

    /// Runs the tasks already posted, then ends the thread and waits for it. Not from the loop.
    void stop();

private:
    void run();
    void wake();
    void drainWakeUps();

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
    std::atomic<bool> m_stopping {false};
    bool m_finished = false;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    int m_socket = -1;
    std::function<bool()> m_reader;
    std::function<bool()> m_isAwaiting;
    std::thread m_thread;
};

/// Waits for @p future at most @p limit; past it throws makeError()'s error. The abandoned
/// work is not cancelled: its later outcome is dropped.
template <typename T, typename MakeError>
T withTimeout(std::future<T> &future, std::chrono::milliseconds limit, MakeError makeError)
{
    if (future.wait_for(limit) != std::future_status::ready)
        throw makeError();
    return future.get();
}

} // namespace korvane::io
