// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"

#include "model/figure/FigureLayerCatalog.h"
#include "state/layers/FigureLayerVisibilityLookup.h"
#include "state/layers/LayerCardKinds_p.h"

namespace korvane::state {

namespace {

using model::AnalysisCardRef;
using model::FigureOutputKey;

/// The visibility a child takes where it is newly attached: as in the first figure that holds
/// it, else its primary output's default.
bool inheritedVisibility(const AppState &state, const AnalysisCardRef &ref, const QList<QUuid> &holders)
{
    if (!holders.isEmpty()) {
        const std::optional<FigureLayerVisibilityLookup> lookup
            = FigureLayerVisibilityLookup::of(holders.first(), state);
        return lookup && lookup->isVisible(ref, FigureOutputKey::Kind::primary);
    }
    for (const model::FigureLayerCatalog::Output &output :
        model::FigureLayerCatalog::outputs(ref, state.catalogInput())) {
        if (output.key == FigureOutputKey(FigureOutputKey::Kind::primary))
            return output.legacyVisible;
    }
    return true;
}

} // namespace

std::optional<QUuid> AppState::reconcileFigureOwnedPlot3DChild(const AnalysisCardRef &ref,
    const std::optional<QUuid> &previousSceneID, const std::optional<QUuid> &sourceSceneID,
    std::optional<bool> requestedVisibility)
{
    if (!isPlot3DLayerKind(ref.kind) || !sourceSceneID || !model::firstWithId(plot3DCards(), *sourceSceneID))
        return std::nullopt;
    const model::FigureCatalogInput input = catalogInput();
    const model::FigureCardRef scene {model::FigureCardKind::plot3d, *sourceSceneID};
    QList<QUuid> holders;
    QList<QUuid> targets;
    for (const model::Figure &figure : m_figure->figures()) {
        if (isFigureMember(figure.id, ref, input))
            holders.append(figure.id);
        if (std::any_of(figure.cardEntries.cbegin(), figure.cardEntries.cend(),
                [&](const model::FigureCardEntry &entry) { return entry.ref == scene; }))
            targets.append(figure.id);
    }

    const QUuid active = m_figure->activeFigureId();
    if (targets.isEmpty()) {
        std::optional<QUuid> home;
        if (!holders.isEmpty())
            home = holders.first();
        else if (m_figure->figure(active))
            home = active;
        if (!home)
            return std::nullopt;
        attachPlot3DCard(*sourceSceneID, *home);
        targets = {*home};
    }
    // Read before any layer moves.
    const bool inherited = inheritedVisibility(*this, ref, holders);

    QList<QUuid> kept = holders;
    if (previousSceneID != sourceSceneID) {
        kept.clear();
        for (const QUuid &holder : holders) {
            if (targets.contains(holder))
                kept.append(holder);
            else
                removeFigureLayer({holder, ref, std::nullopt}, nullptr);
        }
    }
    bool attached = false;
    if (kept.isEmpty()) {
        const QUuid chosen = targets.contains(active) ? active : targets.first();
        attachFigureLayer(ref, chosen);
        kept = {chosen};
        attached = true;
    }

    if (requestedVisibility) {
        for (const QUuid &holder : kept)
            setFigureLayerVisibility({holder, ref, FigureOutputKey::Kind::primary}, *requestedVisibility, nullptr);
    } else if (attached) {
        setFigureLayerVisibility({kept.first(), ref, FigureOutputKey::Kind::primary}, inherited, nullptr);
    }
    return kept.contains(active) ? active : kept.first();
}

} // namespace korvane::state
