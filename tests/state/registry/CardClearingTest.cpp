// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using Field = state::AppStateField;
using model::FigureCardKind;
using model::HeatMapPlotRef;

class CardClearingTest : public AppStateTest
{
protected:
    /// One card of every family, and a board.
    void fill()
    {
        appState.histogramCards.set({model::HistogramCard()});
        appState.histogramCustomFitCards.set({model::HistogramCustomFitCard()});
        appState.analysisFitCards.set({model::FitCard()});
        appState.aucCards.set({model::AUCCard()});
        appState.cdfCards.set({model::CDFCard()});
        appState.xminDiagnosticCards.set({model::XminDiagnosticCard()});
        appState.xyPlotCards.set({model::XYPlotCard()});
        appState.dualAxisCards.set({model::DualAxisCard()});
        appState.animatedLineCards.set({model::AnimatedLineCard()});
        appState.esScalingFitCards.set({model::ESFitCard()});
        appState.psdCards.set({model::PSDCard()});
        appState.peakFitCards.set({model::PeakFitCard()});
        appState.fssCollapseCards.set({model::FSSCollapseCard()});
        appState.heatMapCards.set({model::HeatMapCard()});
        appState.animatedFieldCards.set({model::AnimatedFieldCard()});
        appState.plot3DCards.set({model::Plot3DCard()});
        appState.pieDonutChartCards.set({model::PieDonutChartCard()});
        appState.distributionChartCards.set({model::DistributionChartCard()});
        appState.correlationMatrixCards.set({model::CorrelationMatrixCard()});
        appState.composeBoards.set({model::ComposeBoard()});
    }

    /// The families whose cards are gone, by their array's name.
    QStringList emptied() const
    {
        const std::pair<const char *, bool> arrays[] = {
            {"histogram", appState.histogramCards().isEmpty()},
            {"histogramCustomFit", appState.histogramCustomFitCards().isEmpty()},
            {"analysis", appState.analysisFitCards().isEmpty()},
            {"auc", appState.aucCards().isEmpty()},
            {"cdf", appState.cdfCards().isEmpty()},
            {"xmin", appState.xminDiagnosticCards().isEmpty()},
            {"xy", appState.xyPlotCards().isEmpty()},
            {"dualAxis", appState.dualAxisCards().isEmpty()},
            {"animatedLine", appState.animatedLineCards().isEmpty()},
            {"es", appState.esScalingFitCards().isEmpty()},
            {"psd", appState.psdCards().isEmpty()},
            {"peakFit", appState.peakFitCards().isEmpty()},
            {"fss", appState.fssCollapseCards().isEmpty()},
            {"heatMap", appState.heatMapCards().isEmpty()},
            {"animatedField", appState.animatedFieldCards().isEmpty()},
            {"3d", appState.plot3DCards().isEmpty()},
            {"pie", appState.pieDonutChartCards().isEmpty()},
            {"distribution", appState.distributionChartCards().isEmpty()},
            {"correlation", appState.correlationMatrixCards().isEmpty()},
            {"compose", appState.composeBoards().isEmpty()},
        };
        QStringList names;
        for (const auto &[name, empty] : arrays) {
            if (empty)
                names.append(QString::fromUtf8(name));
        }
        return names;
    }

    QUuid first() const { return figures.figures().first().id; }
};

TEST_F(CardClearingTest, PanelNamesAreNormalisedAndSelectTheirFamilies)
{
    const std::pair<const char *, const char *> cases[] = {
        {" Bin & Fit ", "analysis"},
        {"bin and fit", "analysis"},
        {"BIN_FIT", "analysis"},
        {"pdf", "analysis"},
        {"Power Spectral Density", "psd"},
        {"power-spectrum", "psd"},
        {"Heat Map", "heatMap animatedField"},
        {"animated-field", "animatedField"},
        {"histogram", "histogram"},
        {"custom fit", "histogramCustomFit"},
        {"xy", "xy dualAxis animatedLine"},
        {"Animated Line", "animatedLine"},
        {"E-S Scaling", "es"},
        {"peaks", "peakFit"},
        {"collapse", "fss"},
        {"xmin", "xmin"},
        {"AUC", "auc"},
        {"cdf", "cdf"},
        {"3D Plot", "3d"},
        {"violin", "pie distribution"},
        {"compose", "compose"},
        {"all",
            "histogram histogramCustomFit analysis auc cdf xmin xy dualAxis animatedLine es psd peakFit fss heatMap "
            "animatedField 3d pie distribution compose"},
    };
    for (const auto &[panel, families] : cases) {
        SCOPED_TRACE(panel);
        fill();
        appState.clearCards(QString::fromUtf8(panel));
        EXPECT_EQ(emptied(), QString::fromUtf8(families).split(u' '));
    }
}

