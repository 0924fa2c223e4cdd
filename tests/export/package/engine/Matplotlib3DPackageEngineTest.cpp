// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// 3D scenes written as packages with the real engine, then drawn under Debian's matplotlib.
#include "export/package/Matplotlib3DPackageTestSupport.h"
#include "export/package/MatplotlibPackageTestSupport.h"
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"
#include "python/PythonTestSupport.h"

#include "MatplotlibFigureFacts.h"

#include <cmath>
#include <limits>

namespace korvane::test {
namespace {

class Matplotlib3DPackageEngineTest : public MatplotlibSnapshotTest
{
protected:
    /// Writes @p snapshot as "scene" and saves its drawing; the script's output when it fails.
    std::optional<QString> drawn(const exporting::MatplotlibFigureExportSnapshot &snapshot)
    {
        python::PythonEngine &engine = sharedPythonEngine();
        if (!engine.isInitialized() || !folder.isValid())
            return QStringLiteral("no engine or folder");
        const auto written = writePackage(snapshot, QStringLiteral("scene"), folder.path(), &engine);
        if (!written.isSuccess())
            return written.failure().description;
        const PackageScriptRun run = runPackageScript(
            folder.path(), {written.value().script, QStringLiteral("--save"), QStringLiteral("out.png")});
        if (run.exitCode != 0)
            return run.output;
        if (QFileInfo(folder.filePath(QStringLiteral("out.png"))).size() <= 1000)
            return QStringLiteral("no drawing was saved");
        return std::nullopt;
    }

    QTemporaryDir folder;
};

TEST_F(Matplotlib3DPackageEngineTest, ASceneOfTheStateDraws)
{
    const QUuid sceneFigure = figures.addFigure(QStringLiteral("Orbit"), {}).id;
    appState.analysisWorkspaceModes.edit(
        [&](auto &modes) { modes.insert(sceneFigure, model::AnalysisWorkspaceMode::plot3D); });
    const QUuid x = addVariable("x", {0, 1, 2, 3, 4, 5});
    const QUuid y = addVariable("y", {0, 1, 0, -1, 0, 1});
    const QUuid z = addVariable("z", {0, 0.5, 1, 1.5, 2, 2.5});
    model::Plot3DCard scene(x, y, z);
    scene.showSurface = false;
    scene.pointUsesScalarColor = true;
    scene.pointStemVisible = true;
    scene.pointProjectionVisible = true;
    scene.axisLabelsVisible = true;
    model::Plot3DLineCard line(scene.id, QStringLiteral("path"));
    line.xVariableId = x;
    line.yVariableId = y;
    line.zVariableId = z;
    line.lineColorMode = model::Plot3DLineColorMode::index;
    line.showMarkers = true;
    appState.plot3DCards.set({scene});
    appState.plot3DLineCards.set({line});
    appState.addCardToFigure(sceneFigure, {model::FigureCardKind::plot3d, scene.id});
    appState.attachFigureLayer({model::AnalysisCardKind::plot3DLine, line.id}, sceneFigure);

    const auto snapshot = exportFigure(sceneFigure);
    ASSERT_TRUE(snapshot.isSuccess()) << snapshot.failure().description.toStdString();
    const auto &payload = std::get<exporting::MatplotlibStatic3DSnapshot>(snapshot.value().payload);
    EXPECT_EQ(payload.scatters.size(), 1);
    EXPECT_EQ(payload.lines.size(), 1);
    const auto failure = drawn(snapshot.value());
    EXPECT_FALSE(failure) << failure->toStdString();
}

TEST_F(Matplotlib3DPackageEngineTest, AShownSurfaceOfTheStateDraws)
{
    const QUuid sceneFigure = figures.addFigure(QStringLiteral("Hill"), {}).id;
    appState.analysisWorkspaceModes.edit(
        [&](auto &modes) { modes.insert(sceneFigure, model::AnalysisWorkspaceMode::plot3D); });
    QList<double> xs, ys, zs;
    for (int i = 0; i < 400; ++i) {
        xs.append(i % 20);
        ys.append(i / 20);
        zs.append(std::sin(0.3 * (i % 20)) * std::cos(0.2 * (i / 20)));
    }
    zs[7] = std::numeric_limits<double>::quiet_NaN();
    const QUuid x = addVariable("x", xs);
    const QUuid y = addVariable("y", ys);
    const QUuid z = addVariable("z", zs);
    model::Plot3DCard scene(x, y, z);
    scene.surfaceMeshVisible = true;
    scene.contourVisible = true;
    scene.contourProjectedVisible = true;
    scene.clipXMax = 15;
    model::Plot3DScatterCard nodes(scene.id, QStringLiteral("nodes"));
    nodes.usesScalarColor = true;
    model::Plot3DLineCard line(scene.id, QStringLiteral("ridge"));
    line.xVariableId = x;
    line.yVariableId = y;
    line.zVariableId = z;
    appState.plot3DCards.set({scene});
    appState.plot3DScatterCards.set({nodes});
    appState.plot3DLineCards.set({line});
    appState.addCardToFigure(sceneFigure, {model::FigureCardKind::plot3d, scene.id});
    appState.attachFigureLayer({model::AnalysisCardKind::plot3DScatter, nodes.id}, sceneFigure);
    appState.attachFigureLayer({model::AnalysisCardKind::plot3DLine, line.id}, sceneFigure);

    const auto snapshot = exportFigure(sceneFigure);
    ASSERT_TRUE(snapshot.isSuccess()) << snapshot.failure().description.toStdString();
    const auto &payload = std::get<exporting::MatplotlibStatic3DSnapshot>(snapshot.value().payload);
    ASSERT_TRUE(payload.surface);
    // The 20 x 20 lattice is the grid: the automatic 40 per side left every other node empty,
    // so no cell had four heights and the surface drew nothing.
    EXPECT_EQ(payload.surface->xAxis.size(), 20);
    EXPECT_EQ(payload.surface->yAxis.size(), 20);
    EXPECT_EQ(payload.scatters.size(), 1);
    EXPECT_EQ(payload.lines.size(), 1);
    const auto failure = drawn(snapshot.value());
    EXPECT_FALSE(failure) << failure->toStdString();
    // Columns 0 ... 15 stay inside the clip; the node without a height takes its cells along.
    const model::Json facts = figureFacts(folder.path(), QStringLiteral("scene.py"));
    ASSERT_FALSE(facts.is_null());
    EXPECT_GE(facts.at("axes").at(0).at("surface_polygons").get<int>(), 15 * 19 - 2);
}

TEST_F(Matplotlib3DPackageEngineTest, EveryLayerKindDraws)
{
    exporting::MatplotlibStatic3DSnapshot scene = static3DScene();
    scene.surface = static3DSurface();
    auto mapped = static3DScatter("mapped");
    mapped.colorValues = QList<double> {1, 2};
    mapped.paletteHex = QStringList {QStringLiteral("#FF0000")};
    mapped.colorRange = exporting::MatplotlibClosedRange {1, 2};
    mapped.showsProjection = true;
    mapped.showsStems = true;
    auto gradient = static3DLine("gradient \"); open('pwned', 'w'); (\"");
    gradient.colorValues = QList<double> {0, 1, 2};
    gradient.showsMarkers = true;
    scene.scatters = {static3DScatter(), mapped};
    scene.lines = {static3DLine(), gradient};
    scene.usesOrthographicProjection = true;
    scene.xyAspectMode = model::Plot3DXYAspectMode::equal;
    scene.showsTickLabels = false;
    exporting::MatplotlibAnnotationSnapshot note;
    note.type = model::PlotAnnotationType::textLabel;
    note.label = QStringLiteral("peak");
    note.x1 = 0.2;
    note.y1 = 0.1;
    note.colorHex = QStringLiteral("#AA3300");
    note.opacity = 1;
    note.fontSize = 10;
    scene.annotations = {note};

    const auto failure = drawn({QStringLiteral("scene"), scene});
    EXPECT_FALSE(failure) << failure->toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("pwned"))));
}

