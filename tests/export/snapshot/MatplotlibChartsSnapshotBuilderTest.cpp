// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The charts figure's board snapshot from a real application state.
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"
#include "model/charts/DistributionChartDataPreparer.h"
#include "model/export/ExportConfig.h"
#include "model/figure/FigureAppearancePolicy.h"

#include <limits>

namespace korvane::test {
namespace {

using exporting::MatplotlibCategoricalChartKind;
using exporting::MatplotlibCategoricalChartSnapshot;
using exporting::MatplotlibChartPanelSnapshot;
using exporting::MatplotlibFigureExportError;
using exporting::MatplotlibStaticChartsSnapshot;

QStringList chartTexts(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *each : list)
        result.append(QString::fromUtf8(each));
    return result;
}

class MatplotlibChartsSnapshotBuilderTest : public MatplotlibSnapshotTest
{
protected:
    MatplotlibChartsSnapshotBuilderTest()
    {
        appState.analysisWorkspaceModes.edit(
            [&](auto &modes) { modes.insert(figureId, model::AnalysisWorkspaceMode::charts); });
        QList<model::Figure> list = figures.figures();
        list.first().name = QStringLiteral("Sales / 2024");
        figures.setFigures(list);
        kinds = addLabels({"tea", "coffee", "tea", "water"});
        cups = addVariable("cups", {2, 5, 1, 3});
    }

    model::PieCategorySource addLabels(std::initializer_list<const char *> values)
    {
        model::CategoricalVariable variable;
        variable.values = chartTexts(values);
        appState.categoricalVariables.edit([&](auto &list) { list.append(variable); });
        return {model::PieCategorySource::Kind::categoricalVariable, variable.id};
    }

    /// A card shown on the board; the board's layer order is dropped, so cards keep their own
    /// stacking values.
    model::PieDonutChartCard addChart(const char *title, model::PieDonutChartType type,
        const std::function<void(model::PieDonutChartCard &)> &change = {})
    {
        model::PieDonutChartCard card;
        card.title = QString::fromUtf8(title);
        card.chartType = type;
        card.categorySource = kinds;
        card.valueVariableId = cups;
        if (change)
            change(card);
        appState.pieDonutChartCards.edit([&](auto &cards) { cards.append(card); });
        appState.attachFigureLayer({model::AnalysisCardKind::pieDonutChart, card.id}, figureId);
        dropLayerOrder();
        return card;
    }
    /// A distribution card of the cups by drink kind, shown on the board.
    model::DistributionChartCard addDistribution(
        const char *title, const std::function<void(model::DistributionChartCard &)> &change = {})
    {
        model::DistributionChartCard card;
        card.title = QString::fromUtf8(title);
        card.valueVariableId = cups;
        card.groupSource
            = model::DistributionGroupSource {model::DistributionGroupSource::Kind::categorical, kinds.variableId};
        if (change)
            change(card);
        appState.distributionChartCards.edit([&](auto &cards) { cards.append(card); });
        appState.attachFigureLayer({model::AnalysisCardKind::distributionChart, card.id}, figureId);
        dropLayerOrder();
        return card;
    }
    void dropLayerOrder()
    {
        QList<model::Figure> list = figures.figures();
        list.first().layerPresentation.parentOrder.reset();
        figures.setFigures(list);
    }

    MatplotlibStaticChartsSnapshot exportedBoard()
    {
        const auto outcome = exportFigure(figureId);
        if (!outcome.isSuccess()) {
            ADD_FAILURE() << outcome.failure().description.toStdString();
            return {};
        }
        EXPECT_EQ(outcome.value().suggestedStem, QStringLiteral("Sales___2024"));
        return std::get<MatplotlibStaticChartsSnapshot>(outcome.value().payload);
    }
    static const MatplotlibCategoricalChartSnapshot &chartOf(const MatplotlibChartPanelSnapshot &panel)
    {
        return std::get<MatplotlibCategoricalChartSnapshot>(panel.content);
    }

