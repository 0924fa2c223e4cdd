// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/NameKey.h"

#include <QtCore/QList>

namespace korvane::model {

QString nameKey(QStringView name)
{
    // Code points, not UTF-16 units, so letters outside the basic plane count too.
    QList<char32_t> kept;
    for (const uint codePoint : name.toString().toLower().toUcs4()) {
        if (QChar::isLetterOrNumber(char32_t(codePoint)))
            kept.push_back(char32_t(codePoint));
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

} // namespace korvane::model
