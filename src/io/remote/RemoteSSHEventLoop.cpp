// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteSSHEventLoop.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace korvane::io {

RemoteSSHEventLoop::RemoteSSHEventLoop()
{
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_wakeRead = pipeEnds[0];
        m_wakeWrite = pipeEnds[1];
    }
    m_thread = std::thread([this] { run(); });
}

RemoteSSHEventLoop::~RemoteSSHEventLoop()
{
    stop();
    if (m_wakeRead >= 0)
        ::close(m_wakeRead);
    if (m_wakeWrite >= 0)
        ::close(m_wakeWrite);
}

void RemoteSSHEventLoop::post(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_finished)
            return;
        m_tasks.push_back(std::move(task));
    }
    wake();
}

void RemoteSSHEventLoop::wake()
{
    if (m_wakeWrite >= 0) {
        const char byte = 1;
        // A full pipe already wakes the loop.
        [[maybe_unused]] const ssize_t written = ::write(m_wakeWrite, &byte, 1);
    }
}

void RemoteSSHEventLoop::setReader(int socket, std::function<bool()> reader, std::function<bool()> isAwaiting)
{
    m_socket = socket;
    m_reader = std::move(reader);
    m_isAwaiting = std::move(isAwaiting);
}

void RemoteSSHEventLoop::waitForSocket(int socket, std::chrono::milliseconds limit)
{
    if (m_stopping)
        return;
    // Tasks posted meanwhile wait for the step in progress; only stop() cuts it short.
    pollfd fds[2] = {{socket, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
    ::poll(fds, 2, int(std::max<std::chrono::milliseconds::rep>(0, limit.count())));
    if (fds[1].revents & POLLIN)
        drainWakeUps();
}

void RemoteSSHEventLoop::stop()
{
    if (!m_thread.joinable())
        return;
    m_stopping = true;
    wake();
    m_thread.join();
}

void RemoteSSHEventLoop::run()
{
    for (;;) {
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard lock(m_mutex);
            tasks.swap(m_tasks);
        }
        for (auto &task : tasks)
            task();
        if (!tasks.empty())
            continue;
        if (m_stopping)
            break;
        if (m_reader && m_reader())
            continue;
        pollfd fds[2] = {{m_wakeRead, POLLIN, 0}, {m_socket, POLLIN, 0}};
        // The SSH library may hold received bytes that the socket no longer signals (it reads
        // ahead while it writes): while an answer is awaited the reader looks again every
        // millisecond, otherwise now and then.
        const int limit = !m_reader ? -1 : (m_isAwaiting && m_isAwaiting()) ? 1 : 50;
        ::poll(fds, m_socket >= 0 ? 2 : 1, limit);
        if (fds[0].revents & POLLIN)
            drainWakeUps();
    }
    std::lock_guard lock(m_mutex);
    m_finished = true;
    // Tasks that can no longer run are dropped: their futures report a broken promise.
    m_tasks.clear();
}

void RemoteSSHEventLoop::drainWakeUps()
{
    char drain[64];
    while (::read(m_wakeRead, drain, sizeof drain) > 0) {
    }
}

} // namespace korvane::io
