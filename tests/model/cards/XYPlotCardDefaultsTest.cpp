// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/XYPlotCard.h"

#include "CardsTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

// The colours are checked through the stored form, which names them whatever their accessors.
TEST(XYPlotCardDefaults, ANewCardForTwoVariables)
{
    const QUuid x = QUuid::createUuid(), y = QUuid::createUuid();
    const XYPlotCard card(x, y, {1, 0, 0, 1}, {0, 0.5, 0, 0.75});
    EXPECT_FALSE(card.id.isNull());
    EXPECT_NE(card.id, XYPlotCard(x, y).id);
    EXPECT_EQ(card.xVariableId, x);
    EXPECT_EQ(card.yVariableId, y);

    const Json stored = toJson(card);
    EXPECT_EQ(stored["colorData"], json(R"({"r": 1, "g": 0, "b": 0, "a": 1})"));
    EXPECT_EQ(stored["symbolColorData"], json(R"({"r": 0, "g": 0.5, "b": 0, "a": 0.75})"));
    EXPECT_EQ(stored["trendColorData"], json(R"({"r": 0, "g": 0, "b": 0, "a": 1})"));
    EXPECT_EQ(stored["trendSymbolColorData"], json(R"({"r": 0, "g": 0, "b": 0, "a": 1})"));
    for (const char *absent : {"yFunctionId", "yLowerVariableId", "yUpperVariableId", "yErrorVariableId"})
        EXPECT_FALSE(stored.contains(absent)) << absent;

    // Not yet plotted, but showing its plot, its line and its legend entry.
    EXPECT_FALSE(card.isPlotted);
    EXPECT_TRUE(card.showPlot && card.showLine && card.showInLegend && card.downsample && card.trendShowInLegend);
    EXPECT_FALSE(
        card.showSymbol || card.showErrorBars || card.isEnsemble || card.showTrendOverlay || card.trendShowSymbol);
    EXPECT_EQ(card.axisSide, TimeSeriesPlotSettings::AxisSide::left);
    EXPECT_EQ(card.seriesStyle, XYPlotSeriesStyle::line);
    EXPECT_EQ(card.stepPosition, XYPlotStepPosition::center);
    EXPECT_EQ(card.symbolType, PlotSymbolType::circle);
    EXPECT_EQ(card.trendSymbolType, PlotSymbolType::circle);
    EXPECT_EQ(card.lineStyle, LineStyle::solid);
    EXPECT_EQ(card.trendLineStyle, LineStyle::solid);
    EXPECT_EQ(card.ribbonMode, XYPlotRibbonMode::betweenVariables);
    EXPECT_EQ(card.errorBarMode, XYPlotErrorBarMode::constant);
    const std::pair<double, double> numbers[] = {{card.symbolSize, 16.875}, {card.lineWidth, 1.5},
        {card.fillOpacity, 0.25}, {card.baselineY, 0}, {card.ribbonHalfWidth, 1}, {card.errorBarConstant, 1},
        {card.errorBarCapWidth, 0}, {card.yOffset, 0}, {card.trendLineWidth, 1.5}, {card.trendSymbolSize, 16.875}};
    for (const auto &[actual, expected] : numbers)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(card.maxPoints, 2000);
    EXPECT_EQ(card.averagingWindow, 1);
    EXPECT_EQ(card.trendWindow, 100);
    EXPECT_EQ(card.dataLabel, QString());
    EXPECT_EQ(card.yAxisLabelRight, QStringLiteral("Y (right)"));
    EXPECT_EQ(card.trendLabel, QStringLiteral("Running Average"));
    EXPECT_TRUE(card.additionalSeries.isEmpty() && card.functionOverlays.isEmpty() && card._legacyAnnotations.isEmpty()
        && card.ensembleSourcePairs.isEmpty() && card.dataOperations.isEmpty());
}

TEST(XYPlotCardDefaults, RenderableDataLooksOnlyAtIdsAndSwitches)
{
    XYPlotCard card(QUuid::createUuid());
    DualAxisSeries xOnly;
    xOnly.xVariableId = QUuid::createUuid();
    card.additionalSeries = {xOnly};
    card.functionOverlays = {XYFunctionOverlay()};
    card.functionOverlays[0].isEnabled = false;
    EXPECT_FALSE(card.hasRenderableData()) << "an x variable alone draws nothing";
    card.functionOverlays[0].isEnabled = true;
    EXPECT_TRUE(card.hasRenderableData());

    // Ids that name nothing still count.
    XYPlotCard unknown;
    unknown.yVariableId = QUuid::createUuid();
    EXPECT_TRUE(unknown.hasRenderableData());
}
