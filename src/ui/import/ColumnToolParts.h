// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The small pieces the column tools' sheets and popover share.

#include <QtCore/QString>

class QFont;
class QFrame;
class QMargins;
class QWidget;

namespace korvane::ui {

class KorvaneDynamicColor;
class KorvaneTextLabel;

/// A horizontal one-point line in `rule`.
QFrame *columnToolDivider();
/// A caption in @p font and @p color; wrapping when asked.
KorvaneTextLabel *columnToolLabel(
    const QString &text, const QFont &font, const KorvaneDynamicColor &color, bool wraps = false);

/// @p content inside a plain widget with @p margins around it (labels draw to their edges).
QWidget *columnToolInset(QWidget *content, const QMargins &margins);

} // namespace korvane::ui
