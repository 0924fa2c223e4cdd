// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/KeyedTask.h"

namespace korvane::render {

KeyedTask::KeyedTask(Body body)
    : m_body(std::move(body))
{
}

KeyedTask::~KeyedTask()
{
    cancel();
}

void KeyedTask::start(const QString &key)
{
    cancel();
    m_key = key;
    m_active = true;
    launch();
}

void KeyedTask::stop()
{
    cancel();
    m_active = false;
}

void KeyedTask::setKey(const QString &key)
{
    if (key == m_key)
        return;
    m_key = key;
    if (!m_active)
        return;
    cancel();
    launch();
}

bool KeyedTask::isCurrent(const Run &run) const
{
    return m_active && run.generation == m_generation && !run.isCancelled();
}

void KeyedTask::launch()
{
    ++m_generation;
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    // A copy of the body: a run may replace the task's state (and so this object's members).
    const Body body = m_body;
    if (body)
        body(Run {m_generation, m_key, m_cancelled});
}

void KeyedTask::cancel()
{
    if (m_cancelled)
        m_cancelled->store(true);
    m_cancelled.reset();
    ++m_generation;
}

} // namespace korvane::render
