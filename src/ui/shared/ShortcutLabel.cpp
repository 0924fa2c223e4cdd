// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shared/ShortcutLabel.h"

namespace korvane::ui {

QString shortcutLabel(const QKeySequence &shortcut)
{
    return shortcut.toString(QKeySequence::NativeText);
}

QString modifiersLabel(Qt::KeyboardModifiers modifiers)
{
    // Qt writes modifiers only together with a key: write them with one, then drop the key.
    return shortcutLabel(QKeySequence(QKeyCombination(modifiers, Qt::Key_A))).chopped(1);
}

} // namespace korvane::ui
