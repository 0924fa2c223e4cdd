// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/expression/MathExpressionEvaluator.h"

#include "common/TestSupport.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace korvane::model;
using korvane::test::near;

namespace {

std::optional<double> eval(const QString &text, const QHash<QString, double> &context = {})
{
    const auto expression = MathExpressionEvaluator::compile(text);
    if (!expression)
        return std::nullopt;
    return expression->evaluate(context);
}

} // namespace

TEST(MathExpressionEvaluator, PrecedenceAndAssociativity)
{
    struct Case
    {
        const char *text;
        double value;
    };
    const Case cases[] = {
        {"2^3^2", 512},
        {"-2^2", 4},
        {"2^-1", 0.5},
        {"2*-3", -6},
        {"2--3", 5},
        {"1-2-3", -4},
        {"8/4/2", 1},
        {"--2", 2},
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {".5", 0.5},
        {"1.", 1},
        {"PI", std::numbers::pi},
        {"Pi", std::numbers::pi},
        {"e", std::numbers::e},
        {"E", std::numbers::e},
        {"exp(-1/0)", 0},
        {"1/(1/0)", 0},
        {"log(e)", 1},
        {"LN(E^2)", 2},
        {"log10(1000)", 3},
        {"log2(8)", 3},
        {"abs(-3)", 3},
        {"sqrt(16)", 4},
        {"round(2.5)", 3},
        {"round(-2.5)", -3},
        {"floor(-1.5)", -2},
        {"ceil(1.2)", 2},
        {"sign(-7)", -1},
        {"sign(0)", 0},
        {"cos(0)+sin(0)", 1},
        {"tan(0)", 0},
        {" 2 *\t3\n", 6},
        {"1+1+1+1", 4},
    };
    for (const Case &c : cases) {
        const std::optional<double> value = eval(QString::fromUtf8(c.text));
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_TRUE(near(*value, c.value, 1e-12)) << c.text;
    }
}

TEST(MathExpressionEvaluator, TextsThatDoNotCompile)
{
    // Characters that start no token and malformed literals fail the formula rather than being
    // dropped, which would evaluate another formula ("x%" as x, "(x)²" as x).
    for (const char *text : {"", "   ", "#%;", "+3", "2*+3", "2x", "2(3)", "sin x", "max(1,2)", "log(x, 10)", "1.2.3",
             "x*1.2.3", "2e", "5e+", "(1", "1)", "()", "1 2", "-", "2^", "x%", "(x)²", "2 , * ; 3", "x = 2", "[x]",
             "\"x\"", "x·2", "\u0663+1", "1..5"}) {
        EXPECT_FALSE(MathExpressionEvaluator::compile(QString::fromUtf8(text)).has_value()) << text;
    }
    // Thousands of nested parentheses fail to parse instead of exhausting the stack.
    const QString deep = QString(100000, QLatin1Char('(')) + QLatin1Char('1') + QString(100000, QLatin1Char(')'));
    EXPECT_FALSE(MathExpressionEvaluator::compile(deep).has_value());
    EXPECT_FALSE(MathExpressionEvaluator::compile(QString(100000, QLatin1Char('-')) + QLatin1Char('1')).has_value());
    // A long flat chain is fine.
    QString chain = QStringLiteral("1");
    for (int i = 0; i < 100000; ++i)
        chain += QStringLiteral("+1");
    EXPECT_EQ(eval(chain), 100001.0);
}

TEST(MathExpressionEvaluator, NamesAndFailures)
{
    EXPECT_TRUE(MathExpressionEvaluator::compile(QStringLiteral("foo(1)")).has_value());
    EXPECT_EQ(eval(QStringLiteral("foo(1)")), std::nullopt);
    EXPECT_EQ(eval(QStringLiteral("temp*2"), {{QStringLiteral("Temp"), 3}}), 6.0);
    EXPECT_EQ(eval(QStringLiteral("LOG(X)"), {{QStringLiteral("x"), std::numbers::e}}), 1.0);
    EXPECT_EQ(eval(QStringLiteral("x + y"), {{QStringLiteral("x"), 1}}), std::nullopt);
    // Constants win over variables of the same name.
    EXPECT_TRUE(near(*eval(QStringLiteral("pi"), {{QStringLiteral("pi"), 1}}), std::numbers::pi));
    for (const char *text : {"1/0", "0/0", "log(0)", "log(-1)", "sqrt(-1)"})
        EXPECT_EQ(eval(QString::fromUtf8(text)), std::nullopt) << text;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(eval(QStringLiteral("sign(x)"), {{QStringLiteral("x"), nan}}), 0.0);
    EXPECT_EQ(eval(QStringLiteral("x_1²+1"), {{QStringLiteral("x_1²"), 1}}), 2.0);
}

TEST(MathExpressionEvaluator, VariableNamesAndTheFastForm)
{
    const auto expression = MathExpressionEvaluator::compile(QStringLiteral("A*x^2 + x - B + pi"));
    ASSERT_TRUE(expression);
    EXPECT_EQ(
        expression->variableNames(), (QStringList {QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("b")}));
    const double values[] = {2, 3, 1};
    EXPECT_TRUE(near(*expression->evaluate(std::span<const double>(values)), 18 + 3 - 1 + std::numbers::pi));
    EXPECT_EQ(expression->evaluate(std::span<const double>(values, 2)), std::nullopt);
}

TEST(MathExpressionEvaluator, Validation)
{
    const QStringList x {QStringLiteral("x")};
    EXPECT_TRUE(MathExpressionEvaluator::validate(QStringLiteral("x+1"), x));
    EXPECT_FALSE(MathExpressionEvaluator::validate(QStringLiteral("y"), x));
    EXPECT_FALSE(MathExpressionEvaluator::validate(QStringLiteral("1/(x-1)"), x));
    EXPECT_FALSE(MathExpressionEvaluator::validate(QStringLiteral("log(x-1)"), x));
    EXPECT_FALSE(MathExpressionEvaluator::validate(QStringLiteral("foo(x)"), x));
    EXPECT_FALSE(MathExpressionEvaluator::validate(QStringLiteral("x+"), x));
    EXPECT_TRUE(MathExpressionEvaluator::validate(QStringLiteral("Temp*2"), {QStringLiteral("temp")}));
}

TEST(MathExpressionEvaluator, OutOfRangeLiterals)
{
    EXPECT_EQ(eval(QStringLiteral("x*1e-400"), {{QStringLiteral("x"), 5}}), 0.0);
    EXPECT_EQ(eval(QStringLiteral("1/1e400")), 0.0);
    EXPECT_EQ(eval(QStringLiteral("1e400")), std::nullopt);
}
