// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/DerivedFunction.h"

#include "model/coding/Json.h"
#include "model/results/NumericEquality.h"
#include "model/text/NumberText.h"

#include <cmath>

namespace korvane::model {

namespace {

using Kind = DerivedFunction::Kind;
using CoordinateSpace = DerivedFunction::CoordinateSpace;

constexpr EnumText<Kind> kindTexts[] = {
    {Kind::powerLaw, "powerLaw"},
    {Kind::truncatedPowerLaw, "truncatedPowerLaw"},
    {Kind::scalingPowerLaw, "scalingPowerLaw"},
    {Kind::customFormula, "customFormula"},
    {Kind::gaussianSurface2D, "gaussianSurface2D"},
    {Kind::gaussianMixtureSurface2D, "gaussianMixtureSurface2D"},
    {Kind::customSurface2D, "customSurface2D"},
};

constexpr EnumText<Kind> kindDisplayNames[] = {
    {Kind::powerLaw, "Power Law"},
    {Kind::truncatedPowerLaw, "Truncated Power Law"},
    {Kind::scalingPowerLaw, "Power-Law Scaling"},
    {Kind::customFormula, "Custom Formula"},
    {Kind::gaussianSurface2D, "2D Gaussian Surface"},
    {Kind::gaussianMixtureSurface2D, "Multi-Peak Gaussian Surface"},
    {Kind::customSurface2D, "Custom 2D Surface"},
};

constexpr EnumText<CoordinateSpace> spaceTexts[] = {
    {CoordinateSpace::linear, "linear"},
    {CoordinateSpace::log10, "log10"},
};

std::optional<double> finiteOrNone(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

size_t qHash(const DerivedFunctionParameter &p, size_t seed) noexcept
{
    return qHashMulti(seed, p.id, p.name, p.value, p.error.has_value(), p.error.value_or(0.0));
}

DerivedFunction::DerivedFunction()
    : id(QUuid::createUuid())
    , name(QStringLiteral("Derived Function"))
    , provenance(defaultProvenance(std::nullopt, {}))
    , createdAt(QDateTime::currentDateTimeUtc())
    , updatedAt(createdAt)
{ }

VariableProvenance DerivedFunction::defaultProvenance(
    const std::optional<QUuid> &sourceCardId, const QList<QUuid> &inputVariableIds)
{
    VariableProvenance provenance;
    provenance.sourceKind = VariableProvenance::SourceKind::legacyDerived;
    provenance.sourceId = sourceCardId;
    provenance.sourceName = QStringLiteral("Derived Function");
    provenance.outputKind = VariableProvenance::OutputKind::fitResult;
    provenance.inputVariableIds = inputVariableIds;
    provenance.refreshable = false;
    return provenance;
}

std::optional<double> DerivedFunction::parameterValue(const QString &parameterName) const
{
    for (const DerivedFunctionParameter &parameter : parameters) {
        if (parameter.name == parameterName)
            return parameter.value;
    }
    return std::nullopt;
}

std::optional<double> DerivedFunction::evaluated(double x) const
{
    if (!std::isfinite(x))
        return std::nullopt;
    switch (kind) {
    case Kind::powerLaw: {
        const auto a = parameterValue(QStringLiteral("A"));
        const auto alpha = parameterValue(QStringLiteral("alpha"));
        if (!a || !alpha || !(x > 0))
            return std::nullopt;
        return finiteOrNone(*a * std::pow(x, -*alpha));
    }
    case Kind::truncatedPowerLaw: {
        const auto a = parameterValue(QStringLiteral("A"));
        const auto epsilon = parameterValue(QStringLiteral("epsilon"));
        const auto lambda = parameterValue(QStringLiteral("lambda"));
        if (!a || !epsilon || !lambda || !(x > 0))
            return std::nullopt;
        return finiteOrNone(std::exp(-*lambda * x) * (std::pow(x, -*epsilon) * *a));
    }
    case Kind::scalingPowerLaw: {
        const auto a = parameterValue(QStringLiteral("A"));
        const auto gamma = parameterValue(QStringLiteral("gamma"));
        if (!a || !gamma || !(x > 0))
            return std::nullopt;
        return finiteOrNone(*a * std::pow(x, *gamma));
    }
    case Kind::customFormula:
        return interpolatedSample(x);
    case Kind::gaussianSurface2D:
    case Kind::gaussianMixtureSurface2D:
    case Kind::customSurface2D:
        break;
    }
    return std::nullopt;
}

std::optional<double> DerivedFunction::interpolatedSample(double x) const
{
    const qsizetype n = sampledX.size();
    if (n <= 1 || n != sampledY.size())
        return std::nullopt;
    const double first = sampledX.first();
    const double last = sampledX.last();
    if (!(x >= std::min(first, last) && x <= std::max(first, last)))
        return std::nullopt;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const double x0 = sampledX[i];
        const double x1 = sampledX[i + 1];
        if (std::isnan(x0) || std::isnan(x1) || x < std::min(x0, x1) || x > std::max(x0, x1))
            continue;
        const double y0 = sampledY[i];
        if (x0 == x1)
            return y0;
        return finiteOrNone(y0 + (x - x0) / (x1 - x0) * (sampledY[i + 1] - y0));
    }
    return std::nullopt;
}

QString DerivedFunction::domainSummary() const
{
    if (isSurface(kind) && xMin && xMax && yMin && yMax) {
        return QStringLiteral("domain: x %1..%2, y %3..%4")
            .arg(formatNumber(*xMin, 'g', 4), formatNumber(*xMax, 'g', 4), formatNumber(*yMin, 'g', 4),
                 formatNumber(*yMax, 'g', 4));
    }
    if (!xMin || !xMax)
        return QStringLiteral("domain: auto");
    return QStringLiteral("domain: %1..%2").arg(formatNumber(*xMin, 'g', 4), formatNumber(*xMax, 'g', 4));
}

QString DerivedFunction::summary() const
{
    return displayName(kind) + QStringLiteral(" | ") + domainSummary() + QStringLiteral(" | ") + storedText(xSpace)
        + QStringLiteral("->") + storedText(ySpace);
}

QString DerivedFunction::parameterSummary() const
{
    if (parameters.isEmpty())
        return QStringLiteral("no parameters");
    QStringList items;
    items.reserve(parameters.size());
    for (const DerivedFunctionParameter &parameter : parameters) {
        QString item = parameter.name + QLatin1Char('=') + formatNumber(parameter.value, 'g', 4);
        if (parameter.error && std::isfinite(*parameter.error) && *parameter.error > 0)
            item += QStringLiteral(" +/- ") + formatNumber(*parameter.error, 'g', 3);
        items.push_back(item);
    }
    return items.join(QStringLiteral(", "));
}

size_t qHash(const DerivedFunction &f, size_t seed) noexcept
{
    const auto optionalDouble
        = [](const std::optional<double> &v, size_t s) { return qHashMulti(s, v.has_value(), v.value_or(0.0)); };
    seed = qHashMulti(seed, f.id, f.name, static_cast<int>(f.kind), f.formula, f.displayEquation);
    seed = qHashRange(f.parameters.cbegin(), f.parameters.cend(), seed);
    seed = optionalDouble(f.xMin, seed);
    seed = optionalDouble(f.xMax, seed);
    seed = optionalDouble(f.yMin, seed);
    seed = optionalDouble(f.yMax, seed);
    seed = qHashMulti(seed, static_cast<int>(f.xSpace), static_cast<int>(f.ySpace), f.sourceCardId.has_value(),
        f.sourceCardId.value_or(QUuid()), f.inputVariableIds);
    seed = qHash(f.provenance, seed);
    seed = qHashMulti(seed, f.sampledX, f.sampledY, f.createdAt, f.updatedAt, f.isStale, f.staleReason.has_value(),
        f.staleReason.value_or(QString()));
    return seed;
}

QString storedText(Kind kind)
{
    return enumText(kindTexts, kind);
}

QString displayName(Kind kind)
{
    return enumText(kindDisplayNames, kind);
}

QString storedText(CoordinateSpace space)
{
    return enumText(spaceTexts, space);
}

bool isSurface(Kind kind)
{
    return kind == Kind::gaussianSurface2D || kind == Kind::gaussianMixtureSurface2D || kind == Kind::customSurface2D;
}

void encode(Json &out, const DerivedFunctionParameter &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("name", value.name);
    encoder.put("value", value.value);
    encoder.putIfPresent("error", value.error);
    out = encoder.take();
}

void decode(const Json &in, DerivedFunctionParameter &value)
{
    const KeyedDecoder decoder(in, "DerivedFunctionParameter");
    DerivedFunctionParameter result;
    result.id = decoder.required<QUuid>("id");
    result.name = decoder.required<QString>("name");
    result.value = decoder.required<double>("value");
    result.error = decoder.optional<double>("error");
    value = std::move(result);
}

void encode(Json &out, Kind value)
{
    encodeEnum(out, value, kindTexts);
}

void decode(const Json &in, Kind &value)
{
    decodeEnum(in, value, kindTexts, "DerivedFunction.Kind");
}

void encode(Json &out, CoordinateSpace value)
{
    encodeEnum(out, value, spaceTexts);
}

void decode(const Json &in, CoordinateSpace &value)
{
    decodeEnum(in, value, spaceTexts, "DerivedFunction.CoordinateSpace");
}

void encode(Json &out, const DerivedFunction &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("name", value.name);
    encoder.put("kind", value.kind);
    encoder.put("formula", value.formula);
    encoder.put("displayEquation", value.displayEquation);
    encoder.put("parameters", value.parameters);
    encoder.putIfPresent("xMin", value.xMin);
    encoder.putIfPresent("xMax", value.xMax);
    encoder.putIfPresent("yMin", value.yMin);
    encoder.putIfPresent("yMax", value.yMax);
    encoder.put("xSpace", value.xSpace);
    encoder.put("ySpace", value.ySpace);
    encoder.putIfPresent("sourceCardId", value.sourceCardId);
    encoder.put("inputVariableIds", value.inputVariableIds);
    encoder.put("provenance", value.provenance);
    encoder.put("sampledX", value.sampledX);
    encoder.put("sampledY", value.sampledY);
    encoder.put("createdAt", value.createdAt);
    encoder.put("updatedAt", value.updatedAt);
    encoder.put("isStale", value.isStale);
    encoder.putIfPresent("staleReason", value.staleReason);
    out = encoder.take();
}

void decode(const Json &in, DerivedFunction &value)
{
    const KeyedDecoder decoder(in, "DerivedFunction");
    DerivedFunction result;
    decoder.read("id", result.id);
    decoder.read("name", result.name);
    decoder.read("kind", result.kind);
    decoder.read("formula", result.formula);
    result.displayEquation = decoder.value("displayEquation", result.formula);
    decoder.read("parameters", result.parameters);
    result.xMin = decoder.optional<double>("xMin");
    result.xMax = decoder.optional<double>("xMax");
    result.yMin = decoder.optional<double>("yMin");
    result.yMax = decoder.optional<double>("yMax");
    decoder.read("xSpace", result.xSpace);
    decoder.read("ySpace", result.ySpace);
    result.sourceCardId = decoder.optional<QUuid>("sourceCardId");
    decoder.read("inputVariableIds", result.inputVariableIds);
    result.provenance
        = decoder.value("provenance", DerivedFunction::defaultProvenance(result.sourceCardId, result.inputVariableIds));
    decoder.read("sampledX", result.sampledX);
    decoder.read("sampledY", result.sampledY);
    decoder.read("createdAt", result.createdAt);
    result.updatedAt = decoder.value("updatedAt", result.createdAt);
    decoder.read("isStale", result.isStale);
    result.staleReason = decoder.optional<QString>("staleReason");
    value = std::move(result);
}

// ---- Equality ----------------------------------------------------------------------------------

namespace {

// Every field in order: a field added to the record without a place here fails to compile.
auto fieldsOf(const DerivedFunction &function)
{
    const auto &[id, name, kind, formula, displayEquation, parameters, xMin, xMax, yMin, yMax, xSpace, ySpace,
        sourceCardId, inputVariableIds, provenance, sampledX, sampledY, createdAt, updatedAt, isStale, staleReason]
        = function;
    return std::tie(id, name, kind, formula, displayEquation, parameters, xMin, xMax, yMin, yMax, xSpace, ySpace,
        sourceCardId, inputVariableIds, provenance, sampledX, sampledY, createdAt, updatedAt, isStale, staleReason);
}

} // namespace

bool operator==(const DerivedFunction &a, const DerivedFunction &b)
{
    return numericallyEqualFields(fieldsOf(a), fieldsOf(b));
}

} // namespace korvane::model
