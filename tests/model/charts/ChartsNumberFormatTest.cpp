// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsNiceTicks.h"
#include "model/charts/ChartsNumberFormat.h"
#include "model/text/FigureNumeralFormat.h"

#include "common/ModelTestSupport.h"

#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <clocale>
#include <cmath>
#include <string>

using namespace korvane::model;

namespace {

const QLocale &posix()
{
    return FigureNumeralFormat::scientificLocale();
}

const QString enDash = QStringLiteral("\u2013");

// The user's region set to Germany, for Qt and for the C library, while it lives.
class GermanUserLocale
{
public:
    GermanUserLocale()
        : m_previous(QLocale())
        , m_previousC(std::setlocale(LC_ALL, nullptr))
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~GermanUserLocale()
    {
        QLocale::setDefault(m_previous);
        std::setlocale(LC_ALL, m_previousC.c_str());
    }

private:
    QLocale m_previous;
    std::string m_previousC;
};

// The oracle: ICU's number formatter for "en_US_POSIX", configured as the charts configure
// theirs (decimal style with fraction-digit limits, or 1 to n significant digits in decimal or
// scientific style).
class IcuPosixFormatter
{
public:
    enum class Style { decimal, significant, scientific };

    IcuPosixFormatter(Style style, int minimum, int maximum)
    {
        UErrorCode error = U_ZERO_ERROR;
        m_format = unum_open(
            style == Style::scientific ? UNUM_SCIENTIFIC : UNUM_DECIMAL, nullptr, 0, "en_US_POSIX", nullptr, &error);
        EXPECT_TRUE(U_SUCCESS(error));
        unum_setAttribute(m_format, UNUM_GROUPING_USED, style == Style::scientific ? 0 : 1);
        if (style == Style::decimal) {
            unum_setAttribute(m_format, UNUM_MIN_FRACTION_DIGITS, minimum);
            unum_setAttribute(m_format, UNUM_MAX_FRACTION_DIGITS, maximum);
        } else {
            unum_setAttribute(m_format, UNUM_SIGNIFICANT_DIGITS_USED, 1);
            unum_setAttribute(m_format, UNUM_MIN_SIGNIFICANT_DIGITS, minimum);
            unum_setAttribute(m_format, UNUM_MAX_SIGNIFICANT_DIGITS, maximum);
        }
    }
    ~IcuPosixFormatter() { unum_close(m_format); }
    IcuPosixFormatter(const IcuPosixFormatter &) = delete;
    IcuPosixFormatter &operator=(const IcuPosixFormatter &) = delete;

    QString format(double value) const
    {
        UChar buffer[128];
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length = unum_formatDouble(m_format, value, buffer, 128, nullptr, &error);
        EXPECT_TRUE(U_SUCCESS(error));
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), length);
    }

private:
    UNumberFormat *m_format = nullptr;
};

// Values over many magnitudes, with decimal ties that half-to-even rounding must settle on
// the shortest digits (0.125, 0.135, 2.5, 1.005, 2.675) rather than on the binary value.
QList<double> oracleValues()
{
    QList<double> values {0.125, 0.135, 2.5, 3.5, 1.005, 2.675, 0.0005, 999.5, 9.995, 0.1 + 0.2, 1e9, 123456789.125,
        999'999'999.5, 1.0000000001, 0.000123456, 2.345678, 12.5, 0.5};
    const double mantissas[] = {1.0, 1.5, 2.345678901, 4.4445, 7.25, 9.99951};
    for (int exponent = -9; exponent <= 13; ++exponent) {
        for (const double mantissa : mantissas)
            values.append(mantissa * std::pow(10.0, exponent));
    }
    const qsizetype positives = values.size();
    for (qsizetype i = 0; i < positives; ++i) {
        // Negative values that round to zero read "-0" in ICU; the charts never show a
        // negative zero, which is tested on its own below.
        if (values.at(i) >= 1.0)
            values.append(-values.at(i));
    }
    return values;
}

} // namespace

TEST(ChartsNumberFormat, DecimalTextsMatchIcuUnderAGermanUserLocale)
{
    const GermanUserLocale german;
    const int limits[][2] = {{0, 0}, {0, 2}, {2, 2}, {0, 3}, {1, 1}, {0, 6}, {3, 3}};
    for (const auto &limit : limits) {
        const IcuPosixFormatter icu(IcuPosixFormatter::Style::decimal, limit[0], limit[1]);
        for (const double value : oracleValues()) {
            EXPECT_EQ(ChartsNumberFormat::string(value, limit[0], limit[1], posix()), icu.format(value))
                << value << " with " << limit[0] << "..." << limit[1] << " decimals";
        }
    }
}

