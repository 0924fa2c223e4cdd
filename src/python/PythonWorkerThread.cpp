// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/PythonWorkerThread.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace korvane::python {

struct PythonWorkerThread::State
{
    std::mutex lock;
    std::condition_variable signal;
    Job pending;
    int signals = 0; // the mailbox semaphore's count
    bool stopping = false;
    bool busy = false;
    bool running = false;
    pthread_t thread {};

    void run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock guard(lock);
                signal.wait(guard, [this] { return signals > 0 || stopping; });
                if (stopping)
                    return;
                --signals;
                job = std::exchange(pending, nullptr);
                busy = bool(job);
            }
            // A wake-up that finds the slot empty does nothing.
            if (job)
                job();
            job = nullptr;
            std::lock_guard guard(lock);
            busy = false;
        }
    }
};

PythonWorkerThread::PythonWorkerThread()
    : m_state(std::make_shared<State>())
{ }

PythonWorkerThread::~PythonWorkerThread()
{
    stop();
}

bool PythonWorkerThread::start()
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    pthread_attr_setstacksize(&attributes, stackSize);
    // The thread holds its own reference, so its state outlives a detached thread's owner.
    auto *argument = new std::shared_ptr<State>(m_state);
    auto *workerMain = +[](void *self) -> void * {
        std::unique_ptr<std::shared_ptr<State>> state(static_cast<std::shared_ptr<State> *>(self));
        (*state)->run();
        return nullptr;
    };
    std::lock_guard guard(m_state->lock);
    const bool created = pthread_create(&m_state->thread, &attributes, workerMain, argument) == 0;
    pthread_attr_destroy(&attributes);
    if (!created) {
        delete argument;
        return false;
    }
    // Linux keeps 15 characters of a thread's name.
    pthread_setname_np(m_state->thread, "PythonPersisten");
    m_state->running = true;
    return true;
}

void PythonWorkerThread::post(Job job)
{
    std::lock_guard guard(m_state->lock);
    m_state->pending = std::move(job);
    ++m_state->signals;
    m_state->signal.notify_one();
}

void PythonWorkerThread::stop()
{
    bool join = false;
    pthread_t thread {};
    {
        std::lock_guard guard(m_state->lock);
        if (!m_state->running)
            return;
        m_state->running = false;
        m_state->stopping = true;
        m_state->pending = nullptr;
        m_state->signal.notify_one();
        join = !m_state->busy;
        thread = m_state->thread;
    }
    if (join)
        pthread_join(thread, nullptr);
    else
        pthread_detach(thread);
}

quint32 PythonWorkerThread::currentThreadId()
{
    return quint32(::syscall(SYS_gettid));
}

std::size_t PythonWorkerThread::currentStackSize()
{
    pthread_attr_t attributes;
    std::size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    return size;
}

} // namespace korvane::python
