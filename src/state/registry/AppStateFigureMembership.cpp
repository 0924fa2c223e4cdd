// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/analytics/AppAnalyticsTracking.h"
#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

namespace {

bool holdsCard(const std::optional<model::Figure> &figure, const model::FigureCardRef &ref)
{
    return figure
        && std::any_of(figure->cardEntries.cbegin(), figure->cardEntries.cend(),
            [&](const model::FigureCardEntry &entry) { return entry.ref == ref; });
}

model::FigureCardRef sceneRef(const QUuid &cardId)
{
    return {model::FigureCardKind::plot3d, cardId};
}

} // namespace

void AppState::addCardToFigure(
    const QUuid &figureId, const model::FigureCardRef &ref, const std::optional<model::FigureCardKind> &reportedKind)
{
    const QSet<QUuid> previous = referencedVariablesOf(figureId);
    const bool heldBefore = holdsCard(m_figure->figure(figureId), ref);
    m_figure->addCardToFigure(figureId, ref);
    normalizeFigureLayers(figureId);
    reconcileVariablesPanelScope(figureId, previous);
    if (!heldBefore && holdsCard(m_figure->figure(figureId), ref)) {
        recordFigureCardCreated(figureId, analysisWorkspaceMode(figureId), AppAnalyticsFigureFamily::xy,
            analyticsKind(reportedKind.value_or(ref.kind)));
    }
}

void AppState::recordFigureCardCreated(const QUuid & /*workspaceId: not sent*/,
    model::AnalysisWorkspaceMode workspaceMode, AppAnalyticsFigureFamily family, const QString &kind)
{
    m_analytics->log(AppAnalyticsEvents::figureCardCreated(workspaceMode, family, kind));
}

void AppState::attachPlot3DCard(const QUuid &cardId, const QUuid &figureId)
{
    const QSet<QUuid> previous = referencedVariablesOf(figureId);
    m_figure->addCardToFigure(figureId, sceneRef(cardId));
    reconcileVariablesPanelScope(figureId, previous);
}

void AppState::removeCardFromFigure(const QUuid &figureId, const model::FigureCardRef &ref)
{
    const QSet<QUuid> previous = referencedVariablesOf(figureId);
    m_figure->removeCardFromFigure(figureId, ref);
    reconcileVariablesPanelScope(figureId, previous);
}

QSet<QUuid> AppState::plot3DCardIds(const QUuid &figureId) const
{
    QSet<QUuid> ids;
    if (const std::optional<model::Figure> figure = m_figure->figure(figureId)) {
        for (const model::FigureCardEntry &entry : figure->cardEntries) {
            if (entry.ref.kind == model::FigureCardKind::plot3d)
                ids.insert(entry.ref.cardUUID);
        }
    }
    return ids;
}

QList<model::Plot3DCard> AppState::plot3DCardsIn(const QUuid &figureId) const
{
    const QSet<QUuid> ids = plot3DCardIds(figureId);
    QList<model::Plot3DCard> cards;
    for (const model::Plot3DCard &card : plot3DCards()) {
        if (ids.contains(card.id))
            cards.append(card);
    }
    return cards;
}

void AppState::backfillPlot3DCardFigureMembership()
{
    QSet<QUuid> existing;
    for (const model::Plot3DCard &card : plot3DCards())
        existing.insert(card.id);

    QSet<QUuid> held;
    QList<QUuid> repaired;
    const QList<model::Figure> snapshot = m_figure->figures();
    for (const model::Figure &figure : snapshot) {
        for (const model::FigureCardEntry &entry : figure.cardEntries) {
            if (entry.ref.kind != model::FigureCardKind::plot3d)
                continue;
            if (existing.contains(entry.ref.cardUUID)) {
                held.insert(entry.ref.cardUUID);
            } else {
                m_figure->removeCardFromFigure(figure.id, entry.ref);
                if (!repaired.contains(figure.id))
                    repaired.append(figure.id);
            }
        }
    }
    for (const QUuid &id : repaired) {
        const std::optional<model::Figure> figure = m_figure->figure(id);
        if (figure && figure->variablesPanelScope == model::VariablesPanelScope::figureOnly
            && variableIDsReferencedByFigure(*figure).isEmpty())
            editFigure(*m_figure, id,
                [](model::Figure &changed) { changed.variablesPanelScope = model::VariablesPanelScope::all; });
    }

    QList<QUuid> orphans;
    for (const model::Plot3DCard &card : plot3DCards()) {
        if (!held.contains(card.id))
            orphans.append(card.id);
    }
    if (orphans.isEmpty())
        return;

    std::optional<QUuid> target;
    for (const model::Figure &figure : m_figure->figures()) {
        if (analysisWorkspaceMode(figure.id) == model::AnalysisWorkspaceMode::plot3D) {
            target = figure.id;
            break;
        }
    }
    if (!target) {
        target = m_figure->addFigure(QStringLiteral("3D Figure"), figureUI()).id;
        analysisWorkspaceModes.edit([&](auto &modes) { modes.insert(*target, model::AnalysisWorkspaceMode::plot3D); });
    }
    for (const QUuid &orphan : orphans) {
        const QSet<QUuid> previous = referencedVariablesOf(*target);
        m_figure->addCardToFigure(*target, sceneRef(orphan));
        reconcileVariablesPanelScope(*target, previous);
    }
}

} // namespace korvane::state