TEST_F(CardClearingTest, UnknownNamesWriteNothing)
{
    fill();
    FieldRecorder recorder(appState);
    for (const char *panel : {"correlation", "scatter", "", "spectrogram"})
        appState.clearCards(QString::fromUtf8(panel));
    EXPECT_TRUE(recorder.fields.isEmpty());
    EXPECT_TRUE(emptied().isEmpty());
}

TEST_F(CardClearingTest, EmptyFamiliesAreStillWrittenOnce)
{
    FieldRecorder recorder(appState);
    appState.clearCards(QStringLiteral("histogram"));
    appState.clearCards(QStringLiteral("analysis"));

    EXPECT_EQ(recorder.fields,
        (QList<Field> {Field::histogramCards, Field::analysisResultsRevision, Field::histogramBinnedData,
            Field::analysisResultsRevision, Field::histogramGaussianResults, Field::analysisFitCards,
            Field::analysisResultsRevision, Field::analysisFitResults, Field::analysisResultsRevision,
            Field::analysisTruncatedResults, Field::analysisResultsRevision, Field::binFitCustomResults}));
}

TEST_F(CardClearingTest, ClearedCardsLeaveTheirFiguresWhichAreReconciledOnce)
{
    model::HistogramCard a(QUuid::createUuid());
    model::HistogramCard b(QUuid::createUuid());
    const model::CDFCard kept;
    appState.histogramCards.set({a, b});
    appState.cdfCards.set({kept});
    for (const QUuid &card : {a.id, b.id})
        appState.addCardToFigure(first(), ref(FigureCardKind::histogram, card));
    appState.addCardToFigure(first(), ref(FigureCardKind::cdf, kept.id));
    ASSERT_EQ(figures.figures().first().variablesPanelScope, model::VariablesPanelScope::figureOnly);

    appState.clearCards(QStringLiteral("histogram"));

    const model::Figure figure = figures.figures().first();
    ASSERT_EQ(figure.cardEntries.size(), 1);
    EXPECT_EQ(figure.cardEntries.first().ref, ref(FigureCardKind::cdf, kept.id));
    EXPECT_EQ(figure.variablesPanelScope, model::VariablesPanelScope::all);
}

TEST_F(CardClearingTest, ClearingSpectrogramsUnlinksTheirFitsAndGivesThemDisplayCards)
{
    const QUuid x = QUuid::createUuid();
    const QUuid y = QUuid::createUuid();
    model::HeatMapCard spectrogram({}, {}, {}, {}, model::HeatMapCardPurpose::spectrogram);
    const model::HeatMapCard field(x, y, QUuid::createUuid(), {}, model::HeatMapCardPurpose::scalarField);
    model::HeatMapFitCard fromSpectrogram;
    fromSpectrogram.sourceHeatMapCardId = spectrogram.id;
    fromSpectrogram.fitDomain = model::HeatMapFitDomain::density;
    fromSpectrogram.xVariableId = x;
    fromSpectrogram.yVariableId = y;
    model::HeatMapCustomFitCard overlaid;
    overlaid.overlayHeatMapCardId = spectrogram.id;
    overlaid.sourceHeatMapCardId = field.id;
    appState.heatMapCards.set({spectrogram, field});
    appState.heatMapFitCards.set({fromSpectrogram});
    appState.heatMapCustomFitCards.set({overlaid});
    appState.spectrogramResults.set({{spectrogram.id, {}}});
    appState.heatMapWorkspaces.edit([&](auto &workspaces) {
        workspaces[0].plotRefs
            = {{HeatMapPlotRef::Kind::staticHeatMap, spectrogram.id}, {HeatMapPlotRef::Kind::staticHeatMap, field.id}};
        workspaces[0].activePlotRef = workspaces[0].plotRefs.first();
    });

    appState.clearCards(QStringLiteral("STFT"));

    EXPECT_TRUE(appState.spectrogramResults().isEmpty());
    const model::HeatMapFitCard fit = appState.heatMapFitCards().first();
    ASSERT_EQ(appState.heatMapCards().size(), 2);
    const model::HeatMapCard display = appState.heatMapCards().last();
    EXPECT_EQ(display.ownedByAnalysisCardId, fromSpectrogram.id);
    EXPECT_EQ(display.purpose, model::HeatMapCardPurpose::jointDensity);
    EXPECT_EQ(display.legendTitle, QStringLiteral("Density"));
    EXPECT_EQ(fit.sourceHeatMapCardId, display.id);
    EXPECT_EQ(fit.overlayHeatMapCardId, display.id);
    // The custom fit only lost its overlay; its source card still shows it.
    const model::HeatMapCustomFitCard custom = appState.heatMapCustomFitCards().first();
    EXPECT_FALSE(custom.overlayHeatMapCardId);
    EXPECT_EQ(custom.sourceHeatMapCardId, field.id);

    const model::HeatMapWorkspace workspace = appState.heatMapWorkspaces().first();
    EXPECT_EQ(workspace.plotRefs, (QList<HeatMapPlotRef> {{HeatMapPlotRef::Kind::staticHeatMap, field.id}}));
    EXPECT_EQ(workspace.activePlotRef, workspace.plotRefs.first());
    EXPECT_TRUE(appState.heatMapCards().first().isVisible);
}

