// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"

#include "model/animation/AnimatedLineCard.h"
#include "model/plot3d/Plot3DCard.h"
#include "model/plot3d/Plot3DFitCard.h"
#include "model/plot3d/Plot3DScatterCard.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::exporting;
using Builder = korvane::exporting::MatplotlibFigureSnapshotBuilder;

namespace {

class MatplotlibFigureDispatchTest : public test::MatplotlibSnapshotTest
{
protected:
    /// A new figure named @p name in @p mode, not active.
    QUuid addFigure(const char *name, std::optional<model::AnalysisWorkspaceMode> mode = std::nullopt)
    {
        const QUuid id = figures.addFigure(QString::fromUtf8(name), {}).id;
        if (mode)
            appState.analysisWorkspaceModes.edit([&](auto &modes) { modes.insert(id, *mode); });
        return id;
    }
    void rename(const QString &name)
    {
        QList<model::Figure> list = figures.figures();
        list.first().name = name;
        figures.setFigures(list);
    }
    static QString targetID(const QUuid &id)
    {
        return QStringLiteral("figure:") + id.toString(QUuid::WithoutBraces).toUpper();
    }
    static MatplotlibFigureExportError unsupported(const char *detail)
    {
        return MatplotlibFigureExportError::unsupportedFigure(QString::fromUtf8(detail));
    }

    const QUuid y = addVariable("y", {1.0, 2.0});
};

} // namespace

TEST_F(MatplotlibFigureDispatchTest, TargetsCountWhatEachModeShows)
{
    rename(QStringLiteral("Main"));
    const model::XYPlotCard hidden = addXYCard(std::nullopt, y);
    figures.setCardVisibility(figureId, {model::FigureCardKind::xy, hidden.id}, false);
    const QUuid empty = addFigure("Empty");
    const QUuid heatMaps = addFigure("Maps", model::AnalysisWorkspaceMode::heatMap);
    const QUuid correlations = addFigure("Correlations", model::AnalysisWorkspaceMode::correlations);
    const QUuid charts = addFigure("Charts", model::AnalysisWorkspaceMode::charts);

    const QList<MatplotlibFigureExportTarget> expected {
        {QStringLiteral("Main"), QStringLiteral("1 plot"), figureId},
        {QStringLiteral("Empty"), QStringLiteral("0 plots"), empty},
        {QStringLiteral("Maps"), QStringLiteral("0 heat-map plots"), heatMaps},
        {QStringLiteral("Correlations"), QStringLiteral("0 correlation plots"), correlations},
        {QStringLiteral("Charts"), QStringLiteral("0 chart panels"), charts},
    };
    EXPECT_EQ(Builder::targets(appState), expected);
    // Counted entries include hidden ones, but an export needs a visible one.
    EXPECT_EQ(exportError(figureId), MatplotlibFigureExportError::noVisiblePlot());
    EXPECT_EQ(exportError(empty), MatplotlibFigureExportError::noVisiblePlot());
}

TEST_F(MatplotlibFigureDispatchTest, ReconciliationKeepsLiveIdsAndFallsBackToTheActiveFigure)
{
    const QUuid other = addFigure("Other");
    const QUuid gone = addFigure("Gone");
    figures.setActiveFigure(other);
    const QString stored = targetID(gone);
    figures.deleteFigure(gone);

    EXPECT_EQ(Builder::defaultTargetID(appState), targetID(other));
    EXPECT_EQ(Builder::reconciledTargetID(stored, appState), targetID(other));
    EXPECT_EQ(Builder::reconciledTargetID(QString(), appState), targetID(other));
    EXPECT_EQ(Builder::reconciledTargetID(targetID(figureId), appState), targetID(figureId));
    rename(QStringLiteral("Renamed"));
    EXPECT_EQ(Builder::reconciledTargetID(targetID(figureId), appState), targetID(figureId));
    // The active id naming no figure: the first target.
    figures.setActiveFigureId(QUuid::createUuid());
    EXPECT_EQ(Builder::reconciledTargetID(stored, appState), targetID(figureId));

    figures.setFigures({});
    EXPECT_FALSE(Builder::defaultTargetID(appState));
    EXPECT_FALSE(Builder::reconciledTargetID(targetID(figureId), appState));
}

