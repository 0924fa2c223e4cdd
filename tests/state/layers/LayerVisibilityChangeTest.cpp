// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/FigureLayerVisibilityLookup.h"

#include "state/layers/LayerTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using state::FigureLayerVisibilityLookup;

namespace {

model::HeatMapCard heatMapWithOverlay()
{
    model::HeatMapCard card;
    card.overlaySeries.append(model::HeatMapOverlaySeries());
    return card;
}

} // namespace

/// Beside the XY figure: a correlations figure showing two matrices, and a heat-map figure
/// whose workspace shows a heat map with one overlay.
class LayerVisibilityTest : public LayerTest
{
protected:
    LayerVisibilityTest()
    {
        appState.correlationMatrixCards.set({first, second});
        edit(correlations, [&](model::Figure &figure) {
            figure.supplementalCardEntries
                = QList {model::AnalysisFigureCardEntry(firstRef), model::AnalysisFigureCardEntry(secondRef)};
        });
        appState.heatMapCards.set({heatMap});
        appState.ensureHeatMapWorkspace(heatMaps);
        appState.addHeatMapCardToActiveWorkspace(heatMap);
        appState.normalizeFigureLayers();
    }

    bool isVisible(const QUuid &figureID, const AnalysisCardRef &card,
        const std::optional<FigureOutputKey> &output = std::nullopt) const
    {
        return FigureLayerVisibilityLookup::of(figureID, appState)->isVisible(card, output);
    }

    const model::CorrelationMatrixCard first;
    const model::CorrelationMatrixCard second;
    const AnalysisCardRef firstRef {AnalysisCardKind::correlationMatrix, first.id};
    const AnalysisCardRef secondRef {AnalysisCardKind::correlationMatrix, second.id};
    const QUuid correlations = addFigure(model::AnalysisWorkspaceMode::correlations);
    const model::HeatMapCard heatMap = heatMapWithOverlay();
    const AnalysisCardRef heatMapRef {AnalysisCardKind::heatMap, heatMap.id};
    const FigureOutputKey overlay {OutputKind::heatMapOverlay, heatMap.overlaySeries.first().id};
    const QUuid heatMaps = addFigure(model::AnalysisWorkspaceMode::heatMap);
};

TEST_F(LayerVisibilityTest, EachChangeIsOneUndoStepThatGivesBackTheSameDocument)
{
    struct Case
    {
        const char *name;
        std::function<void()> before;
        FigureLayerID layer;
        bool show;
        const char *actionName; ///< none: nothing changes and nothing is registered
        std::function<void()> check;
    };
    const auto hideCDF = [&] { figures.setCardVisibility(figureId, {model::FigureCardKind::cdf, cdf.id}, false); };
    const auto hideHeatMap = [&] {
        edit(heatMaps, [&](model::Figure &figure) { figure.layerPresentation.setParentVisibility(false, heatMapRef); });
    };
    const auto storeOverlay = [&](bool shown) {
        hideHeatMap();
        edit(heatMaps,
            [&](model::Figure &figure) { figure.layerPresentation.setVisibility(shown, heatMapRef, overlay); });
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"hiding a shown card", nothing, {figureId, xyRef, std::nullopt}, false, "Hide Layer",
            [&] { EXPECT_FALSE(figure().cardEntries[0].isVisible); }},
        {"showing a shown card", nothing, {figureId, xyRef, std::nullopt}, true, nullptr, nothing},
        {"showing an output of a hidden card", hideCDF, {figureId, cdfRef, OutputKind::data}, true, "Show Layer",
            [&] {
                EXPECT_TRUE(isVisible(figureId, cdfRef));
                EXPECT_TRUE(isVisible(figureId, cdfRef, OutputKind::data));
                EXPECT_FALSE(FigureLayerVisibilityLookup::of(figureId, appState)
                                 ->preferredVisibility(cdfRef, FigureOutputKey(OutputKind::fit)));
            }},
        {"hiding an output of a hidden card", hideCDF, {figureId, cdfRef, OutputKind::fit}, false, nullptr, nothing},
        {"a card outside the figure", nothing, {figureId, {AnalysisCardKind::cdf, QUuid::createUuid()}, std::nullopt},
            false, nullptr, nothing},
        {"an output the card does not list", nothing, {figureId, cdfRef, OutputKind::primary}, false, nullptr, nothing},
        {"showing a shown matrix beside another shown one", nothing, {correlations, firstRef, std::nullopt}, true,
            "Show Layer", [&] { EXPECT_FALSE(isVisible(correlations, secondRef)); }},
        {"hiding one matrix", nothing, {correlations, firstRef, std::nullopt}, false, "Hide Layer",
            [&] { EXPECT_TRUE(isVisible(correlations, secondRef)); }},
        {"showing an overlay of a hidden heat map", [&] { storeOverlay(false); }, {heatMaps, heatMapRef, overlay}, true,
            "Show Layer",
            [&] {
                EXPECT_FALSE(isVisible(heatMaps, heatMapRef));
                EXPECT_TRUE(
                    FigureLayerVisibilityLookup::of(heatMaps, appState)->preferredVisibility(heatMapRef, overlay));
            }},
        {"hiding an overlay of a hidden heat map", [&] { storeOverlay(true); }, {heatMaps, heatMapRef, overlay}, false,
            "Hide Layer",
            [&] {
                EXPECT_FALSE(
                    FigureLayerVisibilityLookup::of(heatMaps, appState)->preferredVisibility(heatMapRef, overlay));
            }},
    };
    const QList<model::Figure> kept = figures.figures();

    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        figures.setFigures(kept);
        state::UndoManager manager(appState);
        row.before();
        const QByteArray before = document();

        appState.setFigureLayerVisibility(row.layer, row.show, &manager);
        row.check();
        const QByteArray after = document();
        if (!row.actionName) {
            EXPECT_EQ(after, before);
            EXPECT_FALSE(manager.canUndo());
            continue;
        }
        EXPECT_NE(after, before);
        EXPECT_EQ(manager.undoMenuItemTitle(), QStringLiteral("Undo ") + QString::fromUtf8(row.actionName));
        manager.undo();
        EXPECT_EQ(document(), before);
        manager.redo();
        EXPECT_EQ(document(), after);
        manager.undo();
        EXPECT_EQ(document(), before);
        EXPECT_EQ(manager.redoActionName(), QString::fromUtf8(row.actionName));
        EXPECT_FALSE(manager.canUndo());
    }
}

