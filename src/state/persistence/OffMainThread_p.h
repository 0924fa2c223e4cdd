// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/Json.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QByteArray>
#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QThreadPool>

#include <optional>
#include <utility>

namespace korvane::state {

/// Runs @p job on @p worker and hands its result to @p then on @p context's thread; nothing is
/// handed back once @p context is gone. The job gets values only, never the live state.
template <typename Job, typename Then> void runOffMainThread(QThreadPool &worker, QObject *context, Job job, Then then)
{
    QtConcurrent::run(&worker, std::move(job)).then(context, std::move(then));
}

/// Bytes made off the main thread, or the reason they could not be made.
struct OffMainBytes
{
    QByteArray bytes;
    std::optional<QString> error;
};

/// The bytes @p future made, or the coding error it ended with; call once it has finished.
inline OffMainBytes bytesOf(const QFuture<QByteArray> &future)
{
    try {
        return {future.result(), std::nullopt};
    } catch (const model::CodingError &error) {
        return {{}, error.message()};
    }
}

/// Hands the outcome of @p future to @p then on @p context's thread; nothing once @p context is gone.
template <typename Then> void whenEncoded(QFuture<QByteArray> future, QObject *context, Then then)
{
    future.then(context, [then = std::move(then)](const QFuture<QByteArray> &done) { then(bytesOf(done)); });
}

} // namespace korvane::state
