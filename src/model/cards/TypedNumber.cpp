// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/TypedNumber.h"

#include "model/text/NumberText.h"

#include <cmath>

namespace korvane::model {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

} // namespace

QStringView trimmedTypedText(QStringView text, TypedTextTrim trim)
{
    if (trim == TypedTextTrim::whiteSpaceAndLineBreaks)
        return text.trimmed();
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

std::optional<double> finiteNumber(QStringView trimmed, DecimalComma comma)
{
    std::optional<double> value;
    if (comma == DecimalComma::accepted && trimmed.contains(QLatin1Char(','))) {
        QString text = trimmed.toString();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        value = parseNumber(text);
    } else {
        value = parseNumber(trimmed);
    }
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<double> typedNumber(QStringView text, DecimalComma comma, TypedTextTrim trim)
{
    return finiteNumber(trimmedTypedText(text, trim), comma);
}

} // namespace korvane::model
