// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::AnalysisCardKind;
using model::AnalysisCardRef;

class FigureLayersTest : public AppStateTest
{
protected:
    QUuid first() const { return figures.figures().first().id; }
    model::Figure figure() const { return figures.figures().first(); }
    void edit(const std::function<void(model::Figure &)> &change) { figures.updateActiveFigure(change); }
};

TEST_F(FigureLayersTest, AChartsFigureWithoutSupplementalEntriesGetsEveryChartOnce)
{
    model::PieDonutChartCard pie;
    pie.isVisible = false;
    const model::DistributionChartCard distribution;
    appState.pieDonutChartCards.set({pie});
    appState.distributionChartCards.set({distribution});
    appState.analysisWorkspaceModes.set({{first(), model::AnalysisWorkspaceMode::charts}});
    edit([](model::Figure &changed) { changed.supplementalCardEntries.reset(); });

    appState.normalizeFigureLayers(first());
    const model::Figure once = figure();
    appState.normalizeFigureLayers();

    ASSERT_EQ(once.supplementalCardEntries->size(), 2);
    EXPECT_EQ(once.supplementalCardEntries->at(0).ref, (AnalysisCardRef {AnalysisCardKind::pieDonutChart, pie.id}));
    EXPECT_FALSE(once.supplementalCardEntries->at(0).isVisible);
    EXPECT_EQ(once.supplementalCardEntries->at(1).ref,
        (AnalysisCardRef {AnalysisCardKind::distributionChart, distribution.id}));
    EXPECT_EQ(figure(), once);
}

TEST_F(FigureLayersTest, AFocusOnACardThatLeftTheFigureIsCleared)
{
    const model::XYPlotCard kept;
    appState.xyPlotCards.set({kept});
    appState.addCardToFigure(first(), ref(model::FigureCardKind::xy, kept.id));
    const model::FigureLayerID onKept {first(), {AnalysisCardKind::xy, kept.id}, std::nullopt};
    const model::FigureLayerID onGone {first(), {AnalysisCardKind::cdf, QUuid::createUuid()}, std::nullopt};

    edit([&](model::Figure &changed) { changed.focusedLayer = onKept; });
    appState.normalizeFigureLayers(first());
    EXPECT_EQ(figure().focusedLayer, onKept);
    EXPECT_EQ(figures.figureFocusedLayers().value(first()), onKept);

    edit([&](model::Figure &changed) { changed.focusedLayer = onGone; });
    appState.normalizeFigureLayers(first());
    EXPECT_FALSE(figure().focusedLayer);
    EXPECT_FALSE(figures.figureFocusedLayers().contains(first()));
}

TEST_F(FigureLayersTest, SceneLayersAreListedByKindAndDeletedFromEveryFigure)
{
    const QUuid scene = QUuid::createUuid();
    const auto layer = [&](auto card) {
        card.sourcePlot3DCardId = scene;
        return card;
    };
    const model::Plot3DScatterCard scatterA = layer(model::Plot3DScatterCard());
    const model::Plot3DScatterCard scatterB = layer(model::Plot3DScatterCard());
    const model::Plot3DLineCard line = layer(model::Plot3DLineCard());
    const model::Plot3DFitCard fit = layer(model::Plot3DFitCard());
    appState.plot3DFitCards.set({fit});
    appState.plot3DLineCards.set({line});
    appState.plot3DScatterCards.set({scatterA, model::Plot3DScatterCard(), scatterB});

    const AnalysisCardRef scatterRef {AnalysisCardKind::plot3DScatter, scatterA.id};
    EXPECT_EQ(appState.plot3DChildRefs(scene),
        (QList<AnalysisCardRef> {scatterRef, {AnalysisCardKind::plot3DScatter, scatterB.id},
            {AnalysisCardKind::plot3DLine, line.id}, {AnalysisCardKind::plot3DFit, fit.id}}));
    EXPECT_TRUE(appState.plot3DChildRefs(QUuid::createUuid()).isEmpty());

    edit([&](model::Figure &changed) {
        changed.supplementalCardEntries
            = QList<model::AnalysisFigureCardEntry> {model::AnalysisFigureCardEntry(scatterRef)};
        changed.layerPresentation.setParentVisibility(false, scatterRef);
        changed.focusedLayer = model::FigureLayerID {changed.id, scatterRef, std::nullopt};
    });
    figures.setFigureFocusedLayers({{first(), *figure().focusedLayer}});
    appState.deletePlot3DChildGlobally({AnalysisCardKind::plot3D, scene});
    EXPECT_EQ(figure().supplementalCardEntries->size(), 1);

    appState.deletePlot3DChildGlobally(scatterRef);

    EXPECT_TRUE(figure().supplementalCardEntries->isEmpty());
    EXPECT_TRUE(figure().layerPresentation.parents.isEmpty());
    EXPECT_FALSE(figure().focusedLayer);
    EXPECT_TRUE(figures.figureFocusedLayers().isEmpty());
    EXPECT_EQ(appState.plot3DScatterCards().size(), 2);
}
