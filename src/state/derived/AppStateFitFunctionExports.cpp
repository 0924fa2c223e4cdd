// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedOutputLookup_p.h"
#include "state/derived/DerivedOutputNaming_p.h"

#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace korvane::state {

namespace {

using model::DerivedFunction;
using model::DerivedFunctionParameter;
using model::VariableProvenance;

DerivedFunctionParameter fitParameter(const QString &name, double value, std::optional<double> error = {})
{
    return {QUuid::createUuid(), name, value, error};
}

/// The fields every fit function of an XY card shares.
DerivedFunction fitFunction(const QUuid &cardId, const QUuid &variableId, const QString &name,
    DerivedFunction::Kind kind, VariableProvenance provenance)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    DerivedFunction function;
    function.id = QUuid::createUuid();
    function.name = name;
    function.kind = kind;
    function.yMin.reset();
    function.yMax.reset();
    function.sourceCardId = cardId;
    function.inputVariableIds = {variableId};
    function.provenance = std::move(provenance);
    function.createdAt = now;
    function.updatedAt = now;
    function.isStale = false;
    function.staleReason.reset();
    return function;
}

/// Named parameters by position (the shorter of names and values decides), then "r2".
QList<DerivedFunctionParameter> formulaParameters(
    const QStringList &names, const QList<double> &values, const QList<double> &errors, double r2)
{
    QList<DerivedFunctionParameter> parameters;
    const qsizetype count = std::min(names.size(), values.size());
    for (qsizetype index = 0; index < count; ++index) {
        parameters.append(fitParameter(
            names[index], values[index], index < errors.size() ? std::optional(errors[index]) : std::nullopt));
    }
    parameters.append(fitParameter(QStringLiteral("r2"), r2));
    return parameters;
}

/// The fitted line's points in data units: each (log10 x, log10 y) raised to powers of ten.
void setLinearSamples(DerivedFunction &function, const model::PlotPoints &logPoints)
{
    for (const model::PlotPoint &point : logPoints) {
        function.sampledX.append(std::pow(10.0, point.x));
        function.sampledY.append(std::pow(10.0, point.y));
    }
}

/// The PDF card's function name: its trimmed `fitLabel`, else one made from the variable.
QString pdfFunctionName(const model::FitCard &card, const QString &variableName, const char *ending)
{
    return labelOr(
        card.fitLabel, QStringLiteral("fit_function_") + variableBase(variableName) + QString::fromLatin1(ending));
}

QString histogramFunctionName(const model::HistogramCard &card, const QString &variableName, const QString &ending)
{
    return labelOr(card.dataLabel, QStringLiteral("histogram_fit_function_") + variableBase(variableName) + ending);
}

/// Stores @p function under the card's recorded id and records the id it got.
template <typename Field>
std::optional<QString> storeFitFunction(AppState &state, Field &cards, qsizetype index, const DerivedFunction &function)
{
    using Card = std::remove_cvref_t<decltype(cards()[index])>;
    const QUuid stored = state.upsertDerivedFunction(cards()[index].derivedFunctionId, function);
    storeCardField(cards, index, &Card::derivedFunctionId, stored);
    return storedName(state.derivedFunctions(), stored, function.name);
}

} // namespace

DerivedFunction AppState::derivedFunction(const model::FitResult &result, const model::FitCard &card)
{
    DerivedFunction function
        = fitFunction(card.id, result.variableId, pdfFunctionName(card, result.variableName, "_power"),
            DerivedFunction::Kind::powerLaw, pdfFitFunctionProvenance(card, result.variableName));
    function.formula = QStringLiteral("A * x^(-alpha)");
    function.displayEquation = QStringLiteral("P(x) = ") + model::formatNumber(result.A, 'e', 2)
        + QStringLiteral(" \u00d7 x^(-") + model::formatNumber(result.alpha, 'f', 2) + QLatin1Char(')');
    function.parameters = {fitParameter(QStringLiteral("A"), result.A, result.AErr),
        fitParameter(QStringLiteral("alpha"), result.alpha, result.alphaErr),
        fitParameter(QStringLiteral("r2"), result.r2)};
    function.xMin = result.xmin;
    function.xMax = result.xmax;
    function.xSpace = DerivedFunction::CoordinateSpace::linear;
    function.ySpace = DerivedFunction::CoordinateSpace::linear;
    setLinearSamples(function, result.fitLine(100));
    return function;
}

