// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/SurfaceFunctionSampleRequest.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QVarLengthArray>

#include <bit>
#include <cmath>
#include <limits>
#include <map>

namespace korvane::model {

namespace {

using ParameterMap = QHash<QString, double>;

/// Name to value, the first of repeated names counting.
ParameterMap surfaceSampleParameterMap(const DerivedFunction &function, bool lowerCased)
{
    ParameterMap map;
    for (const DerivedFunctionParameter &parameter : function.parameters) {
        const QString name = lowerCased ? parameter.name.toLower() : parameter.name;
        if (!map.contains(name))
            map.insert(name, parameter.value);
    }
    return map;
}

std::optional<SurfaceFunctionGaussianComponent> surfaceSampleComponent(
    const ParameterMap &parameters, const QString &suffix)
{
    const auto amplitude = parameters.constFind(QStringLiteral("A") + suffix);
    const auto x0 = parameters.constFind(QStringLiteral("x0") + suffix);
    const auto y0 = parameters.constFind(QStringLiteral("y0") + suffix);
    const auto sigmaX = parameters.constFind(QStringLiteral("sigmaX") + suffix);
    const auto sigmaY = parameters.constFind(QStringLiteral("sigmaY") + suffix);
    const auto theta = parameters.constFind(QStringLiteral("theta") + suffix);
    const auto end = parameters.cend();
    if (amplitude == end || x0 == end || y0 == end || sigmaX == end || sigmaY == end || theta == end)
        return std::nullopt;
    if (!(*sigmaX > 0) || !(*sigmaY > 0))
        return std::nullopt;
    return SurfaceFunctionGaussianComponent {
        *amplitude, *x0, *y0, *sigmaX, *sigmaY, std::cos(*theta), std::sin(*theta)};
}

/// The mixture's component indices 1...@p count in order, taken from the "A<i>" parameters
/// present, so a huge count costs nothing.
std::map<qint64, QString> surfaceSampleMixtureSuffixes(const ParameterMap &parameters, qint64 count)
{
    std::map<qint64, QString> suffixes;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        if (!it.key().startsWith(QLatin1Char('A')))
            continue;
        const QString suffix = it.key().mid(1);
        bool ok = false;
        const qint64 index = suffix.toLongLong(&ok);
        // Only the plain decimal text of the index names a component ("A2", not "A02" or "A+2").
        if (ok && index >= 1 && index <= count && QString::number(index) == suffix)
            suffixes.emplace(index, suffix);
    }
    return suffixes;
}

std::optional<SurfaceFunctionEvaluationPlan> surfaceSamplePlan(const DerivedFunction &function)
{
    using Kind = DerivedFunction::Kind;
    const ParameterMap parameters = surfaceSampleParameterMap(function, false);
    const double offset = parameters.value(QStringLiteral("offset"), 0.0);
    switch (function.kind) {
    case Kind::gaussianSurface2D: {
        const auto component = surfaceSampleComponent(parameters, QString());
        if (!component)
            return std::nullopt;
        return SurfaceFunctionEvaluationPlan {SurfaceFunctionEvaluationPlan::Gaussian {offset, *component}};
    }
    case Kind::gaussianMixtureSurface2D: {
        const double rounded = std::round(parameters.value(QStringLiteral("components"), 0.0));
        // A count that is not finite gives no plan; one beyond 64 bits reads every component.
        if (!std::isfinite(rounded) || rounded < 1)
            return std::nullopt;
        const qint64 count = rounded >= 0x1p63 ? std::numeric_limits<qint64>::max() : qint64(rounded);
        SurfaceFunctionEvaluationPlan::Mixture mixture {offset, {}};
        for (const auto &[index, suffix] : surfaceSampleMixtureSuffixes(parameters, count)) {
            if (const auto component = surfaceSampleComponent(parameters, suffix))
                mixture.components.append(*component);
        }
        if (mixture.components.isEmpty())
            return std::nullopt;
        return SurfaceFunctionEvaluationPlan {std::move(mixture)};
    }
    case Kind::customSurface2D: {
        QString formula = function.formula;
        formula.replace(QStringLiteral("**"), QStringLiteral("^"));
        auto expression = MathExpressionEvaluator::compile(formula);
        if (!expression)
            return std::nullopt;
        return SurfaceFunctionEvaluationPlan {
            SurfaceFunctionEvaluationPlan::Custom(*expression, surfaceSampleParameterMap(function, true))};
    }
    default:
        return std::nullopt;
    }
}

} // namespace

