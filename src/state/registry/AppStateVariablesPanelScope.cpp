// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

namespace {

using model::firstWithId;

void insert(QSet<QUuid> &ids, const std::optional<QUuid> &id)
{
    if (id)
        ids.insert(*id);
}

template <typename Card> void insertXYZ(QSet<QUuid> &ids, const Card &card)
{
    insert(ids, card.xVariableId);
    insert(ids, card.yVariableId);
    insert(ids, card.zVariableId);
}

// Histograms and density fits: the sample, and the densities only for pre-binned data.
template <typename Card> void insertBinned(QSet<QUuid> &ids, const Card &card)
{
    insert(ids, card.variableId);
    if (card.preBinned)
        insert(ids, card.yVariableId);
}

template <typename Series> void insertSeries(QSet<QUuid> &ids, const QList<Series> &series)
{
    for (const Series &one : series) {
        insert(ids, one.xVariableId);
        insert(ids, one.yVariableId);
    }
}

} // namespace

QSet<QUuid> AppState::variableIDsReferencedByFigure(const model::Figure &figure) const
{
    using model::FigureCardKind;
    QSet<QUuid> ids;
    for (const model::FigureCardEntry &entry : figure.cardEntries) {
        const QUuid &id = entry.ref.cardUUID;
        switch (entry.ref.kind) {
        case FigureCardKind::xy:
            if (const auto *card = firstWithId(xyPlotCards(), id)) {
                insert(ids, card->xVariableId);
                insert(ids, card->yVariableId);
                insert(ids, card->yLowerVariableId);
                insert(ids, card->yUpperVariableId);
                insert(ids, card->yErrorVariableId);
                insertSeries(ids, card->additionalSeries);
            }
            break;
        case FigureCardKind::animatedLine:
            if (const auto *card = firstWithId(animatedLineCards(), id); card && card->source) {
                if (const auto *source = card->source->as<model::AnimatedLineSource::Variables>()) {
                    insert(ids, source->xVariableId);
                    for (const model::VariableFrameReference &frame : source->frames)
                        ids.insert(frame.yVariableId);
                }
            }
            break;
        case FigureCardKind::histogram:
            if (const auto *card = firstWithId(histogramCards(), id))
                insertBinned(ids, *card);
            break;
        case FigureCardKind::histogramCustomFit:
            if (const auto *card = firstWithId(histogramCustomFitCards(), id))
                insertBinned(ids, *card);
            break;
        case FigureCardKind::analysis:
            if (const auto *card = firstWithId(analysisFitCards(), id))
                insertBinned(ids, *card);
            break;
        case FigureCardKind::auc:
            if (const auto *card = firstWithId(aucCards(), id)) {
                insert(ids, card->xVariableId);
                insert(ids, card->yVariableId);
            }
            break;
        case FigureCardKind::cdf:
            if (const auto *card = firstWithId(cdfCards(), id))
                insert(ids, card->variableId);
            break;
        case FigureCardKind::xminDiagnostic:
            if (const auto *card = firstWithId(xminDiagnosticCards(), id))
                insert(ids, card->variableId);
            break;
        case FigureCardKind::fssCollapse:
            if (const auto *card = firstWithId(fssCollapseCards(), id)) {
                for (const model::FSSCollapseDatasetRow &row : card->rows)
                    insert(ids, row.variableId);
            }
            break;
        case FigureCardKind::esScaling:
            if (const auto *card = firstWithId(esScalingFitCards(), id)) {
                insert(ids, card->sVariableId);
                insert(ids, card->eVariableId);
            }
            break;
        case FigureCardKind::psd:
            if (const auto *card = firstWithId(psdCards(), id)) {
                insert(ids, card->variableId);
                insert(ids, card->timeVariableId);
            }
            break;
        case FigureCardKind::peakFit:
            if (const auto *card = firstWithId(peakFitCards(), id)) {
                insert(ids, card->xVariableId);
                insert(ids, card->yVariableId);
            }
            break;
        case FigureCardKind::dualAxis:
            if (const auto *card = firstWithId(dualAxisCards(), id))
                insertSeries(ids, card->series);
            break;
        case FigureCardKind::plot3d:
            // The scene's layer cards count although the figure lists them elsewhere.
            if (const auto *scene = firstWithId(plot3DCards(), id)) {
                insertXYZ(ids, *scene);
                for (const model::Plot3DScatterCard &layer : plot3DScatterCards()) {
                    if (layer.sourcePlot3DCardId == id)
                        insertXYZ(ids, layer);
                }
                for (const model::Plot3DLineCard &layer : plot3DLineCards()) {
                    if (layer.sourcePlot3DCardId == id)
                        insertXYZ(ids, layer);
                }
            }
            break;
        }
    }
    return ids;
}

void AppState::reconcileVariablesPanelScope(const QUuid &figureId, const QSet<QUuid> &previousReferencedIDs)
{
    const std::optional<qsizetype> index = m_figure->figureIndex(figureId);
    if (!index)
        return;
    const bool usesVariables = !variableIDsReferencedByFigure(m_figure->figures().at(*index)).isEmpty();
    // Only a change between using no variable and using some moves the scope.
    if (usesVariables == !previousReferencedIDs.isEmpty())
        return;
    editFigure(*m_figure, figureId, [&](model::Figure &figure) {
        figure.variablesPanelScope
            = usesVariables ? model::VariablesPanelScope::figureOnly : model::VariablesPanelScope::all;
    });
}

QList<QUuid> AppState::figureIds(const model::FigureCardRef &ref) const
{
    QList<QUuid> ids;
    for (const model::Figure &figure : m_figure->figures()) {
        const bool holds = std::any_of(figure.cardEntries.cbegin(), figure.cardEntries.cend(),
            [&](const model::FigureCardEntry &entry) { return entry.ref == ref; });
        if (holds)
            ids.append(figure.id);
    }
    return ids;
}

QSet<QUuid> AppState::referencedVariablesOf(const QUuid &figureId) const
{
    const std::optional<model::Figure> figure = m_figure->figure(figureId);
    return figure ? variableIDsReferencedByFigure(*figure) : QSet<QUuid>();
}

QMap<QUuid, QSet<QUuid>> AppState::referencedVariablesByFigure(const QList<QUuid> &ids) const
{
    // One entry per id, also if two figures ever share one.
    QMap<QUuid, QSet<QUuid>> previous;
    for (const QUuid &id : ids) {
        if (!previous.contains(id))
            previous.insert(id, referencedVariablesOf(id));
    }
    return previous;
}

void AppState::reconcileVariablesPanelScopeAroundCardMutation(
    const model::FigureCardRef &ref, const std::function<void()> &mutate)
{
    const QList<QUuid> ids = figureIds(ref);
    const QMap<QUuid, QSet<QUuid>> previous = referencedVariablesByFigure(ids);
    mutate();
    for (const QUuid &id : ids)
        reconcileVariablesPanelScope(id, previous.value(id));
}

} // namespace korvane::state
