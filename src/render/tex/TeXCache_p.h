// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The memo of the TeX functions: least recently used entries leave first, and the cache holds
// at most about a million characters, so labels from documents cannot grow it without bound.

#include <QtCore/QCache>
#include <QtCore/QMutex>
#include <QtCore/QString>

#include <optional>

namespace korvane::render::TeXRenderer {

template <typename Value> class TeXCache
{
public:
    static constexpr qsizetype maximumCharacters = 1'000'000;

    TeXCache()
        : m_cache(maximumCharacters)
    { }

    std::optional<Value> find(const QString &key) const
    {
        const QMutexLocker lock(&m_mutex);
        if (const Value *value = m_cache.object(key))
            return *value;
        return std::nullopt;
    }

    /// Stores @p value under @p key; an entry larger than the whole cache is not kept.
    void insert(const QString &key, const Value &value, qsizetype characters)
    {
        const QMutexLocker lock(&m_mutex);
        m_cache.insert(key, new Value(value), key.size() + characters + 1);
    }

private:
    mutable QMutex m_mutex;
    // QCache::object() marks the entry as recently used, so it is not const.
    mutable QCache<QString, Value> m_cache;
};

} // namespace korvane::render::TeXRenderer
