// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/WikiArticleTooltip.h"

#include <QtCore/QStringList>

namespace korvane::ui {

QString WikiArticleTooltipModifier::nativeHelpText(
    const std::function<std::optional<QString>(const QString &)> &articleSummary) const
{
    const QString base = baseHelp ? baseHelp->trimmed() : QString();
    QString summary;
    const QString page = pageID ? pageID->trimmed() : QString();
    if (!page.isEmpty() && articleSummary) {
        if (const std::optional<QString> stored = articleSummary(page))
            summary = stored->trimmed();
    }
    if (summary.isEmpty())
        summary = fallbackSummary;
    // The first sentence: the text before the first full stop, empty pieces dropped, so a
    // summary that starts with a full stop gives the rest of it.
    const qsizetype stop = summary.indexOf(u'.');
    QStringList pieces = stop < 0 ? QStringList {summary} : QStringList {summary.left(stop), summary.mid(stop + 1)};
    pieces.removeAll(QString());
    const QString sentence = pieces.isEmpty() ? summary : pieces.first() + u'.';
    QStringList lines {base, sentence};
    lines.removeAll(QString());
    return lines.join(u'\n');
}

} // namespace korvane::ui