TEST_F(CardClearingTest, ClearingHeatMapsKeepsTheWorkspacesButEmptiesThem)
{
    const model::HeatMapCard heatMap;
    const model::AnimatedFieldCard field;
    appState.heatMapCards.set({heatMap});
    appState.animatedFieldCards.set({field});
    appState.animatedFieldRenderStates.insert(field.id, {field.id});
    const QUuid fitId = QUuid::createUuid();
    appState.heatMapWorkspaces.edit([&](auto &workspaces) {
        workspaces[0].plotRefs
            = {{HeatMapPlotRef::Kind::animatedField, field.id}, {HeatMapPlotRef::Kind::staticHeatMap, heatMap.id}};
        workspaces[0].activePlotRef = workspaces[0].plotRefs.first();
        workspaces[0].fitCardIds = {fitId};
    });
    const model::AnalysisCardRef fieldLayer {model::AnalysisCardKind::animatedField, field.id};
    figures.updateActiveFigure([&](model::Figure &figure) {
        figure.layerPresentation.setParentVisibility(false, fieldLayer);
        figure.focusedLayer = model::FigureLayerID {figure.id, fieldLayer, std::nullopt};
    });

    appState.clearCards(QStringLiteral("heatmap"));

    const model::HeatMapWorkspace workspace = appState.heatMapWorkspaces().first();
    EXPECT_EQ(workspace.name, QStringLiteral("Heatmaps 1"));
    EXPECT_TRUE(workspace.plotRefs.isEmpty());
    EXPECT_FALSE(workspace.activePlotRef);
    EXPECT_TRUE(appState.heatMapPanelLayouts().isEmpty());
    EXPECT_TRUE(appState.animatedFieldRenderStates.isEmpty());
    EXPECT_TRUE(figures.figures().first().layerPresentation.parents.isEmpty());
    EXPECT_FALSE(figures.figures().first().focusedLayer);
}

TEST_F(CardClearingTest, Clearing3DTakesTheScenesOutOfFiguresButLeavesTheirLayerEntries)
{
    const model::Plot3DCard scene;
    model::Plot3DScatterCard scatter;
    scatter.sourcePlot3DCardId = scene.id;
    appState.plot3DCards.set({scene});
    appState.plot3DScatterCards.set({scatter});
    const model::AnalysisCardRef sceneLayer {model::AnalysisCardKind::plot3D, scene.id};
    figures.addCardToFigure(first(), ref(FigureCardKind::plot3d, scene.id));
    figures.updateActiveFigure([&](model::Figure &figure) {
        figure.supplementalCardEntries = QList<model::AnalysisFigureCardEntry> {
            model::AnalysisFigureCardEntry({model::AnalysisCardKind::plot3DScatter, scatter.id})};
    });
    figures.setFigureSelections({{first(), {ref(FigureCardKind::plot3d, scene.id)}}});
    figures.setFigureFocusedLayers({{first(), model::FigureLayerID {first(), sceneLayer, std::nullopt}}});
    appState.selectedPlot3DCardId.set(scene.id);
    appState.selectedPlot3DSelection.set(model::Plot3DSelection {model::Plot3DSelection::Kind::scene, scene.id});
    appState.pendingPlot3DCameraPoses.insert(scene.id, {30, 10});

    appState.clearCards(QStringLiteral("3d"));

    const model::Figure figure = figures.figures().first();
    EXPECT_TRUE(figure.cardEntries.isEmpty());
    EXPECT_EQ(figure.supplementalCardEntries->size(), 1);
    EXPECT_TRUE(figures.figureSelections().value(first()).isEmpty());
    EXPECT_FALSE(figures.figureFocusedLayers().contains(first()));
    EXPECT_TRUE(appState.plot3DScatterCards().isEmpty());
    EXPECT_FALSE(appState.selectedPlot3DCardId());
    EXPECT_FALSE(appState.selectedPlot3DSelection());
    EXPECT_TRUE(appState.pendingPlot3DCameraPoses.isEmpty());
}

TEST_F(CardClearingTest, ClearingChartsAndBoardsDropsTheirSelections)
{
    fill();
    appState.selectedChartsCardRef.set(
        model::ChartsCardRef {model::ChartsCardRef::Kind::categorical, appState.pieDonutChartCards().first().id});
    appState.selectedComposeBoardId.set(appState.composeBoards().first().id);
    appState.selectedComposePanelId.set(QUuid::createUuid());

    appState.clearCards(QStringLiteral("Pie Donut"));
    appState.clearCards(QStringLiteral("compose"));

    EXPECT_FALSE(appState.selectedChartsCardRef());
    EXPECT_FALSE(appState.selectedComposeBoardId());
    EXPECT_FALSE(appState.selectedComposePanelId());
    EXPECT_EQ(appState.correlationMatrixCards().size(), 1);
}