TEST_F(MatplotlibFigureDispatchTest, ExportsOfFiguresThatAreGoneFail)
{
    EXPECT_EQ(exportError(QUuid::createUuid()), MatplotlibFigureExportError::figureNotFound());
    const auto outcome
        = exportTarget(QStringLiteral("figure:") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.failure().exportError, MatplotlibFigureExportError::figureNotFound());

    addXYCard(std::nullopt, y);
    EXPECT_TRUE(exportTarget(targetID(figureId)).isSuccess());
}

TEST_F(MatplotlibFigureDispatchTest, EntriesCountOnlyWithAVisibleOutput)
{
    const model::XYPlotCard card = addXYCard(std::nullopt, y);
    const model::AnalysisCardRef ref {model::AnalysisCardKind::xy, card.id};
    appState.setFigureLayerVisibility(
        {figureId, ref, model::FigureOutputKey(model::FigureOutputKey::Kind::primary)}, false, nullptr);
    EXPECT_EQ(exportError(), MatplotlibFigureExportError::noVisiblePlot());

    appState.setFigureLayerVisibility(
        {figureId, ref, model::FigureOutputKey(model::FigureOutputKey::Kind::primary)}, true, nullptr);
    EXPECT_EQ(exportedXY().series.size(), 1);
}

TEST_F(MatplotlibFigureDispatchTest, AChartsFigureIsExportedAsItsBoard)
{
    // The board builder answers: a board without panels has nothing to draw.
    EXPECT_EQ(exportError(addFigure("Board", model::AnalysisWorkspaceMode::charts)),
        MatplotlibFigureExportError::noVisiblePlot());
}

TEST_F(MatplotlibFigureDispatchTest, AnimatedLinesMustBeAlone)
{
    model::AnimatedLineCard line;
    appState.animatedLineCards.set({line});
    appState.addCardToFigure(figureId, {model::FigureCardKind::animatedLine, line.id});
    const model::XYPlotCard card = addXYCard(std::nullopt, y);
    EXPECT_EQ(exportError(), unsupported("Animated plots must be the only visible layer in their figure."));

    figures.setCardVisibility(figureId, {model::FigureCardKind::xy, card.id}, false);
    // Alone, it is exported by the animated line builder; this card has no source.
    EXPECT_EQ(exportError(), MatplotlibFigureExportError::noVisiblePlot());
}

TEST_F(MatplotlibFigureDispatchTest, ScenesRefuseWhatTheExportCannotDraw)
{
    const QUuid scenes = addFigure("Scene", model::AnalysisWorkspaceMode::plot3D);
    model::Plot3DCard scene;
    model::Plot3DScatterCard particles(scene.id);
    particles.isAnimatedParticleCard = true;
    particles.animatedSource = model::AnimatedParticleSource {};
    model::Plot3DFitCard fit;
    fit.sourcePlot3DCardId = scene.id;
    appState.plot3DCards.set({scene});
    appState.plot3DScatterCards.set({particles});
    appState.addCardToFigure(scenes, {model::FigureCardKind::plot3d, scene.id});
    appState.attachFigureLayer({model::AnalysisCardKind::plot3DScatter, particles.id}, scenes);
    const char *alone = "Select a 3D figure containing only one visible Animated Particles layer.";
    EXPECT_EQ(exportError(scenes), unsupported(alone));

    appState.plot3DCards.edit([](QList<model::Plot3DCard> &cards) { cards[0].showSurface = false; });
    // Alone, it reaches the particle builder, which refuses this long-table source.
    EXPECT_EQ(exportFigure(scenes).failure().description,
        QStringLiteral("Long-format animation is no longer supported. Reassign Source using Wide frames or particle "
                       "snapshots."));

    appState.plot3DFitCards.set({fit});
    appState.attachFigureLayer({model::AnalysisCardKind::plot3DFit, fit.id}, scenes);
    EXPECT_EQ(exportError(scenes), unsupported(alone));

    appState.plot3DScatterCards.set({});
    EXPECT_EQ(exportError(scenes),
        unsupported("Older 3D fits are no longer rendered. Select their exported surface function as the scene Z "
                    "source."));

    // The scene itself now reaches the 3D builder, which asks for its sources.
    appState.plot3DFitCards.set({});
    EXPECT_EQ(exportError(scenes), missingData("Assign the 3D scene X and Y sources before exporting."));

    appState.plot3DCards.edit([](QList<model::Plot3DCard> &cards) {
        cards[0].animatedSurface = model::Plot3DAnimatedSurfaceConfiguration {};
    });
    EXPECT_EQ(exportError(scenes),
        unsupported("Animated 3D Surface is not supported by Matplotlib export. Export the current frame or a GIF/MP4 "
                    "instead."));
}