TEST_F(Matplotlib3DPackageEngineTest, ASceneWhoseHeightsComeFromASurfaceFunctionDraws)
{
    const QUuid sceneFigure = figures.addFigure(QStringLiteral("Bump"), {}).id;
    appState.analysisWorkspaceModes.edit(
        [&](auto &modes) { modes.insert(sceneFigure, model::AnalysisWorkspaceMode::plot3D); });
    const QUuid x = addVariable("x", {-2, -1, 0, 1, 2});
    const QUuid y = addVariable("y", {1, 0, 0, 0, -1});
    model::DerivedFunction bump;
    bump.name = QStringLiteral("Bump");
    bump.kind = model::DerivedFunction::Kind::gaussianSurface2D;
    for (const auto &[name, value] : {std::pair {"A", 3.0}, {"x0", 0.0}, {"y0", 0.0}, {"sigmaX", 1.0}, {"sigmaY", 1.0},
             {"theta", 0.0}, {"offset", 1.0}})
        bump.parameters.append({QUuid::createUuid(), QString::fromUtf8(name), value, std::nullopt});
    appState.derivedFunctions.set({bump});
    model::Plot3DCard scene(x, y, std::nullopt);
    scene.zFunctionId = bump.id;
    scene.showSurface = false;
    appState.plot3DCards.set({scene});
    appState.addCardToFigure(sceneFigure, {model::FigureCardKind::plot3d, scene.id});

    const auto snapshot = exportFigure(sceneFigure);
    ASSERT_TRUE(snapshot.isSuccess()) << snapshot.failure().description.toStdString();
    const auto &payload = std::get<exporting::MatplotlibStatic3DSnapshot>(snapshot.value().payload);
    ASSERT_EQ(payload.scatters.size(), 1);
    EXPECT_EQ(payload.scatters[0].z[2], 4.0);
    const auto failure = drawn(snapshot.value());
    EXPECT_FALSE(failure) << failure->toStdString();
}
} // namespace
} // namespace korvane::test
