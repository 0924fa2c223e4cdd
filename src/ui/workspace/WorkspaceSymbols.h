// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>

class QPainter;

namespace korvane::ui {

/// Whether the workspace chrome draws the platform symbol @p name itself.
bool hasWorkspaceSymbol(const QString &name);
/// Draws the symbol @p name (a platform symbol name such as "sidebar.left") in one colour,
/// as large as fits centred in @p frame. A name the chrome does not draw comes from the icon
/// theme when it has that image, else nothing is drawn.
void paintWorkspaceSymbol(QPainter &painter, const QString &name, const QRectF &frame, const QColor &tint);

} // namespace korvane::ui
