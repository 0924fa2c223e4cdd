// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Animated packages written through the shared engine and played by matplotlib into a GIF.
#include "export/package/MatplotlibPackageTestSupport.h"
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"
#include "model/animation/AnimatedFieldCard.h"
#include "model/animation/AnimatedLineCard.h"
#include "model/heatmap/HeatMapWorkspace.h"
#include "python/PythonTestSupport.h"

namespace korvane::test {
namespace {

class MatplotlibAnimatedPackageEngineTest : public MatplotlibSnapshotTest
{
protected:
    /// Writes @p snapshot as the package "Motion" and runs its script with "--save" @p output.
    PackageScriptRun writeAndRun(const exporting::MatplotlibFigureExportSnapshot &snapshot, const char *output)
    {
        python::PythonEngine &engine = sharedPythonEngine();
        EXPECT_TRUE(engine.isInitialized());
        const auto written = writePackage(snapshot, QStringLiteral("Motion"), folder.path(), &engine);
        if (!written.isSuccess())
            return {-1, written.failure().description};
        return runPackageScript(
            folder.path(), {QStringLiteral("Motion.py"), QStringLiteral("--save"), QString::fromUtf8(output)});
    }
    qint64 outputSize(const char *output) const { return QFileInfo(folder.filePath(QString::fromUtf8(output))).size(); }

    QTemporaryDir folder;
};

TEST_F(MatplotlibAnimatedPackageEngineTest, AnAnimatedLineOfTheStatePlaysIntoAGif)
{
    const QUuid x = addVariable("x", {0, 1, 2, 3});
    const QUuid first = addVariable("first", {0, 1, 4, 9});
    const QUuid second = addVariable("second", {9, 4, 1, 0});
    model::AnimatedLineCard card(QStringLiteral("Wave"),
        model::AnimatedLineSource::Variables {
            x, {{QUuid::createUuid(), 0.0, first, std::nullopt}, {QUuid::createUuid(), 0.5, second, {}}}});
    card.showSymbol = true;
    card.lineStyle = model::LineStyle::dotted;
    appState.animatedLineCards.set({card});
    addEntry(model::FigureCardKind::animatedLine, card.id);
    const auto snapshot = exportFigure(figureId);
    ASSERT_TRUE(snapshot.isSuccess()) << snapshot.failure().description.toStdString();

    const PackageScriptRun played = writeAndRun(snapshot.value(), "out.gif");
    EXPECT_EQ(played.exitCode, 0) << played.output.toStdString();
    EXPECT_GT(outputSize("out.gif"), 1000);

    // A still image is no animation: the script stops with its argument error.
    const PackageScriptRun still = writeAndRun(snapshot.value(), "out.png");
    EXPECT_EQ(still.exitCode, 2);
    EXPECT_TRUE(still.output.contains(QStringLiteral("Animated figures support --save output.gif or output.mp4")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("out.png"))));
}

TEST_F(MatplotlibAnimatedPackageEngineTest, AnAnimatedFieldPlaysIntoAGif)
{
    exporting::MatplotlibAnimatedFieldSnapshot field;
    field.title = QStringLiteral("Heat");
    field.subtitle = QStringLiteral("u(x, y, t)");
    field.times = {0.0, 1.0, 2.0};
    field.xAxis = {0, 1, 2};
    field.yAxis = {0, 1};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    field.zFrames = {{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {nan, nan, nan, nan, nan, nan}};
    field.colorRangeMode = model::AnimatedFieldColorRangeMode::perFrame;
    field.showsContours = true;
    field.contourLineStyle = QStringLiteral("korvane-dotted");
    field.timeAnnotation.prefix = QStringLiteral("t =");
    field.timeAnnotation.placement = model::AnimatedFieldTimeAnnotationPlacement::bottomTrailing;

    const PackageScriptRun played = writeAndRun({QStringLiteral("Motion"), field}, "out.gif");
    EXPECT_EQ(played.exitCode, 0) << played.output.toStdString();
    EXPECT_GT(outputSize("out.gif"), 1000);
}

TEST_F(MatplotlibAnimatedPackageEngineTest, AnAnimatedFieldOfTheStatePlaysIntoAGif)
{
    // A 3 by 2 implicit grid stored y fastest; the third frame has a masked cell.
    const QUuid first = addVariable("first", {1, 2, 3, 4, 5, 6});
    const QUuid second = addVariable("second", {6, 5, 4, 3, 2, 1});
    const QUuid third = addVariable("third", {0, std::numeric_limits<double>::quiet_NaN(), 2, 3, 4, 5});
    model::AnimatedFieldCard card;
    card.title = QStringLiteral("Heat");
    card.visual.showsContours = true;
    card.source = model::AnimatedFieldSource::VariableWideImplicit {{3, 2, 0.0, 2.0, -1.0, 1.0},
        model::AnimatedFieldGridStorageOrder::yFastest,
        {{QUuid::createUuid(), 0.0, first, std::nullopt}, {QUuid::createUuid(), 0.5, second, {}},
            {QUuid::createUuid(), 1.0, third, {}}}};
    appState.animatedFieldCards.set({card});
    const QUuid id = figures.addFigure(QStringLiteral("Field map"), {}).id;
    appState.analysisWorkspaceModes.edit([&](auto &modes) { modes.insert(id, model::AnalysisWorkspaceMode::heatMap); });
    appState.ensureHeatMapWorkspace(id);
    appState.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
        model::HeatMapWorkspace &workspace = list.last();
        workspace.plotRefs = {{model::HeatMapPlotRef::Kind::animatedField, card.id}};
        workspace.activePlotRef = workspace.plotRefs.first();
    });
    const auto snapshot = exportFigure(id);
    ASSERT_TRUE(snapshot.isSuccess()) << snapshot.failure().description.toStdString();
    EXPECT_EQ(snapshot.value().suggestedStem, QStringLiteral("Field_map"));
    const auto &field = std::get<exporting::MatplotlibAnimatedFieldSnapshot>(snapshot.value().payload);
    EXPECT_EQ(field.xAxis, (QList<double> {0, 1, 2}));
    EXPECT_EQ(field.zFrames.first(), (QList<double> {1, 3, 5, 2, 4, 6}));

    const PackageScriptRun played = writeAndRun(snapshot.value(), "out.gif");
    EXPECT_EQ(played.exitCode, 0) << played.output.toStdString();
    EXPECT_GT(outputSize("out.gif"), 1000);
}

} // namespace
} // namespace korvane::test
