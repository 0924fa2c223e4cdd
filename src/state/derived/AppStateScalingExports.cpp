// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedFunctionBuilding_p.h"
#include "state/derived/DerivedOutputNaming_p.h"

#include "model/results/ScalingErrorBarGeometry.h"
#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace korvane::state {

namespace {

using model::DerivedFunction;
using model::VariableProvenance;
using Output = VariableProvenance::OutputKind;

/// The points raised from log10 coordinates to data units, those with a non-finite part left out.
model::PlotPoints linearPoints(const model::PlotPoints &logPoints)
{
    model::PlotPoints points;
    for (const model::PlotPoint &point : logPoints) {
        const model::PlotPoint raised {std::pow(10.0, point.x), std::pow(10.0, point.y)};
        if (std::isfinite(raised.x) && std::isfinite(raised.y))
            points.append(raised);
    }
    return points;
}

QList<QUuid> fssInputIds(const model::FSSCollapseCard &card)
{
    QList<QUuid> ids;
    for (const model::FSSCollapseDatasetRow &row : card.rows) {
        if (row.variableId)
            ids.append(*row.variableId);
    }
    return ids;
}

VariableProvenance fssProvenance(const model::FSSCollapseCard &card, Output output)
{
    return {VariableProvenance::SourceKind::fssCollapseCard, card.id,
        labelOr(card.dataLabel, QStringLiteral("FSS Collapse")), output, QStringLiteral("FSS Collapse"),
        fssInputIds(card), true};
}

/// What both exports of a collapse start from; none after putting up @p missingMessage (no
/// card or no result) or the message for a curve without points.
struct FSSExportInputs
{
    qsizetype index;
    model::FSSCollapseCard card;
    model::FSSCollapseResult result;
    model::PlotPoints masterPoints;
};

std::optional<FSSExportInputs> fssExportInputs(AppState &state, const QUuid &cardId, const QString &missingMessage)
{
    const qsizetype index = indexOfId(state.fssCollapseCards(), cardId);
    const auto result = state.fssCollapseResults().constFind(cardId);
    if (index < 0 || result == state.fssCollapseResults().cend()) {
        state.errorMessage.set(missingMessage);
        return std::nullopt;
    }
    const model::FSSCollapseCard card = state.fssCollapseCards()[index];
    model::PlotPoints points = model::ScalingErrorBarGeometry::fssMasterCurvePoints(card, *result, 200);
    if (points.isEmpty()) {
        state.errorMessage.set(QStringLiteral("No FSS master curve points are available to export."));
        return std::nullopt;
    }
    return FSSExportInputs {index, card, *result, std::move(points)};
}

/// The names of an E-S card's variables: "S" and "E" where none is chosen or found.
struct ESVariableNames
{
    QString s;
    QString e;

    QString fallbackSource() const { return QStringLiteral("E-S Scaling: ") + s + QStringLiteral(" -> ") + e; }
    QString sanitizedPair() const
    {
        return AppState::sanitizedDerivedOutputBase(s + QLatin1Char('_') + e, QStringLiteral("es_scaling"));
    }
};

ESVariableNames esVariableNames(const AppState &state, const model::ESFitCard &card)
{
    auto nameOf = [&](const std::optional<QUuid> &id, const QString &otherwise) {
        const std::optional<model::Variable> variable = id ? state.getVariable(*id) : std::nullopt;
        return variable ? variable->name : otherwise;
    };
    return {nameOf(card.sVariableId, QStringLiteral("S")), nameOf(card.eVariableId, QStringLiteral("E"))};
}

VariableProvenance esProvenance(const model::ESFitCard &card, const QString &sourceName, Output output)
{
    return {VariableProvenance::SourceKind::esScalingCard, card.id, sourceName, output, QStringLiteral("E-S Scaling"),
        presentIds({card.sVariableId, card.eVariableId}), true};
}

} // namespace

// ---- Finite-size-scaling collapse ------------------------------------------------------------

