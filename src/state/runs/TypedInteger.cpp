// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/runs/TypedInteger.h"

#include "model/cards/TypedNumber.h"

#include <charconv>
#include <string>

namespace korvane::state {

std::optional<qint64> typedInteger(QStringView text)
{
    const QStringView trimmed = model::trimmedTypedText(text);
    qsizetype start = 0;
    if (!trimmed.isEmpty() && (trimmed.front() == QLatin1Char('+') || trimmed.front() == QLatin1Char('-')))
        start = 1;
    if (trimmed.size() == start)
        return std::nullopt;
    std::string digits;
    digits.reserve(std::size_t(trimmed.size()));
    if (trimmed.front() == QLatin1Char('-'))
        digits += '-';
    for (qsizetype i = start; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        // ASCII digits only: other scripts' digits are not what the user sees as a number here.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        digits += char(c);
    }
    qint64 value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace korvane::state
