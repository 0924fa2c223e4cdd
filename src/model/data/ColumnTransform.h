// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace korvane::model {

/// One element-wise operation on a numeric column: a fixed function or a custom formula in x.
/// Used while the edit runs; never stored.
struct ColumnTransform
{
    enum class Kind { custom, absolute, negate, log, log10, log2, sqrt, square, reciprocal };

    Kind kind = Kind::absolute;
    /// The formula in x of a custom transform, exactly as typed; empty for the others.
    QString formula;

    /// A custom transform of @p formula.
    static ColumnTransform custom(QString formula) { return {Kind::custom, std::move(formula)}; }

    /// The transformed values, one per input value. NaN stays NaN; fixed functions keep IEEE
    /// results (infinities included), while a custom formula gives NaN where it cannot be
    /// evaluated or is not finite.
    QList<double> applyAll(const QList<double> &values) const;
    /// The short label of the column tools, e.g. "ln(x)".
    QString label() const;
    /// The name of the undoable change, e.g. "Natural Log" or "Apply Formula 'x*2'".
    QString actionName() const;

    friend bool operator==(const ColumnTransform &, const ColumnTransform &) = default;
};

} // namespace korvane::model
