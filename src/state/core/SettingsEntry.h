// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QSettings>
#include <QtCore/QString>

#include <optional>
#include <type_traits>

namespace korvane::state {

/// One key of the user's settings with its type and default, declared once in a settings
/// table. The store is handed in, so tests use a store of their own.
template <typename T> struct SettingsEntry
{
    const char *key;
    T defaultValue;

    QString name() const { return QString::fromUtf8(key); }

    /// The stored value; the default when the key is missing. Bytes must be stored as bytes:
    /// any other value reads as missing.
    T read(const QSettings &store) const { return stored(store).value_or(defaultValue); }

    std::optional<T> stored(const QSettings &store) const
    {
        const QVariant value = store.value(name());
        if (!value.isValid())
            return std::nullopt;
        if constexpr (std::is_same_v<T, QByteArray>) {
            if (value.typeId() != QMetaType::QByteArray)
                return std::nullopt;
        }
        return value.value<T>();
    }

    void write(QSettings &store, const T &value) const { store.setValue(name(), value); }
    void remove(QSettings &store) const { store.remove(name()); }
};

} // namespace korvane::state
