// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedOutputLookup_p.h"
#include "state/derived/DerivedOutputNaming_p.h"

namespace korvane::state {

namespace {

using model::VariableProvenance;
using Output = VariableProvenance::OutputKind;

/// How a peak-fit card names its outputs and where it says they come from.
struct PeakExportContext
{
    QString base;
    QString suffix;
    VariableProvenance provenance;

    QString name(const QString &prefix) const { return prefix + base + QLatin1Char('_') + suffix; }
    VariableProvenance provenanceOf(Output output) const
    {
        VariableProvenance made = provenance;
        made.outputKind = output;
        return made;
    }
};

PeakExportContext peakExportContext(const AppState &state, const model::PeakFitCard &card)
{
    const std::optional<model::Variable> y = card.yVariableId ? state.getVariable(*card.yVariableId) : std::nullopt;
    const QString yName = y ? y->name : QStringLiteral("signal");
    return {AppState::sanitizedDerivedOutputBase(
                card.dataLabel, AppState::sanitizedDerivedOutputBase(yName, QStringLiteral("peaks"))),
        cardTag(card.id),
        {VariableProvenance::SourceKind::peakFitCard, card.id,
            labelOr(card.dataLabel, QStringLiteral("Peak Deconvolution: ") + yName), Output::unknown,
            QStringLiteral("Peak Deconvolution"), presentIds({card.xVariableId, card.yVariableId}), true}};
}

QList<double> peakColumn(const QList<model::DeconvolvedPeakRow> &rows, double model::DeconvolvedPeakRow::*field)
{
    QList<double> values;
    values.reserve(rows.size());
    for (const model::DeconvolvedPeakRow &row : rows)
        values.append(row.*field);
    return values;
}

/// A component alone, or added to the baseline point by point (nothing when their lengths differ).
QList<double> componentValues(
    const model::PeakComponentCurve &component, const QList<double> &baseline, bool withBaseline)
{
    if (!withBaseline)
        return component.componentOnlyY;
    if (component.componentOnlyY.size() != baseline.size())
        return {};
    QList<double> values = component.componentOnlyY;
    for (qsizetype index = 0; index < values.size(); ++index)
        values[index] += baseline[index];
    return values;
}

} // namespace

std::optional<PeakTableVariableNames> AppState::exportPeakTableVariables(const QUuid &cardId)
{
    const qsizetype index = indexOfId(peakFitCards(), cardId);
    const auto found = peakDeconvolutionResults().constFind(cardId);
    if (index < 0 || found == peakDeconvolutionResults().cend() || found->peaks.isEmpty()) {
        errorMessage.set(QStringLiteral("Run peak deconvolution before exporting the peak table."));
        return std::nullopt;
    }
    const model::PeakFitCard card = peakFitCards()[index];
    const QList<model::DeconvolvedPeakRow> rows = found->peaks;
    const PeakExportContext context = peakExportContext(*this, card);
    auto exportColumn = [&](const std::optional<QUuid> &id, const QString &prefix,
                            double model::DeconvolvedPeakRow::*field, const char *source, Output output) {
        const QString name = context.name(prefix);
        return std::pair(upsertFitVariable(id, name, peakColumn(rows, field), QString::fromUtf8(source),
                             context.provenanceOf(output)),
            name);
    };
    using Row = model::DeconvolvedPeakRow;
    const auto centers = exportColumn(card.exportedPeakCenterVarId, QStringLiteral("peak_center_"), &Row::center,
        "Derived: Peak center", Output::peakCenters);
    const auto heights = exportColumn(card.exportedPeakHeightVarId, QStringLiteral("peak_height_"), &Row::height,
        "Derived: Peak height", Output::peakHeights);
    const auto fwhms = exportColumn(
        card.exportedPeakFWHMVarId, QStringLiteral("peak_fwhm_"), &Row::fwhm, "Derived: Peak FWHM", Output::peakFWHMs);
    const auto areas = exportColumn(
        card.exportedPeakAreaVarId, QStringLiteral("peak_area_"), &Row::area, "Derived: Peak area", Output::peakAreas);
    storeCardField(peakFitCards, index, &model::PeakFitCard::exportedPeakCenterVarId, centers.first);
    storeCardField(peakFitCards, index, &model::PeakFitCard::exportedPeakHeightVarId, heights.first);
    storeCardField(peakFitCards, index, &model::PeakFitCard::exportedPeakFWHMVarId, fwhms.first);
    storeCardField(peakFitCards, index, &model::PeakFitCard::exportedPeakAreaVarId, areas.first);
    markProjectUnsaved();
    return PeakTableVariableNames {storedName(variables(), centers.first, centers.second),
        storedName(variables(), heights.first, heights.second), storedName(variables(), fwhms.first, fwhms.second),
        storedName(variables(), areas.first, areas.second)};
}

std::optional<PeakCurveVariableNames> AppState::exportPeakDeconvolutionCurves(const QUuid &cardId)
{
    const qsizetype index = indexOfId(peakFitCards(), cardId);
    const auto found = peakDeconvolutionResults().constFind(cardId);
    if (index < 0 || found == peakDeconvolutionResults().cend() || found->curveX.isEmpty()
        || found->curveX.size() != found->totalFitY.size()) {
        errorMessage.set(QStringLiteral("Run peak deconvolution before exporting fitted curves."));
        return std::nullopt;
    }
    const model::PeakFitCard card = peakFitCards()[index];
    const model::PeakDeconvolutionResult result = *found;
    const PeakExportContext context = peakExportContext(*this, card);
    auto exportCurve = [&](const std::optional<QUuid> &id, const QString &name, const QList<double> &values,
                           const QString &source, Output output) {
        const QUuid stored = upsertFitVariable(id, name, values, source, context.provenanceOf(output));
        return std::pair(stored, storedName(variables(), stored, name));
    };
    const auto curveX = exportCurve(card.exportedCurveXVarId, context.name(QStringLiteral("peak_fit_x_")),
        result.curveX, QStringLiteral("Derived: Peak fit X"), Output::peakFitX);
    const auto total = exportCurve(card.exportedTotalFitYVarId, context.name(QStringLiteral("peak_fit_total_")),
        result.totalFitY, QStringLiteral("Derived: Peak fit total"), Output::peakFitY);
    const auto baseline = exportCurve(card.exportedBaselineYVarId, context.name(QStringLiteral("peak_fit_baseline_")),
        result.baselineY, QStringLiteral("Derived: Peak fit baseline"), Output::peakBaselineY);

    // Links of components the result no longer has are dropped; their variables stay.
    QMap<int, QUuid> componentIds;
    QStringList componentNames;
    for (const model::PeakComponentCurve &component : result.componentCurves) {
        const int peak = int(component.peakIndex);
        const QString number = QString::number(component.peakIndex);
        const std::optional<QUuid> earlier = card.exportedComponentVarIds.contains(peak)
            ? std::optional(card.exportedComponentVarIds.value(peak))
            : std::nullopt;
        const auto exported
            = exportCurve(earlier, context.name(QStringLiteral("peak_fit_comp") + number + QLatin1Char('_')),
                componentValues(component, result.baselineY, card.showComponentWithBaseline),
                QStringLiteral("Derived: Peak component ") + number, Output::peakComponentY);
        componentIds.insert(peak, exported.first);
        componentNames.append(exported.second);
    }
    storeCardField(peakFitCards, index, &model::PeakFitCard::exportedCurveXVarId, curveX.first);
    storeCardField(peakFitCards, index, &model::PeakFitCard::exportedTotalFitYVarId, total.first);
    storeCardField(peakFitCards, index, &model::PeakFitCard::exportedBaselineYVarId, baseline.first);
    peakFitCards.edit([&](QList<model::PeakFitCard> &cards) { cards[index].exportedComponentVarIds = componentIds; });
    markProjectUnsaved();
    return PeakCurveVariableNames {curveX.second, total.second, baseline.second, componentNames};
}

} // namespace korvane::state
