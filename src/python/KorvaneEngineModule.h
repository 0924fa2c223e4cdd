// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

#include <atomic>
#include <memory>
#include <mutex>

namespace korvane::python {

/// What the running analysis and the engine share while a call runs: the stop flag the
/// analysis module polls, the progress text it publishes and the Python thread of a running
/// formula fit (0: none). Any thread. The process environment is never used for these: its
/// writes are not safe while other threads read it.
class EngineControl
{
public:
    std::atomic<bool> cancelRequested {false};
    std::atomic<quint64> fitThread {0};

    void setProgress(const QString &text)
    {
        std::lock_guard guard(m_lock);
        m_progress = text;
    }
    QString progress() const
    {
        std::lock_guard guard(m_lock);
        return m_progress;
    }

private:
    mutable std::mutex m_lock;
    QString m_progress;
};

/// Makes the built-in module korvane_engine serve @p control: its cancel_requested() reads the
/// stop flag, set_progress(text) stores the progress text and set_fit_thread(ident) names the
/// thread of a formula fit (0 when it ends). The module is registered with
/// the interpreter before it starts and exists once per process, as the interpreter does.
void attachKorvaneEngineModule(std::shared_ptr<EngineControl> control);

} // namespace korvane::python
