// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/runs/AnalysisRunFrame_p.h"
#include "state/runs/TypedInteger.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include "model/cards/TypedNumber.h"
#include "model/text/NumberText.h"

#include <algorithm>

namespace korvane::state {

namespace {

/// A typed setting read as the platform's plain decimal number (infinities and NaN included).
std::optional<double> fssNumber(const QString &text)
{
    return model::parseNumber(model::trimmedTypedText(text));
}

double fssNumberOr(const QString &text, double fallback)
{
    return fssNumber(text).value_or(fallback);
}

qint64 fssIntegerAtLeast(const QString &text, qint64 fallback, qint64 lowest)
{
    return std::max(typedInteger(text).value_or(fallback), lowest);
}

/// The engine's dataset of one row; none when the row names no variable there is, or its
/// system size is no number above 0.
std::optional<python::FSSCollapseInput> datasetOf(
    const model::FSSCollapseDatasetRow &row, const QList<model::Variable> &variables)
{
    if (!row.variableId)
        return std::nullopt;
    const auto variable = std::find_if(variables.cbegin(), variables.cend(),
        [&](const model::Variable &candidate) { return candidate.id == *row.variableId; });
    if (variable == variables.cend())
        return std::nullopt;
    const std::optional<double> systemSize = fssNumber(row.systemSize);
    if (!systemSize || !(*systemSize > 0.0))
        return std::nullopt;

    python::FSSCollapseInput input;
    input.rowId = row.id;
    input.label = row.label.trimmed().isEmpty()
        ? variable->name + QStringLiteral(", L=") + model::formatNumber(*systemSize, 'g', 4)
        : row.label;
    input.systemSize = *systemSize;
    input.data = variable->data();
    input.xminLog = fssNumber(row.xminLog);
    input.xmaxLog = fssNumber(row.xmaxLog);
    input.bins = typedInteger(row.bins);
    input.colorData = row.colorData;
    return input;
}

} // namespace

void AppState::computeFSSCollapse(
    const QUuid &cardId, AnalysisRunCompletion<model::FSSCollapseResult> done, const AnalysisRunTask &task)
{
    // The collapse takes no part in the busy flags and clears no earlier error.
    const python::PythonCallError invalidData(python::PythonEngineError::Case::invalidData);
    const auto found = std::find_if(fssCollapseCards().cbegin(), fssCollapseCards().cend(),
        [&](const model::FSSCollapseCard &card) { return card.id == cardId; });
    if (found == fssCollapseCards().cend()) {
        done(invalidData);
        return;
    }
    // A copy: edits of the card while the engine works do not change this collapse.
    const model::FSSCollapseCard card = *found;

    const qint64 defaultBins = fssIntegerAtLeast(card.defaultBins, 30, 3);
    const double tauMin = fssNumberOr(card.tauMin, 0.5);
    const double tauMax = fssNumberOr(card.tauMax, 2.5);
    const double dMin = fssNumberOr(card.dMin, 0.05);
    const double dMax = fssNumberOr(card.dMax, 2.0);
    // Written so that NaN fails them too.
    if (!(tauMin < tauMax && dMin < dMax)) {
        errorMessage.set(QStringLiteral("FSS collapse requires tau max > min and D max > min."));
        done(invalidData);
        return;
    }

    QList<python::FSSCollapseInput> datasets;
    for (const model::FSSCollapseDatasetRow &row : card.rows) {
        if (std::optional<python::FSSCollapseInput> dataset = datasetOf(row, variables()))
            datasets.append(std::move(*dataset));
    }
    if (datasets.size() < 2) {
        errorMessage.set(QStringLiteral("FSS collapse requires at least two dataset rows with variable and L."));
        done(invalidData);
        return;
    }

    const qint64 tauSteps = fssIntegerAtLeast(card.tauSteps, 60, 3);
    const qint64 dSteps = fssIntegerAtLeast(card.dSteps, 60, 3);
    const qint64 fineSteps = fssIntegerAtLeast(card.fineSteps, 60, 3);
    const qint64 interpolationPoints = fssIntegerAtLeast(card.interpolationPoints, 80, 10);
    const double overlap = fssNumberOr(card.minimumOverlap, 0.5);
    const double minimumOverlap = overlap >= 0.0 ? overlap : 0.0; // NaN as well
    const bool useFineSearch = card.useFineSearch;

    callEngine<model::FSSCollapseResult>(
        *this, task,
        [=](python::PythonEngine &engine, QObject *context, auto answer) {
            return engine.computeFSSCollapse(datasets, defaultBins, tauMin, tauMax, tauSteps, dMin, dMax, dSteps,
                useFineSearch, fineSteps, interpolationPoints, minimumOverlap, context, std::move(answer));
        },
        [this, cardId, done](python::PythonOutcome<model::FSSCollapseResult> outcome) {
            if (!outcome.isSuccess()) {
                // Reaches the caller only as the error; the error slot is left alone.
                done(outcome.error());
                return;
            }
            const model::FSSCollapseResult &result = outcome.value();
            fssCollapseResults.edit([&](ByCard<model::FSSCollapseResult> &results) { results[cardId] = result; });
            markDerivedOutputsStale(cardId, QStringLiteral("Source FSS collapse was recomputed"));
            dataVersion.bump();
            recordPythonExecutionTrace(PythonExecutionTraceEntryFactory::fssCollapse(cardId, result));
            done(result);
        });
}

} // namespace korvane::state
