// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DAnimatedSurfaceConfiguration.h"
#include "model/plot3d/Plot3DCard.h"
#include "model/plot3d/Plot3DFitCard.h"
#include "model/plot3d/Plot3DLineCard.h"
#include "model/plot3d/Plot3DScatterCard.h"

#include "model/animation/AnimationTestSupport.h"
#include "model/style/NamedColor.h"

using namespace korvane::model;
using namespace korvane::test;
using values::notANumber;

TEST(Plot3DAnimatedSurfaceConfiguration, EveryKeyIsOptionalAndTwoAreClamped)
{
    const auto empty = fromJson<Plot3DAnimatedSurfaceConfiguration>(json("{}"));
    EXPECT_FALSE(empty.source.has_value());
    EXPECT_EQ(empty.defaultFPS, 20.0);
    EXPECT_TRUE(empty.loopsPlayback);
    EXPECT_EQ(empty.geometryRangeMode, AnimatedSurfaceGeometryRangeMode::global);
    EXPECT_EQ(empty.colorRangeMode, AnimatedFieldColorRangeMode::global);
    EXPECT_FALSE(empty.manualColorMinimum || empty.manualColorMaximum);
    EXPECT_TRUE(empty.showsTime);
    EXPECT_EQ(empty.timePrefix, QStringLiteral("t = "));
    EXPECT_EQ(empty.timePrecision, 4);
    EXPECT_EQ(empty.currentFrameIndex, 0);
    EXPECT_EQ(empty, Plot3DAnimatedSurfaceConfiguration());

    struct Case
    {
        const char *stored;
        qint64 precision;
        qint64 frame;
        double fps;
    };
    const Case cases[] = {
        {R"({"timePrecision":0,"currentFrameIndex":-3,"defaultFPS":0})", 1, 0, 0.0},
        {R"({"timePrecision":12,"currentFrameIndex":250,"defaultFPS":500})", 9, 250, 500.0},
        {R"({"timePrecision":7,"currentFrameIndex":null})", 7, 0, 20.0},
    };
    for (const Case &c : cases) {
        const auto read = fromJson<Plot3DAnimatedSurfaceConfiguration>(json(c.stored));
        EXPECT_EQ(read.timePrecision, c.precision) << c.stored;
        EXPECT_EQ(read.currentFrameIndex, c.frame) << c.stored;
        EXPECT_EQ(read.defaultFPS, c.fps) << c.stored;
    }
    EXPECT_EQ(
        fromJson<Plot3DAnimatedSurfaceConfiguration>(json(R"({"geometryRangeMode":"perFrame"})")).geometryRangeMode,
        AnimatedSurfaceGeometryRangeMode::perFrame);
    for (const char *bad : {R"({"geometryRangeMode":"PerFrame"})", R"({"colorRangeMode":"auto"})",
             R"({"defaultFPS":"20"})", R"({"source":{}})", R"({"timePrefix":4})"})
        EXPECT_TRUE(failsToRead<Plot3DAnimatedSurfaceConfiguration>(json(bad))) << bad;
}

TEST(Plot3DAnimatedSurfaceConfiguration, WritingEqualityAndHashing)
{
    const Plot3DAnimatedSurfaceConfiguration plain;
    EXPECT_EQ(keysOf(toJson(plain)),
        words("defaultFPS loopsPlayback geometryRangeMode colorRangeMode showsTime timePrefix timePrecision "
              "currentFrameIndex"));
    EXPECT_EQ(throughText(plain), plain);

    Plot3DAnimatedSurfaceConfiguration full;
    full.source = AnimatedFieldSource::VariableWideImplicit {
        {4, 4, 0.0, 1.0, 0.0, 1.0}, AnimatedFieldGridStorageOrder::yFastest, {}};
    full.manualColorMinimum = -1.0;
    full.manualColorMaximum = 1.0;
    full.colorRangeMode = AnimatedFieldColorRangeMode::manual;
    EXPECT_EQ(keysOf(toJson(full)),
        words("source defaultFPS loopsPlayback geometryRangeMode colorRangeMode manualColorMinimum manualColorMaximum "
              "showsTime timePrefix timePrecision currentFrameIndex"));
    EXPECT_EQ(throughText(full), full);
    EXPECT_EQ(qHash(throughText(full)), qHash(full));

    Plot3DAnimatedSurfaceConfiguration later = full;
    later.currentFrameIndex = 1;
    EXPECT_NE(later, full);
    Plot3DAnimatedSurfaceConfiguration nan;
    nan.manualColorMinimum = notANumber;
    EXPECT_NE(nan, nan);
}

