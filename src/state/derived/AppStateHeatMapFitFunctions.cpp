// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedFunctionBuilding_p.h"
#include "state/derived/HeatMapFitOutputs_p.h"

namespace korvane::state {

namespace {

using model::DerivedFunction;
using model::VariableProvenance;

/// The fields every surface function of a fit card shares; the kind-specific ones are the
/// caller's. The surface sampler reads the parameters by name: their names are fixed.
template <typename Card>
DerivedFunction surfaceFunction(const Card &card, const model::Variable &xVariable, const model::Variable &yVariable,
    DerivedFunction::Kind kind, VariableProvenance::SourceKind sourceKind)
{
    const QString defaultLabel = heatMapFitDefaultLabel(card);
    const SurfaceGridAxes range
        = AppState::surfaceGridAxes(xVariable, yVariable, std::nullopt, std::nullopt, card.contourGridResolution);
    // Never refreshed from the card: the user exports again after a new fit.
    DerivedFunction function
        = newDerivedFunction(card.id, AppState::surfaceFunctionName(card.dataLabel, defaultLabel, card.id), kind,
            {sourceKind, card.id, defaultLabel, VariableProvenance::OutputKind::surfaceFitFunction,
                QStringLiteral("Analytic fitted z=f(x,y) function"), heatMapFitInputIds(card), false});
    function.xMin = range.xMin;
    function.xMax = range.xMax;
    function.yMin = range.yMin;
    function.yMax = range.yMax;
    return function;
}

DerivedFunction gaussianSurfaceFunction(const model::HeatMapGaussian2DFitResult &result,
    const model::HeatMapFitCard &card, const model::Variable &xVariable, const model::Variable &yVariable)
{
    DerivedFunction function = surfaceFunction(card, xVariable, yVariable, DerivedFunction::Kind::gaussianSurface2D,
        VariableProvenance::SourceKind::heatMapFitCard);
    function.formula = QStringLiteral("offset + A * exp(-0.5 * ((x' / sigmaX)^2 + (y' / sigmaY)^2))");
    function.displayEquation = QStringLiteral("z = offset + A exp[-1/2((x'/sigmaX)^2 + (y'/sigmaY)^2)]");
    function.parameters = {
        functionParameter(QStringLiteral("A"), result.amplitude, result.amplitudeErr),
        functionParameter(QStringLiteral("x0"), result.x0, result.x0Err),
        functionParameter(QStringLiteral("y0"), result.y0, result.y0Err),
        functionParameter(QStringLiteral("sigmaX"), result.sigmaX, result.sigmaXErr),
        functionParameter(QStringLiteral("sigmaY"), result.sigmaY, result.sigmaYErr),
        functionParameter(QStringLiteral("theta"), result.theta, result.thetaErr),
        functionParameter(QStringLiteral("offset"), result.offset, result.offsetErr),
        functionParameter(QStringLiteral("r2"), result.r2),
    };
    return function;
}

DerivedFunction gaussianMixtureSurfaceFunction(const model::HeatMapGaussianMixture2DFitResult &result,
    const model::HeatMapFitCard &card, const model::Variable &xVariable, const model::Variable &yVariable)
{
    DerivedFunction function = surfaceFunction(card, xVariable, yVariable,
        DerivedFunction::Kind::gaussianMixtureSurface2D, VariableProvenance::SourceKind::heatMapFitCard);
    function.formula = QStringLiteral("offset + sum_i A_i * exp(-0.5 * ((x'_i / sigmaX_i)^2 + (y'_i / sigmaY_i)^2))");
    function.displayEquation
        = QStringLiteral("z = offset + \u03a3 A_i exp[-1/2((x'_i/sigmaX_i)^2 + (y'_i/sigmaY_i)^2)]");
    function.parameters = {
        functionParameter(QStringLiteral("components"), double(result.components.size())),
        functionParameter(QStringLiteral("offset"), result.offset, result.offsetErr),
        functionParameter(QStringLiteral("r2"), result.r2),
    };
    // The number follows the name directly: the x0 of the twelfth component is "x012".
    for (qsizetype index = 0; index < result.components.size(); ++index) {
        const auto &component = result.components[index];
        const QString k = QString::number(index + 1);
        function.parameters += {
            functionParameter(QStringLiteral("A") + k, component.amplitude, component.amplitudeErr),
            functionParameter(QStringLiteral("x0") + k, component.x0, component.x0Err),
            functionParameter(QStringLiteral("y0") + k, component.y0, component.y0Err),
            functionParameter(QStringLiteral("sigmaX") + k, component.sigmaX, component.sigmaXErr),
            functionParameter(QStringLiteral("sigmaY") + k, component.sigmaY, component.sigmaYErr),
            functionParameter(QStringLiteral("theta") + k, component.theta, component.thetaErr),
        };
    }
    return function;
}

DerivedFunction customSurfaceFunction(const model::HeatMapCustomFitResult &result,
    const model::HeatMapCustomFitCard &card, const model::Variable &xVariable, const model::Variable &yVariable)
{
    DerivedFunction function = surfaceFunction(card, xVariable, yVariable, DerivedFunction::Kind::customSurface2D,
        VariableProvenance::SourceKind::heatMapCustomFitCard);
    function.formula = result.formula;
    function.displayEquation = QStringLiteral("z = ") + result.formula;
    const qsizetype count = std::min(result.paramNames.size(), result.paramValues.size());
    for (qsizetype index = 0; index < count; ++index) {
        const std::optional<double> error
            = index < result.paramErrors.size() ? std::optional(result.paramErrors[index]) : std::nullopt;
        function.parameters.append(functionParameter(result.paramNames[index], result.paramValues[index], error));
    }
    function.parameters.append(functionParameter(QStringLiteral("r2"), result.r2));
    return function;
}

const QString selectVariablesForFunction
    = QStringLiteral("Select X and Y variables before exporting the fit function.");

} // namespace

std::optional<QString> AppState::exportHeatMapFitFunction(const QUuid &cardId)
{
    const std::optional<GaussianFitInputs> inputs = gaussianFitInputs(*this, cardId, selectVariablesForFunction);
    if (!inputs)
        return std::nullopt;
    const auto &[index, card, coordinates] = *inputs;
    // The single Gaussian wins over a mixture stored for the same card.
    DerivedFunction function;
    if (const auto single = heatMapGaussianFitResults().constFind(cardId);
        single != heatMapGaussianFitResults().cend()) {
        function = gaussianSurfaceFunction(*single, card, coordinates.x, coordinates.y);
    } else if (const auto mixture = heatMapGaussianMixtureFitResults().constFind(cardId);
               mixture != heatMapGaussianMixtureFitResults().cend()) {
        function = gaussianMixtureSurfaceFunction(*mixture, card, coordinates.x, coordinates.y);
    } else {
        errorMessage.set(QStringLiteral("Run this fit before exporting the fit function."));
        return std::nullopt;
    }
    return storeCardFunction(*this, heatMapFitCards, index, function);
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
    return storeCardFunction(*this, heatMapCustomFitCards, index, function);
}

} // namespace korvane::state
