// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureCatalogInput.h"

namespace korvane::model {

namespace {

template <typename T> std::optional<QUuid> sourceOf(const QList<T> &cards, const QUuid &id)
{
    if (const T *card = firstWithId(cards, id))
        return card->sourcePlot3DCardId;
    return std::nullopt;
}

} // namespace

const Figure *FigureCatalogInput::figure(const QUuid &id) const
{
    return firstWithId(figures, id);
}

AnalysisWorkspaceMode FigureCatalogInput::analysisWorkspaceMode(const QUuid &figureID) const
{
    return analysisWorkspaceModes.value(figureID, AnalysisWorkspaceMode::xy);
}

const HeatMapWorkspace *FigureCatalogInput::heatMapWorkspace(const QUuid &id) const
{
    return firstWithId(heatMapWorkspaces, id);
}

std::optional<QUuid> FigureCatalogInput::sourcePlot3DCardID(const AnalysisCardRef &card) const
{
    switch (card.kind) {
    case AnalysisCardKind::plot3DScatter:
        return sourceOf(plot3DScatterCards, card.cardUUID);
    case AnalysisCardKind::plot3DLine:
        return sourceOf(plot3DLineCards, card.cardUUID);
    case AnalysisCardKind::plot3DFit:
        return sourceOf(plot3DFitCards, card.cardUUID);
    case AnalysisCardKind::plot3DCustomFit:
        return sourceOf(plot3DCustomFitCards, card.cardUUID);
    default:
        return std::nullopt;
    }
}

} // namespace korvane::model