TEST(Plot3DCards, MissingKeysTakeTheNewCardsValues)
{
    const auto scene = fromJson<Plot3DCard>(json("{}"));
    EXPECT_FALSE(scene.id.isNull());
    EXPECT_NE(scene.id, fromJson<Plot3DCard>(json("{}")).id);
    EXPECT_EQ(scene.title, QStringLiteral("Surface 3D"));
    EXPECT_TRUE(scene.showSurface);
    EXPECT_EQ(scene.sceneContentKind, Plot3DSceneContentKind::legacy);
    EXPECT_TRUE(scene.isVisible);
    EXPECT_EQ(scene.pointColorData, namedColor(NamedColor::orange));
    EXPECT_EQ(scene.pointOpacity, 1.0);
    // Four keys read differently from a new card's values when missing.
    EXPECT_EQ(Plot3DCard().xyAspectMode, Plot3DXYAspectMode::equal);
    EXPECT_EQ(scene.xyAspectMode, Plot3DXYAspectMode::stretch);
    EXPECT_TRUE(Plot3DCard().pointUsesAllPoints);
    EXPECT_FALSE(scene.pointUsesAllPoints);
    EXPECT_EQ(scene.plotBackgroundColorData, (CodableColor {0.118, 0.118, 0.118, 1.0}));
    EXPECT_EQ(scene.surfaceFixedColorData, namedColor(NamedColor::teal));
    EXPECT_EQ(scene.pointProjectionColorData, namedColor(NamedColor::cyan));
    EXPECT_EQ(scene.surfaceStyle, Plot3DSurfaceStyle::viridis);
    EXPECT_EQ(scene.pointSymbol, Plot3DPointSymbol::sphere);
    EXPECT_EQ(scene.pointProjectionSymbol, Plot3DPointSymbol::cube);
    EXPECT_EQ(scene.colorbarOrientation, Plot3DColorbarOrientation::vertical);
    EXPECT_EQ(scene.projectionMode, Plot3DProjectionMode::perspective);
    EXPECT_EQ(scene.pointColorRangeMode, AnimatedFieldColorRangeMode::global);
    EXPECT_EQ((std::array {scene.cameraAzimuth, scene.cameraInclination, scene.cameraZoom, scene.heightScale,
                  scene.scatterHeightScale, scene.axisLabelFontSize, scene.axisTickLabelFontSize,
                  scene.surfaceMeshOpacity, scene.contourOpacity, scene.colorbarFontSize, scene.pointSymbolSize,
                  scene.pointProjectionSymbolSize, scene.pointProjectionOpacity, scene.pointStemOpacity}),
        (std::array {45.0, 35.0, 0.8, 1.0, 1.0, 11.0, 13.0, 0.18, 0.55, 11.0, 13.5, 13.5, 0.4, 0.45}));
    EXPECT_EQ((std::array {scene.binsX, scene.binsY, scene.xTickCount, scene.yTickCount, scene.zTickCount,
                  scene.contourCount, scene.colorbarTickCount, scene.pointMaxPoints}),
        (std::array<qint64, 8> {60, 60, 5, 5, 5, 8, 5, 100000}));
    EXPECT_TRUE(scene.autoSurfaceResolution && scene.axisTickLabelsVisible && scene.axisTicksVisible
        && scene.axisGridVisible && scene.colorbarVisible);
    EXPECT_FALSE(scene.axisLabelsVisible || scene.surfaceMeshVisible || scene.contourVisible
        || scene.contourProjectedVisible || scene.pointProjectionVisible || scene.pointStemVisible
        || scene.pointUsesScalarColor || scene.pointManualColorMinimum);
    EXPECT_FALSE(scene.xVariableId || scene.zFunctionId || scene.clipZMax || scene.animatedSurface
        || scene.pointColorVariableId);

    const auto scatter = fromJson<Plot3DScatterCard>(json("{}"));
    EXPECT_EQ(scatter.title, QStringLiteral("Scatter"));
    EXPECT_EQ(scatter.colorData, namedColor(NamedColor::orange));
    EXPECT_EQ(scatter.projectionColorData, namedColor(NamedColor::cyan));
    EXPECT_TRUE(scatter.isVisible);
    EXPECT_EQ((std::array {scatter.opacity, scatter.symbolSize, scatter.projectionSymbolSize, scatter.projectionOpacity,
                  scatter.stemOpacity}),
        (std::array {1.0, 13.5, 13.5, 0.4, 0.45}));
    EXPECT_EQ(scatter.maxPoints, 100000);
    EXPECT_EQ(scatter.projectionSymbol, Plot3DPointSymbol::cube);
    EXPECT_EQ(scatter.scalarColorStyle, Plot3DSurfaceStyle::viridis);
    EXPECT_FALSE(scatter.animatedSource || scatter.sourcePlot3DCardId || scatter.usesScalarColor
        || scatter.isAnimatedParticleCard);

    const auto line = fromJson<Plot3DLineCard>(json("{}"));
    EXPECT_EQ(line.title, QStringLiteral("Trajectory"));
    EXPECT_EQ(line.lineColorData, (CodableColor {1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(line.markerColorData, (CodableColor {1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(line.lineColorMode, Plot3DLineColorMode::solid);
    EXPECT_EQ((std::array {line.lineWidth, line.lineOpacity, line.markerSize}), (std::array {1.5, 1.0, 7.5}));
    EXPECT_EQ(line.maxPoints, 10000);
    EXPECT_EQ(line.markerDensity, Plot3DLineMarkerDensity::automatic);
    EXPECT_EQ(line.lineGradientStyle, Plot3DSurfaceStyle::viridis);
    EXPECT_FALSE(line.showMarkers);

    // Point budgets are held to their ranges when read, not when set.
    struct BudgetCase
    {
        const char *stored;
        qint64 scene;
        qint64 scatter;
        qint64 line;
    };
    for (const BudgetCase &c : {BudgetCase {"0", 1, 1, 200}, BudgetCase {"5000000000", 2147483647, 2147483647, 500000},
             BudgetCase {"300", 300, 300, 300}}) {
        const QByteArray budget = c.stored;
        EXPECT_EQ(
            fromJson<Plot3DCard>(json((R"({"pointMaxPoints":)" + budget + "}").constData())).pointMaxPoints, c.scene);
        EXPECT_EQ(
            fromJson<Plot3DScatterCard>(json((R"({"maxPoints":)" + budget + "}").constData())).maxPoints, c.scatter);
        EXPECT_EQ(fromJson<Plot3DLineCard>(json((R"({"maxPoints":)" + budget + "}").constData())).maxPoints, c.line);
    }

    // A present key of the wrong type, or a text that is not a stored text, fails the card.
    EXPECT_TRUE(failsToRead<Plot3DCard>(json(R"({"sceneContentKind":"Surface"})")));
    EXPECT_TRUE(failsToRead<Plot3DCard>(json(R"({"clipXMin":"0"})")));
    EXPECT_TRUE(failsToRead<Plot3DScatterCard>(json(R"({"isVisible":1})")));
    EXPECT_TRUE(failsToRead<Plot3DLineCard>(json(R"({"lineColorMode":"solid"})")));
    EXPECT_FALSE(fromJson<Plot3DScatterCard>(json(R"({"animatedSource":null})")).animatedSource.has_value());
}

TEST(Plot3DCards, CardsRoundTripWithTheirAnimationSettings)
{
    Plot3DCard scene(testId(1), testId(2), std::nullopt);
    scene.zFunctionId = testId(3);
    scene.clipZMin = -1.0;
    scene.sceneContentKind = Plot3DSceneContentKind::surface;
    scene.animatedSurface = Plot3DAnimatedSurfaceConfiguration {};
    scene.pointColorVariableId = testId(4);
    EXPECT_EQ(keysOf(toJson(scene)),
        words("id title xVariableId yVariableId zFunctionId xAxisLabel yAxisLabel zAxisLabel autoSurfaceResolution "
              "binsX binsY heightScale xyAspectMode cameraAzimuth cameraInclination cameraZoom projectionMode "
              "clipZMin showSurface sceneContentKind animatedSurface isVisible plotBackgroundColorData "
              "axisColorMode axisColorData axisLabelsVisible axisLabelFontSize axisTickLabelsVisible "
              "axisTicksVisible axisGridVisible xTickCount yTickCount zTickCount axisTickLabelFontSize "
              "surfaceStyle surfaceFixedColorData surfaceMeshVisible surfaceMeshOpacity contourVisible "
              "contourProjectedVisible contourCount contourOpacity colorbarVisible colorbarTickCount "
              "colorbarLabel colorbarOrientation colorbarFontSize colorbarColorMode colorbarColorData "
              "scatterHeightScale pointColorData pointOpacity pointSymbol pointSymbolSize pointMaxPoints "
              "pointUsesAllPoints pointProjectionVisible pointProjectionColorData pointProjectionSymbol "
              "pointProjectionSymbolSize pointProjectionOpacity pointStemVisible pointStemOpacity "
              "pointUsesScalarColor pointColorVariableId pointScalarColorStyle pointColorRangeMode"));
    EXPECT_EQ(throughText(scene), scene);

    Plot3DScatterCard particles(scene.id, QStringLiteral("Particles"));
    particles.animatedSource = AnimatedParticleSource::VariableSnapshots {};
    particles.isAnimatedParticleCard = true;
    particles.colorVariableId = testId(5);
    EXPECT_EQ(keysOf(toJson(particles)),
        words("id sourcePlot3DCardId title isVisible colorData opacity symbol symbolSize maxPoints usesAllPoints "
              "projectionVisible projectionColorData projectionSymbol projectionSymbolSize projectionOpacity "
              "stemVisible stemOpacity scalarColorStyle colorRangeMode animatedSource usesScalarColor "
              "colorVariableId isAnimatedParticleCard"));
    EXPECT_EQ(throughText(particles), particles);

    Plot3DLineCard trajectory(scene.id);
    trajectory.lineColorMode = Plot3DLineColorMode::variable;
    trajectory.lineColorVariableId = testId(6);
    EXPECT_EQ(toJson(trajectory)["lineColorMode"], Json("Variable"));
    EXPECT_EQ(throughText(trajectory), trajectory);

    Plot3DCard nan;
    nan.clipXMin = notANumber;
    EXPECT_NE(nan, nan);
}

TEST(Plot3DCards, OlderFitCardsNeedEveryKeyButTheirScene)
{
    const Plot3DFitCard fit;
    EXPECT_EQ(compact(without(toJson(fit), {"id"})),
        QByteArray(R"({"title":"Fit","isVisible":true,"overlayStyle":"Graphite","overlayOpacity":0.65})"));
    EXPECT_EQ(fromJson<Plot3DFitCard>(toJson(fit)), fit);
    EXPECT_FALSE(fromJson<Plot3DFitCard>(toJson(fit)).sourcePlot3DCardId.has_value());
    EXPECT_TRUE(failsToRead<Plot3DFitCard>(without(toJson(fit), {"overlayOpacity"})));

    Plot3DCustomFitCard custom;
    EXPECT_EQ(compact(without(toJson(custom), {"id"})),
        QByteArray(R"j({"title":"Custom Fit","formula":"a * exp(-((x - x0)^2 + (y - y0)^2) / sigma^2)",)j"
                   R"("isVisible":true,"overlayStyle":"Orange","overlayOpacity":0.65})"));
    custom.formula.clear();
    custom.sourcePlot3DCardId = testId(1);
    EXPECT_EQ(throughText(custom), custom);
    for (const char *key : {"id", "title", "formula", "isVisible", "overlayStyle", "overlayOpacity"})
        EXPECT_TRUE(failsToRead<Plot3DCustomFitCard>(without(toJson(custom), {key}))) << key;
}

TEST(Plot3DCards, StoredTextsOfTheEnumerations)
{
    const auto texts = [](const auto &cases) {
        QStringList list;
        for (const auto c : cases)
            list << storedText(c);
        return list.join(QLatin1Char('|'));
    };
    EXPECT_EQ(texts(allPlot3DSurfaceStyles),
        QStringLiteral(
            "Height|Viridis|Plasma|Inferno|Cividis|Rainbow|Jet|Hot|Sunset Dark|Cool-Warm|Okabe-Ito|Blue|Teal|"
            "Orange|Graphite"));
    EXPECT_EQ(texts(allPlot3DColorModes), QStringLiteral("Auto|Custom"));
    EXPECT_EQ(texts(allPlot3DLineColorModes), QStringLiteral("Solid|Index|Variable"));
    EXPECT_EQ(
        texts(std::array {Plot3DXYAspectMode::stretch, Plot3DXYAspectMode::equal}), QStringLiteral("stretch|equal"));
    EXPECT_EQ(texts(std::array {Plot3DProjectionMode::perspective, Plot3DProjectionMode::orthographic}),
        QStringLiteral("Perspective|Orthographic"));
    EXPECT_EQ(texts(std::array {Plot3DColorbarOrientation::vertical, Plot3DColorbarOrientation::horizontal}),
        QStringLiteral("Vertical|Horizontal"));
    EXPECT_EQ(texts(std::array {Plot3DLineMarkerDensity::automatic, Plot3DLineMarkerDensity::sparse,
                  Plot3DLineMarkerDensity::medium, Plot3DLineMarkerDensity::dense}),
        QStringLiteral("Auto|Sparse|Medium|Dense"));
    EXPECT_EQ(
        texts(std::array {Plot3DSceneContentKind::legacy, Plot3DSceneContentKind::surface,
            Plot3DSceneContentKind::scatter, Plot3DSceneContentKind::line, Plot3DSceneContentKind::animatedParticles}),
        QStringLiteral("legacy|surface|scatter|line|animatedParticles"));
    EXPECT_FALSE(enumFromStoredText<Plot3DSurfaceStyle>(QStringLiteral("viridis")).has_value());
}
