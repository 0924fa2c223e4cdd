// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"

#include "model/data/DerivedFunction.h"

#include <cmath>
#include <limits>

namespace korvane::test {
namespace {

using exporting::MatplotlibClosedRange;
using exporting::MatplotlibFigureExportError;
using exporting::MatplotlibFigureSnapshotBuilder;
using exporting::MatplotlibStatic3DSnapshot;
using model::Plot3DLineColorMode;
using model::Plot3DLineMarkerDensity;

constexpr double static3DNaN = std::numeric_limits<double>::quiet_NaN();

/// A scene over three variables with its surface hidden, ready to export its own points.
class Matplotlib3DSnapshotBuilderTest : public MatplotlibSnapshotTest
{
protected:
    Matplotlib3DSnapshotBuilderTest()
    {
        scene.title = QStringLiteral("Scene 1");
        scene.showSurface = false;
        scene.pointColorData = {1, 0, 0, 1};
    }

public:
    /// The payload of the scene and cards; a failed test when the build fails.
    MatplotlibStatic3DSnapshot built()
    {
        try {
            const auto snapshot
                = MatplotlibFigureSnapshotBuilder::buildStatic3D(figure(), scene, scatters, lines, appState);
            EXPECT_EQ(snapshot.suggestedStem, QStringLiteral("Figure_1"));
            return std::get<MatplotlibStatic3DSnapshot>(snapshot.payload);
        } catch (const MatplotlibFigureExportError &error) {
            ADD_FAILURE() << error.errorDescription().toStdString();
            return {};
        }
    }

    std::optional<MatplotlibFigureExportError> buildError()
    {
        try {
            MatplotlibFigureSnapshotBuilder::buildStatic3D(figure(), scene, scatters, lines, appState);
        } catch (const MatplotlibFigureExportError &error) {
            return error;
        }
        return std::nullopt;
    }

    model::Plot3DScatterCard scatterCard(const char *title)
    {
        model::Plot3DScatterCard card(scene.id, QString::fromUtf8(title));
        card.xVariableId = x;
        card.yVariableId = y;
        card.zVariableId = z;
        return card;
    }

    model::Plot3DLineCard lineCard(const char *title)
    {
        model::Plot3DLineCard card(scene.id, QString::fromUtf8(title));
        card.xVariableId = x;
        card.yVariableId = y;
        card.zVariableId = z;
        return card;
    }

