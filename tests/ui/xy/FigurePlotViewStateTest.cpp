// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/annotation/AnnotationManager.h"
#include "model/export/ExportArtifactPolicy.h"

#include "ui/FakeScheduler.h"
#include "ui/xy/XYPlotTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using ui::FigurePlotView;
using Role = model::PlotLiveContrastPolicy::Role;

TEST(FigurePlotViewState, ExportLayoutNeedsSettingsOfItsOwnSize)
{
    XYPlotBench bench;
    FigurePlotView &view = *bench.view;
    EXPECT_FALSE(view.usesExportLayout());
    view.isExport = true;
    EXPECT_FALSE(view.usesExportLayout()); // no settings at hand
    model::ExportConfig config;
    view.exportLegendConfig = ui::bindingTo(config);
    EXPECT_TRUE(view.usesExportLayout());
    config.xyLegendGeometryMode = model::XYLegendGeometryMode::matchLive;
    config.xyLiveCanvasSize = QSizeF(640, 480);
    EXPECT_FALSE(view.usesExportLayout()); // it copies the live canvas
    // The frozen copy wins over the binding.
    model::ExportConfig frozen;
    view.exportLegendRenderConfig = frozen;
    EXPECT_TRUE(view.usesExportLayout());
}

TEST(FigurePlotViewState, LiveMarksGiveWayToTheImageUnlessALineIsAnimated)
{
    XYPlotBench bench;
    FigurePlotView &view = *bench.view;
    bench.appearance.useActiveRendering = false;
    EXPECT_TRUE(view.showLiveMarks()); // no image yet
    view.backgroundImage = QImage(2, 2, QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(view.showLiveMarks());
    state::AnimatedLinePlayer player;
    player.setRenderState(state::ResolvedAnimatedLineRenderState {});
    view.animatedLinePlayers.insert(QUuid::createUuid(), &player);
    EXPECT_TRUE(view.showLiveMarks());
    view.animatedLinePlayers.clear();
    EXPECT_FALSE(view.showLiveMarks());
    bench.appearance.useActiveRendering = true;
    EXPECT_TRUE(view.showLiveMarks());
}

TEST(FigurePlotViewState, StructuralColoursStayReadableOnThePlot)
{
    XYPlotBench bench;
    FigurePlotView &view = *bench.view;
    // An almost clear background (alpha 0.05) stands for the window behind it.
    bench.appearance.plotBackgroundColorData = {1, 0, 0, 0.05};
    view.colorScheme = ui::FigureColorScheme::dark;
    EXPECT_EQ(view.livePlotBackgroundColorData(), model::ExportArtifactPolicy::liveDarkBackground());
    view.colorScheme = ui::FigureColorScheme::light;
    EXPECT_EQ(view.livePlotBackgroundColorData(), model::ExportArtifactPolicy::paperBackground());
    bench.appearance.plotBackgroundColorData = {1, 0, 0, 0.06};
    EXPECT_EQ(view.livePlotBackgroundColorData(), (model::CodableColor {1, 0, 0, 0.06}));

    // Tick labels the colour of a clear dark background become the light text grey, opaque.
    bench.appearance.plotBackgroundColorData = {0, 0, 0, 0};
    view.colorScheme = ui::FigureColorScheme::dark;
    const model::CodableColor dark = model::ExportArtifactPolicy::liveDarkBackground();
    EXPECT_EQ(view.structuralColor(Role::text, dark), (model::CodableColor {0.92, 0.94, 0.88, 1}));
    // A readable colour keeps its own alpha.
    EXPECT_EQ(view.structuralColor(Role::text, {1, 1, 1, 0.9}), (model::CodableColor {1, 1, 1, 0.9}));
    // A paper export draws every structural element in the paper ink; a dark one checks contrast.
    view.isExport = true;
    EXPECT_EQ(view.structuralColor(Role::line, {1, 1, 1, 0.5}), model::ExportArtifactPolicy::paperForeground());
    view.exportAppearance = model::ExportAppearanceMode::dark;
    EXPECT_EQ(view.structuralColor(Role::text, dark), (model::CodableColor {0.92, 0.94, 0.88, 1}));
}

TEST(FigurePlotViewState, TheBackgroundImageWaitsForAPlotAreaAndDebouncesResizes)
{
    XYPlotBench bench;
    FakeScheduler scheduler;
    FigurePlotView &view = *bench.view;
    view.scheduler = &scheduler;
    bench.appearance.useActiveRendering = false;
    view.renderBackgroundImage = [](const render::WorkspaceBackgroundSnapshot &, const QSizeF &size) {
        return QImage(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    };

    // Shown before the plot area has a size: the render waits for one.
    view.evaluate();
    EXPECT_TRUE(view.deferredBackgroundRenderForPlotArea);
    EXPECT_EQ(view.backgroundRenderGeneration, 0);
    view.syncPlotAreaSizeForBackgroundRender(QSizeF(0, 0));
    EXPECT_EQ(view.lastPlotAreaSize, QSizeF(0, 0));
    EXPECT_EQ(view.backgroundRenderGeneration, 0);
    view.syncPlotAreaSizeForBackgroundRender(QSizeF(300, 200));
    EXPECT_EQ(view.backgroundRenderGeneration, 1);
    EXPECT_EQ(bench.diagnostics.backgroundRenderGenerationIncrementCount, 1);
    ASSERT_TRUE(view.backgroundImage);
    EXPECT_EQ(view.backgroundImage->size(), QSize(300, 200));
    EXPECT_FALSE(view.deferredBackgroundRenderForPlotArea);

    // The same size again does nothing; new sizes render once, 0.12 s after the last one.
    view.syncPlotAreaSizeForBackgroundRender(QSizeF(300, 200));
    EXPECT_EQ(scheduler.waiting(), 0);
    view.syncPlotAreaSizeForBackgroundRender(QSizeF(310, 200));
    scheduler.advance(std::chrono::milliseconds(100));
    view.syncPlotAreaSizeForBackgroundRender(QSizeF(320, 200));
    scheduler.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(view.backgroundRenderGeneration, 1);
    scheduler.advance(std::chrono::milliseconds(20));
    EXPECT_EQ(view.backgroundRenderGeneration, 2);
    EXPECT_EQ(view.backgroundImage->size(), QSize(320, 200));

    // Closing the view cancels a pending render.
    view.syncPlotAreaSizeForBackgroundRender(QSizeF(330, 200));
    view.disappear();
    scheduler.advance(std::chrono::milliseconds(500));
    EXPECT_EQ(view.backgroundRenderGeneration, 2);

    // A new layer order drops the image at once and renders a new one.
    view.evaluate();
    const qint64 generation = view.backgroundRenderGeneration;
    bench.editFigure(
        [](model::Figure &figure) { figure.layerPresentation.parentOrder = QList<model::AnalysisCardRef> {}; });
    view.evaluate();
    EXPECT_EQ(view.backgroundRenderGeneration, generation + 1);
}

TEST(FigurePlotViewState, ActiveDisplayDropsTheImage)
{
    XYPlotBench bench;
    FigurePlotView &view = *bench.view;
    view.backgroundImage = QImage(2, 2, QImage::Format_ARGB32_Premultiplied);
    view.backgroundSnapshot = render::WorkspaceBackgroundSnapshot {};
    view.scheduleBackgroundRenderAfterSizeChange();
    EXPECT_FALSE(view.backgroundImage);
    EXPECT_FALSE(view.backgroundSnapshot);
    EXPECT_EQ(view.backgroundRenderTaskSuffix(), QStringLiteral("active-false"));
}

TEST(FigurePlotViewState, DeleteRemovesTheSelectedAnnotationOnly)
{
    XYPlotBench bench;
    FigurePlotView &view = *bench.view;
    std::optional<QUuid> selected;
    view.selectedAnnotationID = ui::bindingTo(selected);
    EXPECT_FALSE(view.hasDeleteSelectedAnnotationButton());
    model::PlotAnnotation annotation;
    const QString key = QStringLiteral("figure:") + bench.figureId.toString(QUuid::WithoutBraces).toUpper();
    bench.appState.annotationManager().add(annotation, key);
    selected = annotation.id;
    EXPECT_TRUE(view.hasDeleteSelectedAnnotationButton());
    view.isAnyFieldFocused = true;
    EXPECT_FALSE(view.hasDeleteSelectedAnnotationButton());
    view.isAnyFieldFocused = false;
    view.annShowTextPrompt = true;
    EXPECT_FALSE(view.hasDeleteSelectedAnnotationButton());

    view.deleteSelectedAnnotation();
    EXPECT_TRUE(bench.appState.annotationManager().annotations(key).isEmpty());
    EXPECT_FALSE(selected);
    // Changing the selection clears the tracker's readings.
    view.evaluate();
    bench.interaction.tracker.setCursor(QPointF(1, 1));
    selected = QUuid::createUuid();
    view.evaluate();
    EXPECT_FALSE(bench.interaction.tracker.cursor());
}