DerivedFunction AppState::derivedFunction(const model::TruncatedFitResult &result, const model::FitCard &card)
{
    DerivedFunction function
        = fitFunction(card.id, result.variableId, pdfFunctionName(card, result.variableName, "_truncated"),
            DerivedFunction::Kind::truncatedPowerLaw, pdfFitFunctionProvenance(card, result.variableName));
    function.formula = QStringLiteral("A * x^(-epsilon) * exp(-lambda * x)");
    function.displayEquation = QStringLiteral("P(x) = ") + model::formatNumber(result.A, 'e', 2)
        + QStringLiteral(" \u00d7 x^(-") + model::formatNumber(result.epsilon, 'f', 2) + QStringLiteral(") \u00d7 e^(-")
        + model::formatNumber(result.lambda, 'e', 2) + QStringLiteral(" x)");
    function.parameters = {fitParameter(QStringLiteral("A"), result.A, result.AErr),
        fitParameter(QStringLiteral("epsilon"), result.epsilon, result.epsilonErr),
        fitParameter(QStringLiteral("lambda"), result.lambda, result.lambdaErr),
        fitParameter(QStringLiteral("r2"), result.r2)};
    function.xMin = result.xmin;
    function.xMax = result.xmax;
    function.xSpace = DerivedFunction::CoordinateSpace::linear;
    function.ySpace = DerivedFunction::CoordinateSpace::linear;
    setLinearSamples(function, result.fitLine(100));
    return function;
}

DerivedFunction AppState::derivedFunction(const model::BinFitCustomResult &result, const model::FitCard &card)
{
    DerivedFunction function
        = fitFunction(card.id, result.variableId, pdfFunctionName(card, result.variableName, "_custom"),
            DerivedFunction::Kind::customFormula, pdfFitFunctionProvenance(card, result.variableName));
    function.formula = result.formula;
    function.displayEquation = result.logFormulaStr;
    function.parameters = formulaParameters(result.paramNames, result.paramValues, result.paramErrors, result.r2);
    // The curve is stored in log10 space, and so is its domain.
    if (!result.fitX.isEmpty()) {
        const auto [lowest, highest] = std::minmax_element(result.fitX.cbegin(), result.fitX.cend());
        function.xMin = *lowest;
        function.xMax = *highest;
    } else {
        function.xMin.reset();
        function.xMax.reset();
    }
    function.xSpace = DerivedFunction::CoordinateSpace::log10;
    function.ySpace = DerivedFunction::CoordinateSpace::log10;
    function.sampledX = result.fitX;
    function.sampledY = result.fitY;
    return function;
}

DerivedFunction AppState::derivedFunction(const model::GaussianFitResult &result, const model::HistogramCard &card)
{
    const qsizetype components = result.components.size();
    DerivedFunction function = fitFunction(card.id, result.variableId,
        histogramFunctionName(card, result.variableName,
            components == 1 ? QStringLiteral("_gaussian") : QStringLiteral("_gaussian_mixture")),
        DerivedFunction::Kind::customFormula, histogramFitFunctionProvenance(card, result.variableName));
    function.formula = gaussianFormula(components);
    function.displayEquation = result.equation();
    // A single component's parameters carry no number, as in its formula.
    for (qsizetype index = 0; index < components; ++index) {
        const model::GaussianComponent &component = result.components[index];
        const QString n = components == 1 ? QString() : QString::number(index + 1);
        function.parameters += {fitParameter(QStringLiteral("A") + n, component.amp, component.ampErr),
            fitParameter(QStringLiteral("mu") + n, component.mu, component.muErr),
            fitParameter(QStringLiteral("sigma") + n, component.sigma, component.sigmaErr)};
    }
    function.parameters.append(fitParameter(QStringLiteral("r2"), result.r2));
    function.xMin = result.xmin;
    function.xMax = result.xmax;
    function.xSpace = DerivedFunction::CoordinateSpace::linear;
    function.ySpace = DerivedFunction::CoordinateSpace::linear;
    function.sampledX = result.fitX;
    function.sampledY = result.fitY;
    return function;
}

DerivedFunction AppState::derivedFunction(const model::CustomFitResult &result, const model::HistogramCard &card)
{
    DerivedFunction function = fitFunction(card.id, result.variableId,
        histogramFunctionName(card, result.variableName, QStringLiteral("_custom")),
        DerivedFunction::Kind::customFormula, histogramFitFunctionProvenance(card, result.variableName));
    function.formula = result.formula;
    function.displayEquation = result.formula;
    function.parameters = formulaParameters(result.paramNames, result.paramValues, result.paramErrors, result.r2);
    function.xMin = result.xmin;
    function.xMax = result.xmax;
    function.xSpace = DerivedFunction::CoordinateSpace::linear;
    function.ySpace = DerivedFunction::CoordinateSpace::linear;
    function.sampledX = result.fitX;
    function.sampledY = result.fitY;
    return function;
}

std::optional<QString> AppState::exportPDFCardFunction(const QUuid &cardId)
{
    const qsizetype index = indexOfId(analysisFitCards(), cardId);
    if (index < 0)
        return std::nullopt;
    const model::FitCard &card = analysisFitCards()[index];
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
    return storeFitFunction(*this, analysisFitCards, index, *function);
}

std::optional<QString> AppState::exportHistogramFitFunction(const QUuid &cardId)
{
    const qsizetype index = indexOfId(histogramCards(), cardId);
    if (index < 0)
        return std::nullopt;
    const model::HistogramCard &card = histogramCards()[index];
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
    return storeFitFunction(*this, histogramCards, index, *function);
}

} // namespace korvane::state
