// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteFileClient.h"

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

} // namespace korvane::io
