// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureLayerCatalog.h"
#include "state/layers/FigureLayerVisibilityLookup.h"
#include "state/registry/FigureStoreEdit_p.h"
#include "state/undo/UndoManager.h"
#include "state/undo/UndoStep.h"

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::AnalysisCardRef;
using model::FigureOutputKey;
using VisibilityState = FigureLayerVisibilityState;
using ChangeSet = FigureLayerVisibilityChangeSet;

QList<FigureOutputKey> outputKeys(const AnalysisCardRef &card, const model::FigureCatalogInput &input)
{
    QList<FigureOutputKey> keys;
    for (const model::FigureLayerCatalog::Output &output : model::FigureLayerCatalog::outputs(card, input))
        keys.append(output.key);
    return keys;
}

/// Writes the snapshot's values back for the keys of @p changes, skipping cards that are no
/// members any more and outputs their card no longer lists. A key the snapshot does not hold
/// removes the stored parent or output entry, so that the default applies again. The result is
/// the snapshot before the write, when the write changed anything.
std::optional<VisibilityState> writeBack(
    AppState &state, const VisibilityState &snapshot, const ChangeSet &changes, const QUuid &figureID)
{
    const std::optional<VisibilityState> before = state.figureLayerVisibilityState(figureID);
    if (!before)
        return std::nullopt;
    // Members in catalogue order, so entries written back are appended in a fixed order.
    const model::FigureCatalogInput input = state.catalogInput();
    QList<AnalysisCardRef> members;
    QHash<AnalysisCardRef, QList<FigureOutputKey>> memberOutputs;
    for (const model::AnalysisFigureCardEntry &member : model::FigureLayerCatalog::members(figureID, input)) {
        if (memberOutputs.contains(member.ref))
            continue;
        members.append(member.ref);
        memberOutputs.insert(member.ref, outputKeys(member.ref, input));
    }

    editFigure(state.figure(), figureID, [&](model::Figure &figure) {
        for (model::FigureCardEntry &entry : figure.cardEntries) {
            if (changes.cardEntries.contains(entry.ref) && snapshot.cardEntries.contains(entry.ref))
                entry.isVisible = snapshot.cardEntries.value(entry.ref);
        }
        if (figure.supplementalCardEntries) {
            for (model::AnalysisFigureCardEntry &entry : *figure.supplementalCardEntries) {
                if (changes.supplementalCardEntries.contains(entry.ref)
                    && snapshot.supplementalCardEntries.contains(entry.ref))
                    entry.isVisible = snapshot.supplementalCardEntries.value(entry.ref);
            }
        }
        model::FigureLayerPresentation &presentation = figure.layerPresentation;
        for (const AnalysisCardRef &card : members) {
            if (!changes.parents.contains(card))
                continue;
            if (const auto stored = snapshot.parents.constFind(card); stored != snapshot.parents.cend())
                presentation.setParentVisibility(*stored, card);
            else
                presentation.parents.removeIf([&](const model::FigureParentPresentation &p) { return p.card == card; });
        }
        for (const AnalysisCardRef &card : members) {
            for (const FigureOutputKey &output : memberOutputs.value(card)) {
                const FigureOutputVisibilityKey key {card, output};
                if (!changes.outputs.contains(key))
                    continue;
                if (const auto stored = snapshot.outputs.constFind(key); stored != snapshot.outputs.cend())
                    presentation.setVisibility(*stored, card, output);
                else
                    presentation.outputs.removeIf(
                        [&](const model::FigureOutputPresentation &o) { return o.card == card && o.output == output; });
            }
        }
    });

    const std::optional<VisibilityState> after = state.figureLayerVisibilityState(figureID);
    if (!after || *after == *before)
        return std::nullopt;
    return before;
}

/// Puts a figure's visibility back over the keys of one change, and returns the step that
/// puts back what it overwrote.
class FigureLayerVisibilityRestore final : public UndoStep
{
public:
    FigureLayerVisibilityRestore(VisibilityState snapshot, ChangeSet changes, QUuid figureID)
        : m_snapshot(std::move(snapshot))
        , m_changes(std::move(changes))
        , m_figureID(figureID)
    { }

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        std::optional<VisibilityState> overwritten = writeBack(state, m_snapshot, m_changes, m_figureID);
        if (!overwritten)
            return nullptr;
        return std::make_unique<FigureLayerVisibilityRestore>(std::move(*overwritten), m_changes, m_figureID);
    }

private:
    VisibilityState m_snapshot;
    ChangeSet m_changes;
    QUuid m_figureID;
};

} // namespace

