// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/ValidatedNumericTextField.h"

#include "common/TestSupport.h"

#include <QtTest/QTest>

namespace korvane::test {
namespace {

using ui::ValidatedNumericTextField;

TEST(ValidatedNumericTextField, ReadsTrimmedFiniteNumbersWithACommaAsPoint)
{
    // Also run under the German locale: the reading never follows the process locale.
    struct Case
    {
        const char *text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1,5", 1.5},
        {"2e3", 2000.0},
        {" 42 ", 42.0},
        {"0x1p4", 16.0},
        {"1.000,5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"", std::nullopt},
        {"1e", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ValidatedNumericTextField::readValue(QString::fromUtf8(row.text)), row.value);
    }
    EXPECT_EQ(ValidatedNumericTextField::displayText(2000), QStringLiteral("2000"));
    EXPECT_EQ(ValidatedNumericTextField::displayText(1e6), QStringLiteral("1e+06"));
    EXPECT_EQ(ValidatedNumericTextField::displayText(1234567), QStringLiteral("1.23457e+06"));
    EXPECT_EQ(ValidatedNumericTextField::displayText(1.5), QStringLiteral("1.5"));
}

TEST(ValidatedNumericTextField, TypingAppliesValidNumbersAndLeavingCommitsOrResets)
{
    double value = 3.0;
    ValidatedNumericTextField field(QString(), ui::bindingTo(value));
    QWidget other;
    field.show();
    field.activateWindow();
    field.setFocus();
    QCoreApplication::processEvents();
    if (!field.hasFocus())
        GTEST_SKIP() << "no keyboard focus on this platform";

    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("1e"));
    EXPECT_EQ(value, 1.0) << "1 applied, 1e not yet a number";
    QTest::keyClicks(&field, QStringLiteral("2"));
    EXPECT_EQ(value, 100.0);
    QTest::keyClicks(&field, QStringLiteral("x"));
    EXPECT_EQ(value, 100.0);
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text(), QStringLiteral("100"));

    // A value changed elsewhere while focused leaves the typed text alone.
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("1,5"));
    value = 7;
    field.refresh();
    EXPECT_EQ(field.text(), QStringLiteral("1,5"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(field.text(), QStringLiteral("1.5"));
}

TEST(ValidatedNumericTextField, PassingThroughTheFieldKeepsTheValueUnrounded)
{
    double value = 1234567.89;
    ValidatedNumericTextField field(QString(), ui::bindingTo(value));
    field.show();
    EXPECT_EQ(field.text(), QStringLiteral("1.23457e+06"));
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_Return);
    field.clearFocus();
    EXPECT_EQ(value, 1234567.89);

    // An outside change shows at once while the field is not focused; a typed text that
    // matches it is no edit either.
    value = 9876543.21;
    field.refresh();
    EXPECT_EQ(field.text(), QStringLiteral("9.87654e+06"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(value, 9876543.21);
}

} // namespace
} // namespace korvane::test
