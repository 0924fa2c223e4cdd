// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

#include <atomic>
#include <functional>
#include <memory>

namespace korvane::render {

/// A piece of background work named by a key text that lists everything its result depends
/// on: a new key cancels the running run and starts another; the work runs only while its view
/// is shown; a result is kept only while its run is still the current one. Main thread only;
/// the runs themselves may hand their work to other threads.
class KeyedTask
{
public:
    /// One run: its key, and a flag that turns true once the run is no longer current (a
    /// worker may poll it to give up early).
    struct Run
    {
        quint64 generation = 0;
        QString key;
        std::shared_ptr<const std::atomic<bool>> cancelled;

        bool isCancelled() const { return cancelled && cancelled->load(); }
    };
    using Body = std::function<void(const Run &run)>;

    explicit KeyedTask(Body body);
    ~KeyedTask();
    KeyedTask(const KeyedTask &) = delete;
    KeyedTask &operator=(const KeyedTask &) = delete;

    /// The view came on screen: starts a run for @p key.
    void start(const QString &key);
    /// The view left the screen: cancels the run; nothing starts until the next start().
    void stop();
    /// The key as it is now: a different text, while shown, cancels the run and starts another.
    void setKey(const QString &key);

    /// Whether @p run may still commit its result: shown, not cancelled and not replaced.
    bool isCurrent(const Run &run) const;
    bool isActive() const { return m_active; }
    const QString &key() const { return m_key; }

private:
    void launch();
    void cancel();

    Body m_body;
    QString m_key;
    bool m_active = false;
    quint64 m_generation = 0;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
};

} // namespace korvane::render
