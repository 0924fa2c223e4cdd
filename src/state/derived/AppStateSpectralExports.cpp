// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedFunctionBuilding_p.h"
#include "state/derived/DerivedOutputNaming_p.h"

#include <cmath>

namespace korvane::state {

namespace {

using model::DerivedFunction;
using model::VariableProvenance;

/// The name of the card's signal variable, "signal" when it has none or it is gone.
QString signalName(const AppState &state, const model::PSDCard &card)
{
    const std::optional<model::Variable> signal = card.variableId ? state.getVariable(*card.variableId) : std::nullopt;
    return signal ? signal->name : QStringLiteral("signal");
}

VariableProvenance psdProvenance(
    const model::PSDCard &card, const QString &sourceName, VariableProvenance::OutputKind output)
{
    return {VariableProvenance::SourceKind::psdCard, card.id, sourceName, output, QString::fromUtf8("PSD & 1/f^\u03b1"),
        presentIds({card.variableId, card.timeVariableId}), true};
}

const QString noUsablePSDFit = QString::fromUtf8("Compute a valid 1/f^\u03b1 PSD fit before exporting the function.");

} // namespace

std::optional<DerivedFunction> AppState::derivedFunction(
    const model::PSDResult &result, const model::PSDCard &card) const
{
    if (!result.alpha || !std::isfinite(*result.alpha) || !result.log10A || !std::isfinite(*result.log10A)
        || !(*result.log10A < 300.0))
        return std::nullopt;
    const double amplitude = std::pow(10.0, *result.log10A);
    if (!std::isfinite(amplitude) || !(amplitude > 0.0))
        return std::nullopt;

    const QString signal = signalName(*this, card);
    // The function takes the fit's label first; the variables use the data label only.
    const QString label = labelOr(card.fitLabel, card.dataLabel.trimmed());
    DerivedFunction function = newDerivedFunction(card.id,
        label.isEmpty() ? QStringLiteral("psd_power_law_") + sanitizedDerivedOutputBase(signal, QStringLiteral("psd"))
                + QLatin1Char('_') + cardTag(card.id)
                        : label,
        DerivedFunction::Kind::powerLaw,
        psdProvenance(card, label.isEmpty() ? QStringLiteral("PSD: ") + signal : label,
            VariableProvenance::OutputKind::psdFitFunction));
    function.formula = QStringLiteral("A * x^(-alpha)");
    function.displayEquation = result.equation();
    function.parameters = {functionParameter(QStringLiteral("A"), amplitude),
        functionParameter(QStringLiteral("alpha"), *result.alpha, result.alphaError)};
    if (result.rSquared && std::isfinite(*result.rSquared))
        function.parameters.append(functionParameter(QStringLiteral("r2"), *result.rSquared));
    function.xMin = result.fitFMin;
    function.xMax = result.fitFMax;
    const qsizetype count = std::min(result.fitFrequencies.size(), result.fitPower.size());
    for (qsizetype index = 0; index < count; ++index) {
        if (std::isfinite(result.fitFrequencies[index]) && std::isfinite(result.fitPower[index])) {
            function.sampledX.append(result.fitFrequencies[index]);
            function.sampledY.append(result.fitPower[index]);
        }
    }
    return function;
}

std::optional<QString> AppState::exportPSDFitFunction(const QUuid &cardId)
{
    const qsizetype index = indexOfId(psdCards(), cardId);
    const auto result = psdResults().constFind(cardId);
    std::optional<DerivedFunction> function;
    if (index >= 0 && result != psdResults().cend() && result->hasValidFit())
        function = derivedFunction(*result, psdCards()[index]);
    if (!function) {
        errorMessage.set(noUsablePSDFit);
        return std::nullopt;
    }
    return storeCardFunction(*this, psdCards, index, *function);
}

std::optional<PSDVariableNames> AppState::exportPSDVariables(const QUuid &cardId)
{
    const qsizetype index = indexOfId(psdCards(), cardId);
    const auto found = psdResults().constFind(cardId);
    if (index < 0 || found == psdResults().cend() || found->frequencies.isEmpty()
        || found->frequencies.size() != found->power.size()) {
        errorMessage.set(QStringLiteral("Run PSD before exporting variables."));
        return std::nullopt;
    }
    const model::PSDCard card = psdCards()[index];
    const model::PSDResult result = *found;
    const QString signal = signalName(*this, card);
    const QString ending
        = sanitizedDerivedOutputBase(card.dataLabel, sanitizedDerivedOutputBase(signal, QStringLiteral("psd")))
        + QLatin1Char('_') + cardTag(cardId);
    const QString sourceName = labelOr(card.dataLabel, QStringLiteral("PSD: ") + signal);
    // The names reported are the ones asked for, also when a new variable had to take another.
    PSDVariableNames names {QStringLiteral("psd_freq_") + ending, QStringLiteral("psd_power_") + ending, std::nullopt};
    const QUuid freqId = upsertFitVariable(card.exportedFreqVarId, names.freqName, result.frequencies,
        QStringLiteral("Derived: PSD frequency"),
        psdProvenance(card, sourceName, VariableProvenance::OutputKind::psdFrequencies));
    storeCardField(psdCards, index, &model::PSDCard::exportedFreqVarId, freqId);
    const QUuid powerId = upsertFitVariable(card.exportedPowerVarId, names.powerName, result.power,
        QStringLiteral("Derived: PSD power"),
        psdProvenance(card, sourceName, VariableProvenance::OutputKind::psdPower));
    storeCardField(psdCards, index, &model::PSDCard::exportedPowerVarId, powerId);
    if (result.hasValidFit())
        names.functionName = exportPSDFitFunction(cardId);
    return names;
}

} // namespace korvane::state
