// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// std::from_chars reads the decimal forms, infinity and not-a-number exactly and without
// touching the process locale, several times faster than strtod. It refuses a leading "+",
// hexadecimal floats with their "0x" and values out of range; those few go to strtod_l with a
// C locale handle, which is the reference reading.
#include "io/NumberReading.h"

#include <QtCore/QLocale>

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__APPLE__)
#include <xlocale.h>
#endif

namespace korvane::io {

namespace {

locale_t cLocale()
{
    // Made once, shared read-only by every thread, kept for the life of the process.
    static const locale_t handle = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return handle;
}

// strtod accepts nothing else after an optional sign (leading whitespace is refused anyway).
bool mayStartCNumber(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N';
}

std::optional<double> readWithStrtod(std::string_view text)
{
    char small[128];
    std::string large;
    const char *buffer = small;
    if (text.size() < sizeof small) {
        std::memcpy(small, text.data(), text.size());
        small[text.size()] = '\0';
    } else {
        large.assign(text);
        buffer = large.c_str();
    }
    char *end = nullptr;
    const double value = strtod_l(buffer, &end, cLocale());
    // A NUL inside the text stops strtod early, so such a text is no number either.
    if (end != buffer + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> readCLocaleNumber(std::string_view text)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    const char *start = begin;
    if (start != end && *start == '+')
        ++start;
    const char *first = start;
    if (first != end && *first == '-' && start == begin)
        ++first;
    if (first == end || !mayStartCNumber(*first))
        return std::nullopt;

    double value = 0.0;
    const auto [stop, error] = std::from_chars(start, end, value);
    if (error == std::errc() && stop == end)
        return value;
    return readWithStrtod(text);
}

std::optional<double> readLocaleNumber(QStringView text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool mayBeLocaleNumber(std::string_view text)
{
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

} // namespace korvane::io
