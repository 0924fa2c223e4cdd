// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureState.h"
#include "state/layers/FigureLayerVisibilityLookup.h"
#include "state/layers/LayerCardKinds_p.h"
#include "state/layers/SupplementalLayerRestoration_p.h"
#include "state/registry/CardFieldEdits_p.h"

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::AnalysisCardRef;

const QString deleteFromProject = QStringLiteral("Delete from Project");

/// Deletes the chart card with a record that puts it back into its list and into every figure
/// that held it; the redo deletes it again.
bool deleteRestorably(AppState &state, const AnalysisCardRef &ref, UndoManager *undoManager,
    const std::function<bool(AppState &)> &deletion)
{
    std::optional<SupplementalLayerRestoration> restoration
        = supplementalLayerRestoration(state, ref, std::nullopt, true);
    if (!deletion(state))
        return false;
    if (undoManager && restoration) {
        completeSupplementalLayerRestoration(state, restoration);
        registerSupplementalLayerUndo(restoration, deleteFromProject, *undoManager,
            [ref](AppState &again, UndoManager *manager) { again.deleteSupplementalCardFromProject(ref, manager); });
    }
    return true;
}

} // namespace

bool AppState::deletePieDonutChart(const QUuid &id)
{
    if (!model::firstWithId(pieDonutChartCards(), id))
        return false;
    removeProjectSupplementalCardReferences({AnalysisCardKind::pieDonutChart, id});
    removeCardsWithId(pieDonutChartCards, id);
    if (selectedChartsCardRef() == model::ChartsCardRef {model::ChartsCardRef::Kind::categorical, id})
        selectedChartsCardRef.set(repairedChartsSelection(std::nullopt));
    return true;
}

std::optional<model::CorrelationMatrixCard> AppState::visibleCorrelationCard(const QUuid &figureID) const
{
    const std::optional<FigureLayerVisibilityLookup> lookup = FigureLayerVisibilityLookup::of(figureID, *this);
    if (!lookup)
        return std::nullopt;
    // Project order decides between two shown matrices, not the figure's order.
    for (const model::CorrelationMatrixCard &card : correlationMatrixCards()) {
        if (lookup->isVisible({AnalysisCardKind::correlationMatrix, card.id}, model::FigureOutputKey::Kind::primary)) {
            model::CorrelationMatrixCard shown = card;
            shown.isVisible = true;
            return shown;
        }
    }
    return std::nullopt;
}

bool AppState::deleteCorrelationMatrixCard(const QUuid &id)
{
    if (!model::firstWithId(correlationMatrixCards(), id))
        return false;
    const AnalysisCardRef ref {AnalysisCardKind::correlationMatrix, id};
    QList<QUuid> showing;
    for (const model::Figure &figure : m_figure->figures()) {
        const std::optional<model::CorrelationMatrixCard> shown = visibleCorrelationCard(figure.id);
        if (shown && shown->id == id && isFigureMember(figure.id, ref, catalogInput()))
            showing.append(figure.id);
    }
    removeProjectSupplementalCardReferences(ref);
    removeCardsWithId(correlationMatrixCards, id);

    // A figure that showed the card shows its first remaining matrix instead, without undo.
    for (const QUuid &figureID : showing) {
        if (visibleCorrelationCard(figureID))
            continue;
        for (const model::AnalysisFigureCardEntry &member :
            model::FigureLayerCatalog::members(figureID, catalogInput())) {
            if (member.ref.kind == AnalysisCardKind::correlationMatrix) {
                setFigureLayerVisibility({figureID, member.ref, model::FigureOutputKey::Kind::primary}, true, nullptr);
                break;
            }
        }
    }
    return true;
}

bool AppState::deleteSupplementalCardFromProject(const AnalysisCardRef &ref, UndoManager *undoManager)
{
    return deleteRestorably(*this, ref, undoManager, [&](AppState &state) {
        switch (ref.kind) {
        case AnalysisCardKind::correlationMatrix:
            return state.deleteCorrelationMatrixCard(ref.cardUUID);
        case AnalysisCardKind::pieDonutChart:
            return state.deletePieDonutChart(ref.cardUUID);
        case AnalysisCardKind::distributionChart:
            return state.deleteDistributionChart(ref.cardUUID);
        default:
            return false;
        }
    });
}

bool AppState::resetCorrelationViews(const QUuid &figureID, UndoManager *undoManager)
{
    const std::optional<FigureLayerVisibilityLookup> lookup = FigureLayerVisibilityLookup::of(figureID, *this);
    if (!lookup)
        return false;
    QList<AnalysisCardRef> refs;
    for (const AnalysisCardRef &member : lookup->members) {
        if (member.kind == AnalysisCardKind::correlationMatrix)
            refs.append(member);
    }
    if (refs.isEmpty())
        return false;
    // A card another figure also holds only leaves this one; any other is deleted.
    QSet<AnalysisCardRef> shared;
    for (const model::Figure &figure : m_figure->figures()) {
        if (figure.id == figureID || !figure.supplementalCardEntries)
            continue;
        for (const model::AnalysisFigureCardEntry &entry : *figure.supplementalCardEntries) {
            if (refs.contains(entry.ref))
                shared.insert(entry.ref);
        }
    }

    if (undoManager)
        undoManager->beginUndoGrouping();
    for (const AnalysisCardRef &ref : refs) {
        if (shared.contains(ref))
            removeFigureLayer({figureID, ref, std::nullopt}, undoManager);
        else
            deleteRestorably(*this, ref, undoManager,
                [&](AppState &state) { return state.deleteCorrelationMatrixCard(ref.cardUUID); });
    }
    if (undoManager) {
        undoManager->setActionName(QStringLiteral("Reset Correlations"));
        undoManager->endUndoGrouping();
    }
    return true;
}

} // namespace korvane::state
