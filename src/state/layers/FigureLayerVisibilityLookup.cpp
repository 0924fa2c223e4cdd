// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/FigureLayerVisibilityLookup.h"

#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureState.h"
#include "state/core/AppState.h"

namespace korvane::state {

namespace {

/// Keeps the first value stored for a key.
template <typename Key> void insertFirst(QHash<Key, bool> &map, const Key &key, bool value)
{
    if (!map.contains(key))
        map.insert(key, value);
}

} // namespace

std::optional<FigureLayerVisibilityLookup> FigureLayerVisibilityLookup::of(
    const QUuid &figureID, const AppState &appState)
{
    const std::optional<model::Figure> figure = appState.figure().figure(figureID);
    if (!figure)
        return std::nullopt;
    FigureLayerVisibilityLookup lookup;
    lookup.figureID = figureID;
    lookup.appState = &appState;
    // The first entry of a card decides, in each of the three places.
    for (const model::AnalysisFigureCardEntry &member :
        model::FigureLayerCatalog::members(figureID, appState.catalogInput())) {
        lookup.members.append(member.ref);
        insertFirst(lookup.memberVisibility, member.ref, member.isVisible);
    }
    for (const model::FigureParentPresentation &parent : figure->layerPresentation.parents)
        insertFirst(lookup.parents, parent.card, parent.isVisible);
    for (const model::FigureOutputPresentation &output : figure->layerPresentation.outputs)
        insertFirst(lookup.outputs, FigureOutputVisibilityKey {output.card, output.output}, output.isVisible);
    return lookup;
}

bool FigureLayerVisibilityLookup::isVisible(
    const model::AnalysisCardRef &card, const std::optional<model::FigureOutputKey> &output) const
{
    const auto member = memberVisibility.constFind(card);
    if (member == memberVisibility.cend())
        return false;
    const bool parentVisible = parents.value(card, *member);
    if (!output)
        return parentVisible;
    const std::optional<bool> legacy = legacyVisibility(card, *output);
    if (!legacy)
        return false;
    return parentVisible && outputs.value({card, *output}, *legacy);
}

bool FigureLayerVisibilityLookup::preferredVisibility(
    const model::AnalysisCardRef &card, const std::optional<model::FigureOutputKey> &output) const
{
    const auto member = memberVisibility.constFind(card);
    if (member == memberVisibility.cend())
        return false;
    if (!output)
        return parents.value(card, *member);
    const auto stored = outputs.constFind({card, *output});
    if (stored != outputs.cend())
        return *stored;
    return legacyVisibility(card, *output).value_or(true);
}

std::optional<bool> FigureLayerVisibilityLookup::legacyVisibility(
    const model::AnalysisCardRef &card, const model::FigureOutputKey &output) const
{
    for (const model::FigureLayerCatalog::Output &listed :
        model::FigureLayerCatalog::outputs(card, appState->catalogInput())) {
        if (listed.key == output)
            return listed.legacyVisible;
    }
    return std::nullopt;
}

} // namespace korvane::state
