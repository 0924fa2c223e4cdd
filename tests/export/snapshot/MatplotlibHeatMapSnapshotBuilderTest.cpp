// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"

#include "model/animation/AnimatedFieldCard.h"
#include "model/annotation/AnnotationManager.h"
#include "model/results/HeatMapCustomFitResult.h"
#include "model/results/SpectrogramResult.h"

#include <QtCore/QMetaObject>

#include <gtest/gtest.h>

#include <cmath>

using namespace korvane;
using namespace korvane::exporting;

namespace {

/// A heat-map figure "Maps" showing one heat map, whose grid preparation hands out `grid`.
class MatplotlibHeatMapBuilderTest : public test::MatplotlibSnapshotTest
{
protected:
    MatplotlibHeatMapBuilderTest()
    {
        grid.xMin = 0;
        grid.xMax = 10;
        grid.yMin = -2;
        grid.yMax = 2;
        grid.zMin = 1;
        grid.zMax = 5;
        grid.cells = {heatMapCell(0.5, 0.25, 3), heatMapCell(0.1, 0.75, std::nan(""))};
        installGrid();
    }

    void installGrid()
    {
        appState.heatMapGridPreparation = [this](const model::HeatMapCard &card, const QList<model::Variable> &,
                                              const QList<model::DerivedFunction> &,
                                              const std::optional<model::SpectrogramResult> &spectrogramResult,
                                              std::function<void(model::HeatMapData)> done) {
            prepared.append(card);
            preparedSpectrograms.append(spectrogramResult);
            QMetaObject::invokeMethod(
                &context, [done, grid = grid] { done(grid); }, Qt::QueuedConnection);
        };
    }

    static model::HeatMapData::DataPoint heatMapCell(double x, double y, double value)
    {
        model::HeatMapData::DataPoint cell;
        cell.x = x;
        cell.y = y;
        cell.value = value;
        cell.xSize = 0.1;
        cell.ySize = 0.25;
        return cell;
    }

    QUuid addMaps(const QList<model::HeatMapFitCard> &fits = {}, const QList<model::HeatMapCustomFitCard> &custom = {})
    {
        appState.heatMapCards.edit([&](auto &list) { list.append(map); });
        appState.heatMapFitCards.edit([&](auto &list) { list.append(fits); });
        appState.heatMapCustomFitCards.edit([&](auto &list) { list.append(custom); });
        const QUuid id = figures.addFigure(QStringLiteral("Maps"), {}).id;
        appState.analysisWorkspaceModes.edit(
            [&](auto &modes) { modes.insert(id, model::AnalysisWorkspaceMode::heatMap); });
        appState.ensureHeatMapWorkspace(id);
        editWorkspace(id, [&](model::HeatMapWorkspace &workspace) {
            workspace.plotRefs.append({model::HeatMapPlotRef::Kind::staticHeatMap, map.id});
            workspace.activePlotRef = workspace.plotRefs.first();
            for (const model::HeatMapFitCard &fit : fits)
                workspace.fitCardIds.append(fit.id);
            for (const model::HeatMapCustomFitCard &fit : custom)
                workspace.customFitCardIds.append(fit.id);
        });
        appState.normalizeFigureLayers(id);
        return id;
    }
    void editWorkspace(const QUuid &id, const std::function<void(model::HeatMapWorkspace &)> &change)
    {
        appState.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
            for (model::HeatMapWorkspace &workspace : list) {
                if (workspace.id == id)
                    change(workspace);
            }
        });
    }
    void editMap(const std::function<void(model::HeatMapCard &)> &change)
    {
        appState.heatMapCards.edit([&](QList<model::HeatMapCard> &list) { change(list.first()); });
    }
    MatplotlibStaticHeatMapSnapshot exported(const QUuid &id)
    {
        const auto outcome = exportFigure(id);
        if (!outcome.isSuccess()) {
            ADD_FAILURE() << outcome.failure().description.toStdString();
            return {};
        }
        EXPECT_EQ(outcome.value().suggestedStem, QStringLiteral("Maps"));
        return std::get<MatplotlibStaticHeatMapSnapshot>(outcome.value().payload);
    }
    model::HeatMapFitCard gaussianFit()
    {
        model::HeatMapFitCard fit;
        fit.sourceHeatMapCardId = map.id;
        fit.contourGridResolution = 10;
        fit.contourMode = model::HeatMapFitContourMode::value;
        fit.contourLevelsText = QStringLiteral("2 1");
        return fit;
    }
    void storeGaussian(const model::HeatMapFitCard &fit, const QUuid &source)
    {
        model::HeatMapGaussian2DFitResult result;
        result.fitCardId = fit.id;
        result.sourceHeatMapCardId = source;
        result.amplitude = 2;
        result.x0 = 5;
        result.sigmaX = result.sigmaY = 1;
        appState.heatMapGaussianFitResults.edit([&](auto &results) { results.insert(fit.id, result); });
    }

    model::HeatMapData grid;
    model::HeatMapCard map {
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, model::HeatMapCardPurpose::scalarField};
    QList<model::HeatMapCard> prepared;
    QList<std::optional<model::SpectrogramResult>> preparedSpectrograms;
};

