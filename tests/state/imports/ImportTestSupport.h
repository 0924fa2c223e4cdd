// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Loaded files made in place, the import fixtures, and waiting for an import to finish.

#include "state/core/AppState.h"

#include "state/core/AppStateTestSupport.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFuture>
#include <QtCore/QFutureWatcher>
#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>

#include <cmath>
#include <limits>

namespace korvane::test {

inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();

inline model::DataColumn numericColumn(const QString &name, const QList<double> &values)
{
    model::DataColumn column;
    column.name = name;
    column.setValues(values);
    return column;
}

inline model::DataColumn textColumn(const QString &name, const QStringList &texts)
{
    model::DataColumn column;
    column.name = name;
    column.setValues(QList<double>(texts.size(), nan));
    column.stringValues = texts;
    return column;
}

inline model::DataFile dataFile(
    const QString &name, const QList<model::DataColumn> &columns = {}, const QList<QUuid> &combinedInputFileIDs = {})
{
    model::DataFile file;
    file.name = name;
    file.url = QUrl::fromLocalFile(QStringLiteral("/data/") + name);
    file.columns = columns;
    for (qsizetype index = 0; index < file.columns.size(); ++index) {
        file.columns[index].index = int(index);
        file.headers.append(file.columns.at(index).name);
    }
    file.combinedInputFileIDs = combinedInputFileIDs;
    return file;
}

/// A committed file of tests/fixtures/imports/.
inline QUrl importFixture(const QString &name)
{
    return QUrl::fromLocalFile(fixturePath(QStringLiteral("imports/") + name));
}

/// Runs the event loop until the import is done: its last steps come back to this thread as
/// queued calls.
inline ::testing::AssertionResult finishes(const QFuture<void> &future)
{
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished())
        loop.exec();
    if (!future.isFinished())
        return ::testing::AssertionFailure() << "the import did not finish";
    return ::testing::AssertionSuccess();
}

/// Keeps every thread of the global pool busy until released, so that a parse started meanwhile
/// waits: what an import does before its parse comes back can then be seen.
class HeldThreadPool
{
public:
    HeldThreadPool()
    {
        for (int thread = 0; thread < m_threads; ++thread)
            QThreadPool::globalInstance()->start([this] {
                m_gate.acquire();
                m_passed.release();
            });
    }
    // A held task may not have reached the gate yet when the test ends: wait until every one has
    // passed it, so none touches the semaphores after they are gone.
    ~HeldThreadPool()
    {
        release();
        m_passed.acquire(m_threads);
    }
    void release()
    {
        m_gate.release(m_threads - m_released);
        m_released = m_threads;
    }

private:
    const int m_threads = QThreadPool::globalInstance()->maxThreadCount();
    int m_released = 0;
    QSemaphore m_gate;
    QSemaphore m_passed;
};

/// Whether the finished import failed.
inline bool failed(QFuture<void> future)
{
    try {
        future.waitForFinished();
        return false;
    } catch (...) {
        return true;
    }
}

inline QStringList names(const QList<model::DataFile> &files)
{
    QStringList made;
    for (const model::DataFile &file : files)
        made.append(file.name);
    return made;
}

} // namespace korvane::test