std::optional<FigureLayerVisibilityState> AppState::figureLayerVisibilityState(const QUuid &figureID) const
{
    const std::optional<model::Figure> figure = m_figure->figure(figureID);
    if (!figure)
        return std::nullopt;
    // Of two entries with one key the later one counts.
    VisibilityState snapshot;
    for (const model::FigureCardEntry &entry : figure->cardEntries)
        snapshot.cardEntries.insert(entry.ref, entry.isVisible);
    for (const model::AnalysisFigureCardEntry &entry :
        figure->supplementalCardEntries.value_or(QList<model::AnalysisFigureCardEntry>()))
        snapshot.supplementalCardEntries.insert(entry.ref, entry.isVisible);
    for (const model::FigureParentPresentation &parent : figure->layerPresentation.parents)
        snapshot.parents.insert(parent.card, parent.isVisible);
    for (const model::FigureOutputPresentation &output : figure->layerPresentation.outputs)
        snapshot.outputs.insert({output.card, output.output}, output.isVisible);
    return snapshot;
}

void AppState::restoreFigureLayerVisibilityState(const FigureLayerVisibilityState &state,
    const FigureLayerVisibilityChangeSet &changes, const QUuid &figureID, const QString &actionName,
    UndoManager *undoManager)
{
    std::optional<VisibilityState> overwritten = writeBack(*this, state, changes, figureID);
    if (!overwritten || !undoManager)
        return;
    undoManager->registerStep(
        std::make_unique<FigureLayerVisibilityRestore>(std::move(*overwritten), changes, figureID));
    undoManager->setActionName(actionName);
}

void AppState::setFigureLayerVisibility(const model::FigureLayerID &layer, bool isVisible, UndoManager *undoManager)
{
    const QUuid &figureID = layer.figureID;
    const AnalysisCardRef &card = layer.card;
    const std::optional<FigureLayerVisibilityLookup> lookup = FigureLayerVisibilityLookup::of(figureID, *this);
    if (!lookup || !lookup->memberVisibility.contains(card))
        return;
    const QList<FigureOutputKey> listed = outputKeys(card, catalogInput());
    if (layer.output && !listed.contains(*layer.output))
        return;
    const bool isOverlay = layer.output && layer.output->kind == FigureOutputKey::Kind::heatMapOverlay;
    const bool current
        = isOverlay ? lookup->preferredVisibility(card, layer.output) : lookup->isVisible(card, layer.output);

    // Showing a correlation matrix hides the figure's other ones.
    QList<AnalysisCardRef> otherMatrices;
    if (card.kind == AnalysisCardKind::correlationMatrix && isVisible) {
        for (const AnalysisCardRef &member : lookup->members) {
            if (member.kind == AnalysisCardKind::correlationMatrix && member != card)
                otherMatrices.append(member);
        }
    }
    const bool otherMatrixShown = std::any_of(otherMatrices.cbegin(), otherMatrices.cend(),
        [&](const AnalysisCardRef &other) { return lookup->isVisible(other, FigureOutputKey()); });
    if (!otherMatrixShown && isVisible == current)
        return;

    const std::optional<VisibilityState> before = figureLayerVisibilityState(figureID);
    if (!otherMatrices.isEmpty()) {
        editFigure(*m_figure, figureID, [&](model::Figure &figure) {
            for (const AnalysisCardRef &other : otherMatrices)
                figure.layerPresentation.setParentVisibility(false, other);
        });
    }

    if (!layer.output) {
        if (const std::optional<model::FigureCardRef> primary = card.xyWorkspaceRef()) {
            m_figure->setCardVisibility(figureID, *primary, isVisible);
        } else {
            editFigure(*m_figure, figureID, [&](model::Figure &figure) {
                if (figure.supplementalCardEntries) {
                    for (model::AnalysisFigureCardEntry &entry : *figure.supplementalCardEntries) {
                        if (entry.ref == card) {
                            entry.isVisible = isVisible;
                            break;
                        }
                    }
                }
                figure.layerPresentation.setParentVisibility(isVisible, card);
            });
        }
    } else {
        // Showing an output of a hidden card shows the card with only that output. An overlay
        // keeps its own flag and leaves its heat map as it is.
        if (isVisible && !isOverlay) {
            const std::optional<FigureLayerVisibilityLookup> fresh = FigureLayerVisibilityLookup::of(figureID, *this);
            if (!(fresh && fresh->isVisible(card, std::nullopt))) {
                editFigure(*m_figure, figureID, [&](model::Figure &figure) {
                    for (const FigureOutputKey &output : listed)
                        figure.layerPresentation.setVisibility(false, card, output);
                });
                setFigureLayerVisibility({figureID, card, std::nullopt}, true, nullptr);
            }
        }
        editFigure(*m_figure, figureID,
            [&](model::Figure &figure) { figure.layerPresentation.setVisibility(isVisible, card, *layer.output); });
    }

    if (!undoManager || !before)
        return;
    const std::optional<VisibilityState> after = figureLayerVisibilityState(figureID);
    if (!after)
        return;
    ChangeSet changes(*before, *after);
    if (changes.isEmpty())
        return;
    undoManager->registerStep(std::make_unique<FigureLayerVisibilityRestore>(*before, std::move(changes), figureID));
    undoManager->setActionName(isVisible ? QStringLiteral("Show Layer") : QStringLiteral("Hide Layer"));
}

} // namespace korvane::state