MatplotlibFigureExportError heatMapUnsupported(const char *detail)
{
    return MatplotlibFigureExportError::unsupportedFigure(QString::fromUtf8(detail));
}

} // namespace

TEST_F(MatplotlibHeatMapBuilderTest, RefusalsEndTheExportWithTheirError)
{
    const struct
    {
        const char *what;
        std::function<void(const QUuid &)> change;
        MatplotlibFigureExportError error;
    } cases[] = {
        {"no plot",
            [this](const QUuid &id) {
                editWorkspace(id, [](model::HeatMapWorkspace &w) {
                    w.plotRefs.clear();
                    w.activePlotRef.reset();
                });
            },
            MatplotlibFigureExportError::noVisiblePlot()},
        {"smoothed", [this](const QUuid &) { editMap([](model::HeatMapCard &c) { c.smoothingRadius = 0.02; }); },
            heatMapUnsupported("Smoothed Heat Maps are not supported yet. Set smoothing to zero before exporting.")},
        {"smoothing not a number",
            [this](const QUuid &) { editMap([](model::HeatMapCard &c) { c.smoothingRadius = std::nan(""); }); },
            heatMapUnsupported("Smoothed Heat Maps are not supported yet. Set smoothing to zero before exporting.")},
        {"spectrogram without result",
            [this](const QUuid &) {
                editMap([](model::HeatMapCard &c) { c.purpose = model::HeatMapCardPurpose::spectrogram; });
            },
            MatplotlibFigureExportError::noVisiblePlot()},
        {"spectrogram not run",
            [this](const QUuid &) {
                editMap([](model::HeatMapCard &c) {
                    c.purpose = model::HeatMapCardPurpose::spectrogram;
                    c.hasRun = false;
                });
                appState.spectrogramResults.edit([&](auto &r) { r.insert(map.id, model::SpectrogramResult()); });
            },
            MatplotlibFigureExportError::noVisiblePlot()},
        {"no grid preparation", [this](const QUuid &) { appState.heatMapGridPreparation = nullptr; },
            MatplotlibFigureExportError::missingData(QStringLiteral("The heat-map grid cannot be prepared."))},
        {"no finite cell", [this](const QUuid &) { grid.cells.first().value = INFINITY; },
            MatplotlibFigureExportError::noVisiblePlot()},
        {"no cells", [this](const QUuid &) { grid.cells.clear(); }, MatplotlibFigureExportError::noVisiblePlot()},
        // A displayed animated field goes to the animated builder: one without frames is no plot.
        {"animated field",
            [this](const QUuid &id) {
                model::AnimatedFieldCard field;
                field.source = model::AnimatedFieldSource::VariableWideImplicit {
                    {2, 2, 0, 1, 0, 1}, model::AnimatedFieldGridStorageOrder::xFastest, {}};
                appState.animatedFieldCards.set({field});
                editWorkspace(id, [&](model::HeatMapWorkspace &w) {
                    w.plotRefs = {{model::HeatMapPlotRef::Kind::animatedField, field.id}};
                    w.activePlotRef = w.plotRefs.first();
                });
            },
            MatplotlibFigureExportError::noVisiblePlot()},
    };
    for (const auto &c : cases) {
        const QUuid id = addMaps();
        c.change(id);
        EXPECT_EQ(exportError(id), c.error) << c.what;
        appState.heatMapCards.set({});
        installGrid();
    }
}

