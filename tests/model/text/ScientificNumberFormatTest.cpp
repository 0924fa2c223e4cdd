// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/ScientificNumberFormat.h"
#include "model/coding/Json.h"

#include "common/ModelTestSupport.h"

#include <QtCore/QLocale>

using namespace korvane::model;

namespace {

// Puts the application's default locale to one with a decimal comma and grouping points for
// the length of a test.
class GermanRegion
{
public:
    GermanRegion() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanRegion() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

} // namespace

TEST(ScientificNumberFormat, WritesAPointWithoutGroupingWhateverTheRegion)
{
    const GermanRegion region;
    struct Case
    {
        std::optional<int> fractionLength;
        double value;
        const char *text;
    };
    const Case cases[] = {
        {std::nullopt, 1234567.5, "1234567.5"},
        {std::nullopt, 0.1, "0.1"},
        {std::nullopt, 3.14159265, "3.141593"},
        {std::nullopt, -2, "-2"},
        {2, 1234.5, "1234.50"},
        {2, 0.125, "0.12"},
        {0, 2.5, "2"},
        {3, -0.0001, "0.000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScientificNumberFormat {{c.fractionLength}}.format(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(ScientificNumberFormat, ReadsTypedTextOrRefusesIt)
{
    const GermanRegion region;
    const ScientificNumberFormat::Strategy strategy = ScientificNumberFormat().parseStrategy();
    EXPECT_EQ(strategy.parse(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(strategy.parse(QStringLiteral("2e3")), 2000.0);
    EXPECT_THROW(strategy.parse(QStringLiteral("abc")), ScientificNumberFormat::InvalidInput);
    EXPECT_THROW(strategy.parse(QStringLiteral("1.234,5")), ScientificNumberFormat::InvalidInput);
}

TEST(ScientificNumberFormat, StoredForm)
{
    const ScientificNumberFormat twoDecimals {{2}};
    EXPECT_EQ(korvane::test::compact(toJson(twoDecimals)), QByteArray(R"({"style":{"fractionLength":2}})"));
    EXPECT_EQ(korvane::test::compact(toJson(ScientificNumberFormat())), QByteArray(R"({"style":{}})"));
    EXPECT_EQ(fromJson<ScientificNumberFormat>(parseJson(R"({"style":{"fractionLength":2}})")), twoDecimals);
    EXPECT_THROW(fromJson<ScientificNumberFormat>(parseJson("{}")), CodingError);
    EXPECT_EQ(korvane::test::compact(toJson(ScientificNumberFormat::Strategy())), QByteArray("{}"));
    EXPECT_EQ(
        fromJson<ScientificNumberFormat::Strategy>(parseJson(R"({"anything":1})")), ScientificNumberFormat::Strategy());
    EXPECT_NE(qHash(twoDecimals), qHash(ScientificNumberFormat()));
}
