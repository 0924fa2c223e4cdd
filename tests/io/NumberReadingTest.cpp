// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/NumberReading.h"

#include <QtCore/QLocale>
#include <QtCore/QRandomGenerator>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

using korvane::io::LocaleNumberReader;
using korvane::io::readCLocaleNumber;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct CNumberCase
{
    const char *text;
    bool isNumber;
    double value;
};

// What strtod in the C locale accepts as a whole text, without leading whitespace.
std::optional<double> referenceReading(const std::string &text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    char *end = nullptr;
    const double value = strtod_l(text.c_str(), &end, c);
    if (end != text.c_str() + text.size())
        return std::nullopt;
    return value;
}

// Half of the time a few characters of `alphabet`, else a decimal with `point`: a sign or none,
// up to 21 digits, the point or none, up to 21 more digits and maybe an exponent.
std::string randomText(QRandomGenerator &random, std::string_view alphabet, char point)
{
    std::string text;
    if (random.bounded(2)) {
        for (int k = random.bounded(1, 12); k > 0; --k)
            text += alphabet[std::size_t(random.bounded(int(alphabet.size())))];
        return text;
    }
    const char *const signs[] = {"", "-", "+"};
    text = signs[random.bounded(3)];
    for (int k = random.bounded(0, 22); k > 0; --k)
        text += char('0' + random.bounded(10));
    if (random.bounded(4) > 0)
        text += point;
    for (int k = random.bounded(0, 22); k > 0; --k)
        text += char('0' + random.bounded(10));
    if (random.bounded(2)) {
        text += random.bounded(2) ? 'e' : 'E';
        text += signs[random.bounded(3)];
        text += std::to_string(random.bounded(0, 340));
    }
    return text;
}

// Both read no number, or both the same double, bit for bit (any NaN equals any NaN).
::testing::AssertionResult sameReading(std::optional<double> actual, std::optional<double> expected)
{
    if (actual.has_value() != expected.has_value())
        return ::testing::AssertionFailure() << (actual ? "a number" : "no number") << " where "
                                             << (expected ? "a number" : "no number") << " was expected";
    if (!actual || (std::isnan(*actual) && std::isnan(*expected))
        || std::bit_cast<std::uint64_t>(*actual) == std::bit_cast<std::uint64_t>(*expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << *actual << " where " << *expected << " was expected";
}

} // namespace

TEST(NumberReading, CLocaleReadingTakesExactlyTheCForms)
{
    const CNumberCase cases[] = {
        {"1.5", true, 1.5},
        {"+1.5", true, 1.5},
        {"-1.5", true, -1.5},
        {"1e3", true, 1000},
        {"-3.25E-2", true, -0.0325},
        {"1.", true, 1},
        {".5", true, 0.5},
        {"0x1p3", true, 8},
        {"-0X1.8P1", true, -3},
        {"0x1A", true, 26},
        {"+0x10", true, 16},
        {"inf", true, inf},
        {"-Infinity", true, -inf},
        {"+INF", true, inf},
        {"1e999", true, inf},
        {"-1e999", true, -inf},
        {"1e-999", true, 0},
        {"12345678", true, 12345678}, // runs of digits that end with a word of eight
        {"1234567812345678", true, 1234567812345678},
        {"0.12345678", true, 0.12345678},
        {"12345678.5e-12345678", true, 0},
        {"", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"1,5", false, 0},
        {"+-1", false, 0},
        {"-+1", false, 0},
        {"++1", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},
        {"0x", false, 0},
        {"infinit", false, 0},
        {"1.5abc", false, 0},
        {"abc", false, 0},
        {"١٢", false, 0},
    };
    for (const CNumberCase &entry : cases) {
        const std::optional<double> value = readCLocaleNumber(entry.text);
        EXPECT_EQ(value.has_value(), entry.isNumber) << entry.text;
        if (value && entry.isNumber) {
            EXPECT_TRUE(korvane::test::near(*value, entry.value)) << entry.text;
        }
    }
    for (const char *text : {"nan", "NaN", "-nan", "+NAN", "nan(123)", "NaN(abc_1)"}) {
        const std::optional<double> value = readCLocaleNumber(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_TRUE(std::isnan(*value)) << text;
    }
    // A NUL inside the text ends strtod's reading early, so the text is no number.
    EXPECT_FALSE(readCLocaleNumber(std::string_view("1\0", 2)).has_value());
    EXPECT_FALSE(readCLocaleNumber(std::string_view("0x1\0", 4)).has_value());
    // Texts longer than any stack buffer still read exactly.
    EXPECT_EQ(readCLocaleNumber("0x" + std::string(300, '0') + "1p0"), 1.0);
}

// Random texts built from the characters numbers are made of, and random decimals of every
// length and exponent, must read exactly as strtod reads them in the C locale, bit for bit.
TEST(NumberReading, AgreesWithStrtodOnRandomTexts)
{
    QRandomGenerator random(7);
    for (int i = 0; i < 200000; ++i) {
        const std::string text = randomText(random, "0123456789+-.eEpPxXaAfFiInNtTyY( )_", '.');
        ASSERT_TRUE(sameReading(readCLocaleNumber(text), referenceReading(text))) << text;
    }
}

TEST(NumberReading, LocaleReadingUsesTheGivenSeparators)
{
    const LocaleNumberReader german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.read("1,5"), 1.5);
    EXPECT_EQ(german.read("-1.234,5"), -1234.5);
    EXPECT_EQ(german.read("1,5E3"), 1500);
    EXPECT_EQ(german.read("-3,25e-2"), -0.0325);
    EXPECT_FALSE(german.read("Glas").has_value());
    EXPECT_FALSE(german.read("1,5e400").has_value()); // out of range for the locale
    const LocaleNumberReader english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(english.read("1,234.5"), 1234.5);
    EXPECT_FALSE(english.read("1,5").has_value());

    // The quick test turns words away and lets through whatever the locale may read.
    for (const char *text : {"1,5", "-1.234,5", "1,5E3",
             "\xE2\x88\x92"
             "1,5",
             "12", "\xD9\xA1\xD9\xA2"})
        EXPECT_TRUE(german.mayRead(text)) << text;
    for (const char *text : {"Glas", "sample12", "1;5", "", "-", "1_000",
             "\xD0\x9F"
             "12"})
        EXPECT_FALSE(german.mayRead(text)) << text;
    // Whatever the quick test turns away, the reading refuses too.
    for (const QString &text :
        {QStringLiteral("1.234,5\u00A0"), QStringLiteral("\u22121,5"), QStringLiteral(" 1,5\r")}) {
        EXPECT_TRUE(german.read(text.toStdString()).has_value()) << text.toStdString();
        EXPECT_TRUE(german.mayRead(text.toStdString())) << text.toStdString();
    }
}

// The plain forms take a path of their own; every text must still read exactly as the locale
// reads it, bit for bit, whatever its digits, separators, signs and exponent.
TEST(NumberReading, LocaleReadingAgreesWithTheLocaleOnRandomTexts)
{
    const QLocale locales[] = {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Swedish, QLocale::Sweden)};
    QRandomGenerator random(11);
    for (const QLocale &locale : locales) {
        const LocaleNumberReader reader(locale);
        for (int i = 0; i < 100000; ++i) {
            const std::string text = randomText(random, "0123456789,.eE+- ", ',');
            bool ok = false;
            const double value = locale.toDouble(QString::fromStdString(text), &ok);
            ASSERT_TRUE(sameReading(reader.read(text), ok ? std::optional(value) : std::nullopt))
                << locale.name().toStdString() << " " << text;
        }
    }
}
