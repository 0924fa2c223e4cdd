// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Packages written with the real engine and run as their user runs them, then checked for what
// their figures hold: boards not cropped, bars as wide as their bins.
#include "export/package/MatplotlibChartsTestSupport.h"
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"
#include "python/PythonTestSupport.h"

#include "MatplotlibFigureFacts.h"

#include <cmath>
#include <limits>

namespace korvane::test {
namespace {

using exporting::MatplotlibCategoricalChartKind;

class MatplotlibFigureFidelityEngineTest : public MatplotlibSnapshotTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.isInitialized());
        ASSERT_TRUE(folder.isValid());
    }

    /// Writes @p snapshot as "figure" and gives the facts of its figure.
    model::Json factsOf(const exporting::MatplotlibFigureExportSnapshot &snapshot)
    {
        const auto written = writePackage(snapshot, QStringLiteral("figure"), folder.path(), &engine);
        if (!written.isSuccess()) {
            ADD_FAILURE() << written.failure().description.toStdString();
            return {};
        }
        return figureFacts(folder.path(), written.value().script);
    }

    python::PythonEngine &engine = sharedPythonEngine();
    QTemporaryDir folder;
};

TEST_F(MatplotlibFigureFidelityEngineTest, ABoardKeepsEveryTitleTickLabelAndLegendInsideItsPanel)
{
    // Long titles, rotated bucket names, group names, axis titles and outside legends: the
    // panels' rectangles used to become the axes, edge to edge, and all of these were cut off.
    auto pie = categoricalChart(MatplotlibCategoricalChartKind::pie);
    pie.labels = {utf8("Alpha particles"), utf8("Beta decay"), utf8("Gamma")};
    auto donut = categoricalChart(MatplotlibCategoricalChartKind::donut);
    auto bars = categoricalChart(MatplotlibCategoricalChartKind::stackedBar);
    bars.labels = {utf8("Spring campaign 2024"), utf8("Summer campaign 2025"), utf8("Autumn campaign 2026")};
    auto violins = distributionChart(true);
    violins.card.showLegend = true;
    violins.card.xAxisTitle = utf8("Treatment group");
    violins.card.yAxisTitle = utf8("Response (mV)");
    violins.prepared.groups[0].label = utf8("Control with placebo");
    auto ridges = distributionChart(false);
    ridges.card.displayMode = model::DistributionDisplayMode::ridgeline;
    ridges.card.ridgelineOrientation = model::DistributionRidgelineOrientation::horizontal;
    ridges.prepared.groups[1].label = utf8("Second cohort of volunteers");

    exporting::MatplotlibStaticChartsSnapshot board;
    board.panels = {chartPanel(pie, {0, 0, 400, 300, 1}), chartPanel(donut, {420, 0, 400, 300, 2}),
        chartPanel(bars, {840, 0, 400, 300, 3}), chartPanel(violins, {0, 320, 600, 300, 4}),
        chartPanel(ridges, {620, 320, 620, 300, 5})};
    for (auto &panel : board.panels) {
        panel.title = utf8("A panel title long enough to need its room");
        panel.subtitle = utf8("and a subtitle below it");
    }
    const model::Json facts = factsOf({QStringLiteral("board"), board});
    ASSERT_FALSE(facts.is_null());
    const QRectF figureBox = factsBox(facts.at("figure"));
    const model::Json &axes = facts.at("axes");
    // Each panel is its frame, then the chart's axes inside it.
    const std::size_t panels = board.panels.size();
    ASSERT_EQ(axes.size(), 2 * panels);
    for (std::size_t p = 0; p < panels; ++p) {
        const QRectF panel = factsBox(axes.at(2 * p).at("box"));
        const model::Json &chart = axes.at(2 * p + 1);
        ASSERT_GE(chart.at("texts").size(), 2u) << "panel " << p;
        for (const model::Json &text : chart.at("texts")) {
            const QRectF drawn = factsBox(text.at("box"));
            EXPECT_TRUE(liesInside(drawn, figureBox)) << text.at("text").get<std::string>();
            EXPECT_TRUE(liesInside(drawn, panel)) << "panel " << p << ": " << text.at("text").get<std::string>();
        }
        if (!chart.at("legend").is_null()) {
            EXPECT_TRUE(liesInside(factsBox(chart.at("legend")), panel)) << "legend of panel " << p;
        }
    }
    // The pie's and the donut's legends lie beside their charts, not over them.
    for (std::size_t p : {0u, 1u}) {
        const model::Json &chart = axes.at(2 * p + 1);
        ASSERT_FALSE(chart.at("legend").is_null());
        EXPECT_GE(factsBox(chart.at("legend")).left(), factsBox(chart.at("box")).right() - 1) << "panel " << p;
    }
}

TEST_F(MatplotlibFigureFidelityEngineTest, HistogramBarsAreAsWideAsTheirBins)
{
    // Thirty bins of 0.2: matplotlib's own bars, 0.8 wide, ran into one blob.
    model::HistogramCard card(addVariable("v", {0.1, 5.9}));
    card.id = QUuid::createUuid();
    card.showGaussianFit = false;
    appState.histogramCards.set({card});
    addEntry(model::FigureCardKind::histogram, card.id);
    model::HistogramBinnedData binned;
    for (int i = 0; i <= 30; ++i)
        binned.edges.append(i * 0.2);
    for (int i = 0; i < 30; ++i) {
        binned.allCenters.append((binned.edges[i] + binned.edges[i + 1]) / 2);
        binned.allDensities.append(1 + std::sin(i * 0.3));
    }
    binned.centers = binned.allCenters;
    binned.densities = binned.allDensities;
    appState.histogramBinnedData.set({{card.id, binned}});
    const auto snapshot = exportFigure(figureId);
    ASSERT_TRUE(snapshot.isSuccess()) << snapshot.failure().description.toStdString();

    const model::Json facts = factsOf(snapshot.value());
    ASSERT_FALSE(facts.is_null());
    const model::Json &widths = facts.at("axes").at(0).at("bar_widths");
    ASSERT_EQ(widths.size(), 30u);
    for (const model::Json &width : widths)
        EXPECT_NEAR(width.get<double>(), 0.2, 1e-9);
}

} // namespace
} // namespace korvane::test
