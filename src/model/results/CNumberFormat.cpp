// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/CNumberFormat.h"

#include <charconv>
#include <cmath>
#include <string>

namespace korvane::model {

QString formatNumber(double value, char form, int precision)
{
    std::chars_format format = std::chars_format::general;
    if (form == 'f')
        format = std::chars_format::fixed;
    else if (form == 'e')
        format = std::chars_format::scientific;
    // std::to_chars with a precision is defined as printf in the C locale and never reads
    // the process locale. The buffer fits "%.17f" of the largest double; a longer text grows.
    std::string buffer(400, '\0');
    for (;;) {
        const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
        if (error == std::errc())
            return QString::fromLatin1(buffer.data(), end - buffer.data());
        buffer.resize(buffer.size() * 2);
    }
}

QString formatShortest(double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, error == std::errc() ? end - buffer : 0);
    const bool whole = std::isfinite(value) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'));
    if (whole)
        text += QStringLiteral(".0");
    return text;
}

QString formatNumberWithError(double value, double error, char form, int precision)
{
    return formatNumber(value, form, precision) + QStringLiteral(" \u00B1 ") + formatNumber(error, form, precision);
}

} // namespace korvane::model
