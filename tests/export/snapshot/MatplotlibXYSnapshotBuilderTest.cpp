// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibExportSupport.h"
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"

#include "export/package/MatplotlibFigureExportPackageWriter.h"
#include "model/annotation/AnnotationManager.h"
#include "model/cards/AUCCard.h"
#include "model/cards/FitExtrapolation.h"
#include "model/cards/DualAxisCard.h"

#include "common/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::exporting;
using korvane::model::XYPlotCard;
using Kind = korvane::exporting::MatplotlibStaticSeriesKind;

namespace {

QString kindName(Kind kind)
{
    static const char *const names[]
        = {"line", "step", "scatter", "bars", "stems", "area", "errorBars", "verticalRule"};
    return QString::fromUtf8(names[int(kind)]);
}

/// Each series as "kind:label".
QStringList layerShapes(const MatplotlibStaticXYSnapshot &snapshot)
{
    QStringList shapes;
    for (const MatplotlibSeriesSnapshot &series : snapshot.series)
        shapes.append(kindName(series.kind) + QLatin1Char(':') + series.label);
    return shapes;
}

class MatplotlibXYSnapshotBuilderTest : public test::MatplotlibSnapshotTest
{
protected:
    const QUuid x = addVariable("time", {1.0, 2.0, 3.0});
    const QUuid y = addVariable("signal", {10.0, 20.0, 30.0});
};

} // namespace

TEST_F(MatplotlibXYSnapshotBuilderTest, SeriesStylesGiveTheirLayersInOrder)
{
    using Style = model::XYPlotSeriesStyle;
    struct Case
    {
        Style style;
        bool showLine;
        bool showSymbol;
        QStringList expected;
    };
    const Case cases[] = {
        {Style::line, true, true, {"line:signal", "scatter:"}},
        {Style::line, false, true, {"scatter:signal"}},
        {Style::step, false, true, {"scatter:signal"}},
        {Style::step, true, true, {"step:signal", "scatter:"}},
        {Style::bars, true, true, {"bars:signal"}},
        {Style::stem, true, true, {"stems:signal"}},
        {Style::lollipop, true, true, {"stems:signal", "scatter:"}},
        {Style::lollipop, false, true, {"scatter:signal"}},
        {Style::area, true, true, {"area:signal", "line:", "scatter:"}},
        {Style::area, false, false, {"area:signal"}},
        {Style::ribbon, true, true, {"area:signal", "line:", "line:"}},
    };
    for (const Case &each : cases) {
        appState.xyPlotCards.set({});
        figures.setFigures({});
        figures.addFigure(QStringLiteral("Figure"), {});
        const QUuid id = figures.figures().first().id;
        model::XYPlotCard card(x, y);
        card.id = QUuid::createUuid();
        card.seriesStyle = each.style;
        card.ribbonMode = model::XYPlotRibbonMode::aroundSeries;
        card.showLine = each.showLine;
        card.showSymbol = each.showSymbol;
        appState.xyPlotCards.set({card});
        appState.addCardToFigure(id, {model::FigureCardKind::xy, card.id});
        const auto outcome = exportFigure(id);
        ASSERT_TRUE(outcome.isSuccess()) << outcome.failure().description.toStdString();
        EXPECT_EQ(layerShapes(std::get<MatplotlibStaticXYSnapshot>(outcome.value().payload)), each.expected)
            << "style " << int(each.style) << " line " << each.showLine << " symbol " << each.showSymbol;
    }
}

