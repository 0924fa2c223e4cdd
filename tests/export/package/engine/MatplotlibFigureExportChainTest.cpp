// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A figure of the application state exported the way the export sheet does it (snapshot of the
// chosen target, then the package) and the script run as its user runs it.
#include "export/package/MatplotlibPackageTestSupport.h"
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"
#include "python/PythonTestSupport.h"

namespace korvane::test {
namespace {

class MatplotlibFigureExportChainTest : public MatplotlibSnapshotTest
{
};

TEST_F(MatplotlibFigureExportChainTest, AnXYFigureBecomesARunnablePackage)
{
    python::PythonEngine &engine = sharedPythonEngine();
    ASSERT_TRUE(engine.isInitialized());
    QList<model::Figure> list = figures.figures();
    list.first().name = QStringLiteral("Results");
    figures.setFigures(list);
    const QUuid x = addVariable("time (s)", {0, 1, 2, 3, 4});
    const QUuid y = addVariable("signal", {0.5, 1.5, 1.0, 2.5, 2.0});
    addXYCard(x, y);

    const QList<exporting::MatplotlibFigureExportTarget> targets
        = exporting::MatplotlibFigureSnapshotBuilder::targets(appState);
    ASSERT_EQ(targets.size(), 1);
    EXPECT_EQ(targets.first().detail, QStringLiteral("1 plot"));
    const auto snapshot = exportTarget(targets.first().id());
    ASSERT_TRUE(snapshot.isSuccess()) << snapshot.failure().description.toStdString();
    EXPECT_EQ(snapshot.value().suggestedStem, QStringLiteral("Results"));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto written = writePackage(snapshot.value(), QStringLiteral("Results"), folder.path(), &engine);
    ASSERT_TRUE(written.isSuccess()) << written.failure().description.toStdString();
    EXPECT_EQ(
        folderEntries(folder.path()), (QStringList {QStringLiteral("Results.py"), QStringLiteral("Results_data.npz")}));

    const PackageScriptRun run = runPackageScript(
        folder.path(), {QStringLiteral("Results.py"), QStringLiteral("--save"), QStringLiteral("out.png")});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("out.png"))).size(), 1000);
}

TEST_F(MatplotlibFigureExportChainTest, AChartsBoardBecomesARunnablePackage)
{
    python::PythonEngine &engine = sharedPythonEngine();
    ASSERT_TRUE(engine.isInitialized());
    appState.analysisWorkspaceModes.edit(
        [&](auto &modes) { modes.insert(figureId, model::AnalysisWorkspaceMode::charts); });
    model::CategoricalVariable kinds;
    kinds.values = QStringList {QStringLiteral("tea \"green\""), QStringLiteral("coffee"),
        QStringLiteral("tea \"green\""), QStringLiteral("water'); import os; ('")};
    model::CategoricalVariable days;
    days.values = QStringList {QStringLiteral("2024-03-10"), QStringLiteral("2024-03-02"), QStringLiteral("2024-03-02"),
        QStringLiteral("2024-03-10")};
    appState.categoricalVariables.set({kinds, days});
    const QUuid cups = addVariable("cups", {2, 5, 1, 3});
    const QUuid years = addVariable("year", {2021, 2022, 2022, 2023});
    const QUuid milk = addVariable("milk", {1, 0, 4, 2});

    const auto kindsSource = model::PieCategorySource {model::PieCategorySource::Kind::categoricalVariable, kinds.id};
    QList<model::PieDonutChartCard> cards(4);
    cards[0].title = QStringLiteral("Donut");
    cards[0].categorySource = kindsSource;
    cards[0].valueVariableId = cups;
    cards[0].sliceLabelMode = model::PieSliceLabelMode::categoryPercentage;
    cards[1].title = QStringLiteral("Pie by year");
    cards[1].chartType = model::PieDonutChartType::pie;
    cards[1].categorySource = model::PieCategorySource {model::PieCategorySource::Kind::numericVariable, years};
    cards[1].valueVariableId = cups;
    cards[1].legendLabelMode = model::PieLegendLabelMode::categoryValuePercentage;
    cards[1].canvasX = 420;
    cards[2].title = QStringLiteral("Long bars");
    cards[2].chartType = model::PieDonutChartType::stackedBar;
    cards[2].stackedBarDateSource
        = model::PieCategorySource {model::PieCategorySource::Kind::categoricalVariable, days.id};
    cards[2].stackedBarCategorySource = kindsSource;
    cards[2].valueVariableId = cups;
    cards[2].canvasY = 380;
    cards[3].title = QStringLiteral("Wide bars");
    cards[3].chartType = model::PieDonutChartType::stackedBar;
    cards[3].stackedBarMode = model::StackedBarDataMode::wide;
    cards[3].stackedBarDateSource = cards[1].categorySource;
    cards[3].stackedBarValueVariableIds = {cups, milk};
    cards[3].panelBackgroundColorData = model::CodableColor {0.1, 0.1, 0.2, 1};
    cards[3].canvasX = 420;
    cards[3].canvasY = 380;
    appState.pieDonutChartCards.set(cards);
    for (const model::PieDonutChartCard &card : cards)
        appState.attachFigureLayer({model::AnalysisCardKind::pieDonutChart, card.id}, figureId);
    model::DistributionChartCard violins;
    violins.title = QStringLiteral("Cups by drink");
    violins.valueVariableId = cups;
    violins.groupSource = model::DistributionGroupSource {model::DistributionGroupSource::Kind::categorical, kinds.id};
    violins.showPoints = true;
    violins.canvasY = 760;
    appState.distributionChartCards.set({violins});
    appState.attachFigureLayer({model::AnalysisCardKind::distributionChart, violins.id}, figureId);

    const QList<exporting::MatplotlibFigureExportTarget> targets
        = exporting::MatplotlibFigureSnapshotBuilder::targets(appState);
    ASSERT_EQ(targets.size(), 1);
    EXPECT_EQ(targets.first().detail, QStringLiteral("5 chart panels"));
    const auto snapshot = exportTarget(targets.first().id());
    ASSERT_TRUE(snapshot.isSuccess()) << snapshot.failure().description.toStdString();
    EXPECT_EQ(std::get<exporting::MatplotlibStaticChartsSnapshot>(snapshot.value().payload).panels.size(), 5);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto written = writePackage(snapshot.value(), QStringLiteral("Board"), folder.path(), &engine);
    ASSERT_TRUE(written.isSuccess()) << written.failure().description.toStdString();
    const PackageScriptRun run = runPackageScript(
        folder.path(), {written.value().script, QStringLiteral("--save"), QStringLiteral("out.png")});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("out.png"))).size(), 1000);
}

} // namespace
} // namespace korvane::test
