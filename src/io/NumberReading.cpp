// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// Most cells of measured data are short decimals. One scan checks the form and gathers the
// digits; when they fit in 53 bits and the power of ten is at most 22, one exact multiplication
// or division gives the value (correctly rounded, so it is strtod's value). A text that is not
// in the decimal form is refused by that scan at once, so words and decimal commas cost little.
// Longer decimals go to std::from_chars, exact and locale-free; the infinity and not-a-number
// words are matched directly. strtod_l with a C locale handle, the reference, reads only
// hexadecimal numbers and values out of range.
#include "io/NumberReading.h"

#include "io/TableText.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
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

inline bool isDigit(char c)
{
    return unsigned(static_cast<unsigned char>(c)) - '0' < 10;
}

// Powers of ten that doubles hold exactly.
constexpr double exactPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14,
    1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::uint64_t exactLimit = std::uint64_t(1) << 53;

constexpr std::uint64_t powersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The eight bytes at p as a word whose lowest byte is *p; bytes at `end` and beyond are 0. A
// text of eight bytes or more gives its last ones by a shifted load of its last eight.
inline std::uint64_t loadWord(const char *p, const char *begin, const char *end)
{
    std::uint64_t word = 0;
    if (p == end)
        return 0;
    if (end - p >= 8) {
        std::memcpy(&word, p, 8);
    } else if (end - begin >= 8) {
        std::memcpy(&word, end - 8, 8);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);
        return word >> (8 * (8 - (end - p)));
    } else {
        for (int i = 0; i < end - p; ++i)
            word |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
        return word;
    }
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// The number of digits at the start of the (up to) eight bytes at p before `end`, and their
// value, without a branch per digit: the bytes are tested and converted all at once.
inline int leadingDigits(const char *p, const char *begin, const char *end, std::uint64_t &value)
{
    const std::uint64_t values = loadWord(p, begin, end) ^ 0x3030303030303030ull; // digits become 0 to 9
    // A byte above 9 gets its high bit set; a carry it causes only reaches later bytes.
    const std::uint64_t nonDigits = (values | (values + 0x7676767676767676ull)) & 0x8080808080808080ull;
    const int count = nonDigits == 0 ? 8 : std::countr_zero(nonDigits) / 8;
    if (count == 0) {
        value = 0;
        return 0;
    }
    // The digits to the top bytes, zeros before them; then pairs, quadruples and all eight.
    std::uint64_t digits = values << (8 * (8 - count));
    digits = digits * 10 + (digits >> 8);
    digits = (((digits & 0x000000FF000000FFull) * (100 + (1000000ull << 32)))
                 + (((digits >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))))
        >> 32;
    value = digits & 0xFFFFFFFFull;
    return count;
}

// Reads a run of decimal digits, adding them to `digits` while there are at most 19 of them in
// all (`count`, which keeps counting past that). Gives the end of the run.
inline const char *readDigits(const char *p, const char *begin, const char *end, std::uint64_t &digits, int &count)
{
    for (;;) {
        std::uint64_t value = 0;
        const int read = leadingDigits(p, begin, end, value);
        if (count + read <= 19)
            digits = digits * powersOfTen[read] + value;
        count = std::min(count + read, 20);
        p += read;
        if (read < 8)
            return p;
    }
}

enum class DecimalForm {
    number, // read exactly
    notNumber, // not in the form
    long_, // in the form, but too many digits or too large a power of ten for one operation
};

