// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The few future helpers the import operations share: parsing off the main thread, carrying
// the import arrival into a continuation, and futures that are already done.

#include "io/FileParser.h"
#include "io/TableLineSource.h"
#include "model/data/DataFile.h"
#include "state/imports/DataImportArrivalContext.h"
#include "state/imports/DataImportError.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QException>
#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtCore/QPromise>

#include <exception>
#include <utility>

namespace korvane::state {

/// Parses the file on a pool thread, after refusing one that holds no text, and makes the data
/// model's file there too (ids and statistics), so the main thread only stores it. The job
/// holds copies, never the state.
inline QFuture<model::DataFile> parseDataFileOffMain(
    const io::FileParser &parser, const QUrl &url, const io::FileParser::Configuration &configuration)
{
    return QtConcurrent::run([parser, url, configuration] {
        refuseBinaryFile(url);
        io::ParsedTable table;
        try {
            table = parser.parse(url, configuration);
        } catch (const io::NotTextError &) {
            throw notTextError(url);
        }
        return io::makeDataFile(std::move(table));
    });
}

/// The failure a pool job raised: QtConcurrent wraps what is not a QException in a
/// QUnhandledException, which is taken off again here.
inline std::exception_ptr unwrapped(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const QUnhandledException &wrapped) {
        return wrapped.exception() ? wrapped.exception() : error;
    } catch (...) {
        return error;
    }
}

/// Runs @p then with the finished @p future on @p context's thread, under the import arrival
/// bound now. @p then receives the future itself, so it also runs after a failure (reading the
/// result rethrows it).
template <typename T, typename Then> auto thenInArrival(QFuture<T> future, QObject *context, Then then)
{
    return future.then(
        context, [token = DataImportArrivalContext::token(), then = std::move(then)](QFuture<T> finished) mutable {
            const DataImportArrivalContext::Binding binding(token);
            return then(std::move(finished));
        });
}

inline QFuture<void> finishedImport()
{
    return QtFuture::makeReadyFuture();
}

inline QFuture<void> failedImport(std::exception_ptr error)
{
    QPromise<void> promise;
    promise.start();
    promise.setException(std::move(error));
    promise.finish();
    return promise.future();
}

} // namespace korvane::state
