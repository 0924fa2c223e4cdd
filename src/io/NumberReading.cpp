// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// Most cells of measured data are short decimals. Those whose digits fit in 53 bits and whose
// power of ten is at most 22 are read with one exact multiplication or division (the result is
// correctly rounded, so it is strtod's value). std::from_chars reads the other decimal forms,
// infinity and not-a-number exactly and without touching the process locale, several times
// faster than strtod. It refuses a leading "+", hexadecimal floats with their "0x" and values
// out of range; those few go to strtod_l with a C locale handle, which is the reference.
#include "io/NumberReading.h"

#include "io/TableText.h"

#include <QtCore/QLocale>

#include <bit>
#include <charconv>
#include <clocale>
#include <cstdint>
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

// Powers of ten that doubles hold exactly.
constexpr double exactPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14,
    1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::uint64_t exactLimit = std::uint64_t(1) << 53;

// Appends a run of decimal digits to `digits`, eight at a time where it can; false when the
// digits no longer fit in 53 bits. `count` receives how many were read.
inline bool readDigits(const char *&position, const char *end, std::uint64_t &digits, int &count)
{
    const char *p = position;
    std::uint64_t value = digits;
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            // All eight bytes are '0' to '9'.
            if ((word & 0xF0F0F0F0F0F0F0F0ull) != 0x3030303030303030ull
                || ((word + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) != 0x3030303030303030ull)
                break;
            if (value >= exactLimit / 100000000)
                return false;
            // Pairs, then quadruples, then the eight digits' value by multiplications.
            word -= 0x3030303030303030ull;
            word = word * 10 + (word >> 8);
            word = (((word & 0x000000FF000000FFull) * (100 + (1000000ull << 32)))
                       + (((word >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))))
                >> 32;
            value = value * 100000000 + (word & 0xFFFFFFFFull);
            p += 8;
        }
    }
    for (; p != end; ++p) {
        const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9)
            break;
        value = value * 10 + digit;
        if (value >= exactLimit)
            return false;
    }
    count = int(p - position);
    position = p;
    digits = value;
    return true;
}

// Digits, an optional fraction and an optional exponent, all of [begin, end), with no sign.
// Gives false when the text has another form or the value needs more than one rounding.
bool readShortDecimal(const char *begin, const char *end, double &value)
{
    std::uint64_t digits = 0;
    int exponent = 0;
    int integerDigits = 0;
    int fractionDigits = 0;
    const char *p = begin;
    if (!readDigits(p, end, digits, integerDigits))
        return false;
    if (p != end && *p == '.') {
        ++p;
        if (!readDigits(p, end, digits, fractionDigits))
            return false;
        exponent = -fractionDigits;
    }
    if (integerDigits + fractionDigits == 0)
        return false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p != end && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        int written = 0;
        const char *exponentDigits = p;
        for (; p != end && *p >= '0' && *p <= '9' && p - exponentDigits < 4; ++p)
            written = written * 10 + (*p - '0');
        if (p == exponentDigits)
            return false;
        exponent += negative ? -written : written;
    }
    if (p != end || exponent < -22 || exponent > 22)
        return false;
    const double significand = double(digits);
    value = exponent < 0 ? significand / exactPowersOfTen[-exponent] : significand * exactPowersOfTen[exponent];
    return true;
}

bool readWithStrtod(std::string_view text, double &value)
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
    value = strtod_l(buffer, &end, cLocale());
    // A NUL inside the text stops strtod early, so such a text is no number either.
    return end == buffer + text.size();
}

// The forms the short path does not take: from_chars, then strtod for what it refuses.
[[gnu::noinline]] bool readOtherForms(std::string_view text, const char *start, double &value)
{
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(start, end, value);
    if (error == std::errc() && stop == end)
        return true;
    return readWithStrtod(text, value);
}

} // namespace

bool readCLocaleNumber(std::string_view text, double &value)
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
        return false;
    if (readShortDecimal(first, end, value)) {
        if (first != start)
            value = -value;
        return true;
    }
    return readOtherForms(text, start, value);
}

LocaleNumberReader::LocaleNumberReader(const QLocale &locale)
    : m_locale(std::make_unique<QLocale>(locale))
{
    // Qt also takes U+2212 as a minus sign in every locale, and whitespace at either end.
    const QString symbols = QStringLiteral("0123456789+-eE \t\n\v\f\r\u2212") + locale.decimalPoint()
        + locale.groupSeparator() + locale.negativeSign() + locale.positiveSign() + locale.exponential();
    for (const char32_t symbol : symbols.toUcs4()) {
        if (symbol < 0x80)
            m_numberCharacters[symbol] = true;
        else
            m_otherSymbols.push_back(symbol);
    }
}

LocaleNumberReader::~LocaleNumberReader() = default;

bool LocaleNumberReader::mayRead(std::string_view text) const
{
    bool digit = false;
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    while (p < end) {
        if (*p < 0x80) {
            if (!m_numberCharacters[*p])
                return false;
            digit = digit || (*p >= '0' && *p <= '9');
            ++p;
            continue;
        }
        // Digits of other scripts, or one of the locale's own symbols.
        char32_t codePoint = 0;
        const int length = tabletext::decodeAt(p, end, codePoint);
        if (length == 0)
            return false;
        if (QChar::isDigit(codePoint))
            digit = true;
        else if (!QChar::isSpace(codePoint) && m_otherSymbols.find(codePoint) == std::u32string::npos)
            return false;
        p += length;
    }
    return digit;
}

std::optional<double> LocaleNumberReader::read(QStringView text) const
{
    bool ok = false;
    const double value = m_locale->toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace korvane::io
