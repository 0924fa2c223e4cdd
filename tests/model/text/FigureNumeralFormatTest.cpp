// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/FigureNumeralFormat.h"

#include "common/TestSupport.h"

#include <limits>

using namespace korvane::model;
namespace format = korvane::model::FigureNumeralFormat;

// The suite also runs whole under a German locale, where the C library would write a comma.

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList texts(std::initializer_list<const char *> utf8)
{
    QStringList list;
    for (const char *item : utf8)
        list.append(text(item));
    return list;
}

} // namespace

TEST(FigureNumeralFormat, ParsesTypedNumbersLeniently)
{
    struct Case
    {
        const char *text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {" 1,5 ", 1.5},
        {"2.5e-3", 0.0025},
        {"1E6", 1000000},
        {".5", 0.5},
        {"\t-3\n", -3},
        {"+7", 7},
        {"0x1.8p1", 3},
        {"-0X10", -16},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1,234.5", std::nullopt},
        {"12abc", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"0x", std::nullopt},
        {"0x-1", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(format::parseNumber(text(c.text)), c.value) << c.text;
}

TEST(FigureNumeralFormat, TickTexts)
{
    using Formatter = QString (*)(double, const QLocale &);
    struct Case
    {
        Formatter formatter;
        double value;
        const char *text;
    };
    const Formatter axis = format::axisTick;
    const Formatter threeD = format::threeDimensionalTick;
    const Formatter bar = format::colorbarTick;
    const Case cases[] = {
        {axis, 0, "0"},
        {axis, -0.0, "0"},
        {axis, 0.0001, "0.0001"},
        {axis, 0.00005, "5e-05"},
        {axis, 3.14159265, "3.1416"},
        {axis, 99999.5, "99999.5"},
        {axis, 100000, "100000"},
        {axis, 1234567, "1.23457e+06"},
        {axis, -2.5, "-2.5"},
        {axis, 1.00005, "1"}, // half to even on the decimal digits
        {axis, 2.00015, "2.0002"}, // the binary value is just below the half
        {axis, 9.99995, "10"},
        {axis, Inf, "inf"},
        {axis, -Inf, "-inf"},
        {axis, NaN, "NaN"},
        {threeD, 1000, "1.0e+03"},
        {threeD, 0.005, "5.0e-03"},
        {threeD, 0.01, "0.01"},
        {threeD, 12.6, "13"},
        {threeD, 9.96, "10"},
        {threeD, 2.5, "2.5"},
        {threeD, 3, "3"},
        {threeD, 0, "0"},
        {threeD, 0.5, "0.5"},
        {threeD, -20, "-20"},
        {threeD, NaN, "nan"},
        {bar, 1000, "1.00e+03"},
        {bar, 0.01, "0.01"},
        {bar, 12.345, "12.3"},
        {bar, 0, "0"},
        {bar, 0.001234, "1.23e-03"},
        {bar, NaN, "nan"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.formatter(c.value, format::scientificLocale()), text(c.text)) << c.text;
}

TEST(FigureNumeralFormat, ColorbarTicksShareOnePrecision)
{
    struct Case
    {
        QList<double> values;
        QStringList labels;
    };
    const Case cases[] = {
        {{}, {}},
        {{12.345}, texts({"12.3"})},
        {{0, 0.25, 0.5, 0.75, 1}, texts({"0", "0.25", "0.5", "0.75", "1"})},
        {{10, 20, 30}, texts({"10", "20", "30"})},
        {{100, 200, 300}, texts({"100", "200", "300"})},
        {{0, 250, 500, 750, 1000}, texts({"0", "2.50e+02", "5.00e+02", "7.50e+02", "1.00e+03"})},
        {{-0.001, 0.5, 1}, texts({"0", "0.5", "1"})},
        {{0, NaN, 1}, texts({"0", "\u2014", "1"})},
        {{NaN, 1, 2}, texts({"nan", "1", "2"})},
        {{5, 5, 5}, texts({"5", "5", "5"})},
        {{0.001, Inf, 0.002}, texts({"1.00e-03", "\u2014", "2.00e-03"})},
        {{0, 0.00001, 0.00002}, texts({"0", "1.00e-05", "2.00e-05"})},
        {{NaN, NaN}, texts({"nan", "nan"})},
    };
    for (const Case &c : cases)
        EXPECT_EQ(format::colorbarTicks(c.values), c.labels) << c.labels.join(QLatin1Char(' ')).toStdString();
}

TEST(FigureNumeralFormat, TrimsFractionZerosAndWritesTimes)
{
    for (const auto &[input, output] : {std::pair {"2.50", "2.5"}, {"3.00", "3"}, {"0.00", "0"}, {"100", "100"},
             {"1.0e+03", "1.0e+03"}, {"-0.0", "-0"}}) {
        EXPECT_EQ(format::trimmingFractionZeros(text(input)), text(output)) << input;
    }
    EXPECT_EQ(format::playbackTime(1.5, std::nullopt), text("t = 1.5"));
    EXPECT_EQ(format::playbackTime(1.5, QString()), text("t = 1.5"));
    EXPECT_EQ(format::playbackTime(1.5, text("frame 3")), text("t = 1.5 \u00B7 frame 3"));
    EXPECT_EQ(format::playbackTime(1234567.25, std::nullopt), text("t = 1.23457e+06"));
    EXPECT_EQ(format::animationTime(0.123456, 3), text("0.123"));
    EXPECT_EQ(format::animationTime(0.123456, 0), text("0.1"));
    EXPECT_EQ(format::animationTime(0.123456, 1), text("0.1"));
    EXPECT_EQ(format::animationTime(1.0 / 3.0, 25), text("0.3333333333"));
}

TEST(FigureNumeralFormat, AnotherLocaleChangesOnlyTheSeparator)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(format::axisTick(1234.5678, german), text("1234,5678"));
    EXPECT_EQ(format::threeDimensionalTick(2.50, german), text("2,5"));
    EXPECT_EQ(format::colorbarTicks({0, 0.5, 1}, german), texts({"0", "0,5", "1"}));
    EXPECT_EQ(format::trimmingFractionZeros(text("2.50"), german), text("2.50"));
}
