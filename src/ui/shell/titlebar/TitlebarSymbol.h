// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>

class QPainter;

namespace korvane::ui {

/// Draws the icon-theme image @p name in one colour, centred in @p frame; nothing when the
/// theme has no such image.
void paintTitlebarSymbol(QPainter &painter, const QString &name, const QRectF &frame, const QColor &tint);

} // namespace korvane::ui