TEST_F(MatplotlibHeatMapBuilderTest, ASpectrogramThatRanIsPreparedFromItsResult)
{
    map.purpose = model::HeatMapCardPurpose::spectrogram;
    model::SpectrogramResult result;
    result.timeCenters = {0.5, 1.5};
    result.frequencies = {0, 10};
    result.gridValues = {{1, 2}, {3, 4}};
    const QUuid id = addMaps();
    appState.spectrogramResults.edit([&](auto &results) { results.insert(map.id, result); });
    const MatplotlibStaticHeatMapSnapshot snapshot = exported(id);
    EXPECT_EQ(preparedSpectrograms, (QList<std::optional<model::SpectrogramResult>> {result}));
    EXPECT_EQ(snapshot.cells.size(), grid.cells.size());
}

TEST_F(MatplotlibHeatMapBuilderTest, AHeatMapFigureWithoutWorkspaceIsNotFound)
{
    const QUuid id = figures.addFigure(QStringLiteral("Bare"), {}).id;
    appState.analysisWorkspaceModes.edit([&](auto &modes) { modes.insert(id, model::AnalysisWorkspaceMode::heatMap); });
    EXPECT_EQ(exportError(id), MatplotlibFigureExportError::figureNotFound());
}

TEST_F(MatplotlibHeatMapBuilderTest, CellsOverlaysStylingAndAnnotationsComeFromTheGridAndTheCard)
{
    grid.cells[1].shape = model::HeatMapData::DataPoint::Shape::hexagon;
    model::HeatMapData::OverlaySeriesData overlay;
    overlay.points = {{0.5, 0.5}, {1, 0}};
    overlay.label = QStringLiteral("Track");
    overlay.color = {1, 0, 0, 1};
    overlay.lineColor = {0, 0, 1, 1};
    overlay.labelColor = {0, 1, 0, 0.5};
    overlay.symbolType = model::PlotSymbolType::diamond;
    overlay.symbolSize = 7;
    overlay.showLine = overlay.interpolate = true;
    overlay.lineStyle = model::LineStyle::dashed;
    overlay.lineWidth = 2;
    model::HeatMapData::OverlaySeriesData hidden = overlay;
    hidden.isVisible = false;
    grid.overlaySeries = {overlay, hidden};
    map.colorScheme = QStringLiteral("RdYlBu Reversed");
    map.legendTitle = QStringLiteral("Counts");
    map.legendRotation = 90.4;
    map.gridContourLevelsText = QStringLiteral("3, 1,3");
    map.gridContourLevelCount = 1;
    map.xTickCount = 0;
    map.yTickCount = qint64(1) << 40;
    map.backgroundColorData = {0, 0, 0, 0.0005};
    map.showGridContours = true;
    const QUuid id = addMaps();
    model::PlotAnnotation note;
    note.type = model::PlotAnnotationType::textLabel;
    note.label = QStringLiteral("peak");
    appState.annotationManager().setAnnotations(
        {note}, QStringLiteral("heatMap:") + id.toString(QUuid::WithoutBraces).toUpper());

    const MatplotlibStaticHeatMapSnapshot snapshot = exported(id);
    ASSERT_EQ(prepared.size(), 1);
    EXPECT_EQ(prepared.first().id, map.id);
    EXPECT_EQ(preparedSpectrograms, (QList<std::optional<model::SpectrogramResult>> {std::nullopt}));
    EXPECT_EQ(snapshot.title, QStringLiteral("Maps"));
    EXPECT_EQ(snapshot.colorbarLabel, QStringLiteral("Counts"));
    EXPECT_EQ(snapshot.colorMap, QStringLiteral("RdYlBu_r"));
    ASSERT_EQ(snapshot.cells.size(), 2);
    EXPECT_EQ(snapshot.cells.first(),
        (MatplotlibHeatMapCellSnapshot {5, -1, 1, 1, 3, MatplotlibHeatMapCellShape::rectangle}));
    EXPECT_TRUE(std::isnan(snapshot.cells[1].value));
    EXPECT_EQ(snapshot.cells[1].shape, MatplotlibHeatMapCellShape::hexagon);
    ASSERT_EQ(snapshot.overlays.size(), 1);
    const MatplotlibHeatMapOverlaySnapshot &drawn = snapshot.overlays.first();
    EXPECT_EQ(drawn.x, (QList<double> {5, 10}));
    EXPECT_EQ(drawn.y, (QList<double> {0, -2}));
    EXPECT_EQ(std::tuple(drawn.colorHex, drawn.lineColorHex, drawn.labelColorHex),
        std::tuple(QStringLiteral("#FF0000"), QStringLiteral("#0000FF"), QStringLiteral("#00FF00")));
    EXPECT_EQ(std::tuple(drawn.lineStyle, drawn.markerStyle, drawn.markerSize),
        std::tuple(QStringLiteral("korvane-fine-dotted"), QStringLiteral("D"), 7.0));
    EXPECT_TRUE(drawn.showsLine && drawn.interpolatesLine && !drawn.showsMarkers);
    EXPECT_EQ(snapshot.xRange, (MatplotlibClosedRange {0, 10}));
    EXPECT_EQ(snapshot.yRange, (MatplotlibClosedRange {-2, 2}));
    EXPECT_EQ(snapshot.colorRange, (MatplotlibClosedRange {1, 5}));
    EXPECT_TRUE(snapshot.showsHeatMap);
    EXPECT_TRUE(snapshot.showsColorbar);
    EXPECT_TRUE(snapshot.colorbarHorizontal);
    EXPECT_EQ(snapshot.contourLevels, (QList<double> {1, 3}));
    EXPECT_EQ(snapshot.contourCount, 2);
    // The steppers' largest count: a huge stored one no longer wraps round as an int.
    EXPECT_EQ(std::tuple(snapshot.xTickCount, snapshot.yTickCount), std::tuple(2, 20));
    EXPECT_FALSE(snapshot.backgroundHex);
    EXPECT_TRUE(snapshot.fitLayers.isEmpty());
    ASSERT_EQ(snapshot.annotations.size(), 1);
    EXPECT_EQ(snapshot.annotations.first().label, QStringLiteral("peak"));
}