TEST_F(MatplotlibXYSnapshotBuilderTest, PointsPairXWithYAndFallBackToIndices)
{
    const QUuid longX = addVariable("long", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const QUuid sevenY = addVariable("seven", {1, 2, 3, 4, 5, 6, 7});
    addXYCard(longX, sevenY);
    addXYCard(QUuid::createUuid(), y, [](XYPlotCard &card) { card.dataLabel = QStringLiteral("named"); });
    const MatplotlibStaticXYSnapshot snapshot = exportedXY();
    ASSERT_EQ(snapshot.series.size(), 2);
    EXPECT_EQ(snapshot.series[0].x.size(), 7);
    EXPECT_EQ(snapshot.series[0].y, (QList<double> {1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(snapshot.series[1].x, (QList<double> {0, 1, 2}));
    EXPECT_EQ(snapshot.series[1].label, QStringLiteral("named"));
    // The series carries the card's style in the payload's texts.
    EXPECT_EQ(snapshot.series[1].colorHex, QStringLiteral("#007AFF"));
    EXPECT_EQ(snapshot.series[1].lineStyle, QStringLiteral("-"));
    EXPECT_EQ(snapshot.series[1].markerStyle, QStringLiteral("o"));
    EXPECT_EQ(snapshot.series[1].stepWhere, QStringLiteral("mid"));
    EXPECT_EQ(snapshot.series[1].legendGroup, QStringLiteral("xy_") + snapshot.series[1].legendGroup->mid(3).toUpper());
}

TEST_F(MatplotlibXYSnapshotBuilderTest, FailuresOfResolvingEndTheExport)
{
    const QUuid empty = addVariable("empty", {});
    addXYCard(x, y);
    addXYCard(x, empty);
    EXPECT_EQ(exportError(), MatplotlibFigureExportError::noVisiblePlot());

    appState.xyPlotCards.edit([&](QList<XYPlotCard> &cards) { cards[1].yVariableId = QUuid::createUuid(); });
    EXPECT_EQ(exportError(),
        MatplotlibFigureExportError::missingData(
            QStringLiteral("Assign a numeric Y variable to every visible X&Y series first.")));

    // A visible card without any Y variable draws no series, which its own build refuses.
    appState.xyPlotCards.edit([&](QList<XYPlotCard> &cards) { cards[1].yVariableId.reset(); });
    EXPECT_EQ(staticFigureError(), MatplotlibFigureExportError::noVisiblePlot());

    // A card whose plot is switched off fails the export instead of being skipped.
    appState.xyPlotCards.edit([&](QList<XYPlotCard> &cards) {
        cards[1].yVariableId = y;
        cards[1].showPlot = false;
    });
    EXPECT_EQ(exportError(), MatplotlibFigureExportError::noVisiblePlot());
}

TEST_F(MatplotlibXYSnapshotBuilderTest, ComputedLayersAreRefused)
{
    const std::function<void(XYPlotCard &)> changes[] = {
        [](XYPlotCard &card) { card.yFunctionId = QUuid::createUuid(); },
        [](XYPlotCard &card) { card.isEnsemble = true; },
        [](XYPlotCard &card) { card.showTrendOverlay = true; },
        [](XYPlotCard &card) { card.functionOverlays.append(model::XYFunctionOverlay()); },
        [](XYPlotCard &card) {
            card.dataOperations.append(model::XYDataOperation(model::XYDataOperationKind::smoothing));
        },
        [](XYPlotCard &card) {
            model::DualAxisSeries secondary;
            secondary.yFunctionId = QUuid::createUuid();
            card.additionalSeries.append(secondary);
        },
    };
    for (const auto &change : changes) {
        appState.xyPlotCards.set({});
        QList<model::Figure> list = figures.figures();
        list.first().cardEntries.clear();
        figures.setFigures(list);
        addXYCard(x, y, change);
        EXPECT_EQ(exportError(),
            MatplotlibFigureExportError::unsupportedFigure(
                QStringLiteral("Computed X&Y functions, ensembles, and derived operation overlays are not yet "
                               "available in clean Python export.")));
    }
    // A disabled overlay or operation is no obstacle.
    appState.xyPlotCards.edit([](QList<XYPlotCard> &cards) {
        cards[0].additionalSeries.clear();
        model::XYFunctionOverlay overlay;
        overlay.isEnabled = false;
        cards[0].functionOverlays = {overlay};
        model::XYDataOperation smoothing(model::XYDataOperationKind::smoothing);
        smoothing.isEnabled = false;
        cards[0].dataOperations = {smoothing};
    });
    EXPECT_EQ(exportedXY().series.size(), 1);
}

TEST_F(MatplotlibXYSnapshotBuilderTest, OffsetsShiftValuesAndBaselinesButNotErrors)
{
    const XYPlotCard card = addXYCard(x, y, [](XYPlotCard &card) {
        card.seriesStyle = model::XYPlotSeriesStyle::stem;
        card.yOffset = 5.0;
        card.baselineY = 1.0;
        model::XYDataOperation errors;
        errors.errorBarConstant = -0.5;
        errors.errorBarCapWidth = -2.0;
        card.dataOperations = {errors};
    });
    const MatplotlibStaticXYSnapshot snapshot = exportedXY();
    ASSERT_EQ(layerShapes(snapshot), (QStringList {"stems:signal", "errorBars:"}));
    EXPECT_EQ(snapshot.series[0].y, (QList<double> {15.0, 25.0, 35.0}));
    EXPECT_EQ(snapshot.series[0].baselineY, 6.0);
    EXPECT_EQ(snapshot.series[1].y, (QList<double> {15.0, 25.0, 35.0}));
    EXPECT_EQ(snapshot.series[1].y2, (QList<double> {0.5, 0.5, 0.5}));
    EXPECT_EQ(snapshot.series[1].capSize, 0.0);
    EXPECT_FALSE(snapshot.series[1].legendGroup);
}

TEST_F(MatplotlibXYSnapshotBuilderTest, ErrorBarsFollowTheirTargetSeries)
{
    const QUuid errorsVariable = addVariable("errors", {-1.0, 2.0});
    model::DualAxisSeries secondary;
    secondary.xVariableId = x;
    secondary.yVariableId = y;
    secondary.axisSide = model::TimeSeriesPlotSettings::AxisSide::right;
    model::XYDataOperation untargeted; // the card's own series only
    untargeted.errorBarMode = model::XYPlotErrorBarMode::variable;
    untargeted.yErrorVariableId = errorsVariable;
    untargeted.errorBarCapWidth = 0.2;
    model::XYDataOperation onSecondary(model::XYDataOperationKind::errorBars, secondary.id);
    addXYCard(x, y, [&](XYPlotCard &card) {
        card.showInLegend = false;
        card.additionalSeries = {secondary};
        card.dataOperations = {untargeted, onSecondary};
        card.yAxisLabelRight = QStringLiteral("first right");
    });
    MatplotlibStaticXYSnapshot snapshot = exportedXY();
    ASSERT_EQ(layerShapes(snapshot), (QStringList {"line:", "line:signal", "errorBars:", "errorBars:"}));
    EXPECT_EQ(
        snapshot.series[1].legendGroup, QStringLiteral("xy_") + secondary.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(snapshot.series[1].axisSide, MatplotlibAxisSide::right);
    EXPECT_EQ(snapshot.series[2].axisSide, MatplotlibAxisSide::right);
    EXPECT_EQ(snapshot.series[3].x, (QList<double> {1.0, 2.0}));
    EXPECT_EQ(snapshot.series[3].y2, (QList<double> {1.0, 2.0}));
    EXPECT_EQ(snapshot.series[3].capSize, 0.2);
    EXPECT_EQ(snapshot.rightYLabel, QStringLiteral("first right"));

    // On bars the card's own error bars are left out; the secondary series keeps its own.
    appState.xyPlotCards.edit([](QList<XYPlotCard> &cards) { cards[0].seriesStyle = model::XYPlotSeriesStyle::bars; });
    EXPECT_EQ(layerShapes(exportedXY()), (QStringList {"bars:", "line:signal", "errorBars:"}));

    // A variable-mode operation whose variable is gone fails the export.
    appState.xyPlotCards.edit([](QList<XYPlotCard> &cards) {
        cards[0].seriesStyle = model::XYPlotSeriesStyle::line;
        cards[0].dataOperations[0].yErrorVariableId = QUuid::createUuid();
    });
    EXPECT_EQ(exportError(),
        MatplotlibFigureExportError::missingData(
            QStringLiteral("Assign the error variable before exporting X&Y error bars.")));
}

TEST_F(MatplotlibXYSnapshotBuilderTest, BandBetweenVariablesAndAroundTheSeries)
{
    const QUuid lower = addVariable("lower", {0.0, 1.0, 2.0, 3.0});
    const QUuid upper = addVariable("upper", {5.0, 6.0});
    addXYCard(x, y, [&](XYPlotCard &card) {
        card.seriesStyle = model::XYPlotSeriesStyle::ribbon;
        card.yLowerVariableId = lower;
        card.yUpperVariableId = upper;
        card.yOffset = 1.0;
        card.showLine = false;
    });
    MatplotlibStaticXYSnapshot snapshot = exportedXY();
    ASSERT_EQ(layerShapes(snapshot), (QStringList {"area:Band"}));
    EXPECT_EQ(snapshot.series[0].x, (QList<double> {1.0, 2.0}));
    EXPECT_EQ(snapshot.series[0].y, (QList<double> {1.0, 2.0}));
    EXPECT_EQ(snapshot.series[0].y2, (QList<double> {6.0, 7.0}));
    EXPECT_EQ(snapshot.series[0].opacity, 0.25);

    // With one bound variable unset, the band surrounds the Y variable.
    appState.xyPlotCards.edit([](QList<XYPlotCard> &cards) {
        cards[0].yUpperVariableId.reset();
        cards[0].ribbonHalfWidth = 2.0;
    });
    snapshot = exportedXY();
    ASSERT_EQ(layerShapes(snapshot), (QStringList {"area:signal"}));
    EXPECT_EQ(snapshot.series[0].y, (QList<double> {9.0, 19.0, 29.0}));
    EXPECT_EQ(snapshot.series[0].y2, (QList<double> {13.0, 23.0, 33.0}));
}

TEST_F(MatplotlibXYSnapshotBuilderTest, RightAxisTitleComesFromTheFirstCardAndDualAxisReplacesIt)
{
    const auto right = [](const char *title) {
        return [title](XYPlotCard &card) {
            card.axisSide = model::TimeSeriesPlotSettings::AxisSide::right;
            card.yAxisLabelRight = QString::fromUtf8(title);
        };
    };
    addXYCard(x, y);
    addXYCard(x, y, right("first"));
    addXYCard(x, y, right("second"));
    EXPECT_EQ(exportedXY().rightYLabel, QStringLiteral("first"));

    model::DualAxisCard dual;
    dual.series.first().yVariableId = y;
    dual.yAxisLabelRight = QString();
    appState.dualAxisCards.set({dual});
    appState.addCardToFigure(figureId, {model::FigureCardKind::dualAxis, dual.id});
    EXPECT_EQ(exportedXY().rightYLabel, QString());
}

TEST_F(MatplotlibXYSnapshotBuilderTest, DualAxisSeriesAreCutToTheirCommonLength)
{
    const QUuid longX = addVariable("long", {0, 1, 2, 3, 4});
    model::DualAxisCard dual;
    dual.series.first().yVariableId = y;
    dual.series.first().symbolType = model::PlotSymbolType::square;
    model::DualAxisSeries withX;
    withX.xVariableId = longX;
    withX.yVariableId = y;
    withX.dataLabel = QStringLiteral("against long");
    withX.axisSide = model::TimeSeriesPlotSettings::AxisSide::right;
    withX.lineStyle = model::LineStyle::dotted;
    model::DualAxisSeries longerY;
    longerY.xVariableId = x;
    longerY.yVariableId = longX;
    dual.series = {dual.series.first(), withX, longerY};
    appState.dualAxisCards.set({dual});
    appState.addCardToFigure(figureId, {model::FigureCardKind::dualAxis, dual.id});

    const MatplotlibStaticXYSnapshot snapshot = exportedXY();
    ASSERT_EQ(layerShapes(snapshot), (QStringList {"line:signal", "line:against long", "line:long"}));
    EXPECT_EQ(snapshot.series[0].x, (QList<double> {0.0, 1.0, 2.0}));
    EXPECT_EQ(snapshot.series[0].markerStyle, QStringLiteral("o"));
    EXPECT_EQ(snapshot.series[1].x, (QList<double> {0.0, 1.0, 2.0}));
    EXPECT_EQ(snapshot.series[1].axisSide, MatplotlibAxisSide::right);
    EXPECT_EQ(snapshot.series[1].lineStyle, QStringLiteral("korvane-dotted"));
    EXPECT_EQ(snapshot.series[2].y, (QList<double> {0.0, 1.0, 2.0}));
    EXPECT_EQ(snapshot.rightYLabel, QStringLiteral("Y (right)"));

    // Every series hidden in the layer list: the dispatch finds no visible layer, and the
    // card has nothing to export.
    for (const model::DualAxisSeries &each : dual.series) {
        appState.setFigureLayerVisibility(
            {figureId, {model::AnalysisCardKind::dualAxis, dual.id},
                model::FigureOutputKey(model::FigureOutputKey::Kind::additionalSeries, each.id)},
            false, nullptr);
    }
    EXPECT_EQ(exportError(), MatplotlibFigureExportError::noVisiblePlot());
    EXPECT_EQ(staticFigureError(),
        MatplotlibFigureExportError::missingData(QStringLiteral("A visible layer has nothing to export.")));
}

TEST_F(MatplotlibXYSnapshotBuilderTest, DualAxisSeriesNeedTheirYVariable)
{
    model::DualAxisCard dual;
    appState.dualAxisCards.set({dual});
    appState.addCardToFigure(figureId, {model::FigureCardKind::dualAxis, dual.id});
    EXPECT_EQ(exportError(),
        MatplotlibFigureExportError::missingData(
            QStringLiteral("Assign numeric variables to every Dual Axis series before exporting.")));

    // Series with no points at all leave nothing to draw.
    const QUuid empty = addVariable("empty", {});
    appState.dualAxisCards.edit([&](QList<model::DualAxisCard> &cards) { cards[0].series[0].yVariableId = empty; });
    EXPECT_EQ(exportError(), MatplotlibFigureExportError::noVisiblePlot());
}

TEST_F(MatplotlibXYSnapshotBuilderTest, FigureAppearanceFillsThePayload)
{
    addXYCard(x, y);
    QList<model::Figure> list = figures.figures();
    model::ChartAppearanceSettings &ui = list.first().ui;
    list.first().name = QStringLiteral("My plot: run/2");
    ui.xAxisLabel = QStringLiteral("t");
    ui.yAxisLabel = QStringLiteral("v");
    ui.autoAxisRange = false;
    ui.xMin = 2.0;
    ui.xMax = 2.0;
    ui.yMin = -1.0;
    ui.yMax = 4.0;
    ui.plotBackgroundColorData = {1.0, 0.5, 0.0, 0.5};
    ui.xLogScale = true;
    ui.legendPosition = QStringLiteral("Bottom Right");
    ui.borderThickness = 2.0;
    ui.tickThickness = 1.25;
    ui.minorTickThickness = 0.5;
    ui.yAxisLabelRightRotation = 90.0;
    figures.setFigures(list);

    const auto outcome = exportFigure(figureId);
    ASSERT_TRUE(outcome.isSuccess());
    EXPECT_EQ(outcome.value().suggestedStem, QStringLiteral("My_plot__run_2"));
    const auto &snapshot = std::get<MatplotlibStaticXYSnapshot>(outcome.value().payload);
    EXPECT_EQ(snapshot.title, QStringLiteral("My plot: run/2"));
    EXPECT_EQ(snapshot.xLabel, QStringLiteral("t"));
    EXPECT_EQ(snapshot.yLabel, QStringLiteral("v"));
    EXPECT_FALSE(snapshot.rightYLabel);
    EXPECT_FALSE(snapshot.manualXRange);
    EXPECT_EQ(snapshot.manualYRange, (MatplotlibClosedRange {-1.0, 4.0}));
    EXPECT_EQ(snapshot.backgroundHex, QStringLiteral("#FF8000"));
    EXPECT_TRUE(snapshot.xLogScale);
    EXPECT_FALSE(snapshot.yLogScale);
    EXPECT_EQ(snapshot.legendPosition, QStringLiteral("Bottom Right"));
    EXPECT_EQ(snapshot.yLabelRotation, -90.0);
    EXPECT_EQ(snapshot.rightYLabelRotation, 90.0);
    EXPECT_EQ(snapshot.borderWidth, 2.0);
    EXPECT_EQ(snapshot.tickWidth, 1.25);
    EXPECT_EQ(snapshot.minorTickWidth, 0.5);

    list.first().ui.yMax = test::values::notANumber;
    list.first().ui.plotBackgroundColorData.a = 0.001;
    figures.setFigures(list);
    const MatplotlibStaticXYSnapshot plain = exportedXY();
    EXPECT_FALSE(plain.manualYRange);
    EXPECT_FALSE(plain.backgroundHex);
}

TEST_F(MatplotlibXYSnapshotBuilderTest, AnnotationsExportTheVisibleOnesInStoredOrder)
{
    const QString key = QStringLiteral("figure:") + figureId.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_TRUE(MatplotlibFigureSnapshotBuilder::annotations(key, appState).isEmpty());

    model::PlotAnnotation hidden(model::PlotAnnotationType::circle);
    hidden.isVisible = false;
    model::PlotAnnotation label(model::PlotAnnotationType::textLabel);
    label.label = QStringLiteral("peak");
    label.x1 = 1.5;
    label.y2 = -2.0;
    label.colorData = {0.5, 0.0, 1.0, 0.0};
    label.lineStyle = model::LineStyle::dashed;
    label.lineWidth = 3.0;
    label.opacity = 0.4;
    label.rotation = 30.0;
    label.fontSize = 9.0;
    model::PlotAnnotation rule(model::PlotAnnotationType::verticalLine);
    appState.annotationManager().setAnnotations({hidden, label, rule}, key);
    appState.annotationManager().setAnnotations(
        {label}, QStringLiteral("heatMap:") + figureId.toString(QUuid::WithoutBraces).toUpper());

    const QList<MatplotlibAnnotationSnapshot> exported = MatplotlibFigureSnapshotBuilder::annotations(key, appState);
    ASSERT_EQ(exported.size(), 2);
    EXPECT_EQ(exported[0],
        (MatplotlibAnnotationSnapshot {model::PlotAnnotationType::textLabel, QStringLiteral("peak"), 1.5, 0.0, 0.0,
            -2.0, QStringLiteral("#8000FF"), 3.0, QStringLiteral("korvane-fine-dotted"), 0.4, 30.0, 9.0}));
    EXPECT_EQ(exported[1].type, model::PlotAnnotationType::verticalLine);

    addXYCard(x, y);
    EXPECT_EQ(exportedXY().annotations, exported);
}

TEST(MatplotlibExportSupportTest, SmallLayerBuilders)
{
    using namespace MatplotlibExportSupport;
    struct BoundCase
    {
        const char *text;
        bool enabled;
        std::optional<double> expected;
    };
    const BoundCase bounds[] = {
        {"2", true, 100.0},
        {"-1", true, 0.1},
        {"2", false, std::nullopt},
        {"inf", true, std::nullopt},
        {"-inf", true, std::nullopt},
        {"nan", true, std::nullopt},
        {"400", true, std::nullopt},
        {" 2", true, std::nullopt},
        {"two", true, std::nullopt},
        {"", true, std::nullopt},
    };
    for (const BoundCase &each : bounds) {
        EXPECT_EQ(model::extrapolatedLinearBound(QString::fromUtf8(each.text), each.enabled), each.expected)
            << each.text;
    }

    const MatplotlibSeriesSnapshot rule = verticalRule(2.5, {0, 0, 0, 1}, 1.5, model::LineStyle::dotted);
    EXPECT_EQ(rule.x, QList<double> {2.5});
    EXPECT_TRUE(rule.y.isEmpty());
    EXPECT_EQ(rule.kind, Kind::verticalRule);
    EXPECT_EQ(rule.lineStyle, QStringLiteral("korvane-dotted"));
    EXPECT_EQ(rule.colorHex, QStringLiteral("#000000"));
    EXPECT_EQ(rule.markerSize, 30.0);
    EXPECT_TRUE(rule.showsLine);

    struct HistogramCase
    {
        model::HistogramVizStyle style;
        Kind kind;
        bool showsLine;
        bool showsMarkers;
    };
    const HistogramCase histograms[] = {
        {model::HistogramVizStyle::bars, Kind::bars, false, false},
        {model::HistogramVizStyle::step, Kind::step, true, false},
        {model::HistogramVizStyle::line, Kind::line, true, false},
        {model::HistogramVizStyle::scatter, Kind::scatter, false, true},
    };
    for (const HistogramCase &each : histograms) {
        const MatplotlibSeriesSnapshot layer = histogramLayer(
            {1.0}, {2.0}, QStringLiteral("h"), {1, 0, 0, 1}, each.style, 0.7, 2.0, model::LineStyle::dashed, 12.0);
        EXPECT_EQ(layer.kind, each.kind);
        EXPECT_EQ(layer.showsLine, each.showsLine);
        EXPECT_EQ(layer.showsMarkers, each.showsMarkers);
        EXPECT_EQ(layer.stepWhere, QStringLiteral("mid"));
        EXPECT_EQ(layer.markerStyle, QStringLiteral("o"));
        EXPECT_EQ(layer.opacity, 0.7);
        EXPECT_EQ(layer.markerSize, 12.0);
        EXPECT_EQ(layer.lineStyle, QStringLiteral("korvane-fine-dotted"));
    }

    // Bars as wide as their bins: from the edges when they bound every bin, else as the live
    // canvas draws them without edges.
    struct WidthCase
    {
        QList<double> edges;
        QList<double> centers;
        std::optional<double> width;
    };
    const WidthCase widths[] = {
        {{0, 0.2, 0.4, 0.6}, {0.1, 0.3, 0.5}, 0.2},
        {{-3, 3}, {0}, 6},
        {{0, 1}, {0.5, 1.5, 2.5}, 0.9},
        {{}, {7}, 0.01},
        {{}, {2, 2}, 1e-6},
        {{}, {}, std::nullopt},
    };
    for (const WidthCase &each : widths) {
        model::HistogramBinnedData bins;
        bins.edges = each.edges;
        bins.allCenters = each.centers;
        bins.allDensities = QList<double>(each.centers.size(), 1.0);
        const std::optional<double> width = histogramBarWidth(bins);
        ASSERT_EQ(width.has_value(), each.width.has_value()) << each.centers.size();
        if (width) {
            EXPECT_DOUBLE_EQ(*width, *each.width) << each.centers.size();
        }
    }

    const model::PlotSymbolType symbols[]
        = {model::PlotSymbolType::circle, model::PlotSymbolType::square, model::PlotSymbolType::diamond,
            model::PlotSymbolType::triangle, model::PlotSymbolType::plus, model::PlotSymbolType::cross};
    QStringList codes;
    for (model::PlotSymbolType symbol : symbols)
        codes.append(markerCode(symbol));
    EXPECT_EQ(codes, (QStringList {"o", "s", "D", "^", "+", "x"}));
}

TEST_F(MatplotlibXYSnapshotBuilderTest, EntriesKeepTheirOrderAndNeedPoints)
{
    EXPECT_THROW(
        MatplotlibFigureSnapshotBuilder::buildStaticFigure(figure(), {}, appState), MatplotlibFigureExportError);
    addXYCard(x, y, [](XYPlotCard &card) { card.dataLabel = QStringLiteral("first"); });
    model::DualAxisCard dual;
    dual.series.first().yVariableId = y;
    dual.series.first().dataLabel = QStringLiteral("second");
    appState.dualAxisCards.set({dual});
    appState.addCardToFigure(figureId, {model::FigureCardKind::dualAxis, dual.id});
    addXYCard(x, y, [](XYPlotCard &card) { card.dataLabel = QStringLiteral("third"); });
    EXPECT_EQ(layerShapes(exportedXY()), (QStringList {"line:first", "line:second", "line:third"}));
    QList<model::Figure> list = figures.figures();
    std::reverse(list.first().cardEntries.begin(), list.first().cardEntries.end());
    figures.setFigures(list);
    EXPECT_EQ(layerShapes(exportedXY()), (QStringList {"line:third", "line:second", "line:first"}));
}

TEST_F(MatplotlibXYSnapshotBuilderTest, ExportedLayersMeetThePackageWritersChecks)
{
    const QUuid lower = addVariable("lower", {0.0, 1.0, 2.0});
    model::DualAxisSeries secondary;
    secondary.yVariableId = y;
    model::XYDataOperation errors;
    addXYCard(x, y, [&](XYPlotCard &card) {
        card.seriesStyle = model::XYPlotSeriesStyle::area;
        card.showSymbol = true;
        card.additionalSeries = {secondary};
        card.dataOperations = {errors, model::XYDataOperation(model::XYDataOperationKind::errorBars, secondary.id)};
    });
    addXYCard(x, y, [&](XYPlotCard &card) {
        card.seriesStyle = model::XYPlotSeriesStyle::ribbon;
        card.yLowerVariableId = lower;
        card.yUpperVariableId = y;
    });
    model::AUCCard area;
    appState.aucCards.set({area});
    model::AUCResult result;
    result.xmax = 2.0;
    result.lineX = {0.0, 2.0};
    result.lineY = {1.0, 1.0};
    result.regionX = {0.0, 2.0};
    result.regionY = {1.0, 1.0};
    result.baselineY = {0.0, 0.0};
    appState.aucResults.set({{area.id, result}});
    addEntry(model::FigureCardKind::auc, area.id);

    const auto outcome = exportFigure(figureId);
    ASSERT_TRUE(outcome.isSuccess());
    EXPECT_EQ(layerShapes(std::get<MatplotlibStaticXYSnapshot>(outcome.value().payload)),
        (QStringList {"area:signal", "line:", "scatter:", "line:signal", "errorBars:", "errorBars:", "area:Band",
            "line:", "line:", "line:AUC", "area:AUC", "line:Baseline", "verticalRule:", "verticalRule:"}));
    const auto arrays = MatplotlibFigureExportPackageWriter::arrays(outcome.value());
    EXPECT_TRUE(arrays.isSuccess()) << arrays.failure().description.toStdString();
}
