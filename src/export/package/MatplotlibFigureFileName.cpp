// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/package/MatplotlibFigureFileName.h"

#include <QtCore/QList>
#include <QtCore/QStringView>

#include <algorithm>

namespace korvane::exporting {

namespace {

bool isAlphanumeric(char32_t scalar)
{
    switch (QChar::category(scalar)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

bool isAllowed(char32_t scalar)
{
    return scalar == U'-' || scalar == U'_' || isAlphanumeric(scalar);
}

} // namespace

QString MatplotlibFigureFileName::sanitizedStem(const QString &text)
{
    QString mapped;
    mapped.reserve(text.size());
    for (const char32_t scalar : QStringView(text).toUcs4()) {
        if (isAllowed(scalar))
            mapped.append(QString::fromUcs4(&scalar, 1));
        else
            mapped.append(QLatin1Char('_'));
    }
    qsizetype begin = 0;
    qsizetype end = mapped.size();
    while (begin < end && mapped.at(begin) == QLatin1Char('_'))
        ++begin;
    while (end > begin && mapped.at(end - 1) == QLatin1Char('_'))
        --end;
    const QString stem = mapped.mid(begin, end - begin);
    return stem.isEmpty() ? QStringLiteral("korvane-figure") : stem;
}

bool MatplotlibFigureFileName::hasAlphanumeric(const QString &text)
{
    const QList<uint> scalars = QStringView(text).toUcs4();
    return std::any_of(scalars.cbegin(), scalars.cend(), [](uint scalar) { return isAlphanumeric(scalar); });
}

} // namespace korvane::exporting
