// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/WorkspaceText.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextLayout>

namespace korvane::ui {

QStringList wrappedTextLines(const QString &text, const QFont &font, double width, int maximumLines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (maximumLines > 0 && lines.size() > maximumLines) {
        const QString rest = QStringList(lines.mid(maximumLines - 1)).join(u' ');
        lines = lines.mid(0, maximumLines - 1);
        lines.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width));
    }
    return lines;
}

} // namespace korvane::ui
