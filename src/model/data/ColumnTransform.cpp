// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/ColumnTransform.h"

#include "model/expression/MathExpressionEvaluator.h"

#include <cmath>
#include <limits>

namespace korvane::model {

namespace {

template <typename Function> QList<double> mapValues(const QList<double> &values, Function function)
{
    QList<double> result(values.size());
    double *out = result.data();
    const double *in = values.constData();
    for (qsizetype i = 0; i < values.size(); ++i)
        out[i] = std::isnan(in[i]) ? in[i] : function(in[i]);
    return result;
}

QList<double> applyFormula(const QString &formula, const QList<double> &values)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::optional<MathExpressionEvaluator::CompiledExpression> expression
        = MathExpressionEvaluator::compile(formula);
    if (!expression)
        return QList<double>(values.size(), nan);
    // Bind x by position once: a formula reading any other name fails for every value.
    const QStringList &names = expression->variableNames();
    if (names.size() > 1 || (names.size() == 1 && names.first() != QLatin1String("x")))
        return QList<double>(values.size(), nan);
    return mapValues(
        values, [&](double x) { return expression->evaluate(std::span<const double>(&x, 1)).value_or(nan); });
}

} // namespace

QList<double> ColumnTransform::applyAll(const QList<double> &values) const
{
    switch (kind) {
    case Kind::custom:
        return applyFormula(formula, values);
    case Kind::absolute:
        return mapValues(values, [](double x) { return std::fabs(x); });
    case Kind::negate:
        return mapValues(values, [](double x) { return -x; });
    case Kind::log:
        return mapValues(values, [](double x) { return std::log(x); });
    case Kind::log10:
        return mapValues(values, [](double x) { return std::log10(x); });
    case Kind::log2:
        return mapValues(values, [](double x) { return std::log2(x); });
    case Kind::sqrt:
        return mapValues(values, [](double x) { return std::sqrt(x); });
    case Kind::square:
        return mapValues(values, [](double x) { return x * x; });
    case Kind::reciprocal:
        return mapValues(values, [](double x) { return 1.0 / x; });
    }
    return values;
}

QString ColumnTransform::label() const
{
    switch (kind) {
    case Kind::custom:
        return QStringLiteral("custom");
    case Kind::absolute:
        return QStringLiteral("abs");
    case Kind::negate:
        return QStringLiteral("\u2212x");
    case Kind::log:
        return QStringLiteral("ln(x)");
    case Kind::log10:
        return QStringLiteral("log\u2081\u2080");
    case Kind::log2:
        return QStringLiteral("log\u2082");
    case Kind::sqrt:
        return QStringLiteral("\u221Ax");
    case Kind::square:
        return QStringLiteral("x\u00B2");
    case Kind::reciprocal:
        return QStringLiteral("1/x");
    }
    return {};
}

QString ColumnTransform::actionName() const
{
    switch (kind) {
    case Kind::custom:
        return QStringLiteral("Apply Formula '") + formula + QLatin1Char('\'');
    case Kind::absolute:
        return QStringLiteral("Absolute Value");
    case Kind::negate:
        return QStringLiteral("Negate");
    case Kind::log:
        return QStringLiteral("Natural Log");
    case Kind::log10:
        return QStringLiteral("Log Base 10");
    case Kind::log2:
        return QStringLiteral("Log Base 2");
    case Kind::sqrt:
        return QStringLiteral("Square Root");
    case Kind::square:
        return QStringLiteral("Square");
    case Kind::reciprocal:
        return QStringLiteral("Reciprocal");
    }
    return {};
}

} // namespace korvane::model
