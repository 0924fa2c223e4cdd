// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/ColumnTransform.h"

#include "common/TestSupport.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace korvane::model;
using Kind = ColumnTransform::Kind;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Compares bit for bit where it matters: NaN with NaN, and the sign of zeros and infinities.
::testing::AssertionResult same(const QList<double> &actual, const QList<double> &expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ";
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const double a = actual[i];
        const double e = expected[i];
        const bool equal = (std::isnan(a) && std::isnan(e)) || (a == e && std::signbit(a) == std::signbit(e));
        if (!equal)
            return ::testing::AssertionFailure() << "at " << i << ": " << a << " instead of " << e;
    }
    return ::testing::AssertionSuccess();
}

ColumnTransform fixed(Kind kind)
{
    return ColumnTransform {kind, {}};
}

} // namespace

TEST(ColumnTransform, FixedFunctionsKeepIeeeResults)
{
    struct Case
    {
        Kind kind;
        QList<double> in;
        QList<double> out;
    };
    const Case cases[] = {
        {Kind::log, {1, 0, -1, NaN, -0.0, Inf}, {0, -Inf, NaN, NaN, -Inf, Inf}},
        {Kind::log10, {100, 0}, {2, -Inf}},
        {Kind::log2, {8, -2}, {3, NaN}},
        {Kind::reciprocal, {2, 0, -0.0, Inf, -Inf}, {0.5, Inf, -Inf, 0.0, -0.0}},
        {Kind::sqrt, {-4, 4, -0.0, Inf}, {NaN, 2, -0.0, Inf}},
        {Kind::square, {-3, 1e200, -Inf}, {9, Inf, Inf}},
        {Kind::negate, {0, NaN, -Inf}, {-0.0, NaN, Inf}},
        {Kind::absolute, {-Inf, -2, NaN}, {Inf, 2, NaN}},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(same(fixed(c.kind).applyAll(c.in), c.out)) << fixed(c.kind).label().toStdString();
        EXPECT_TRUE(fixed(c.kind).applyAll({}).isEmpty());
    }
}

TEST(ColumnTransform, CustomFormulasGiveNaNWhereTheyFail)
{
    EXPECT_TRUE(same(ColumnTransform::custom(QStringLiteral("1/x")).applyAll({2, 0}), {0.5, NaN}));
    EXPECT_TRUE(same(fixed(Kind::reciprocal).applyAll({2, 0}), {0.5, Inf}));
    EXPECT_TRUE(same(ColumnTransform::custom(QStringLiteral("X^2")).applyAll({3, -2, NaN}), {9, 4, NaN}));
    EXPECT_TRUE(same(ColumnTransform::custom(QStringLiteral("y+1")).applyAll({1, 2}), {NaN, NaN}));
    EXPECT_TRUE(same(ColumnTransform::custom(QStringLiteral("x+y")).applyAll({1}), {NaN}));
    EXPECT_TRUE(same(ColumnTransform::custom(QString()).applyAll({1, 2}), {NaN, NaN}));
    // A formula with a stray character is no formula: no values rather than those of another one.
    EXPECT_TRUE(same(ColumnTransform::custom(QStringLiteral("x%")).applyAll({1, 2}), {NaN, NaN}));
    EXPECT_TRUE(same(ColumnTransform::custom(QStringLiteral("2*pi")).applyAll({1, NaN}), {2 * std::numbers::pi, NaN}));
    EXPECT_TRUE(same(ColumnTransform::custom(QStringLiteral("sign(x)")).applyAll({-5, 0}), {-1, 0}));
    EXPECT_TRUE(ColumnTransform::custom(QStringLiteral("x")).applyAll({}).isEmpty());
}

TEST(ColumnTransform, LabelsAndActionNames)
{
    struct Case
    {
        Kind kind;
        const char *label;
        const char *action;
    };
    const Case cases[] = {
        {Kind::absolute, "abs", "Absolute Value"},
        {Kind::negate, "−x", "Negate"},
        {Kind::log, "ln(x)", "Natural Log"},
        {Kind::log10, "log₁₀", "Log Base 10"},
        {Kind::log2, "log₂", "Log Base 2"},
        {Kind::sqrt, "√x", "Square Root"},
        {Kind::square, "x²", "Square"},
        {Kind::reciprocal, "1/x", "Reciprocal"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fixed(c.kind).label(), QString::fromUtf8(c.label));
        EXPECT_EQ(fixed(c.kind).actionName(), QString::fromUtf8(c.action));
    }
    const ColumnTransform custom = ColumnTransform::custom(QStringLiteral("X*2"));
    EXPECT_EQ(custom.label(), QStringLiteral("custom"));
    EXPECT_EQ(custom.actionName(), QStringLiteral("Apply Formula 'X*2'"));
}
