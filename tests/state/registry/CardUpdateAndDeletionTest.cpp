// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/animation/AnimatedFieldPlaybackRegistry.h"
#include "state/animation/AnimatedSurfaceFrameCoordinatorRegistry.h"
#include "state/core/AppStateTestSupport.h"

#include <QtCore/QCoreApplication>

using namespace korvane;
using namespace korvane::test;
using Field = state::AppStateField;
using model::FigureCardKind;
using model::VariablesPanelScope;

class CardRegistryTest : public AppStateTest
{
protected:
    QUuid first() const { return figures.figures().first().id; }
    QUuid addFigure() { return figures.addFigure(QStringLiteral("other"), {}).id; }
    VariablesPanelScope scope(const QUuid &figure) const { return figures.figure(figure)->variablesPanelScope; }
};

TEST_F(CardRegistryTest, UpdatingACardCountsOneRenderAndReconcilesEveryFigureThatHoldsIt)
{
    const model::FitCard fit;
    appState.analysisFitCards.set({fit});
    const QUuid second = addFigure();
    for (const QUuid &figure : {first(), second})
        figures.addCardToFigure(figure, ref(FigureCardKind::analysis, fit.id));
    const qint64 renders = appState.analysisCardsRenderVersion();
    const QUuid variable = QUuid::createUuid();

    appState.updateAnalysisFitCard(fit.id, [&](model::FitCard &card) { card.variableId = variable; });

    EXPECT_EQ(appState.analysisFitCards().first().variableId, variable);
    EXPECT_EQ(appState.analysisCardsRenderVersion(), renders + 1);
    EXPECT_EQ(scope(first()), VariablesPanelScope::figureOnly);
    EXPECT_EQ(scope(second), VariablesPanelScope::figureOnly);
}

TEST_F(CardRegistryTest, UpdatesFindOnlyTheirOwnKindAndSkipMissingCards)
{
    model::PSDCard psd;
    model::PeakFitCard peaks;
    peaks.id = psd.id;
    appState.psdCards.set({psd});
    appState.peakFitCards.set({peaks});
    FieldRecorder recorder(appState);

    bool called = false;
    appState.updateCDFCard(psd.id, [&](model::CDFCard &) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(recorder.fields.isEmpty());

    appState.updatePSDCard(psd.id, [](model::PSDCard &) {});
    EXPECT_EQ(recorder.fields, (QList<Field> {Field::psdCards, Field::analysisCardsRenderVersion}));

    appState.updatePeakFitCard(psd.id, [](model::PeakFitCard &card) { card.yVariableId = QUuid::createUuid(); });
    EXPECT_TRUE(appState.peakFitCards().first().yVariableId);
    EXPECT_EQ(appState.psdCards().first(), psd);
}

TEST_F(CardRegistryTest, DeletingACardWritesItsArrayAndEachResultMapOfItsKind)
{
    struct Case
    {
        FigureCardKind kind;
        Field array;
        qint64 resultWrites;
    };
    const Case cases[] = {
        {FigureCardKind::xy, Field::xyPlotCards, 0},
        {FigureCardKind::animatedLine, Field::animatedLineCards, 0},
        {FigureCardKind::histogram, Field::histogramCards, 3},
        {FigureCardKind::histogramCustomFit, Field::histogramCustomFitCards, 2},
        {FigureCardKind::analysis, Field::analysisFitCards, 3},
        {FigureCardKind::auc, Field::aucCards, 1},
        {FigureCardKind::cdf, Field::cdfCards, 1},
        {FigureCardKind::xminDiagnostic, Field::xminDiagnosticCards, 1},
        {FigureCardKind::fssCollapse, Field::fssCollapseCards, 1},
        {FigureCardKind::esScaling, Field::esScalingFitCards, 1},
        {FigureCardKind::psd, Field::psdCards, 1},
        {FigureCardKind::peakFit, Field::peakFitCards, 1},
        {FigureCardKind::dualAxis, Field::dualAxisCards, 0},
        {FigureCardKind::plot3d, Field::plot3DCards, 0},
    };
    appState.xyPlotCards.set({model::XYPlotCard()});
    appState.histogramCards.set({model::HistogramCard()});
    appState.plot3DCards.set({model::Plot3DCard()});
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        const qint64 before = appState.analysisResultsRevision();
        FieldRecorder recorder(appState);
        // A reference whose card is gone still writes the array and the result maps.
        appState.deleteCardGlobally(ref(c.kind, QUuid::createUuid()));
        EXPECT_EQ(recorder.count(c.array), 1);
        EXPECT_EQ(appState.analysisResultsRevision(), before + c.resultWrites);
    }
    EXPECT_EQ(appState.xyPlotCards().size() + appState.histogramCards().size() + appState.plot3DCards().size(), 3);
}