SurfaceFunctionVariableSignature SurfaceFunctionVariableSignature::of(const Variable &variable)
{
    const VariableStats &stats = variable.stats();
    return {variable.id, qint64(stats.count), qint64(stats.validCount), std::bit_cast<quint64>(stats.min),
        std::bit_cast<quint64>(stats.max), std::bit_cast<quint64>(stats.mean)};
}

size_t qHash(const SurfaceFunctionVariableSignature &s, size_t seed) noexcept
{
    return qHashMulti(seed, s.id, s.count, s.validCount, s.minimumBits, s.maximumBits, s.meanBits);
}

size_t qHash(const SurfaceFunctionSampleRequestKey &k, size_t seed) noexcept
{
    return qHashMulti(seed, k.functionID, k.functionRevision, k.x.id, k.x.count, k.x.validCount, k.x.minimumBits,
        k.x.maximumBits, k.x.meanBits, k.y.id, k.y.count, k.y.validCount, k.y.minimumBits, k.y.maximumBits,
        k.y.meanBits, k.sampleCount);
}

std::optional<double> SurfaceFunctionGaussianComponent::evaluate(double x, double y) const
{
    if (!std::isfinite(x) || !std::isfinite(y) || !(sigmaX > 0) || !(sigmaY > 0))
        return std::nullopt;
    const double dx = x - x0;
    const double dy = y - y0;
    const double u = dx * cosTheta + dy * sinTheta;
    const double v = dy * cosTheta - dx * sinTheta;
    const double value = amplitude * std::exp(-0.5 * (u * u / (sigmaX * sigmaX) + v * v / (sigmaY * sigmaY)));
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

SurfaceFunctionEvaluationPlan::Custom::Custom(
    MathExpressionEvaluator::CompiledExpression expression, QHash<QString, double> parameters)
    : expression(std::move(expression))
    , parameters(std::move(parameters))
{
    const QStringList &names = this->expression.variableNames();
    m_inputs.reserve(std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        if (name == QLatin1String("x"))
            m_xSlot = i;
        else if (name == QLatin1String("y"))
            m_ySlot = i;
        else if (!this->parameters.contains(name))
            m_unbound = true;
        m_inputs.push_back(this->parameters.value(name, 0.0));
    }
}

std::optional<double> SurfaceFunctionEvaluationPlan::evaluate(double x, double y) const
{
    if (const auto *gaussian = std::get_if<Gaussian>(&value)) {
        const auto height = gaussian->component.evaluate(x, y);
        if (!height)
            return std::nullopt;
        const double sum = gaussian->offset + *height;
        return std::isfinite(sum) ? std::optional(sum) : std::nullopt;
    }
    if (const auto *mixture = std::get_if<Mixture>(&value)) {
        double sum = mixture->offset;
        for (const SurfaceFunctionGaussianComponent &component : mixture->components) {
            if (const auto height = component.evaluate(x, y))
                sum += *height;
        }
        return std::isfinite(sum) ? std::optional(sum) : std::nullopt;
    }
    const Custom &custom = std::get<Custom>(value);
    if (custom.m_unbound)
        return std::nullopt;
    QVarLengthArray<double, 16> inputs(custom.m_inputs.cbegin(), custom.m_inputs.cend());
    if (custom.m_xSlot >= 0)
        inputs[custom.m_xSlot] = x;
    if (custom.m_ySlot >= 0)
        inputs[custom.m_ySlot] = y;
    return custom.expression.evaluate(std::span<const double>(inputs.constData(), std::size_t(inputs.size())));
}

std::optional<SurfaceFunctionSampleRequest> SurfaceFunctionSampleRequest::make(
    const DerivedFunction &function, const Variable &xVariable, const Variable &yVariable)
{
    if (!isSurface(function.kind))
        return std::nullopt;
    auto plan = surfaceSamplePlan(function);
    if (!plan)
        return std::nullopt;
    const qsizetype count = std::min(xVariable.data().size(), yVariable.data().size());
    if (count == 0)
        return std::nullopt;
    return SurfaceFunctionSampleRequest {
        .key = {function.id, function.updatedAt.toMSecsSinceEpoch(), SurfaceFunctionVariableSignature::of(xVariable),
            SurfaceFunctionVariableSignature::of(yVariable), qint64(count)},
        .functionName = function.name,
        .sourceDescription = QStringLiteral("Derived function: ") + function.name,
        .xValues = xVariable.data().first(count),
        .yValues = yVariable.data().first(count),
        .plan = std::move(*plan),
    };
}

} // namespace korvane::model
