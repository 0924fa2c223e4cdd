// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/expression/MathExpressionEvaluator.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace korvane::model {

/// A fingerprint of one variable taken from the statistics it already holds, so comparing two
/// never walks the values. The statistics are kept as bit patterns: equal NaNs compare equal
/// and 0.0 differs from -0.0.
struct SurfaceFunctionVariableSignature
{
    QUuid id;
    qint64 count = 0;
    qint64 validCount = 0;
    quint64 minimumBits = 0;
    quint64 maximumBits = 0;
    quint64 meanBits = 0;

    static SurfaceFunctionVariableSignature of(const Variable &variable);

    friend bool operator==(const SurfaceFunctionVariableSignature &, const SurfaceFunctionVariableSignature &)
        = default;
};

size_t qHash(const SurfaceFunctionVariableSignature &signature, size_t seed = 0) noexcept;

/// Identifies the inputs of one sampling: a function edit shows only through its `updatedAt`,
/// a variable edit only through its signature.
struct SurfaceFunctionSampleRequestKey
{
    QUuid functionID;
    /// The function's `updatedAt` in milliseconds since 1970-01-01 UTC.
    qint64 functionRevision = 0;
    SurfaceFunctionVariableSignature x;
    SurfaceFunctionVariableSignature y;
    qint64 sampleCount = 0;

    friend bool operator==(const SurfaceFunctionSampleRequestKey &, const SurfaceFunctionSampleRequestKey &) = default;
};

size_t qHash(const SurfaceFunctionSampleRequestKey &key, size_t seed = 0) noexcept;

/// One elliptical Gaussian bump; the rotation's trigonometry is done once, when it is made.
struct SurfaceFunctionGaussianComponent
{
    double amplitude = 0.0;
    double x0 = 0.0;
    double y0 = 0.0;
    double sigmaX = 0.0;
    double sigmaY = 0.0;
    double cosTheta = 1.0;
    double sinTheta = 0.0;

    /// The bump's height at (@p x, @p y), or none for a non-finite point, a width that is not
    /// positive or a value that is not finite.
    std::optional<double> evaluate(double x, double y) const;
};

/// How one surface function is evaluated at a point.
struct SurfaceFunctionEvaluationPlan
{
    struct Gaussian
    {
        double offset = 0.0;
        SurfaceFunctionGaussianComponent component;
    };
    struct Mixture
    {
        double offset = 0.0;
        /// Never empty, in parameter index order.
        QList<SurfaceFunctionGaussianComponent> components;
    };
    struct Custom
    {
        Custom(MathExpressionEvaluator::CompiledExpression expression, QHash<QString, double> parameters);

        MathExpressionEvaluator::CompiledExpression expression;
        /// Lower-cased parameter names; "x" and "y" are replaced by the point.
        QHash<QString, double> parameters;

    private:
        friend struct SurfaceFunctionEvaluationPlan;
        // The expression's inputs laid out once, so a point costs no lookups.
        std::vector<double> m_inputs;
        qsizetype m_xSlot = -1;
        qsizetype m_ySlot = -1;
        bool m_unbound = false;
    };

    std::variant<Gaussian, Mixture, Custom> value;

    /// The surface's height at (@p x, @p y), or none where the function gives no finite value.
    /// A mixture skips components without a value and gives its offset where every one is
    /// skipped.
    std::optional<double> evaluate(double x, double y) const;
};

/// A surface function z = f(x, y) to evaluate at the points of two variables, the i-th x value
/// paired with the i-th y value.
struct SurfaceFunctionSampleRequest
{
    SurfaceFunctionSampleRequestKey key;
    QString functionName;
    /// "Derived function: " and the function's name.
    QString sourceDescription;
    /// Both `key.sampleCount` long, unfiltered.
    QList<double> xValues;
    QList<double> yValues;
    SurfaceFunctionEvaluationPlan plan;

    /// The request for @p function at the points of @p xVariable and @p yVariable, or none for a
    /// curve function, a surface whose plan cannot be made (parameters missing, a width not
    /// positive, no usable mixture component, a formula that does not compile) or no common
    /// points. Where a parameter name repeats, its first value counts.
    static std::optional<SurfaceFunctionSampleRequest> make(
        const DerivedFunction &function, const Variable &xVariable, const Variable &yVariable);
};

} // namespace korvane::model