TEST(ChartsNumberFormat, CompactTextsMatchIcuUnderAGermanUserLocale)
{
    const GermanUserLocale german;
    for (const int digits : {3, 4}) {
        const IcuPosixFormatter significant(IcuPosixFormatter::Style::significant, 1, digits);
        const IcuPosixFormatter scientific(IcuPosixFormatter::Style::scientific, 1, digits);
        for (const double value : oracleValues()) {
            const int exponent = int(std::floor(std::log10(std::fabs(value))));
            const IcuPosixFormatter &icu = exponent < -4 || exponent >= digits ? scientific : significant;
            EXPECT_EQ(ChartsNumberFormat::compact(value, digits, posix()), icu.format(value))
                << value << " with " << digits << " significant digits";
        }
    }
}

TEST(ChartsNumberFormat, SpecialValues)
{
    const struct
    {
        QString text;
        QString expected;
    } cases[] = {
        {ChartsNumberFormat::string(-0.0, 2, 2, posix()), QStringLiteral("0.00")},
        {ChartsNumberFormat::string(-0.0, 0, 0, posix()), QStringLiteral("0")},
        {ChartsNumberFormat::compact(0.0, 3, posix()), QStringLiteral("0")},
        {ChartsNumberFormat::compact(-0.0, 3, posix()), QStringLiteral("0")},
        {ChartsNumberFormat::compact(korvane::test::values::infinity, 3, posix()), enDash},
        {ChartsNumberFormat::compact(korvane::test::values::notANumber, 3, posix()), enDash},
        // 999 stays decimal with three digits; 1000 and 0.00001 turn scientific; 0.0001 does not.
        {ChartsNumberFormat::compact(999, 3, posix()), QStringLiteral("999")},
        {ChartsNumberFormat::compact(1000, 3, posix()), QStringLiteral("1E+003")},
        {ChartsNumberFormat::compact(0.0001, 3, posix()), QStringLiteral("0.0001")},
        {ChartsNumberFormat::compact(0.00001234, 3, posix()), QStringLiteral("1.23E-005")},
        {ChartsNumberFormat::integerText(2.5), QStringLiteral("3")},
        {ChartsNumberFormat::integerText(-2.5), QStringLiteral("-3")},
        {ChartsNumberFormat::integerText(-0.2), QStringLiteral("0")},
        {ChartsNumberFormat::integerText(korvane::test::values::notANumber), enDash},
        {ChartsNumberFormat::integerText(-korvane::test::values::infinity), enDash},
        {ChartsNumberFormat::integerText(1e19), enDash},
        {ChartsNumberFormat::integerText(qint64(-1234567)), QStringLiteral("-1234567")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(ChartsValueFormatter, ValuesAndPercents)
{
    const GermanUserLocale german;
    const struct
    {
        double value;
        const char *expected;
    } values[] = {
        {0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {12.5, "12.5"},
        {2.345678, "2.346"},
        {0.5, "0.5"},
        {999.25, "999.2"}, // one decimal, the tie goes to the even digit
        {1234.5, "1234"},
        {0.000123456, "0.000123"},
        {1.0000000001, "1"},
        {999'999'999.5, "1000000000"}, // no decimals; the tie rounds to even
        {1e9, "1E+009"},
        {-1.23456e12, "-1.235E+012"},
        {1234, "1234"},
    };
    for (const auto &c : values)
        EXPECT_EQ(ChartsValueFormatter::format(c.value, posix()), QString::fromUtf8(c.expected)) << c.value;
    EXPECT_EQ(ChartsValueFormatter::format(korvane::test::values::infinity, posix()), enDash);
    EXPECT_EQ(ChartsValueFormatter::format(korvane::test::values::notANumber, posix()), enDash);

    const struct
    {
        double fraction;
        const char *expected;
    } percents[] = {{0.256, "26%"}, {0.125, "13%"}, {0.5, "50%"}, {1.0, "100%"}, {0.004, "0%"}};
    for (const auto &c : percents)
        EXPECT_EQ(ChartsValueFormatter::percent(c.fraction), QString::fromUtf8(c.expected)) << c.fraction;
}

TEST(ChartsNiceTicks, TicksInsideTheRange)
{
    const struct
    {
        double lower;
        double upper;
        int target;
        QList<double> values;
        int fractionDigits;
        double step;
    } cases[] = {
        {0, 10, 5, {0, 2, 4, 6, 8, 10}, 0, 2},
        {0, 1, 5, {0, 0.2, 0.4, 0.6, 0.8, 1}, 1, 0.2},
        {0.5, 0.6, 2, {0.5, 0.55, 0.6}, 2, 0.05},
        {0, 100, 2, {0, 50, 100}, 0, 50},
        {-3.7, 12.2, 6, {0, 5, 10}, 0, 5},
        {-1, 1, 5, {-1, -0.5, 0, 0.5, 1}, 1, 0.5},
        {5, 5, 5, {5}, 2, 0},
        {1234, 1234, 5, {1234}, 0, 0},
        {0, korvane::test::values::infinity, 5, {}, 0, 0},
        {korvane::test::values::notANumber, 1, 5, {}, 0, 0},
        {0, 0.01, 5, {0, 0.002, 0.004, 0.006, 0.008, 0.01}, 3, 0.002},
    };
    for (const auto &c : cases) {
        const ChartsTickSet ticks = ChartsNiceTicks::ticks(c.lower, c.upper, c.target);
        EXPECT_EQ(ticks.values, c.values) << c.lower << "..." << c.upper;
        EXPECT_EQ(ticks.fractionDigits, c.fractionDigits) << c.lower << "..." << c.upper;
        EXPECT_TRUE(korvane::test::near(ticks.step, c.step, 1e-15)) << c.lower << "..." << c.upper;
        for (const double value : ticks.values)
            EXPECT_FALSE(value == 0.0 && std::signbit(value)) << c.lower << "..." << c.upper;
    }

    const ChartsTickSet many = ChartsNiceTicks::ticks(0, 1000, 1000);
    EXPECT_EQ(many.step, 1.0);
    ASSERT_EQ(many.values.size(), 64);
    EXPECT_EQ(many.values.back(), 63.0);
}

TEST(ChartsNiceTicks, LabelsShareTheirDecimalsOrTurnCompact)
{
    const ChartsTickSet small = ChartsNiceTicks::ticks(0, 0.01, 5);
    EXPECT_FALSE(small.usesCompactNotation());
    QStringList labels;
    for (const double value : small.values)
        labels.append(small.label(value, posix()));
    EXPECT_EQ(labels, (QStringList {"0.000", "0.002", "0.004", "0.006", "0.008", "0.010"}));

    const ChartsTickSet millions = ChartsNiceTicks::ticks(0, 2'000'000, 5);
    EXPECT_TRUE(millions.usesCompactNotation());
    labels.clear();
    for (const double value : millions.values)
        labels.append(millions.label(value, posix()));
    EXPECT_EQ(labels, (QStringList {"0", "5E+005", "1E+006", "1.5E+006", "2E+006"}));

    const ChartsTickSet fine = ChartsNiceTicks::ticks(0.001, 0.002, 5);
    EXPECT_EQ(fine.step, 0.0002);
    EXPECT_TRUE(fine.usesCompactNotation());
    EXPECT_EQ(fine.label(0.0012, posix()), QStringLiteral("0.0012"));

    EXPECT_EQ(ChartsTickSet {}.usesCompactNotation(), false);
}

TEST(ChartsNiceTicks, FractionDigits)
{
    const struct
    {
        double step;
        int digits;
    } steps[] = {{2, 0}, {0.5, 1}, {0.05, 2}, {0.0002, 4}, {0, 0}, {-1, 0}, {korvane::test::values::infinity, 0}};
    for (const auto &c : steps)
        EXPECT_EQ(ChartsNiceTicks::fractionDigitsForStep(c.step), c.digits) << c.step;
    const struct
    {
        double value;
        int digits;
    } values[] = {{5, 2}, {50, 1}, {500, 0}, {5000, 0}, {0.5, 3}, {0.0005, 6}, {1e-9, 6}, {0, 0}, {-0.0, 0}};
    for (const auto &c : values)
        EXPECT_EQ(ChartsNiceTicks::fractionDigitsForValue(c.value), c.digits) << c.value;
}
