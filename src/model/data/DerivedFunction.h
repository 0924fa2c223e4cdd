// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/data/VariableProvenance.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// One named parameter value of a derived function.
struct DerivedFunctionParameter
{
    QUuid id;
    QString name;
    double value = 0.0;
    /// The value's uncertainty, shown after "+/-" when finite and positive.
    std::optional<double> error;

    friend bool operator==(const DerivedFunctionParameter &, const DerivedFunctionParameter &) = default;
};

size_t qHash(const DerivedFunctionParameter &parameter, size_t seed = 0) noexcept;

/// A function an analysis exports beside the variables: a closed form with parameter values,
/// a custom formula kept as sampled points, or a two-dimensional surface.
struct DerivedFunction
{
    enum class Kind {
        powerLaw,
        truncatedPowerLaw,
        scalingPowerLaw,
        customFormula,
        gaussianSurface2D,
        gaussianMixtureSurface2D,
        customSurface2D,
    };
    /// The space of stored x or y values: log10 means base-10 logarithms of data values.
    enum class CoordinateSpace { linear, log10 };

    /// The value a stored function without any keys reads as (a new id, "Derived Function",
    /// a custom formula, made now, with the legacy provenance).
    DerivedFunction();

    QUuid id;
    QString name;
    Kind kind = Kind::customFormula;
    QString formula;
    QString displayEquation;
    QList<DerivedFunctionParameter> parameters;
    std::optional<double> xMin;
    std::optional<double> xMax;
    std::optional<double> yMin;
    std::optional<double> yMax;
    CoordinateSpace xSpace = CoordinateSpace::linear;
    CoordinateSpace ySpace = CoordinateSpace::linear;
    std::optional<QUuid> sourceCardId;
    QList<QUuid> inputVariableIds;
    VariableProvenance provenance;
    QList<double> sampledX;
    QList<double> sampledY;
    QDateTime createdAt;
    QDateTime updatedAt;
    bool isStale = false;
    std::optional<QString> staleReason;

    /// The value at @p x, or none: closed forms in data units for x > 0, custom formulas by
    /// interpolation in the stored spaces, surfaces never.
    std::optional<double> evaluated(double x) const;
    /// The value of the first parameter named exactly @p name.
    std::optional<double> parameterValue(const QString &name) const;
    /// Linear interpolation in sampledX/sampledY, in the stored spaces.
    std::optional<double> interpolatedSample(double x) const;

    /// "<kind> | <domain> | <xSpace>-><ySpace>", e.g. "Power Law | domain: 1..1000 | linear->linear".
    QString summary() const;
    /// "domain: auto", "domain: 1..1000" or, for a surface, "domain: x 0..1, y 0..2".
    QString domainSummary() const;
    /// "A=2 +/- 0.0512, alpha=1.5", or "no parameters".
    QString parameterSummary() const;

    /// The provenance a stored function without one gets.
    static VariableProvenance defaultProvenance(
        const std::optional<QUuid> &sourceCardId, const QList<QUuid> &inputVariableIds);

    /// Every field compared, numbers as numbers (a NaN equals nothing, 0.0 equals -0.0).
    friend bool operator==(const DerivedFunction &a, const DerivedFunction &b);
};

size_t qHash(const DerivedFunction &function, size_t seed = 0) noexcept;

QString storedText(DerivedFunction::Kind kind);
QString displayName(DerivedFunction::Kind kind);
QString storedText(DerivedFunction::CoordinateSpace space);
/// Whether @p kind is one of the two-dimensional surfaces.
bool isSurface(DerivedFunction::Kind kind);

void encode(Json &out, const DerivedFunctionParameter &value);
/// id, name and value are required.
void decode(const Json &in, DerivedFunctionParameter &value);
void encode(Json &out, DerivedFunction::Kind value);
void decode(const Json &in, DerivedFunction::Kind &value);
void encode(Json &out, DerivedFunction::CoordinateSpace value);
void decode(const Json &in, DerivedFunction::CoordinateSpace &value);
void encode(Json &out, const DerivedFunction &value);
/// Every key is optional.
void decode(const Json &in, DerivedFunction &value);

} // namespace korvane::model