TEST_F(MatplotlibHeatMapBuilderTest, AGaussianSurfaceHidesTheHeatMapAndItsColourBar)
{
    model::HeatMapFitCard fit = gaussianFit();
    model::HeatMapFitCard notShown = gaussianFit();
    notShown.showSurface = notShown.showContours = notShown.showCenter = false;
    storeGaussian(fit, map.id);
    // With both results the Gaussian one is drawn.
    model::HeatMapGaussianMixture2DFitResult mixture;
    mixture.fitCardId = fit.id;
    mixture.sourceHeatMapCardId = map.id;
    appState.heatMapGaussianMixtureFitResults.edit([&](auto &results) { results.insert(fit.id, mixture); });
    const QUuid id = addMaps({fit, notShown});

    const MatplotlibStaticHeatMapSnapshot snapshot = exported(id);
    EXPECT_FALSE(snapshot.showsHeatMap);
    EXPECT_FALSE(snapshot.showsColorbar);
    ASSERT_EQ(snapshot.fitLayers.size(), 1);
    const MatplotlibHeatMapFitLayerSnapshot &layer = snapshot.fitLayers.first();
    EXPECT_EQ(layer.kind, MatplotlibHeatMapFitKind::gaussian);
    // A resolution of 10 is raised to 64 points per axis.
    EXPECT_EQ(layer.xAxis.size(), 64);
    EXPECT_EQ(layer.yAxis.first(), -2);
    EXPECT_EQ(layer.z.size(), 64 * 64);
    EXPECT_EQ(layer.colorMap, QStringLiteral("turbo"));
    EXPECT_EQ(layer.opacity, 1);
    EXPECT_EQ(layer.colorbarLabel, QStringLiteral("Z"));
    EXPECT_EQ(layer.contourLevels, (QList<double> {1, 2}));
    EXPECT_EQ(layer.centers, (QList<MatplotlibHeatMapPointSnapshot> {{5, 0}}));
    EXPECT_TRUE(layer.showsColorbar);
    EXPECT_EQ(std::tuple(layer.surfaceZOrder, layer.contourZOrder, layer.centerZOrder), std::tuple(1, 3, 4));
}

