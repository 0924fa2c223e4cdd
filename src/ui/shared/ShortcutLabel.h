// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtGui/QKeySequence>

namespace korvane::ui {

/// How this platform writes @p shortcut ("Ctrl+1", "Ctrl+Shift+O" here): the one text of every
/// key cap, badge and tooltip that names a shortcut.
QString shortcutLabel(const QKeySequence &shortcut);

/// What this platform writes before a key held with @p modifiers ("Ctrl+", "Ctrl+Shift+" here;
/// nothing without modifiers), for labels whose key is no key of its own, such as a click.
QString modifiersLabel(Qt::KeyboardModifiers modifiers);

} // namespace korvane::ui
