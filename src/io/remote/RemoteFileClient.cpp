// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteFileClient.h"

#include <QtCore/QCollator>

#include <algorithm>

namespace korvane::io {

bool RemoteFileItem::isSupportedDataFile() const
{
    if (isDirectory)
        return false;
    // The path extension: the text after the last "." of the last component, if not leading.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return false;
    const QString extension = name.mid(dot + 1).toLower();
    return extension == QLatin1String("csv") || extension == QLatin1String("txt") || extension == QLatin1String("tsv")
        || extension == QLatin1String("dat");
}

void sortForBrowsing(QList<RemoteFileItem> &items)
{
    // The C locale's collator compares code points alone; natural order needs a real locale.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator {locale};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(), [&collator](const RemoteFileItem &a, const RemoteFileItem &b) {
        if (a.isDirectory != b.isDirectory)
            return a.isDirectory;
        return collator.compare(a.name, b.name) < 0;
    });
}

} // namespace korvane::io