TEST_F(MatplotlibHeatMapBuilderTest, FitLayersWithoutAMatchingResultEndTheExport)
{
    const struct
    {
        const char *what;
        std::function<void(const model::HeatMapFitCard &)> store;
        MatplotlibFigureExportError error;
    } cases[] = {
        {"no result", [](const auto &) {},
            heatMapUnsupported("Visible Heat Map fit layers require a completed fit result. Run the Gaussian fit "
                               "before exporting.")},
        {"result of another heat map", [this](const auto &fit) { storeGaussian(fit, QUuid::createUuid()); },
            MatplotlibFigureExportError::missingData(
                QStringLiteral("Run the Gaussian Heat Map fit again before exporting this figure."))},
        {"mixture without components",
            [this](const auto &fit) {
                model::HeatMapGaussianMixture2DFitResult mixture;
                mixture.fitCardId = fit.id;
                mixture.sourceHeatMapCardId = map.id;
                appState.heatMapGaussianMixtureFitResults.edit([&](auto &r) { r.insert(fit.id, mixture); });
            },
            MatplotlibFigureExportError::missingData(
                QStringLiteral("Run the Gaussian-mixture Heat Map fit again before exporting this figure."))},
        {"flat surface",
            [this](const auto &fit) {
                storeGaussian(fit, map.id);
                appState.heatMapGaussianFitResults.edit([&](auto &r) { r[fit.id].amplitude = 0; });
            },
            MatplotlibFigureExportError::missingData(QStringLiteral("The Gaussian Heat Map fit produced no finite "
                                                                    "varying surface. Run the fit again before "
                                                                    "exporting."))},
    };
    for (const auto &c : cases) {
        appState.heatMapFitCards.set({});
        appState.heatMapCards.set({});
        appState.heatMapGaussianFitResults.set({});
        const model::HeatMapFitCard fit = gaussianFit();
        c.store(fit);
        EXPECT_EQ(exportError(addMaps({fit})), c.error) << c.what;
    }
}

TEST_F(MatplotlibHeatMapBuilderTest, CustomFitsNeedAResultAndTheEngine)
{
    model::HeatMapCustomFitCard custom;
    custom.sourceHeatMapCardId = map.id;
    const QUuid id = addMaps({}, {custom});
    EXPECT_EQ(exportError(id),
        heatMapUnsupported(
            "Visible Heat Map fit layers require a completed fit result. Run the custom fit before exporting."));

    model::HeatMapCustomFitResult result;
    result.fitCardId = custom.id;
    result.sourceHeatMapCardId = QUuid::createUuid();
    appState.heatMapCustomResults.edit([&](auto &results) { results.insert(custom.id, result); });
    EXPECT_EQ(exportError(id),
        MatplotlibFigureExportError::missingData(
            QStringLiteral("Run the custom Heat Map fit again before exporting this figure.")));

    // This state has no engine to evaluate the surface.
    appState.heatMapCustomResults.edit([&](auto &results) { results[custom.id].sourceHeatMapCardId = map.id; });
    EXPECT_EQ(exportError(id),
        MatplotlibFigureExportError::missingData(QStringLiteral(
            "The custom Heat Map fit surface could not be evaluated. Run the fit again before exporting.")));
}
