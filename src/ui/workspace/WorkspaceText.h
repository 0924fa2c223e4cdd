// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QStringList>
#include <QtGui/QFont>

namespace korvane::ui {

/// @p text wrapped at word boundaries into lines of @p width in @p font; beyond
/// @p maximumLines the last line holds the rest, shortened with an ellipsis.
QStringList wrappedTextLines(const QString &text, const QFont &font, double width, int maximumLines);

} // namespace korvane::ui
