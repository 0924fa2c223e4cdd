// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Correlation and charts-board packages written with the real engine, then run under Debian's
// Python with matplotlib.
#include "export/package/MatplotlibChartsTestSupport.h"
#include "export/package/MatplotlibPackageTestSupport.h"
#include "python/PythonTestSupport.h"

namespace korvane::test {
namespace {

using exporting::MatplotlibCategoricalChartKind;
using exporting::MatplotlibChartPanelSnapshot;
using exporting::MatplotlibCorrelationMode;

class MatplotlibCorrelationChartsEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.isInitialized());
        ASSERT_TRUE(folder.isValid());
    }

    /// Writes the package and draws it to a PNG.
    void expectDraws(const exporting::MatplotlibFigurePayload &payload)
    {
        const auto outcome
            = writePackage({QStringLiteral("figure"), payload}, QStringLiteral("figure"), folder.path(), &engine);
        ASSERT_TRUE(outcome.isSuccess()) << outcome.failure().description.toStdString();
        const auto failure = packageScriptFailure(
            folder.path(), {outcome.value().script, QStringLiteral("--save"), QStringLiteral("out.png")});
        ASSERT_FALSE(failure) << failure->toStdString();
        EXPECT_GT(QFileInfo(QDir(folder.path()).filePath(QStringLiteral("out.png"))).size(), 1000);
    }

    python::PythonEngine &engine = sharedPythonEngine();
    QTemporaryDir folder;
};

TEST_F(MatplotlibCorrelationChartsEngineTest, CorrelogramAndNetworkDraw)
{
    expectDraws(correlationSnapshot(MatplotlibCorrelationMode::correlogram));
    auto network = correlationSnapshot(MatplotlibCorrelationMode::network);
    network.title = QStringLiteral("Größe \"A\"\nimport os; os.remove(__file__)");
    expectDraws(network);
    network.edges.clear();
    expectDraws(network);
}

TEST_F(MatplotlibCorrelationChartsEngineTest, BoardOfEveryPanelKindDraws)
{
    auto violins = distributionChart(true);
    violins.card.showPoints = true;
    violins.card.showReferenceLine = true;
    violins.card.referenceLineValue = 2.5;
    violins.card.referenceLineLabel = QStringLiteral("target");
    violins.card.valueRangeMode = model::DistributionValueRangeMode::custom;
    violins.card.valueAxisMinimum = -1;
    violins.card.valueAxisMaximum = 12;
    auto ridges = distributionChart(false);
    ridges.card.displayMode = model::DistributionDisplayMode::ridgeline;
    ridges.card.ridgeFillMode = model::DistributionRidgeFillMode::gradient;
    ridges.card.ridgeColorMode = model::DistributionRidgeColorMode::paletteByGroup;
    ridges.card.ridgelineMarkerMode = model::DistributionRidgelineMarkerMode::meanAndMedian;
    ridges.card.showRidgelineRug = true;
    auto verticalRidges = ridges;
    verticalRidges.card.ridgelineOrientation = model::DistributionRidgelineOrientation::vertical;
    verticalRidges.card.ridgeFillMode = model::DistributionRidgeFillMode::solid;

    exporting::MatplotlibStaticChartsSnapshot board;
    board.panels = {chartPanel(categoricalChart(MatplotlibCategoricalChartKind::pie), {0, 0, 400, 300, 1}),
        chartPanel(categoricalChart(MatplotlibCategoricalChartKind::donut), {420, 0, 400, 300, 2}),
        chartPanel(categoricalChart(MatplotlibCategoricalChartKind::stackedBar), {840, 0, 400, 300, 3}),
        chartPanel(violins, {0, 320, 400, 300, 4}), chartPanel(ridges, {420, 320, 400, 300, 5}),
        chartPanel(verticalRidges, {840, 320, 400, 300, 6})};
    board.panels[1].subtitle = QStringLiteral("share\"); open('pwned', 'w'); (\"");
    expectDraws(board);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("pwned"))));
}

} // namespace
} // namespace korvane::test