DerivedFunction AppState::derivedFunction(
    const model::FSSCollapseResult &result, const model::FSSCollapseCard &card, const model::PlotPoints &masterPoints)
{
    const QString label = card.dataLabel.trimmed();
    const QString name = label.isEmpty()
        ? QStringLiteral("fss_scaling_function_") + cardTag(card.id)
        : sanitizedDerivedOutputBase(label, QStringLiteral("fss_collapse")) + QStringLiteral("_scaling_function");
    DerivedFunction function = newDerivedFunction(
        card.id, name, DerivedFunction::Kind::customFormula, fssProvenance(card, Output::fssScalingFunction));
    const bool fitted = result.masterA && result.masterLambda && std::isfinite(*result.masterA) && *result.masterA > 0.0
        && std::isfinite(*result.masterLambda) && *result.masterLambda >= 0.0;
    if (fitted) {
        function.kind = DerivedFunction::Kind::truncatedPowerLaw;
        function.formula = QStringLiteral("A * x^(-epsilon) * exp(-lambda * x)");
        function.displayEquation = QStringLiteral("f(z) = ") + model::formatNumber(*result.masterA, 'g', 3)
            + QStringLiteral(" * z^(-") + model::formatNumber(result.bestTau, 'f', 3) + QStringLiteral(") * exp(-")
            + model::formatNumber(*result.masterLambda, 'g', 3) + QStringLiteral(" * z)");
        function.parameters = {functionParameter(QStringLiteral("A"), *result.masterA),
            functionParameter(QStringLiteral("epsilon"), result.bestTau, result.tauError),
            functionParameter(QStringLiteral("lambda"), *result.masterLambda),
            functionParameter(QStringLiteral("D"), result.bestD, result.dError),
            functionParameter(QStringLiteral("quality"), result.quality)};
        function.xSpace = DerivedFunction::CoordinateSpace::linear;
        function.ySpace = DerivedFunction::CoordinateSpace::linear;
        setSamples(function, linearPoints(masterPoints), true);
    } else {
        // The empirical master curve stays in the log10 space it was collapsed in.
        function.kind = DerivedFunction::Kind::customFormula;
        function.formula = QStringLiteral("interpolated FSS master curve");
        function.displayEquation = QStringLiteral("log10 f(z) (empirical FSS master)");
        function.parameters = {functionParameter(QStringLiteral("tau"), result.bestTau, result.tauError),
            functionParameter(QStringLiteral("D"), result.bestD, result.dError),
            functionParameter(QStringLiteral("quality"), result.quality)};
        function.xSpace = DerivedFunction::CoordinateSpace::log10;
        function.ySpace = DerivedFunction::CoordinateSpace::log10;
        setSamples(function, masterPoints, true);
    }
    return function;
}

std::optional<QString> AppState::exportFSSCollapseFunction(const QUuid &cardId)
{
    const std::optional<FSSExportInputs> inputs
        = fssExportInputs(*this, cardId, QStringLiteral("Run FSS collapse before exporting the scaling function."));
    if (!inputs)
        return std::nullopt;
    return storeCardFunction(
        *this, fssCollapseCards, inputs->index, derivedFunction(inputs->result, inputs->card, inputs->masterPoints));
}

std::optional<FSSCollapseVariableNames> AppState::exportFSSCollapseVariables(const QUuid &cardId)
{
    const std::optional<FSSExportInputs> inputs
        = fssExportInputs(*this, cardId, QStringLiteral("Run FSS collapse before exporting result variables."));
    if (!inputs)
        return std::nullopt;
    const model::FSSCollapseCard &card = inputs->card;
    const qsizetype index = inputs->index;
    QList<double> xs, ys;
    for (const model::PlotPoint &point : inputs->masterPoints) {
        xs.append(point.x);
        ys.append(point.y);
    }
    const QString ending = sanitizedDerivedOutputBase(card.dataLabel, QStringLiteral("fss_collapse")) + QLatin1Char('_')
        + cardTag(cardId);
    FSSCollapseVariableNames names {
        QStringLiteral("fss_master_log_x_") + ending, QStringLiteral("fss_master_log_y_") + ending, std::nullopt};
    const QString source = QStringLiteral("Derived: FSS Collapse");
    const QUuid xId = upsertFitVariable(
        card.exportedMasterXVarId, names.masterXName, xs, source, fssProvenance(card, Output::fssMasterX));
    const QUuid yId = upsertFitVariable(
        card.exportedMasterYVarId, names.masterYName, ys, source, fssProvenance(card, Output::fssMasterY));
    storeCardField(fssCollapseCards, index, &model::FSSCollapseCard::exportedMasterXVarId, xId);
    storeCardField(fssCollapseCards, index, &model::FSSCollapseCard::exportedMasterYVarId, yId);
    names.functionName = exportFSSCollapseFunction(cardId);
    return names;
}

// ---- Energy-size scaling ---------------------------------------------------------------------

