// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>
#include <span>

namespace korvane::model {

/// Compiles and evaluates one-line formulas typed by users: numbers, names, + - * / ^,
/// parentheses, the constants pi and e and one-argument functions (abs, log/ln, log10, log2,
/// sqrt, exp, sin, cos, tan, floor, ceil, round, sign). Names are case-insensitive. Failures are
/// silent: callers get none or false and choose their own message.
class MathExpressionEvaluator
{
public:
    MathExpressionEvaluator() = delete;

    /// An immutable compiled formula; cheap to copy and safe to evaluate from several threads.
    class CompiledExpression
    {
    public:
        /// The value for the variables of @p context (names in any case), or none when a name
        /// is missing, a function is unknown or the value is not finite.
        std::optional<double> evaluate(const QHash<QString, double> &context) const;

        /// The lower-case variable names the formula reads (constants excluded), each once, in
        /// order of first appearance.
        const QStringList &variableNames() const;
        /// The fast form of evaluate() for repeated use: @p values holds one value per entry of
        /// variableNames(), in that order.
        std::optional<double> evaluate(std::span<const double> values) const;

        struct Program;

    private:
        friend class MathExpressionEvaluator;
        explicit CompiledExpression(std::shared_ptr<const Program> program);

        std::shared_ptr<const Program> m_program;
    };

    /// The compiled formula, or none when the text has no tokens, holds a character that starts
    /// no token or a malformed number literal, does not parse or has tokens left over after the
    /// expression.
    static std::optional<CompiledExpression> compile(const QString &text);

    /// Whether @p text compiles and gives a finite value with every column name bound to 1.
    static bool validate(const QString &text, const QStringList &columnNames);
};

} // namespace korvane::model
