// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::services {

/// One shortcut or gesture of the reference.
struct KeyboardShortcutEntry
{
    enum class Kind { keyboardShortcut, gesture };

    QString id;
    QString title;
    std::optional<QString> detail;
    /// One text per key cap or gesture word, in display order.
    QStringList displayKeys;
    /// The part of the application the entry belongs to.
    QString area;
    Kind kind = Kind::keyboardShortcut;

    friend bool operator==(const KeyboardShortcutEntry &, const KeyboardShortcutEntry &) = default;
};

/// A titled group of the reference.
struct KeyboardShortcutGroup
{
    QString id;
    QString title;
    QList<KeyboardShortcutEntry> entries;

    friend bool operator==(const KeyboardShortcutGroup &, const KeyboardShortcutGroup &) = default;
};

/// The fixed reference of the shortcuts and gestures the application implements. It binds no
/// keys: each feature declares its own.
namespace KeyboardShortcutCatalog {

/// The eight groups in display order.
const QList<KeyboardShortcutGroup> &groups();

} // namespace KeyboardShortcutCatalog

} // namespace korvane::services