DerivedFunction AppState::derivedFunction(const model::ESScalingResult &result, const model::ESFitCard &card) const
{
    const ESVariableNames variables = esVariableNames(*this, card);
    // A label names the function as it is; only generated names are made safe.
    const QString label = labelOr(card.fitLabel, card.dataLabel.trimmed());
    const QString name = label.isEmpty()
        ? QStringLiteral("es_scaling_function_") + variables.sanitizedPair() + QLatin1Char('_') + cardTag(card.id)
        : label;
    DerivedFunction function = newDerivedFunction(card.id, name, DerivedFunction::Kind::scalingPowerLaw,
        esProvenance(card, label.isEmpty() ? variables.fallbackSource() : label, Output::esScalingFunction));
    function.formula = QStringLiteral("A * x^gamma");
    function.displayEquation = QString::fromUtf8("E \u223c S^\u03b3  with  \u03b3 = ")
        + model::formatNumber(result.gamma, 'f', 3) + QString::fromUtf8(" \u00b1 ")
        + model::formatNumber(result.gammaErr, 'f', 3);
    function.parameters = {functionParameter(QStringLiteral("A"), result.A),
        functionParameter(QStringLiteral("gamma"), result.gamma, result.gammaErr),
        functionParameter(QStringLiteral("r2"), result.r2)};
    function.xSpace = DerivedFunction::CoordinateSpace::linear;
    function.ySpace = DerivedFunction::CoordinateSpace::linear;
    setSamples(function, linearPoints(result.fitLine(100)), false);
    // The domain is the fitted S range, not the samples'.
    function.xMin = result.sMin;
    function.xMax = result.sMax;
    return function;
}

std::optional<QString> AppState::exportESScalingFunction(const QUuid &cardId)
{
    const qsizetype index = indexOfId(esScalingFitCards(), cardId);
    const auto result = esScalingResults().constFind(cardId);
    if (index < 0 || result == esScalingResults().cend() || !std::isfinite(result->A) || !(result->A > 0.0)) {
        errorMessage.set(QStringLiteral("Run E-S scaling before exporting the scaling function."));
        return std::nullopt;
    }
    return storeCardFunction(*this, esScalingFitCards, index, derivedFunction(*result, esScalingFitCards()[index]));
}

std::optional<ESScalingVariableNames> AppState::exportESScalingVariables(const QUuid &cardId)
{
    const qsizetype index = indexOfId(esScalingFitCards(), cardId);
    const auto found = esScalingResults().constFind(cardId);
    if (index < 0 || found == esScalingResults().cend()) {
        errorMessage.set(QStringLiteral("Run E-S scaling before exporting result variables."));
        return std::nullopt;
    }
    const model::ESFitCard card = esScalingFitCards()[index];
    const model::ESScalingResult result = *found;
    const ESVariableNames variables = esVariableNames(*this, card);
    const QString ending
        = sanitizedDerivedOutputBase(card.dataLabel, variables.sanitizedPair()) + QLatin1Char('_') + cardTag(cardId);
    const QString sourceName = labelOr(card.dataLabel, variables.fallbackSource());
    auto exportOne = [&](std::optional<QUuid> model::ESFitCard::*field, const QString &prefix,
                         const QList<double> &values, const char *source, Output output) {
        const QString name = prefix + ending;
        const QUuid id = upsertFitVariable(esScalingFitCards()[index].*field, name, values, QString::fromUtf8(source),
            esProvenance(card, sourceName, output));
        storeCardField(esScalingFitCards, index, field, id);
        return name;
    };

    ESScalingVariableNames names;
    if (result.binnedData && !result.binnedData->s.isEmpty()) {
        const model::BinnedData &binned = *result.binnedData;
        names.sName = exportOne(&model::ESFitCard::exportedSLogVarId, QStringLiteral("es_log_s_"), binned.s,
            "Derived: E-S Scaling binned S", Output::esBinnedS);
        names.eMeanName = exportOne(&model::ESFitCard::exportedEMeanLogVarId, QStringLiteral("es_log_e_mean_"),
            binned.eMean, "Derived: E-S Scaling binned E mean", Output::esBinnedEMean);
        // The spread is exported as it is, also empty or short.
        names.eStdName = exportOne(&model::ESFitCard::exportedEStdLogVarId, QStringLiteral("es_log_e_std_"),
            binned.eStd, "Derived: E-S Scaling binned std", Output::esBinnedEStd);
    }
    const model::PlotPoints line = result.fitLine(100);
    if (!line.isEmpty()) {
        QList<double> xs, ys;
        for (const model::PlotPoint &point : line) {
            xs.append(point.x);
            ys.append(point.y);
        }
        names.fitXName = exportOne(&model::ESFitCard::exportedFitXVarId, QStringLiteral("es_fit_log_s_"), xs,
            "Derived: E-S Scaling fit x", Output::esFitX);
        names.fitYName = exportOne(&model::ESFitCard::exportedFitYVarId, QStringLiteral("es_fit_log_e_"), ys,
            "Derived: E-S Scaling fit y", Output::esFitY);
    }
    names.functionName = exportESScalingFunction(cardId);
    if (!names.sName && !names.fitXName && !names.functionName)
        return std::nullopt;
    return names;
}

} // namespace korvane::state
