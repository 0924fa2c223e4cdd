// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataColumn.h"
#include "state/imports/DataImportColumnProfile.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QThreadPool>

#include <optional>

namespace korvane::state {

/// The import page's store of column profiles, computed off the main thread and kept, at most
/// `capacity` of them, first stored first evicted. Used on the main thread only.
class DataImportColumnProfileCache : public QObject
{
    Q_OBJECT

public:
    /// The fingerprint a profile is stored under. Besides the counts and statistics it holds the
    /// content hash computed with the statistics, so an edit that keeps them never shows the old
    /// profile.
    struct Key
    {
        QUuid columnID;
        qsizetype valueCount = 0;
        qsizetype validCount = 0;
        quint64 minBits = 0;
        quint64 maxBits = 0;
        quint64 meanBits = 0;
        quint64 contentHash = 0;
        std::optional<qsizetype> stringCount;

        friend bool operator==(const Key &, const Key &) = default;
        /// Made from the column's counts and stored statistics, without reading its values.
        static Key of(const model::DataColumn &column);
    };

    explicit DataImportColumnProfileCache(qsizetype capacity = 512, QObject *parent = nullptr);
    ~DataImportColumnProfileCache() override;

    /// The stored profile of the column's current key; changes nothing.
    std::optional<DataImportColumnProfile> cachedProfile(const model::DataColumn &column) const;
    /// Makes sure the profile of the column's current key is stored or being computed; returns
    /// at once. The result arrives later through resultsChanged().
    void requestProfile(const model::DataColumn &column);

    const QHash<Key, DataImportColumnProfile> &results() const { return m_results; }
    const QSet<Key> &inFlight() const { return m_inFlight; }
    const QList<Key> &insertionOrder() const { return m_insertionOrder; }
    qint64 computationCount() const { return m_computationCount; }
    qsizetype capacity() const { return m_capacity; }

    /// Waits for the running computations (their results still arrive as queued calls).
    void waitForComputations();

Q_SIGNALS:
    /// A profile was stored or evicted.
    void resultsChanged();

private:
    void store(const Key &key, const DataImportColumnProfile &profile);

    QHash<Key, DataImportColumnProfile> m_results;
    QSet<Key> m_inFlight;
    QList<Key> m_insertionOrder;
    qint64 m_computationCount = 0;
    qsizetype m_capacity;
    QThreadPool m_workers;
};

size_t qHash(const DataImportColumnProfileCache::Key &key, size_t seed = 0) noexcept;

} // namespace korvane::state