TEST_F(CardRegistryTest, DeletingAHistogramRemovesItsResultsAndItsPlaceInEveryFigure)
{
    const model::Variable x = variable("x");
    model::HistogramCard histogram(x.id);
    const model::HistogramCard kept;
    appState.histogramCards.set({histogram, kept});
    for (const QUuid &card : {histogram.id, kept.id}) {
        appState.histogramBinnedData.edit([&](auto &map) { map.insert(card, {}); });
        appState.histogramGaussianResults.edit([&](auto &map) { map.insert(card, {}); });
        appState.histogramCustomResults.edit([&](auto &map) { map.insert(card, {}); });
    }
    const QUuid second = addFigure();
    for (const QUuid &figure : {first(), second})
        appState.addCardToFigure(figure, ref(FigureCardKind::histogram, histogram.id));
    appState.derivedFunctions.set({model::DerivedFunction()});

    appState.deleteCardGlobally(ref(FigureCardKind::histogram, histogram.id));

    EXPECT_EQ(appState.histogramCards().size(), 1);
    EXPECT_EQ(appState.histogramBinnedData().keys(), QList<QUuid> {kept.id});
    EXPECT_EQ(appState.histogramGaussianResults().keys(), QList<QUuid> {kept.id});
    EXPECT_EQ(appState.histogramCustomResults().keys(), QList<QUuid> {kept.id});
    for (const QUuid &figure : {first(), second}) {
        EXPECT_TRUE(figures.figure(figure)->cardEntries.isEmpty());
        EXPECT_EQ(scope(figure), VariablesPanelScope::all);
    }
    EXPECT_EQ(appState.derivedFunctions().size(), 1);
}

TEST_F(CardRegistryTest, DeletingRunningCardsClearsTheirMarks)
{
    const model::PSDCard psd;
    const model::PeakFitCard peaks;
    appState.psdCards.set({psd});
    appState.peakFitCards.set({peaks});
    appState.fittingPSDCardIds.set({psd.id});
    appState.psdErrorByCardId.set({{psd.id, QStringLiteral("failed")}});
    appState.detectingPeakCardIds.set({peaks.id});
    appState.fittingPeakCardIds.set({peaks.id});
    appState.peakFitErrorByCardId.set({{peaks.id, QStringLiteral("failed")}});

    appState.deleteCardGlobally(ref(FigureCardKind::psd, psd.id));
    appState.deleteCardGlobally(ref(FigureCardKind::peakFit, peaks.id));

    EXPECT_TRUE(appState.psdCards().isEmpty() && appState.peakFitCards().isEmpty());
    EXPECT_TRUE(appState.fittingPSDCardIds().isEmpty() && appState.psdErrorByCardId().isEmpty());
    EXPECT_TRUE(appState.detectingPeakCardIds().isEmpty() && appState.fittingPeakCardIds().isEmpty());
    EXPECT_TRUE(appState.peakFitErrorByCardId().isEmpty());
}

TEST_F(CardRegistryTest, DeletingASceneDeletesItsLayersFirstAndStopsItsPlayback)
{
    const model::Plot3DCard scene;
    const model::Plot3DCard other;
    model::Plot3DScatterCard scatter;
    scatter.sourcePlot3DCardId = scene.id;
    scatter.xVariableId = QUuid::createUuid();
    model::Plot3DFitCard surface;
    surface.sourcePlot3DCardId = scene.id;
    model::Plot3DLineCard otherLine;
    otherLine.sourcePlot3DCardId = other.id;
    appState.plot3DCards.set({scene, other});
    appState.plot3DScatterCards.set({scatter});
    appState.plot3DFitCards.set({surface});
    appState.plot3DLineCards.set({otherLine});
    appState.analysisWorkspaceModes.set({{first(), model::AnalysisWorkspaceMode::plot3D}});
    // A figure read without supplemental entries gets the scene's layers when it is normalised.
    figures.updateActiveFigure([](model::Figure &figure) { figure.supplementalCardEntries.reset(); });
    appState.addCardToFigure(first(), ref(FigureCardKind::plot3d, scene.id));
    ASSERT_EQ(figures.figures().first().supplementalCardEntries->size(), 2);
    appState.animatedSurfaceRenderStates.insert(scene.id, {scene.id});
    state::AnimatedFieldPlayer *player = appState.animatedSurfacePlaybackRegistry().playerForAnimatedSurface(scene);
    state::AnimatedSurfaceFrameCoordinator *coordinator
        = appState.animatedSurfaceFrameCoordinatorRegistry().coordinator(scene.id);
    int playersCancelled = 0;
    int coordinatorsCancelled = 0;
    QObject::connect(player, &state::AnimatedFieldPlayer::cancelled, [&] { ++playersCancelled; });
    QObject::connect(coordinator, &state::AnimatedSurfaceFrameCoordinator::cancelled, [&] { ++coordinatorsCancelled; });

    appState.deleteCardGlobally(ref(FigureCardKind::plot3d, scene.id));

    EXPECT_EQ(appState.plot3DCards().size(), 1);
    EXPECT_TRUE(appState.plot3DScatterCards().isEmpty());
    EXPECT_TRUE(appState.plot3DFitCards().isEmpty());
    EXPECT_EQ(appState.plot3DLineCards().size(), 1);
    EXPECT_TRUE(figures.figures().first().supplementalCardEntries->isEmpty());
    EXPECT_TRUE(figures.figures().first().cardEntries.isEmpty());
    EXPECT_EQ(figures.figures().first().variablesPanelScope, VariablesPanelScope::all);
    EXPECT_TRUE(appState.animatedSurfaceRenderStates.isEmpty());
    EXPECT_FALSE(appState.animatedSurfaceFrameCoordinatorRegistry().hasCoordinator(scene.id));
    EXPECT_EQ(coordinatorsCancelled, 1);
    // The player leaves at once and is cancelled afterwards, without the caller waiting.
    EXPECT_FALSE(appState.animatedSurfacePlaybackRegistry().existingPlayer(scene.id));
    EXPECT_EQ(playersCancelled, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(playersCancelled, 1);

    // A scene without a player deletes without one.
    appState.deleteCardGlobally(ref(FigureCardKind::plot3d, other.id));
    EXPECT_TRUE(appState.plot3DCards().isEmpty() && appState.plot3DLineCards().isEmpty());
}
