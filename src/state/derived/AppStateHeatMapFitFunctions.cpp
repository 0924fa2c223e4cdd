// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/HeatMapFitOutputs_p.h"

namespace korvane::state {

namespace {

using model::DerivedFunction;
using model::DerivedFunctionParameter;
using model::VariableProvenance;

DerivedFunctionParameter surfaceParameter(const QString &name, double value, std::optional<double> error = {})
{
    return {QUuid::createUuid(), name, value, error};
}

/// The fields every surface function of a fit card shares; the kind-specific ones are the
/// caller's. The surface sampler reads the parameters by name: their names are fixed.
template <typename Card>
DerivedFunction surfaceFunction(const Card &card, const model::Variable &xVariable, const model::Variable &yVariable,
    VariableProvenance::SourceKind sourceKind)
{
    const QString defaultLabel = heatMapFitDefaultLabel(card);
    const SurfaceGridAxes range
        = AppState::surfaceGridAxes(xVariable, yVariable, std::nullopt, std::nullopt, card.contourGridResolution);
    const QList<QUuid> inputs = heatMapFitInputIds(card);
    const QDateTime now = QDateTime::currentDateTimeUtc();

    DerivedFunction function;
    function.id = QUuid::createUuid();
    function.name = AppState::surfaceFunctionName(card.dataLabel, defaultLabel, card.id);
    function.xMin = range.xMin;
    function.xMax = range.xMax;
    function.yMin = range.yMin;
    function.yMax = range.yMax;
    function.xSpace = DerivedFunction::CoordinateSpace::linear;
    function.ySpace = DerivedFunction::CoordinateSpace::linear;
    function.sourceCardId = card.id;
    function.inputVariableIds = inputs;
    // Never refreshed from the card: the user exports again after a new fit.
    function.provenance = {sourceKind, card.id, defaultLabel, VariableProvenance::OutputKind::surfaceFitFunction,
        QStringLiteral("Analytic fitted z=f(x,y) function"), inputs, false};
    function.createdAt = now;
    function.updatedAt = now;
    function.isStale = false;
    function.staleReason.reset();
    return function;
}

DerivedFunction gaussianSurfaceFunction(const model::HeatMapGaussian2DFitResult &result,
    const model::HeatMapFitCard &card, const model::Variable &xVariable, const model::Variable &yVariable)
{
    DerivedFunction function
        = surfaceFunction(card, xVariable, yVariable, VariableProvenance::SourceKind::heatMapFitCard);
    function.kind = DerivedFunction::Kind::gaussianSurface2D;
    function.formula = QStringLiteral("offset + A * exp(-0.5 * ((x' / sigmaX)^2 + (y' / sigmaY)^2))");
    function.displayEquation = QStringLiteral("z = offset + A exp[-1/2((x'/sigmaX)^2 + (y'/sigmaY)^2)]");
    function.parameters = {
        surfaceParameter(QStringLiteral("A"), result.amplitude, result.amplitudeErr),
        surfaceParameter(QStringLiteral("x0"), result.x0, result.x0Err),
        surfaceParameter(QStringLiteral("y0"), result.y0, result.y0Err),
        surfaceParameter(QStringLiteral("sigmaX"), result.sigmaX, result.sigmaXErr),
        surfaceParameter(QStringLiteral("sigmaY"), result.sigmaY, result.sigmaYErr),
        surfaceParameter(QStringLiteral("theta"), result.theta, result.thetaErr),
        surfaceParameter(QStringLiteral("offset"), result.offset, result.offsetErr),
        surfaceParameter(QStringLiteral("r2"), result.r2),
    };
    return function;
}

DerivedFunction gaussianMixtureSurfaceFunction(const model::HeatMapGaussianMixture2DFitResult &result,
    const model::HeatMapFitCard &card, const model::Variable &xVariable, const model::Variable &yVariable)
{
    DerivedFunction function
        = surfaceFunction(card, xVariable, yVariable, VariableProvenance::SourceKind::heatMapFitCard);
    function.kind = DerivedFunction::Kind::gaussianMixtureSurface2D;
    function.formula = QStringLiteral("offset + sum_i A_i * exp(-0.5 * ((x'_i / sigmaX_i)^2 + (y'_i / sigmaY_i)^2))");
    function.displayEquation
        = QStringLiteral("z = offset + \u03a3 A_i exp[-1/2((x'_i/sigmaX_i)^2 + (y'_i/sigmaY_i)^2)]");
    function.parameters = {
        surfaceParameter(QStringLiteral("components"), double(result.components.size())),
        surfaceParameter(QStringLiteral("offset"), result.offset, result.offsetErr),
        surfaceParameter(QStringLiteral("r2"), result.r2),
    };
    // The number follows the name directly: the x0 of the twelfth component is "x012".
    for (qsizetype index = 0; index < result.components.size(); ++index) {
        const auto &component = result.components[index];
        const QString k = QString::number(index + 1);
        function.parameters += {
            surfaceParameter(QStringLiteral("A") + k, component.amplitude, component.amplitudeErr),
            surfaceParameter(QStringLiteral("x0") + k, component.x0, component.x0Err),
            surfaceParameter(QStringLiteral("y0") + k, component.y0, component.y0Err),
            surfaceParameter(QStringLiteral("sigmaX") + k, component.sigmaX, component.sigmaXErr),
            surfaceParameter(QStringLiteral("sigmaY") + k, component.sigmaY, component.sigmaYErr),
            surfaceParameter(QStringLiteral("theta") + k, component.theta, component.thetaErr),
        };
    }
    return function;
}

DerivedFunction customSurfaceFunction(const model::HeatMapCustomFitResult &result,
    const model::HeatMapCustomFitCard &card, const model::Variable &xVariable, const model::Variable &yVariable)
{
    DerivedFunction function
        = surfaceFunction(card, xVariable, yVariable, VariableProvenance::SourceKind::heatMapCustomFitCard);
    function.kind = DerivedFunction::Kind::customSurface2D;
    function.formula = result.formula;
    function.displayEquation = QStringLiteral("z = ") + result.formula;
    const qsizetype count = std::min(result.paramNames.size(), result.paramValues.size());
    for (qsizetype index = 0; index < count; ++index) {
        const std::optional<double> error
            = index < result.paramErrors.size() ? std::optional(result.paramErrors[index]) : std::nullopt;
        function.parameters.append(surfaceParameter(result.paramNames[index], result.paramValues[index], error));
    }
    function.parameters.append(surfaceParameter(QStringLiteral("r2"), result.r2));
    return function;
}

const QString selectVariablesForFunction
    = QStringLiteral("Select X and Y variables before exporting the fit function.");

} // namespace

std::optional<QString> AppState::exportHeatMapFitFunction(const QUuid &cardId)
{
    const qsizetype index = indexOfId(heatMapFitCards(), cardId);
    if (index < 0)
        return std::nullopt;
    const model::HeatMapFitCard card = heatMapFitCards()[index];
    const auto inputs = fitCoordinates(*this, card);
    if (!inputs) {
        errorMessage.set(selectVariablesForFunction);
        return std::nullopt;
    }
    // The single Gaussian wins over a mixture stored for the same card.
    DerivedFunction function;
    if (const auto single = heatMapGaussianFitResults().constFind(cardId);
        single != heatMapGaussianFitResults().cend()) {
        function = gaussianSurfaceFunction(*single, card, inputs->x, inputs->y);
    } else if (const auto mixture = heatMapGaussianMixtureFitResults().constFind(cardId);
               mixture != heatMapGaussianMixtureFitResults().cend()) {
        function = gaussianMixtureSurfaceFunction(*mixture, card, inputs->x, inputs->y);
    } else {
        errorMessage.set(QStringLiteral("Run this fit before exporting the fit function."));
        return std::nullopt;
    }
    const QUuid stored = upsertDerivedFunction(card.derivedFunctionId, function);
    storeCardField(heatMapFitCards, index, &model::HeatMapFitCard::derivedFunctionId, stored);
    return storedName(derivedFunctions(), stored, function.name);
}

std::optional<QString> AppState::exportHeatMapCustomFitFunction(const QUuid &cardId)
{
    const qsizetype index = indexOfId(heatMapCustomFitCards(), cardId);
    if (index < 0)
        return std::nullopt;
    const model::HeatMapCustomFitCard card = heatMapCustomFitCards()[index];
    // Unlike the Gaussian card, the missing fit is reported before missing variables.
    const auto result = heatMapCustomResults().constFind(cardId);
    if (result == heatMapCustomResults().cend()) {
        errorMessage.set(QStringLiteral("Run this custom fit before exporting the fit function."));
        return std::nullopt;
    }
    const auto inputs = fitCoordinates(*this, card);
    if (!inputs) {
        errorMessage.set(selectVariablesForFunction);
        return std::nullopt;
    }
    const DerivedFunction function = customSurfaceFunction(*result, card, inputs->x, inputs->y);
    const QUuid stored = upsertDerivedFunction(card.derivedFunctionId, function);
    storeCardField(heatMapCustomFitCards, index, &model::HeatMapCustomFitCard::derivedFunctionId, stored);
    return storedName(derivedFunctions(), stored, function.name);
}

} // namespace korvane::state