    const QUuid x = addVariable("x", {0, 1, 2, 3});
    const QUuid y = addVariable("y", {10, 11, 12, 13});
    const QUuid z = addVariable("z", {5, 6, static3DNaN, 8});
    const QUuid shortColor = addVariable(" temperature ", {100, 200});
    const QUuid noHeights = addVariable("no heights", {static3DNaN});
    model::Plot3DCard scene {x, y, z};
    QList<model::Plot3DScatterCard> scatters;
    QList<model::Plot3DLineCard> lines;
};

TEST_F(Matplotlib3DSnapshotBuilderTest, SceneFieldsAndItsOwnPoints)
{
    scene.xAxisLabel = QStringLiteral("X");
    scene.cameraInclination = 20;
    scene.cameraAzimuth = -60;
    scene.cameraZoom = 1.5;
    scene.scatterHeightScale = 0.7;
    scene.heightScale = 3;
    scene.projectionMode = model::Plot3DProjectionMode::orthographic;
    scene.xTickCount = 0;
    scene.zTickCount = 7;
    scene.pointProjectionVisible = true;
    scene.pointSymbol = model::Plot3DPointSymbol::cone;
    scene.clipYMax = 12.5;

    const MatplotlibStatic3DSnapshot snapshot = built();
    ASSERT_EQ(snapshot.scatters.size(), 1);
    const auto &points = snapshot.scatters.first();
    // The row without a height and the one beyond the Y clip are left out.
    EXPECT_EQ(points.label, QStringLiteral("Scene 1"));
    EXPECT_EQ(points.x, (QList<double> {0, 1}));
    EXPECT_EQ(points.z, (QList<double> {5, 6}));
    EXPECT_EQ(points.colorHex, QStringLiteral("#FF0000"));
    EXPECT_EQ(points.marker, QStringLiteral("^"));
    EXPECT_EQ(points.projectionMarker, QStringLiteral("s"));
    EXPECT_TRUE(points.showsProjection);
    EXPECT_FALSE(points.colorValues || points.showsColorbar);
    EXPECT_EQ(points.colorbarTextColorHex, QStringLiteral("#FFFFFF"));

    EXPECT_EQ(snapshot.title, QStringLiteral("Scene 1"));
    EXPECT_EQ(snapshot.xLabel, QStringLiteral("X"));
    EXPECT_FALSE(snapshot.surface.has_value());
    EXPECT_EQ(snapshot.xRange, (MatplotlibClosedRange {0, 1}));
    // A set clip bound is the axis end.
    EXPECT_EQ(snapshot.yRange, (MatplotlibClosedRange {10, 12.5}));
    EXPECT_EQ(snapshot.zRange, (MatplotlibClosedRange {5, 6}));
    EXPECT_EQ(snapshot.cameraElevation, 20);
    EXPECT_EQ(snapshot.cameraAzimuth, -60);
    EXPECT_EQ(snapshot.cameraZoom, 1.5);
    EXPECT_EQ(snapshot.zAspectScale, 0.7);
    EXPECT_TRUE(snapshot.usesOrthographicProjection);
    EXPECT_EQ(snapshot.xyAspectMode, model::Plot3DXYAspectMode::equal);
    EXPECT_EQ(snapshot.backgroundHex, QStringLiteral("#1E1E1E"));
    EXPECT_EQ(snapshot.axisColorHex, QStringLiteral("#FFFFFF"));
    EXPECT_EQ((std::array {snapshot.xTickCount, snapshot.yTickCount, snapshot.zTickCount}), (std::array {2, 5, 7}));
    EXPECT_EQ(snapshot.axisTickLabelFontSize, 13);
}

TEST_F(Matplotlib3DSnapshotBuilderTest, OnlyTheFirstValueColouredLayerTakesTheColorbar)
{
    scene.pointUsesScalarColor = true;
    scene.pointColorVariableId = shortColor;
    scene.colorbarLabel = QStringLiteral("  \n");
    scene.colorbarTickCount = 12;
    auto second = scatterCard("second");
    second.usesScalarColor = true;
    second.colorRangeMode = model::AnimatedFieldColorRangeMode::manual;
    second.manualColorMinimum = 5;
    second.manualColorMaximum = 5;
    scatters = {second};

    const MatplotlibStatic3DSnapshot snapshot = built();
    ASSERT_EQ(snapshot.scatters.size(), 2);
    const auto &first = snapshot.scatters[0];
    // The colour variable is shorter than the points: the rest take their heights.
    EXPECT_EQ(first.colorValues, (QList<double> {100, 200, 8}));
    EXPECT_EQ(first.colorRange, (MatplotlibClosedRange {8, 200}));
    EXPECT_EQ(first.paletteHex->first(), QStringLiteral("#440154"));
    EXPECT_TRUE(first.showsColorbar);
    EXPECT_EQ(first.colorbarLabel, QStringLiteral("temperature"));
    EXPECT_EQ(first.colorbarTickCount, 9);
    // Manual bounds that do not increase fall back to the automatic range.
    const auto &later = snapshot.scatters[1];
    EXPECT_EQ(later.colorRange, (MatplotlibClosedRange {5, 8}));
    EXPECT_FALSE(later.showsColorbar);
    EXPECT_EQ(later.colorbarTickCount, 5);

    scene.pointOpacity = 0;
    scene.colorbarTickCount = 1;
    scene.zAxisLabel = QStringLiteral(" Height ");
    const auto alone = built().scatters;
    ASSERT_EQ(alone.size(), 1);
    EXPECT_TRUE(alone.first().showsColorbar);
    EXPECT_EQ(alone.first().colorbarLabel, QStringLiteral("Height"));
    EXPECT_EQ(alone.first().colorbarTickCount, 2);
}

TEST_F(Matplotlib3DSnapshotBuilderTest, TrajectoriesCarrySourceIndicesAndMarkers)
{
    scene.pointOpacity = 0;
    auto indexed = lineCard("indexed");
    indexed.lineColorMode = Plot3DLineColorMode::index;
    indexed.showMarkers = true;
    indexed.markerPointSymbol = model::Plot3DPointSymbol::cylinder;
    auto solid = lineCard("solid");
    solid.lineGradientStyle = model::Plot3DSurfaceStyle::teal;
    lines = {indexed, solid};
    scene.clipXMin = 0.5;

    // The clip drops row 0 and the missing height row 2.
    const MatplotlibStatic3DSnapshot snapshot = built();
    ASSERT_EQ(snapshot.lines.size(), 2);
    EXPECT_EQ(snapshot.lines[0].x, (QList<double> {1, 3}));
    EXPECT_EQ(snapshot.lines[0].colorValues, (QList<double> {1, 3}));
    EXPECT_EQ(snapshot.lines[0].marker, QStringLiteral("P"));
    EXPECT_EQ(snapshot.lines[0].markerIndices, (QList<qint64> {0, 1}));
    EXPECT_FALSE(snapshot.lines[1].colorValues.has_value());
    EXPECT_EQ(snapshot.lines[1].paletteHex.size(), 2);
    EXPECT_EQ(snapshot.lines[1].paletteHex[0], snapshot.lines[1].paletteHex[1]);

    // A trajectory left with one point is dropped, not drawn as a point.
    scene.clipXMin = 2.5;
    EXPECT_EQ(buildError(), MatplotlibFigureExportError::noVisiblePlot());
}

TEST_F(Matplotlib3DSnapshotBuilderTest, ShownSurfaceWithOverlayAndLiftedTrajectory)
{
    // A 10 x 10 grid over X 0...3 and Y 10...13: the three finite rows land on the nodes
    // (0, 0), (3, 3) and (9, 9), at heights 3.5, 5.5 and 9.5 about the centre 6.5.
    scene.showSurface = true;
    scene.autoSurfaceResolution = false;
    scene.binsX = 3;
    scene.binsY = 10;
    scene.heightScale = 2;
    scene.clipZMax = 9;
    scene.colorbarLabel = QStringLiteral(" Height ");
    scene.colorbarTickCount = 12;
    scene.contourCount = 1;
    scene.xTickCount = qint64(1) << 40;
    auto overlay = scatterCard("overlay");
    overlay.zVariableId.reset(); // over a surface the card's own sources are not read
    overlay.usesScalarColor = true;
    overlay.colorRangeMode = model::AnimatedFieldColorRangeMode::perFrame;
    scatters = {overlay};
    lines = {lineCard("path")};

    const MatplotlibStatic3DSnapshot snapshot = built();
    ASSERT_TRUE(snapshot.surface);
    const auto &surface = *snapshot.surface;
    EXPECT_EQ(surface.xAxis.size(), 10);
    EXPECT_EQ(surface.xAxis[3], 1);
    EXPECT_EQ(surface.yAxis.last(), 13);
    QList<double> heights(100, 0.0);
    QList<double> mask(100, 0.0);
    heights[0] = 3.5;
    heights[33] = 5.5;
    mask[0] = mask[33] = 1;
    // The node at 9.5 lies above the Z clip.
    EXPECT_EQ(surface.z, heights);
    EXPECT_EQ(surface.validMask, mask);
    EXPECT_EQ(surface.colorRange, (MatplotlibClosedRange {3.5, 9}));
    EXPECT_EQ(surface.paletteHex.first(), QStringLiteral("#440154"));
    EXPECT_FALSE(surface.fixedColorHex);
    EXPECT_EQ(surface.contourCount, 2);
    EXPECT_TRUE(surface.showsColorbar);
    EXPECT_EQ(surface.colorbarLabel, QStringLiteral(" Height "));
    // The live scene draws at most 9 colour-bar ticks and 12 axis ticks.
    EXPECT_EQ(surface.colorbarTickCount, 9);
    EXPECT_EQ(snapshot.xTickCount, 12);

    EXPECT_EQ(snapshot.xRange, (MatplotlibClosedRange {0, 3}));
    EXPECT_EQ(snapshot.yRange, (MatplotlibClosedRange {10, 13}));
    EXPECT_EQ(snapshot.zRange, surface.colorRange);
    EXPECT_EQ(snapshot.zAspectScale, 2);

    // The scene's own points are not drawn over a surface; the card marks the surface nodes.
    ASSERT_EQ(snapshot.scatters.size(), 1);
    const auto &nodes = snapshot.scatters.first();
    EXPECT_EQ(nodes.label, QStringLiteral("overlay"));
    EXPECT_EQ(nodes.x, (QList<double> {0, 1}));
    EXPECT_EQ(nodes.y, (QList<double> {10, 11}));
    EXPECT_EQ(nodes.z, (QList<double> {3.5, 5.5}));
    EXPECT_EQ(nodes.colorValues, nodes.z);
    EXPECT_EQ(nodes.colorRange, (MatplotlibClosedRange {3.5, 5.5}));
    EXPECT_FALSE(nodes.showsColorbar);
    EXPECT_EQ(nodes.colorbarLabel, QStringLiteral("Height"));
    EXPECT_EQ(nodes.colorbarTickCount, 9);

    // Trajectories are scaled like the surface and lifted by 0.14 of its height span of 6.
    ASSERT_EQ(snapshot.lines.size(), 1);
    EXPECT_EQ(snapshot.lines.first().x, (QList<double> {0, 1}));
    ASSERT_EQ(snapshot.lines.first().z.size(), 2);
    EXPECT_DOUBLE_EQ(snapshot.lines.first().z[0], 4.34);
    EXPECT_DOUBLE_EQ(snapshot.lines.first().z[1], 6.34);

    // A single-colour surface leaves the colour bar to the overlay.
    scene.surfaceStyle = model::Plot3DSurfaceStyle::blue;
    scene.surfaceFixedColorData = {0, 0, 1, 1};
    scatters.first().colorData = {0, 1, 0, 1};
    lines.clear();
    const MatplotlibStatic3DSnapshot fixed = built();
    ASSERT_TRUE(fixed.surface);
    EXPECT_EQ(fixed.surface->fixedColorHex, QStringLiteral("#0000FF"));
    EXPECT_FALSE(fixed.surface->showsColorbar);
    ASSERT_EQ(fixed.scatters.size(), 1);
    EXPECT_TRUE(fixed.scatters.first().showsColorbar);
    EXPECT_EQ(fixed.scatters.first().colorHex, QStringLiteral("#00FF00"));

    // A surface alone is a drawing.
    scatters.clear();
    const MatplotlibStatic3DSnapshot alone = built();
    EXPECT_TRUE(alone.surface);
    EXPECT_TRUE(alone.scatters.isEmpty());
}

TEST_F(Matplotlib3DSnapshotBuilderTest, FailuresInTheirOrder)
{
    // A Gaussian surface without its parameters cannot be sampled; the custom one is stale.
    model::DerivedFunction surfaceFunction;
    surfaceFunction.kind = model::DerivedFunction::Kind::gaussianSurface2D;
    model::DerivedFunction staleFunction;
    staleFunction.kind = model::DerivedFunction::Kind::customSurface2D;
    staleFunction.formula = QStringLiteral("x + y");
    staleFunction.isStale = true;
    appState.derivedFunctions.set({surfaceFunction, staleFunction});
    auto particles = scatterCard("particles");
    particles.isAnimatedParticleCard = true;
    auto unassigned = scatterCard("dots");
    unassigned.zVariableId.reset();
    auto uncoloured = lineCard("path");
    uncoloured.lineColorMode = Plot3DLineColorMode::variable;

    const auto missing = [](const char *detail) { return MatplotlibSnapshotTest::missingData(detail); };
    const auto unsupported
        = [](const char *detail) { return MatplotlibFigureExportError::unsupportedFigure(QString::fromUtf8(detail)); };
    struct FailureCase
    {
        std::function<void(Matplotlib3DSnapshotBuilderTest &)> change;
        MatplotlibFigureExportError expected;
    };
    const FailureCase cases[] = {
        {[](auto &t) { t.scene.animatedSurface = model::Plot3DAnimatedSurfaceConfiguration {}; },
            unsupported("Animated 3D Surface is not supported by Matplotlib export. Export the current frame or a "
                        "GIF/MP4 instead.")},
        {[](auto &t) { t.scene.yVariableId.reset(); },
            missing("Assign the 3D scene X and Y sources before exporting.")},
        {[](auto &t) { t.scene.zFunctionId = QUuid::createUuid(); },
            missing("The selected 3D surface function is unavailable or stale.")},
        {[=](auto &t) { t.scene.zFunctionId = surfaceFunction.id; },
            missing("The selected 3D surface function is unavailable or stale.")},
        {[=](auto &t) { t.scene.zFunctionId = staleFunction.id; },
            missing("The selected 3D surface function is unavailable or stale.")},
        {[](auto &t) { t.scene.zVariableId.reset(); }, missing("Assign the 3D scene Z source before exporting.")},
        {[](auto &t) {
             t.scene.showSurface = true;
             t.scene.zVariableId = t.noHeights;
         },
            missing("The 3D surface contains no finite samples.")},
        {[=](auto &t) {
             t.scatters = {unassigned, particles};
         },
            missing("Assign all sources for the visible 3D scatter layer dots.")},
        {[=](auto &t) {
             t.scatters = {particles, unassigned};
         },
            unsupported("Animated Particles cannot be mixed with static 3D content.")},
        {[=](auto &t) { t.lines = {uncoloured}; },
            missing("Assign the color source for the visible 3D trajectory layer path.")},
        {[](auto &t) { t.scene.pointOpacity = static3DNaN; }, MatplotlibFigureExportError::noVisiblePlot()},
    };
    const model::Plot3DCard original = scene;
    for (const FailureCase &c : cases) {
        scene = original;
        scatters.clear();
        lines.clear();
        c.change(*this);
        EXPECT_EQ(buildError(), c.expected) << c.expected.errorDescription().toStdString();
    }
}

TEST(Matplotlib3DSnapshotHelpers, ClippedDomains)
{
    struct DomainCase
    {
        QList<double> values;
        std::optional<double> lower;
        std::optional<double> upper;
        MatplotlibClosedRange expected;
    };
    const DomainCase cases[] = {
        {{3}, {}, {}, {2.5, 3.5}},
        {{100}, {}, {}, {95, 105}},
        {{static3DNaN}, {}, {}, {-1, 1}},
        {{0, 3}, 5.0, {}, {0, 3}},
        {{0, 3}, 1.0, 0.5, {1, 3}},
        {{0, 3}, static3DNaN, 2.0, {0, 2}},
    };
    for (const DomainCase &c : cases)
        EXPECT_EQ(MatplotlibFigureSnapshotBuilder::clippedDomain(c.values, c.lower, c.upper), c.expected);
}

TEST(Matplotlib3DSnapshotHelpers, EvenlySpacedAxis)
{
    EXPECT_EQ(MatplotlibFigureSnapshotBuilder::axis(2, 5, 0), (QList<double> {2}));
    EXPECT_EQ(MatplotlibFigureSnapshotBuilder::axis(2, 5, 1), (QList<double> {2}));
    EXPECT_EQ(MatplotlibFigureSnapshotBuilder::axis(2, 5, 2), (QList<double> {2, 5}));
    EXPECT_EQ(MatplotlibFigureSnapshotBuilder::axis(-1, 1, 5), (QList<double> {-1, -0.5, 0, 0.5, 1}));
}

TEST(Matplotlib3DSnapshotHelpers, MarkerSampleIndices)
{
    using Indices = QList<qint64>;
    EXPECT_EQ(MatplotlibFigureSnapshotBuilder::markerSampleIndices(100, Plot3DLineMarkerDensity::automatic),
        (Indices {0, 20, 40, 60, 80, 99}));
    EXPECT_EQ(
        MatplotlibFigureSnapshotBuilder::markerSampleIndices(10, Plot3DLineMarkerDensity::automatic), (Indices {0, 9}));
    EXPECT_EQ(MatplotlibFigureSnapshotBuilder::markerSampleIndices(1, Plot3DLineMarkerDensity::dense), (Indices {0}));
    EXPECT_TRUE(MatplotlibFigureSnapshotBuilder::markerSampleIndices(0, Plot3DLineMarkerDensity::dense).isEmpty());
    const Indices sparse = MatplotlibFigureSnapshotBuilder::markerSampleIndices(251, Plot3DLineMarkerDensity::sparse);
    EXPECT_EQ(sparse.size(), 126);
    EXPECT_EQ(sparse[1], 2);
    EXPECT_EQ(sparse.last(), 250);
    const Indices many
        = MatplotlibFigureSnapshotBuilder::markerSampleIndices(20000, Plot3DLineMarkerDensity::automatic);
    EXPECT_EQ(many.size(), 501);
    EXPECT_EQ(many.mid(498), (Indices {19920, 19960, 19999}));
}

TEST(Matplotlib3DSnapshotHelpers, PaletteTexts)
{
    EXPECT_EQ(MatplotlibFigureSnapshotBuilder::paletteHex(model::Plot3DSurfaceStyle::viridis),
        (QStringList {"#440154", "#482475", "#414487", "#355F8D", "#2A788E", "#21918D", "#44BF70", "#FDE725"}));
    EXPECT_EQ(
        MatplotlibFigureSnapshotBuilder::paletteHex(model::Plot3DSurfaceStyle::jet).first(), QStringLiteral("#000080"));
    const QStringList teal = MatplotlibFigureSnapshotBuilder::paletteHex(model::Plot3DSurfaceStyle::teal);
    ASSERT_EQ(teal.size(), 2);
    EXPECT_EQ(teal[0], teal[1]);
}

TEST_F(Matplotlib3DSnapshotBuilderTest, ASurfaceFunctionGivesTheHeightsOfTheScenePoints)
{
    model::DerivedFunction function;
    function.name = QStringLiteral("Plane");
    function.kind = model::DerivedFunction::Kind::customSurface2D;
    function.formula = QStringLiteral("x**2 + y");
    appState.derivedFunctions.set({function});
    // The function takes the place of the Z variable, even one that is gone.
    scene.zVariableId.reset();
    scene.zFunctionId = function.id;
    scene.clipZMax = 16;

    const MatplotlibStatic3DSnapshot snapshot = built();
    ASSERT_EQ(snapshot.scatters.size(), 1);
    EXPECT_EQ(snapshot.scatters[0].x, (QList<double> {0, 1, 2}));
    EXPECT_EQ(snapshot.scatters[0].z, (QList<double> {10, 12, 16}));
}
} // namespace
} // namespace korvane::test