// Reads all of [p, end) as digits, an optional `point` with more digits (one digit at least in
// all) and, when `exponent` allows, an exponent: "e" or "E", an optional sign and digits.
DecimalForm readDecimal(const char *p, const char *end, char point, bool exponent, double &value)
{
    std::uint64_t digits = 0;
    int count = 0;
    const char *const begin = p;
    p = readDigits(p, begin, end, digits, count);
    bool anyDigit = p != begin;
    std::ptrdiff_t fractionDigits = 0;
    if (p != end && *p == point) {
        const char *fraction = ++p;
        p = readDigits(p, begin, end, digits, count);
        fractionDigits = p - fraction;
        anyDigit = anyDigit || fractionDigits > 0;
    }
    if (!anyDigit)
        return DecimalForm::notNumber;
    std::ptrdiff_t power = 0;
    if (exponent && p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p != end && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        const char *exponentDigits = p;
        for (; p != end && isDigit(*p); ++p) {
            if (power < 1000000)
                power = power * 10 + (*p - '0');
        }
        if (p == exponentDigits)
            return DecimalForm::notNumber;
        if (negative)
            power = -power;
    }
    if (p != end)
        return DecimalForm::notNumber;
    power -= fractionDigits;
    if (count > 19 || digits >= exactLimit || power < -22 || power > 22)
        return DecimalForm::long_;
    // Both, so that the sign of the power takes no branch.
    const double significand = double(digits);
    const double scale = exactPowersOfTen[power < 0 ? -power : power];
    const double product = significand * scale;
    const double quotient = significand / scale;
    value = power < 0 ? quotient : product;
    return DecimalForm::number;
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

// Whether the text is `word` in any letter case (`word` in lower case).
bool equalsWord(const char *p, const char *end, std::string_view word)
{
    if (std::size_t(end - p) != word.size())
        return false;
    for (const char c : word) {
        // Only the two cases of a letter give that letter with the 0x20 bit set.
        if (char(*p++ | 0x20) != c)
            return false;
    }
    return true;
}

// "inf", "infinity", "nan" and "nan(" letters, digits or "_" ")", in any letter case.
bool readWord(const char *p, const char *end, bool negative, double &value)
{
    if (equalsWord(p, end, "inf") || equalsWord(p, end, "infinity")) {
        value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (end - p < 3 || !equalsWord(p, p + 3, "nan"))
        return false;
    if (end - p > 3) {
        if (end - p < 5 || p[3] != '(' || end[-1] != ')')
            return false;
        for (const char *c = p + 4; c != end - 1; ++c) {
            if (!isDigit(*c) && !(char(*c | 0x20) >= 'a' && char(*c | 0x20) <= 'z') && *c != '_')
                return false;
        }
    }
    value = negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
    return true;
}

// A decimal in the form from_chars reads, at [p, end), with the sign already taken off.
[[gnu::noinline]] bool readLongDecimal(const char *p, const char *end, bool negative, double &value)
{
    const auto [stop, error] = std::from_chars(p, end, value);
    if (error != std::errc() || stop != end)
        return false;
    if (negative)
        value = -value;
    return true;
}

} // namespace

bool readCLocaleNumber(std::string_view text, double &value)
{
    const char *p = text.data();
    const char *end = p + text.size();
    const bool negative = p != end && *p == '-';
    p += p != end && (*p == '-' || *p == '+');
    if (p == end)
        return false;
    const char first = *p;
    if (isDigit(first) || first == '.') {
        switch (readDecimal(p, end, '.', true, value)) {
        case DecimalForm::number:
            value = negative ? -value : value;
            return true;
        case DecimalForm::notNumber:
            // A hexadecimal number begins as a decimal zero.
            if (first == '0' && end - p > 1 && (p[1] == 'x' || p[1] == 'X'))
                return readWithStrtod(text, value);
            return false;
        case DecimalForm::long_:
            // Out of range for from_chars: strtod gives the infinity, zero or subnormal.
            return readLongDecimal(p, end, negative, value) || readWithStrtod(text, value);
        }
    }
    return readWord(p, end, negative, value);
}

LocaleNumberReader::LocaleNumberReader(const QLocale &locale)
    : m_locale(std::make_unique<QLocale>(locale))
{
    const QString separator = locale.decimalPoint();
    if (separator.size() == 1 && separator[0].unicode() < 0x80) {
        const char c = char(separator[0].unicode());
        if (c != '.' && !isDigit(c) && c != '+' && c != '-' && c != 'e' && c != 'E')
            m_separator = c;
    }
    m_minus = locale.negativeSign() == QLatin1String("-");
    m_plus = locale.positiveSign() == QLatin1String("+");
    m_exponent = locale.exponential().compare(QLatin1String("e"), Qt::CaseInsensitive) == 0;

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

LocaleNumberReader::LocaleNumberReader(const LocaleNumberReader &other)
    : m_locale(std::make_unique<QLocale>(*other.m_locale))
    , m_separator(other.m_separator)
    , m_minus(other.m_minus)
    , m_plus(other.m_plus)
    , m_exponent(other.m_exponent)
    , m_numberCharacters(other.m_numberCharacters)
    , m_otherSymbols(other.m_otherSymbols)
{ }

LocaleNumberReader::~LocaleNumberReader() = default;

bool LocaleNumberReader::read(std::string_view text, double &value) const
{
    if (m_separator != 0) {
        // The plain form, with the locale's separator where C has a full stop, reads as that C
        // number. The locale refuses what is out of range and reads subnormals its own way, so
        // only zero and normal values are taken here.
        const char *p = text.data();
        const char *end = p + text.size();
        bool negative = false;
        if (p != end && ((*p == '-' && m_minus) || (*p == '+' && m_plus)))
            negative = *p++ == '-';
        switch (readDecimal(p, end, m_separator, m_exponent, value)) {
        case DecimalForm::number:
            if (negative)
                value = -value;
            return true;
        case DecimalForm::long_: {
            char small[64];
            std::string large;
            char *swapped = small;
            const std::size_t length = std::size_t(end - p);
            if (length > sizeof small) {
                large.resize(length);
                swapped = large.data();
            }
            std::memcpy(swapped, p, length);
            std::replace(swapped, swapped + length, m_separator, '.');
            if (readLongDecimal(swapped, swapped + length, negative, value) && (value == 0 || std::isnormal(value)))
                return true;
            break;
        }
        case DecimalForm::notNumber:
            break;
        }
    }
    if (!mayRead(text))
        return false;
    bool ok = false;
    value = m_locale->toDouble(QString::fromUtf8(text.data(), qsizetype(text.size())), &ok);
    return ok;
}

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

} // namespace korvane::io
