// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedOutputLookup_p.h"

#include "model/cards/TypedNumber.h"
#include "model/text/NumberText.h"

#include <cmath>

namespace korvane::state {

namespace {

using model::VariableProvenance;
using Kind = VariableProvenance::SourceKind;

/// The source a refresh of the output @p id runs: the variable's alone when a variable has the
/// id, else the function's; none unless its provenance is refreshable and names a source.
std::optional<std::pair<Kind, QUuid>> refreshableSource(const AppState &state, const QUuid &id)
{
    std::optional<VariableProvenance> provenance;
    if (const std::optional<model::Variable> variable = findById(state.variables(), id))
        provenance = variable->provenance;
    else if (const std::optional<model::DerivedFunction> function = findById(state.derivedFunctions(), id))
        provenance = function->provenance;
    if (!provenance || !provenance->refreshable || !provenance->sourceId)
        return std::nullopt;
    return std::pair(provenance->sourceKind, *provenance->sourceId);
}

/// 10 to the power of a whole text read as a number; none for an empty or unreadable text.
std::optional<double> exponentLimit(QStringView text)
{
    const std::optional<double> exponent = model::parseNumber(text);
    return exponent ? std::optional(std::pow(10.0, *exponent)) : std::nullopt;
}

/// The data of the variable @p id, when it is set and names one.
std::optional<model::Variable> setVariable(const AppState &state, const std::optional<QUuid> &id)
{
    return id ? state.getVariable(*id) : std::nullopt;
}

/// A result map written for one card: the new result stored, or the card's entry removed
/// (a write also when there was none).
template <typename Field, typename Result> void storeResult(Field &results, const QUuid &cardId, const Result &result)
{
    results.edit([&](auto &map) { map.insert(cardId, result); });
}

template <typename Field> void removeResult(Field &results, const QUuid &cardId)
{
    results.edit([&](auto &map) { map.remove(cardId); });
}

} // namespace

std::optional<std::pair<double, double>> AppState::resolvedXminRange(const model::XminDiagnosticCard &card)
{
    if (!card.useXminRange)
        return std::nullopt;
    // Blanks around the exponents are allowed, line breaks are not.
    const std::optional<double> lower
        = model::parseNumber(model::trimmedTypedText(card.xminRangeMin, model::TypedTextTrim::blanks));
    const std::optional<double> upper
        = model::parseNumber(model::trimmedTypedText(card.xminRangeMax, model::TypedTextTrim::blanks));
    if (!lower || !upper || !(*lower < *upper))
        return std::nullopt;
    return std::pair(std::pow(10.0, *lower), std::pow(10.0, *upper));
}

std::optional<double> AppState::resolvedHardXmax(const model::XminDiagnosticCard &card)
{
    if (card.distributionType != model::CDFCard::FitMode::truncated || !card.useHardXmax)
        return std::nullopt;
    return exponentLimit(model::trimmedTypedText(card.hardXmax, model::TypedTextTrim::blanks));
}

// ---- Re-export from the stored result ------------------------------------------------------

bool AppState::refreshDerivedSource(Kind kind, const QUuid &sourceId)
{
    // Every export that runs is tried, whatever the ones before it gave. The card is read once,
    // before the first export, which may record new ids on it.
    bool refreshed = false;
    auto run = [&](bool produced) { refreshed = produced || refreshed; };
    switch (kind) {
    case Kind::analysisCard:
        run(exportPDFCardVariables(sourceId).has_value());
        run(exportPDFCardFunction(sourceId).has_value());
        break;
    case Kind::xminDiagnosticCard:
        run(exportXminDiagnosticVariables(sourceId).has_value());
        break;
    case Kind::fssCollapseCard:
        if (const auto card = findById(fssCollapseCards(), sourceId)) {
            if (card->exportedMasterXVarId || card->exportedMasterYVarId)
                run(exportFSSCollapseVariables(sourceId).has_value());
            if (card->derivedFunctionId)
                run(exportFSSCollapseFunction(sourceId).has_value());
        }
        break;
    case Kind::esScalingCard:
        if (const auto card = findById(esScalingFitCards(), sourceId)) {
            if (card->exportedSLogVarId || card->exportedEMeanLogVarId || card->exportedEStdLogVarId
                || card->exportedFitXVarId || card->exportedFitYVarId)
                run(exportESScalingVariables(sourceId).has_value());
            if (card->derivedFunctionId)
                run(exportESScalingFunction(sourceId).has_value());
        }
        break;
    case Kind::psdCard:
        if (const auto card = findById(psdCards(), sourceId)) {
            if (card->exportedFreqVarId || card->exportedPowerVarId)
                run(exportPSDVariables(sourceId).has_value());
            if (card->derivedFunctionId)
                run(exportPSDFitFunction(sourceId).has_value());
        }
        break;
    case Kind::peakFitCard:
        if (const auto card = findById(peakFitCards(), sourceId)) {
            const bool table = card->exportedPeakCenterVarId || card->exportedPeakHeightVarId
                || card->exportedPeakFWHMVarId || card->exportedPeakAreaVarId;
            const bool curves = card->exportedCurveXVarId || card->exportedTotalFitYVarId
                || card->exportedBaselineYVarId || !card->exportedComponentVarIds.isEmpty();
            if (table)
                run(exportPeakTableVariables(sourceId).has_value());
            if (curves)
                run(exportPeakDeconvolutionCurves(sourceId).has_value());
        }
        break;
    case Kind::importedFile:
    case Kind::manualEntry:
    case Kind::aiAssistant:
    case Kind::heatMapFitCard:
    case Kind::heatMapCustomFitCard:
    case Kind::dataOperation:
    case Kind::legacyDerived:
    case Kind::unknown:
        break;
    }
    return refreshed;
}

// ---- Recompute and refresh -------------------------------------------------------------------

void AppState::refreshDerivedOutputAndRecompute(
    const QUuid &id, std::function<void(bool)> done, const AnalysisRunTask &task)
{
    const std::optional<std::pair<Kind, QUuid>> source = refreshableSource(*this, id);
    if (!source) {
        if (done)
            done(false);
        return;
    }
    // One recompute of a card serves every output of it; refreshes of other cards wait their
    // turn instead of finding the engine busy.
    for (DerivedRefreshRequest &request : m_derivedRefreshes) {
        if (request.kind == source->first && request.sourceId == source->second) {
            request.waiters.append(std::move(done));
            return;
        }
    }
    m_derivedRefreshes.append({source->first, source->second, task, {std::move(done)}});
    startNextDerivedRefresh();
}

void AppState::startNextDerivedRefresh()
{
    if (m_derivedRefreshRunning || m_derivedRefreshes.isEmpty())
        return;
    m_derivedRefreshRunning = true;
    const DerivedRefreshRequest next = m_derivedRefreshes.first();
    refreshDerivedSourceAndRecompute(
        next.kind, next.sourceId,
        [this](bool refreshed) {
            const DerivedRefreshRequest finished = m_derivedRefreshes.takeFirst();
            m_derivedRefreshRunning = false;
            for (const std::function<void(bool)> &waiter : finished.waiters) {
                if (waiter)
                    waiter(refreshed);
            }
            startNextDerivedRefresh();
        },
        next.task);
}

void AppState::refreshDerivedSourceAndRecompute(
    Kind kind, const QUuid &sourceId, std::function<void(bool)> done, const AnalysisRunTask &task)
{
    // A run that fails has put its own message up; the refresh says so in its words instead.
    auto failed = [this, done](const python::PythonCallError &error) {
        errorMessage.set(QStringLiteral("Refresh failed: ") + error.description());
        done(false);
    };
    // Store the new result, mark the card's outputs stale, rebuild them.
    auto recomputed = [this, kind, sourceId, done, failed](auto store, QString reason) {
        return [=, this](auto outcome) {
            if (!outcome.isSuccess()) {
                failed(outcome.error());
                return;
            }
            store(outcome.value());
            markDerivedOutputsStale(sourceId, reason);
            done(refreshDerivedSource(kind, sourceId));
        };
    };
    // The analyses that store, mark and trace their results themselves answer with a flag.
    auto rebuiltAfter
        = [this, kind, sourceId, done](bool succeeded) { done(succeeded && refreshDerivedSource(kind, sourceId)); };

    switch (kind) {
    case Kind::analysisCard: {
        const std::optional<model::FitCard> card = findById(analysisFitCards(), sourceId);
        const std::optional<model::Variable> variable = card ? setVariable(*this, card->variableId) : std::nullopt;
        if (!variable)
            return done(false);
        std::optional<QList<double>> centers;
        std::optional<QList<double>> densities;
        if (card->preBinned) {
            const std::optional<model::Variable> y = setVariable(*this, card->yVariableId);
            if (!y)
                return done(false);
            centers = variable->data();
            densities = y->data();
        }
        const std::optional<double> xmin = exponentLimit(card->xmin);
        const std::optional<double> xmax = exponentLimit(card->xmax);
        const QString reason = QStringLiteral("Source PDF card was recomputed");
        // The card keeps exactly one stored fit afterwards, the new one.
        auto soleFit = [this, sourceId](auto &kept, auto &dropped, auto &alsoDropped) {
            return [this, sourceId, &kept, &dropped, &alsoDropped](const auto &result) {
                storeResult(kept, sourceId, result);
                removeResult(dropped, sourceId);
                removeResult(alsoDropped, sourceId);
            };
        };
        switch (card->fitType) {
        case model::FitCard::FitMode::powerLaw:
            return fitPowerLaw(*variable, card->nBins, card->binningType, xmin, xmax, centers, densities,
                recomputed(soleFit(analysisFitResults, analysisTruncatedResults, binFitCustomResults), reason), task);
        case model::FitCard::FitMode::truncated:
            return fitTruncatedPowerLaw(*variable, card->nBins, card->binningType, xmin, xmax, centers, densities,
                recomputed(soleFit(analysisTruncatedResults, analysisFitResults, binFitCustomResults), reason), task);
        case model::FitCard::FitMode::customFormula:
            // The typed formula and guesses go to the engine as they stand; it reads them with its
            // formula whitelist.
            return fitBinFitCustom(sourceId, *variable, card->nBins, card->binningType, card->customFormula, xmin, xmax,
                card->initialGuesses, centers, densities,
                recomputed(soleFit(binFitCustomResults, analysisFitResults, analysisTruncatedResults), reason), task);
        }
        return done(false);
    }
    case Kind::xminDiagnosticCard: {
        const std::optional<model::XminDiagnosticCard> card = findById(xminDiagnosticCards(), sourceId);
        const std::optional<model::Variable> variable = card ? setVariable(*this, card->variableId) : std::nullopt;
        if (!variable)
            return done(false);
        const QString distribution = card->distributionType == model::CDFCard::FitMode::truncated
            ? QStringLiteral("truncated_power_law")
            : QStringLiteral("power_law");
        return computeXminTest(*variable, distribution, resolvedXminRange(*card), resolvedHardXmax(*card), true,
            recomputed(
                [this, sourceId](
                    const model::XminTestResult &result) { storeResult(xminDiagnosticResults, sourceId, result); },
                QStringLiteral("Source xmin diagnostic was recomputed")),
            task);
    }
    case Kind::fssCollapseCard:
        if (!findById(fssCollapseCards(), sourceId))
            return done(false);
        // The collapse stores its result and marks the outputs stale itself.
        return computeFSSCollapse(
            sourceId,
            [this, kind, sourceId, done, failed](auto outcome) {
                if (!outcome.isSuccess())
                    return failed(outcome.error());
                done(refreshDerivedSource(kind, sourceId));
            },
            task);
    case Kind::esScalingCard: {
        const std::optional<model::ESFitCard> card = findById(esScalingFitCards(), sourceId);
        const std::optional<model::Variable> s = card ? setVariable(*this, card->sVariableId) : std::nullopt;
        const std::optional<model::Variable> e = s ? setVariable(*this, card->eVariableId) : std::nullopt;
        if (!e)
            return done(false);
        // Typed exponents, read with a decimal comma as well.
        auto bound = [](const QString &text) -> std::optional<double> {
            const std::optional<double> exponent = model::typedNumber(text, model::DecimalComma::accepted);
            return exponent ? std::optional(std::pow(10.0, *exponent)) : std::nullopt;
        };
        return esScalingFit(*s, *e, card->doBinning, card->nBins, bound(card->sMin), bound(card->sMax),
            recomputed([this, sourceId](
                           const model::ESScalingResult &result) { storeResult(esScalingResults, sourceId, result); },
                QStringLiteral("Source E-S scaling fit was recomputed")),
            task);
    }
    case Kind::psdCard:
        return runPSDFit(sourceId, rebuiltAfter, task);
    case Kind::peakFitCard:
        return runPeakDeconvolution(sourceId, rebuiltAfter, task);
    case Kind::importedFile:
    case Kind::manualEntry:
    case Kind::aiAssistant:
    case Kind::heatMapFitCard:
    case Kind::heatMapCustomFitCard:
    case Kind::dataOperation:
    case Kind::legacyDerived:
    case Kind::unknown:
        break;
    }
    done(false);
}

} // namespace korvane::state
