// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportColumnProfileCache.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QThread>

#include <bit>

namespace korvane::state {

DataImportColumnProfileCache::Key DataImportColumnProfileCache::Key::of(const model::DataColumn &column)
{
    const model::ColumnStats &stats = column.stats();
    Key key;
    key.columnID = column.id;
    key.valueCount = column.values().size();
    key.validCount = stats.validCount;
    // Bit for bit, so the NaN statistics of an empty column still find their own entry.
    key.minBits = std::bit_cast<quint64>(stats.min);
    key.maxBits = std::bit_cast<quint64>(stats.max);
    key.meanBits = std::bit_cast<quint64>(stats.mean);
    key.contentHash = stats.contentHash;
    if (column.stringValues)
        key.stringCount = column.stringValues->size();
    return key;
}

size_t qHash(const DataImportColumnProfileCache::Key &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.columnID, key.valueCount, key.validCount, key.minBits, key.maxBits, key.meanBits,
        key.contentHash, key.stringCount.has_value(), key.stringCount.value_or(0));
}

DataImportColumnProfileCache::DataImportColumnProfileCache(qsizetype capacity, QObject *parent)
    : QObject(parent)
    , m_capacity(capacity)
{
    // Profiles are background work: they never compete with the page for the processor.
    m_workers.setThreadPriority(QThread::LowPriority);
    m_workers.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

DataImportColumnProfileCache::~DataImportColumnProfileCache()
{
    // A computation still running posts its result to this object: wait for it while the object
    // is alive; its queued call is dropped with the object.
    m_workers.clear();
    m_workers.waitForDone();
}

std::optional<DataImportColumnProfile> DataImportColumnProfileCache::cachedProfile(
    const model::DataColumn &column) const
{
    const auto found = m_results.constFind(Key::of(column));
    if (found == m_results.cend())
        return std::nullopt;
    return *found;
}

void DataImportColumnProfileCache::requestProfile(const model::DataColumn &column)
{
    const Key key = Key::of(column);
    if (m_results.contains(key) || m_inFlight.contains(key))
        return;
    m_inFlight.insert(key);
    ++m_computationCount;
    // The job gets shared copies of the numbers and texts, never the cache.
    m_workers.start([this, key, values = column.values(), texts = column.stringValues] {
        const DataImportColumnProfile profile = texts ? DataImportColumnProfile::textProfile(*texts)
                                                      : DataImportColumnProfile::numericProfile(
                                                          values, DataImportColumnProfile::binCount);
        QMetaObject::invokeMethod(this, [this, key, profile] { store(key, profile); }, Qt::QueuedConnection);
    });
}

void DataImportColumnProfileCache::store(const Key &key, const DataImportColumnProfile &profile)
{
    m_inFlight.remove(key);
    m_results.insert(key, profile);
    m_insertionOrder.append(key);
    while (m_insertionOrder.size() > m_capacity)
        m_results.remove(m_insertionOrder.takeFirst());
    Q_EMIT resultsChanged();
}

void DataImportColumnProfileCache::waitForComputations()
{
    m_workers.waitForDone();
}

} // namespace korvane::state