TEST_F(LayerVisibilityTest, ShowingAnOutputOfAHiddenCardIsUndoneToTheDefaults)
{
    // Nothing stored for the card's outputs: undo removes the entries the change wrote.
    edit([&](model::Figure &changed) { changed.layerPresentation.outputs.clear(); });
    figures.setCardVisibility(figureId, {model::FigureCardKind::cdf, cdf.id}, false);
    const model::FigureLayerPresentation stored = figure().layerPresentation;

    appState.setFigureLayerVisibility({figureId, cdfRef, OutputKind::fit}, true, &undo);
    EXPECT_EQ(figure().layerPresentation.outputs.size(), 2);
    undo.undo();
    EXPECT_EQ(figure().layerPresentation, stored);
    EXPECT_FALSE(figure().cardEntries[1].isVisible);
}

TEST_F(LayerVisibilityTest, ARestoreWritesOnlyWhatStillAppliesAndRegistersOnlyAChange)
{
    const state::FigureLayerVisibilityState snapshot = *appState.figureLayerVisibilityState(figureId);
    const AnalysisCardRef gone {AnalysisCardKind::cdf, QUuid::createUuid()};
    state::FigureLayerVisibilityState hidden = snapshot;
    hidden.parents.insert(gone, false);
    hidden.outputs.insert({gone, OutputKind::fit}, false);
    hidden.outputs.insert({cdfRef, OutputKind::primary}, false);
    state::FigureLayerVisibilityChangeSet changes;
    changes.parents = {gone};
    changes.outputs = {{gone, OutputKind::fit}, {cdfRef, OutputKind::primary}};
    const QByteArray before = document();

    appState.restoreFigureLayerVisibilityState(hidden, changes, figureId, QStringLiteral("Hide Layer"), &undo);
    appState.restoreFigureLayerVisibilityState(snapshot, state::FigureLayerVisibilityChangeSet(snapshot, hidden),
        figureId, QStringLiteral("Hide Layer"), &undo);
    appState.restoreFigureLayerVisibilityState(
        hidden, changes, QUuid::createUuid(), QStringLiteral("Hide Layer"), &undo);

    EXPECT_EQ(document(), before);
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(appState.figureLayerVisibilityState(QUuid::createUuid()));
}

TEST_F(LayerVisibilityTest, ASnapshotKeepsTheLaterOfTwoEntriesOfACard)
{
    edit([&](model::Figure &changed) {
        changed.cardEntries.append({QUuid::createUuid(), {model::FigureCardKind::xy, xy.id}, false});
        changed.layerPresentation.parents += {{cdfRef, true}, {cdfRef, false}};
    });
    const state::FigureLayerVisibilityState snapshot = *appState.figureLayerVisibilityState(figureId);
    EXPECT_FALSE(snapshot.cardEntries.value({model::FigureCardKind::xy, xy.id}));
    EXPECT_FALSE(snapshot.parents.value(cdfRef));
}