    model::PieCategorySource kinds;
    QUuid cups;
};

TEST_F(MatplotlibChartsSnapshotBuilderTest, ADonutBecomesAPanelInPaperColours)
{
    addChart("Drinks", model::PieDonutChartType::donut, [](model::PieDonutChartCard &card) {
        card.subtitle = QStringLiteral("per day");
        card.canvasX = 10;
        card.canvasY = 20;
        card.canvasWidth = 300;
        card.canvasHeight = 200;
        card.zIndex = 2;
        card.stackedBarShowTotal = false;
        card.stackedBarTotalLabel = QStringLiteral("issues");
    });
    const MatplotlibStaticChartsSnapshot board = exportedBoard();
    ASSERT_EQ(board.panels.size(), 1);

    MatplotlibCategoricalChartSnapshot chart;
    chart.kind = MatplotlibCategoricalChartKind::donut;
    chart.labels = chartTexts({"coffee", "tea", "water"});
    chart.values = {5, 3, 3};
    chart.paletteHex = chartTexts({"#4269D0", "#EFB118", "#FF725C"});
    chart.total = 11;
    chart.holeRatio = 0.58;
    chart.showLabels = true;
    chart.sliceLabelMode = model::PieSliceLabelMode::percentage;
    chart.legendLabelMode = model::PieLegendLabelMode::categoryPercentage;
    chart.showLegend = true;
    // A pie names its total whatever the card says for stacked bars.
    chart.showTotal = true;
    chart.totalLabel = QStringLiteral("Total");
    chart.legendTextColorHex = QStringLiteral("#000000");
    // The dark ink at 0.86 over the white panel.
    chart.sliceLabelTextColorHex = QStringLiteral("#353537");
    chart.legendFontSize = 12;
    chart.sliceLabelFontSize = 10;
    chart.centerLabelFontSize = 10;
    chart.centerValueFontSize = 14;
    MatplotlibChartPanelSnapshot panel;
    panel.frame = {10, 20, 300, 200, 2};
    panel.title = QStringLiteral("Drinks");
    panel.subtitle = QStringLiteral("per day");
    panel.backgroundHex = QStringLiteral("#FFFFFF");
    // The subtle paper stroke is black at 12 %; the hex text drops the alpha.
    panel.borderHex = QStringLiteral("#000000");
    panel.borderWidth = 1;
    panel.titleColorHex = QStringLiteral("#000000");
    panel.subtitleColorHex = QStringLiteral("#000000");
    panel.titleFontSize = 16;
    panel.subtitleFontSize = 12;
    panel.titleWeight = model::DistributionTextWeight::medium;
    panel.subtitleWeight = model::DistributionTextWeight::regular;
    panel.content = chart;
    EXPECT_EQ(board.panels.first(), panel);
}

TEST_F(MatplotlibChartsSnapshotBuilderTest, AStackedBarFillsItsGridBucketByBucket)
{
    addChart("Stock", model::PieDonutChartType::stackedBar, [&](model::PieDonutChartCard &card) {
        card.stackedBarMode = model::StackedBarDataMode::long_;
        card.stackedBarDateSource = addLabels({"2024-03-10", "2024-03-02", "2024-03-02", "2024-03-10"});
        card.stackedBarCategorySource = kinds;
        card.palette = model::ChartPalette::okabeIto;
        card.holeRatio = 0.7;
        card.showLabels = true;
        card.stackedBarTotalLabel = QStringLiteral("cups today");
    });
    const MatplotlibStaticChartsSnapshot board = exportedBoard();
    ASSERT_EQ(board.panels.size(), 1);
    const MatplotlibCategoricalChartSnapshot &chart = chartOf(board.panels.first());
    EXPECT_EQ(chart.kind, MatplotlibCategoricalChartKind::stackedBar);
    EXPECT_EQ(chart.labels, chartTexts({"02 Mar", "10 Mar"}));
    EXPECT_EQ(chart.categories, chartTexts({"tea", "coffee", "water"}));
    // 02 Mar has no water and 10 Mar no coffee: those cells are 0.
    EXPECT_EQ(chart.values, (QList<double> {1, 5, 0, 2, 0, 3}));
    EXPECT_EQ(chart.paletteHex, chartTexts({"#0073B3", "#E69E00", "#009E73"}));
    EXPECT_EQ(chart.total, 5);
    EXPECT_EQ(chart.holeRatio, 0);
    EXPECT_FALSE(chart.showLabels);
    EXPECT_TRUE(chart.showTotal);
    EXPECT_EQ(chart.totalLabel, QStringLiteral("cups today"));
}

TEST_F(MatplotlibChartsSnapshotBuilderTest, SliceLabelInkFollowsTheCardsColours)
{
    struct Case
    {
        const char *name;
        std::optional<model::CodableColor> panel;
        std::optional<model::CodableColor> ink;
        const char *hex;
    };
    const Case cases[] = {
        {"white over a dark panel", model::CodableColor {0, 0, 0.3, 1}, std::nullopt, "#FFFFFF"},
        {"dark ink over a light panel", model::CodableColor {0.9, 0.9, 0.9, 1}, std::nullopt, "#323234"},
        {"a translucent ink blends with the panel", std::nullopt, model::CodableColor {1, 0, 0, 0.5}, "#FF8080"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        appState.pieDonutChartCards.set({});
        addChart("Pie", model::PieDonutChartType::pie, [&](model::PieDonutChartCard &card) {
            card.panelBackgroundColorData = c.panel;
            card.sliceLabelTextColorData = c.ink;
        });
        const MatplotlibStaticChartsSnapshot board = exportedBoard();
        ASSERT_EQ(board.panels.size(), 1);
        EXPECT_EQ(chartOf(board.panels.first()).sliceLabelTextColorHex, QString::fromUtf8(c.hex));
    }
}

TEST_F(MatplotlibChartsSnapshotBuilderTest, PanelsSortByStackingValueThenTitle)
{
    const auto at = [](double zIndex) { return [=](model::PieDonutChartCard &card) { card.zIndex = zIndex; }; };
    addChart("b", model::PieDonutChartType::pie, at(1));
    addChart("Z", model::PieDonutChartType::donut, at(2));
    addChart("a", model::PieDonutChartType::pie, at(1));
    addChart("B", model::PieDonutChartType::pie, at(1));
    addChart("a", model::PieDonutChartType::donut, at(1));
    addChart("top", model::PieDonutChartType::pie, at(-3));
    QStringList order;
    for (const MatplotlibChartPanelSnapshot &panel : exportedBoard().panels)
        order.append(
            panel.title + QLatin1Char(chartOf(panel).kind == MatplotlibCategoricalChartKind::donut ? 'o' : '.'));
    // Upper case before lower case; equal titles keep board order.
    EXPECT_EQ(order, chartTexts({"top.", "B.", "a.", "ao", "b.", "Zo"}));
}

TEST_F(MatplotlibChartsSnapshotBuilderTest, TheFirstUnexportableCardEndsTheExport)
{
    const QString geometry = QStringLiteral("Every Charts panel requires finite positive canvas geometry.");
    struct Case
    {
        const char *name;
        model::PieDonutChartType type;
        std::function<void(model::PieDonutChartCard &)> change;
        MatplotlibFigureExportError error;
    };
    const Case cases[] = {
        {"no width, checked before the data", model::PieDonutChartType::pie,
            [](model::PieDonutChartCard &card) {
                card.canvasWidth = 0;
                card.valueVariableId.reset();
            },
            MatplotlibFigureExportError::inconsistentData(geometry)},
        {"a position that is no number", model::PieDonutChartType::donut,
            [](model::PieDonutChartCard &card) { card.canvasY = std::numeric_limits<double>::quiet_NaN(); },
            MatplotlibFigureExportError::inconsistentData(geometry)},
        {"a pie without values", model::PieDonutChartType::pie,
            [](model::PieDonutChartCard &card) { card.valueVariableId.reset(); },
            missingData("Broken cannot be resolved: Choose both a category variable and a value variable.")},
        {"a stacked bar without dates", model::PieDonutChartType::stackedBar, {},
            missingData("Broken cannot be resolved: Choose a date / X variable.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        appState.pieDonutChartCards.set({});
        addChart("Fine", model::PieDonutChartType::pie);
        addChart("Broken", c.type, c.change);
        EXPECT_EQ(exportError(), c.error);
    }
}

TEST_F(MatplotlibChartsSnapshotBuilderTest, ABoardWithoutPanelsHasNothingToDraw)
{
    EXPECT_EQ(exportError(), MatplotlibFigureExportError::noVisiblePlot());
    const model::PieDonutChartCard hidden = addChart("Hidden", model::PieDonutChartType::pie);
    hide(model::AnalysisCardKind::pieDonutChart, hidden.id, model::FigureOutputKey::Kind::primary);
    EXPECT_EQ(exportError(), MatplotlibFigureExportError::noVisiblePlot());
}

TEST_F(MatplotlibChartsSnapshotBuilderTest, ADistributionCardIsPreparedAndCarriedWhole)
{
    addChart("Same", model::PieDonutChartType::pie);
    const model::DistributionChartCard card = addDistribution("Same", [](model::DistributionChartCard &changed) {
        changed.titleTextWeight = model::DistributionTextWeight::bold;
        changed.subtitleTextWeight = model::DistributionTextWeight::medium;
    });
    const MatplotlibStaticChartsSnapshot board = exportedBoard();
    ASSERT_EQ(board.panels.size(), 2);
    // Equal stacking values and titles keep board order: categorical cards first.
    ASSERT_TRUE(std::holds_alternative<MatplotlibCategoricalChartSnapshot>(board.panels[0].content));
    const MatplotlibChartPanelSnapshot &panel = board.panels[1];
    EXPECT_EQ(panel.frame, (exporting::MatplotlibChartPanelFrame {40, 40, 420, 340, 1}));
    EXPECT_EQ(panel.backgroundHex, QStringLiteral("#FFFFFF"));
    EXPECT_EQ(panel.borderHex, QStringLiteral("#000000"));
    EXPECT_EQ(panel.titleWeight, model::DistributionTextWeight::bold);
    EXPECT_EQ(panel.subtitleWeight, model::DistributionTextWeight::medium);
    const auto &distribution = std::get<exporting::MatplotlibDistributionChartSnapshot>(panel.content);
    // The card as resolved for paper, and its data as the preparer gives it.
    model::ExportConfig paper;
    paper.appearanceMode = model::ExportAppearanceMode::paper;
    const model::DistributionChartCard resolved = model::FigureAppearancePolicy::resolvedDistributionChartCard(
        appState.resolvedDistributionCards(figureId).first(), paper);
    EXPECT_EQ(distribution.card, resolved);
    EXPECT_EQ(distribution.card.id, card.id);
    EXPECT_EQ(distribution.prepared,
        model::DistributionChartDataPreparer::prepareSynchronously(*appState.distributionInputSnapshot(resolved)));
    EXPECT_EQ(distribution.prepared.groups.size(), 3);
}

TEST_F(MatplotlibChartsSnapshotBuilderTest, ADistributionCardThatCannotBeDrawnEndsTheExport)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QUuid gaps = addVariable("gaps", {nan, nan, nan, std::numeric_limits<double>::infinity()});
    struct Case
    {
        const char *name;
        std::function<void(model::DistributionChartCard &)> change;
        MatplotlibFigureExportError error;
    };
    const Case cases[] = {
        {"no source", [](model::DistributionChartCard &card) { card.valueVariableId.reset(); },
            missingData("Spread has no resolvable distribution source.")},
        {"a validation message, checked before the frame",
            [](model::DistributionChartCard &card) {
                card.showViolin = card.showBox = card.showMedian = card.showPoints = card.showOutliers = false;
                card.canvasWidth = 0;
            },
            missingData("Spread cannot be resolved: Turn on at least one distribution layer.")},
        {"nothing finite", [&](model::DistributionChartCard &card) { card.valueVariableId = gaps; },
            missingData("Spread cannot be resolved: No finite observations are available.")},
        {"no height", [](model::DistributionChartCard &card) { card.canvasHeight = -1; },
            MatplotlibFigureExportError::inconsistentData(
                QStringLiteral("Every Charts panel requires finite positive canvas geometry."))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        appState.distributionChartCards.set({});
        addDistribution("Spread", c.change);
        EXPECT_EQ(exportError(), c.error);
    }
}

} // namespace
} // namespace korvane::test
