// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedFunctionBuilding_p.h"
#include "state/derived/DerivedOutputNaming_p.h"

#include "model/text/NumberText.h"

#include <cmath>

namespace korvane::state {

namespace {

using model::DerivedFunction;
using model::DerivedFunctionParameter;

/// Named parameters by position (the shorter of names and values decides), then "r2".
QList<DerivedFunctionParameter> formulaParameters(
    const QStringList &names, const QList<double> &values, const QList<double> &errors, double r2)
{
    QList<DerivedFunctionParameter> parameters;
    const qsizetype count = std::min(names.size(), values.size());
    for (qsizetype index = 0; index < count; ++index) {
        parameters.append(functionParameter(
            names[index], values[index], index < errors.size() ? std::optional(errors[index]) : std::nullopt));
    }
    parameters.append(functionParameter(QStringLiteral("r2"), r2));
    return parameters;
}

/// The fitted law over the result's range, sampled along its line in data units: each
/// (log10 x, log10 y) of the line raised to powers of ten.
template <typename Result> void setLawDomainAndSamples(DerivedFunction &function, const Result &result)
{
    model::PlotPoints points;
    for (const model::PlotPoint &point : result.fitLine(100))
        points.append({std::pow(10.0, point.x), std::pow(10.0, point.y)});
    setSamples(function, points, false);
    function.xMin = result.xmin;
    function.xMax = result.xmax;
}

/// The PDF card's function: its trimmed `fitLabel`, else a name made from the variable.
DerivedFunction pdfFunction(
    const model::FitCard &card, const QString &variableName, const char *ending, DerivedFunction::Kind kind)
{
    return newDerivedFunction(card.id,
        labelOr(
            card.fitLabel, QStringLiteral("fit_function_") + variableBase(variableName) + QString::fromLatin1(ending)),
        kind, AppState::pdfFitFunctionProvenance(card, variableName));
}

/// The histogram's function: its trimmed `dataLabel`, else a name made from the variable.
DerivedFunction histogramFunction(const model::HistogramCard &card, const QString &variableName, const QString &ending)
{
    return newDerivedFunction(card.id,
        labelOr(card.dataLabel, QStringLiteral("histogram_fit_function_") + variableBase(variableName) + ending),
        DerivedFunction::Kind::customFormula, AppState::histogramFitFunctionProvenance(card, variableName));
}

} // namespace

// The functions take the fitted variable alone as their input, not the card's variables.

DerivedFunction AppState::derivedFunction(const model::FitResult &result, const model::FitCard &card)
{
    DerivedFunction function = pdfFunction(card, result.variableName, "_power", DerivedFunction::Kind::powerLaw);
    function.inputVariableIds = {result.variableId};
    function.formula = QStringLiteral("A * x^(-alpha)");
    function.displayEquation = QStringLiteral("P(x) = ") + model::formatNumber(result.A, 'e', 2)
        + QStringLiteral(" \u00d7 x^(-") + model::formatNumber(result.alpha, 'f', 2) + QLatin1Char(')');
    function.parameters = {functionParameter(QStringLiteral("A"), result.A, result.AErr),
        functionParameter(QStringLiteral("alpha"), result.alpha, result.alphaErr),
        functionParameter(QStringLiteral("r2"), result.r2)};
    setLawDomainAndSamples(function, result);
    return function;
}

DerivedFunction AppState::derivedFunction(const model::TruncatedFitResult &result, const model::FitCard &card)
{
    DerivedFunction function
        = pdfFunction(card, result.variableName, "_truncated", DerivedFunction::Kind::truncatedPowerLaw);
    function.inputVariableIds = {result.variableId};
    function.formula = QStringLiteral("A * x^(-epsilon) * exp(-lambda * x)");
    function.displayEquation = QStringLiteral("P(x) = ") + model::formatNumber(result.A, 'e', 2)
        + QStringLiteral(" \u00d7 x^(-") + model::formatNumber(result.epsilon, 'f', 2) + QStringLiteral(") \u00d7 e^(-")
        + model::formatNumber(result.lambda, 'e', 2) + QStringLiteral(" x)");
    function.parameters = {functionParameter(QStringLiteral("A"), result.A, result.AErr),
        functionParameter(QStringLiteral("epsilon"), result.epsilon, result.epsilonErr),
        functionParameter(QStringLiteral("lambda"), result.lambda, result.lambdaErr),
        functionParameter(QStringLiteral("r2"), result.r2)};
    setLawDomainAndSamples(function, result);
    return function;
}

DerivedFunction AppState::derivedFunction(const model::BinFitCustomResult &result, const model::FitCard &card)
{
    DerivedFunction function = pdfFunction(card, result.variableName, "_custom", DerivedFunction::Kind::customFormula);
    function.inputVariableIds = {result.variableId};
    function.formula = result.formula;
    function.displayEquation = result.logFormulaStr;
    function.parameters = formulaParameters(result.paramNames, result.paramValues, result.paramErrors, result.r2);
    // The curve is stored in log10 space, and so is its domain, taken from the curve.
    function.xSpace = DerivedFunction::CoordinateSpace::log10;
    function.ySpace = DerivedFunction::CoordinateSpace::log10;
    function.sampledX = result.fitX;
    function.sampledY = result.fitY;
    if (!result.fitX.isEmpty()) {
        const auto [lowest, highest] = std::minmax_element(result.fitX.cbegin(), result.fitX.cend());
        function.xMin = *lowest;
        function.xMax = *highest;
    }
    return function;
}

DerivedFunction AppState::derivedFunction(const model::GaussianFitResult &result, const model::HistogramCard &card)
{
    const qsizetype components = result.components.size();
    DerivedFunction function = histogramFunction(
        card, result.variableName, components == 1 ? QStringLiteral("_gaussian") : QStringLiteral("_gaussian_mixture"));
    function.inputVariableIds = {result.variableId};
    function.formula = gaussianFormula(components);
    function.displayEquation = result.equation();
    // A single component's parameters carry no number, as in its formula.
    for (qsizetype index = 0; index < components; ++index) {
        const model::GaussianComponent &component = result.components[index];
        const QString n = components == 1 ? QString() : QString::number(index + 1);
        function.parameters += {functionParameter(QStringLiteral("A") + n, component.amp, component.ampErr),
            functionParameter(QStringLiteral("mu") + n, component.mu, component.muErr),
            functionParameter(QStringLiteral("sigma") + n, component.sigma, component.sigmaErr)};
    }
    function.parameters.append(functionParameter(QStringLiteral("r2"), result.r2));
    function.xMin = result.xmin;
    function.xMax = result.xmax;
    function.sampledX = result.fitX;
    function.sampledY = result.fitY;
    return function;
}

DerivedFunction AppState::derivedFunction(const model::CustomFitResult &result, const model::HistogramCard &card)
{
    DerivedFunction function = histogramFunction(card, result.variableName, QStringLiteral("_custom"));
    function.inputVariableIds = {result.variableId};
    function.formula = result.formula;
    function.displayEquation = result.formula;
    function.parameters = formulaParameters(result.paramNames, result.paramValues, result.paramErrors, result.r2);
    function.xMin = result.xmin;
    function.xMax = result.xmax;
    function.sampledX = result.fitX;
    function.sampledY = result.fitY;
    return function;
}

std::optional<QString> AppState::exportPDFCardFunction(const QUuid &cardId)
{
    const qsizetype index = indexOfId(analysisFitCards(), cardId);
    if (index < 0)
        return std::nullopt;
    const model::FitCard card = analysisFitCards()[index];
    // The plain power law first, then the truncated one, then the custom formula.
    std::optional<DerivedFunction> function;
    if (const auto fit = analysisFitResults().constFind(cardId); fit != analysisFitResults().cend())
        function = derivedFunction(*fit, card);
    else if (const auto truncated = analysisTruncatedResults().constFind(cardId);
             truncated != analysisTruncatedResults().cend())
        function = derivedFunction(*truncated, card);
    else if (const auto custom = binFitCustomResults().constFind(cardId); custom != binFitCustomResults().cend())
        function = derivedFunction(*custom, card);
    if (!function)
        return std::nullopt;
    return storeCardFunction(*this, analysisFitCards, index, *function);
}

std::optional<QString> AppState::exportHistogramFitFunction(const QUuid &cardId)
{
    const qsizetype index = indexOfId(histogramCards(), cardId);
    if (index < 0)
        return std::nullopt;
    const model::HistogramCard card = histogramCards()[index];
    std::optional<DerivedFunction> function;
    if (const auto gaussian = histogramGaussianResults().constFind(cardId);
        gaussian != histogramGaussianResults().cend())
        function = derivedFunction(*gaussian, card);
    else if (const auto custom = histogramCustomResults().constFind(cardId); custom != histogramCustomResults().cend())
        function = derivedFunction(*custom, card);
    if (!function) {
        errorMessage.set(QStringLiteral("Run this histogram fit before exporting the fit function."));
        return std::nullopt;
    }
    return storeCardFunction(*this, histogramCards, index, *function);
}

} // namespace korvane::state
