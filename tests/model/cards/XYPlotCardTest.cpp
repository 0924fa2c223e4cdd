// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/XYPlotCard.h"
#include "model/cards/DualAxisCard.h"
#include "model/cards/TimeSeriesPlotSettings.h"

#include "CardsTestSupport.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace korvane::model;
using namespace korvane::test;

namespace {

const char *const cardId = "11111111-2222-3333-4444-555555555555";
const char *const errorVariable = "AAAAAAAA-0000-0000-0000-000000000001";

QUuid uuid(const char *text)
{
    return QUuid::fromString(QLatin1String(text));
}

XYPlotCard readXY(const std::string &members)
{
    return fromJson<XYPlotCard>(json(("{\"id\":\"" + std::string(cardId) + "\"" + members + "}").c_str()));
}

const CodableColor red {1, 0, 0, 1};
const CodableColor green {0, 1, 0, 1};
const CodableColor blue {0, 0, 1, 1};

} // namespace

TEST(XYPlotCard, ACardWithOnlyItsIdReadsWithEveryDefault)
{
    const XYPlotCard card = readXY("");
    EXPECT_EQ(card.id, uuid(cardId));
    EXPECT_EQ(card.colorData(), namedColor(NamedColor::blue));
    EXPECT_EQ(card.symbolColorData, namedColor(NamedColor::blue));
    EXPECT_EQ(card.seriesStyle, XYPlotSeriesStyle::line);
    EXPECT_EQ(card.stepPosition, XYPlotStepPosition::center);
    EXPECT_EQ(card.ribbonMode, XYPlotRibbonMode::betweenVariables);
    EXPECT_EQ(card.maxPoints, 2000);
    EXPECT_EQ(card.trendWindow, 100);
    EXPECT_EQ(card.trendLabel, QStringLiteral("Running Average"));
    EXPECT_EQ(card.yAxisLabelRight, QStringLiteral("Y (right)"));
    EXPECT_EQ(card.trendColorData(), (CodableColor {0, 0, 0, 1}));
    EXPECT_EQ(card.symbolSize, 16.875);
    EXPECT_TRUE(card.additionalSeries.isEmpty() && card.functionOverlays.isEmpty() && card.dataOperations.isEmpty()
        && card._legacyAnnotations.isEmpty() && card.ensembleSourcePairs.isEmpty());

    // A new card is the same apart from its id and chosen colours.
    XYPlotCard made(std::nullopt, std::nullopt, namedColor(NamedColor::blue), namedColor(NamedColor::blue));
    made.id = card.id;
    EXPECT_EQ(made, card);
}

TEST(XYPlotCard, WritesEveryKeyInOrderButTheLegacyAnnotations)
{
    XYPlotCard card(uuid(errorVariable), uuid(errorVariable), red, blue);
    card.yFunctionId = card.yLowerVariableId = card.yUpperVariableId = card.yErrorVariableId = QUuid::createUuid();
    card._legacyAnnotations.push_back(PlotAnnotation(PlotAnnotationType::textLabel));
    EXPECT_EQ(keysOf(toJson(card)),
        words("id xVariableId yVariableId yFunctionId yLowerVariableId yUpperVariableId axisSide colorData "
              "symbolColorData showPlot showLine showSymbol seriesStyle stepPosition symbolType symbolSize "
              "lineWidth lineStyle fillOpacity baselineY ribbonMode ribbonHalfWidth isPlotted showErrorBars "
              "errorBarMode yErrorVariableId errorBarConstant errorBarCapWidth downsample maxPoints dataLabel "
              "yOffset showInLegend yAxisLabelRight additionalSeries functionOverlays isEnsemble "
              "ensembleSourcePairs averagingWindow showTrendOverlay trendWindow trendColorData "
              "trendSymbolColorData trendLineWidth trendLineStyle trendShowSymbol trendSymbolType "
              "trendSymbolSize trendShowInLegend trendLabel dataOperations"));

    const Json bare = toJson(XYPlotCard());
    for (const char *absent : {"xVariableId", "yVariableId", "yFunctionId", "yLowerVariableId", "yUpperVariableId",
             "yErrorVariableId", "annotations"})
        EXPECT_FALSE(bare.contains(absent)) << absent;
}

TEST(XYPlotCard, ACardWithEveryLayerSurvivesSaveAndReopen)
{
    XYPlotCard card(QUuid::createUuid(), QUuid::createUuid(), red, green);
    card.seriesStyle = XYPlotSeriesStyle::ribbon;
    card.ribbonMode = XYPlotRibbonMode::aroundSeries;
    card.stepPosition = XYPlotStepPosition::end;
    card.axisSide = TimeSeriesPlotSettings::AxisSide::right;
    card.yOffset = -std::numeric_limits<double>::infinity();
    card.dataLabel = QStringLiteral("Temperatur (°C)");
    card.additionalSeries = {DualAxisSeries(), DualAxisSeries()};
    card.additionalSeries[1].axisSide = TimeSeriesPlotSettings::AxisSide::right;
    card.functionOverlays = {XYFunctionOverlay()};
    card.functionOverlays[0].xMin = 0.5;
    card.isEnsemble = true;
    card.ensembleSourcePairs = {{QUuid::createUuid(), QUuid::createUuid()}};
    card.dataOperations = {XYDataOperation(XYDataOperationKind::smoothing, card.id),
        XYDataOperation(XYDataOperationKind::ensembleSummary)};
    card.dataOperations[1].targetAllSeries = true;
    card.dataOperations[1].binCount = 40;
    card.setTrendColorData(green);
    EXPECT_EQ(throughText(card), card);
}

TEST(XYPlotCard, LegacyErrorBarsBecomeAnOperationOfTheCardsOwnSeries)
{
    const std::string legacy
        = std::string(",\"showErrorBars\":true,\"errorBarMode\":\"Variable\",\"yErrorVariableId\":\"") + errorVariable
        + "\"";
    auto operation = [](const char *kind, const std::string &target, bool enabled) {
        return std::string("{\"kind\":\"") + kind + "\""
            + (target.empty() ? "" : ",\"targetSeriesId\":\"" + target + "\"")
            + ",\"isEnabled\":" + (enabled ? "true" : "false") + "}";
    };
    struct Case
    {
        const char *name;
        std::string members;
        int operations; // after reading
        bool migrated; // whether the last operation is the migrated one
    };
    const Case cases[] = {
        {"no operations", legacy, 1, true},
        {"an error-bar operation for no series",
            legacy + ",\"dataOperations\":[" + operation("Error Bars", "", false) + "]", 1, false},
        {"an error-bar operation for the card",
            legacy + ",\"dataOperations\":[" + operation("Error Bars", cardId, true) + "]", 1, false},
        {"an error-bar operation for another series",
            legacy + ",\"dataOperations\":[" + operation("Error Bars", errorVariable, true) + "]", 2, true},
        {"a smoothing of the card", legacy + ",\"dataOperations\":[" + operation("Smoothing", cardId, true) + "]", 2,
            true},
        {"switched off", ",\"showErrorBars\":false,\"errorBarMode\":\"Variable\",\"errorBarConstant\":3", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const XYPlotCard card = readXY(c.members);
        EXPECT_FALSE(card.showErrorBars);
        ASSERT_EQ(card.dataOperations.size(), c.operations);
        if (!c.migrated)
            continue;
        const XYDataOperation &made = card.dataOperations.last();
        EXPECT_EQ(made.kind, XYDataOperationKind::errorBars);
        EXPECT_EQ(made.targetSeriesId, uuid(cardId));
        EXPECT_EQ(made.errorBarMode, XYPlotErrorBarMode::variable);
        EXPECT_EQ(made.yErrorVariableId, uuid(errorVariable));
        EXPECT_EQ(made.errorBarConstant, 1.0);
        EXPECT_EQ(made.errorBarCapWidth, 0.0);
        EXPECT_FALSE(made.showInLegend);
        EXPECT_TRUE(made.isEnabled);
        EXPECT_EQ(made.label, QStringLiteral("Error Bars"));
        EXPECT_EQ(made.colorData, namedColor(NamedColor::secondary));
        // The card keeps its own legacy values as read.
        EXPECT_EQ(card.errorBarMode, XYPlotErrorBarMode::variable);
        EXPECT_EQ(card.yErrorVariableId, uuid(errorVariable));
    }
    // Saved again, the migrated card carries the operation and no switched-on legacy bars.
    const XYPlotCard migrated = readXY(legacy);
    const XYPlotCard reopened = throughText(migrated);
    EXPECT_EQ(reopened, migrated);
}

TEST(XYPlotCard, ReadingFailsOnWrongTypesAndUnknownTexts)
{
    struct Case
    {
        const char *text;
        bool fails;
    };
    const Case cases[] = {
        {R"({"id":"11111111-2222-3333-4444-555555555555","seriesStyle":"Line"})", false},
        {R"({"id":"11111111-2222-3333-4444-555555555555","seriesStyle":"line"})", true},
        {R"({"id":"11111111-2222-3333-4444-555555555555","ribbonMode":"Around Series","stepPosition":"Start"})", false},
        {R"({"id":"11111111-2222-3333-4444-555555555555","ribbonMode":"aroundSeries"})", true},
        {R"({"id":"11111111-2222-3333-4444-555555555555","axisSide":"left"})", true},
        {R"({"id":"11111111-2222-3333-4444-555555555555","showPlot":1})", true},
        {R"({"id":"11111111-2222-3333-4444-555555555555","maxPoints":true})", true},
        {R"({"id":"11111111-2222-3333-4444-555555555555","maxPoints":2000.0,"dataLabel":null,"unknown":[1]})", false},
        {R"({"id":"11111111-2222-3333-4444-555555555555","colorData":{"r":1,"g":0,"b":0}})", true},
        {R"({"id":"11111111-2222-3333-4444-555555555555","annotations":[{"type":"Text label"}]})", true},
        {R"({"id":"11111111-2222-3333-4444-555555555555","functionOverlays":[{"id":"11111111-2222-3333-4444-555555555555"}]})",
            true},
        {R"({"id":"11111111-2222-3333-4444-555555555555","dataOperations":[{"label":"no kind"}]})", true},
        {R"({"seriesStyle":"Line"})", true},
        {R"({"id":null})", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(failsToRead<XYPlotCard>(json(c.text)), c.fails) << c.text;
}

TEST(XYPlotCard, LegacyAnnotationsAreReadAndComparedButNotWritten)
{
    const XYPlotCard card = readXY(R"(,"annotations":[{"type":"Text Label","label":"peak"},{"type":"Circle"}])");
    ASSERT_EQ(card._legacyAnnotations.size(), 2);
    EXPECT_EQ(card._legacyAnnotations[0].label, QStringLiteral("peak"));
    XYPlotCard without = card;
    without._legacyAnnotations.clear();
    EXPECT_NE(card, without);
    EXPECT_FALSE(toJson(card).contains("annotations"));
    EXPECT_EQ(throughText(card), without);
}

TEST(XYPlotCard, PrimaryDataDependsOnStyleAndRibbonMode)
{
    struct Case
    {
        XYPlotSeriesStyle style;
        XYPlotRibbonMode mode;
        bool y, function, lower, upper;
        bool primary;
    };
    const auto ribbon = XYPlotSeriesStyle::ribbon;
    const auto between = XYPlotRibbonMode::betweenVariables;
    const auto around = XYPlotRibbonMode::aroundSeries;
    const Case cases[] = {
        {ribbon, between, true, false, false, false, false},
        {ribbon, between, true, false, true, false, false},
        {ribbon, between, false, false, true, true, true},
        {ribbon, around, true, false, false, false, true},
        {ribbon, around, false, false, true, true, false},
        {XYPlotSeriesStyle::line, between, false, true, false, false, true},
        {XYPlotSeriesStyle::bars, between, false, false, true, true, false},
    };
    for (const Case &c : cases) {
        XYPlotCard card(QUuid::createUuid());
        card.seriesStyle = c.style;
        card.ribbonMode = c.mode;
        if (c.y)
            card.yVariableId = QUuid::createUuid();
        if (c.function)
            card.yFunctionId = QUuid::createUuid();
        if (c.lower)
            card.yLowerVariableId = QUuid::createUuid();
        if (c.upper)
            card.yUpperVariableId = QUuid::createUuid();
        EXPECT_EQ(card.hasPrimaryRenderableData(), c.primary) << storedText(c.style).toStdString();
        EXPECT_EQ(card.hasRenderableData(), c.primary);
    }

    XYPlotCard layers;
    EXPECT_FALSE(layers.hasRenderableData());
    layers.functionOverlays = {XYFunctionOverlay()};
    layers.functionOverlays[0].isEnabled = false;
    layers.additionalSeries = {DualAxisSeries()};
    EXPECT_FALSE(layers.hasRenderableData());
    layers.additionalSeries[0].yFunctionId = QUuid::createUuid();
    EXPECT_TRUE(layers.hasRenderableData());
    EXPECT_FALSE(layers.hasPrimaryRenderableData());
    layers.additionalSeries.clear();
    layers.functionOverlays[0].isEnabled = true;
    EXPECT_TRUE(layers.hasRenderableData());
}

template <typename Card>
constexpr bool colorAssignable = requires(Card card, CodableColor color) { card.colorData = color; };
template <typename Card>
constexpr bool trendColorAssignable = requires(Card card, CodableColor color) { card.trendColorData = color; };

TEST(XYPlotCard, SymbolColoursFollowAMatchingLineColour)
{
    // Only the setters change the line colours, so the rule always runs.
    EXPECT_FALSE(colorAssignable<XYPlotCard>);
    EXPECT_FALSE(trendColorAssignable<XYPlotCard>);
    EXPECT_FALSE(colorAssignable<DualAxisSeries>);

    struct Case
    {
        CodableColor line, symbol, newLine, expectedSymbol;
    };
    const CodableColor faintRed {1, 0, 0, 0.2};
    const CodableColor almostRed {1, 0.001, 0, 1}; // the same "#FF0000" text
    const CodableColor offByOne {1, 1.0 / 255.0, 0, 1};
    const Case cases[] = {
        {red, red, green, green},
        {red, blue, green, blue},
        {red, faintRed, green, green},
        {faintRed, red, {0, 1, 0, 0.5}, {0, 1, 0, 0.5}},
        {red, almostRed, green, green},
        {red, offByOne, green, offByOne},
    };
    for (const Case &c : cases) {
        XYPlotCard card(std::nullopt, std::nullopt, c.line, c.symbol);
        card.setColorData(c.newLine);
        EXPECT_EQ(card.colorData(), c.newLine);
        EXPECT_EQ(card.symbolColorData, c.expectedSymbol);

        card.setTrendColorData(c.line);
        card.trendSymbolColorData = c.symbol;
        card.setTrendColorData(c.newLine);
        EXPECT_EQ(card.trendSymbolColorData, c.expectedSymbol);

        DualAxisSeries series;
        series.setColorData(c.line);
        series.symbolColorData = c.symbol;
        series.setColorData(c.newLine);
        EXPECT_EQ(series.symbolColorData, c.expectedSymbol);
    }
    // Reading stores both colours as they are.
    const XYPlotCard read
        = readXY(R"(,"colorData":{"r":1,"g":0,"b":0,"a":1},"symbolColorData":{"r":0,"g":0,"b":1,"a":1})");
    EXPECT_EQ(read.symbolColorData, blue);
}

TEST(XYDataOperation, MissingKeysTakeTheKindsDefaults)
{
    const XYDataOperation first = fromJson<XYDataOperation>(json(R"({"kind":"Polynomial Trend"})"));
    const XYDataOperation second = fromJson<XYDataOperation>(json(R"({"kind":"Polynomial Trend"})"));
    EXPECT_NE(first.id, second.id);
    EXPECT_TRUE(first.isEnabled);
    EXPECT_EQ(first.window, 25);
    EXPECT_EQ(first.polynomialDegree, 2);
    EXPECT_EQ(first.label, QStringLiteral("Polynomial Trend"));
    EXPECT_EQ(first.colorData, namedColor(NamedColor::pink));
    EXPECT_EQ(first.lineWidth, 1.5);
    EXPECT_EQ(first.lineStyle, LineStyle::solid);
    EXPECT_TRUE(first.showInLegend);
    EXPECT_EQ(first.errorBarConstant, 1.0);
    EXPECT_EQ(first.errorBarCapWidth, 0.0);
    EXPECT_FALSE(first.targetSeriesId || first.targetAllSeries || first.binCount || first.intervalXMin
        || first.intervalXMax || first.yErrorVariableId);

    const XYDataOperation own = fromJson<XYDataOperation>(json(R"({"kind":"Smoothing","label":"Glättung"})"));
    EXPECT_EQ(own.label, QStringLiteral("Glättung"));
    EXPECT_EQ(own.colorData, namedColor(NamedColor::purple));

    const CodableColor defaults[]
        = {namedColor(NamedColor::secondary), namedColor(NamedColor::black), namedColor(NamedColor::purple),
            namedColor(NamedColor::orange), namedColor(NamedColor::pink), namedColor(NamedColor::blue)};
    const char *labels[]
        = {"Error Bars", "Running Average", "Smoothing", "Linear Trend", "Polynomial Trend", "Ensemble Summary"};
    for (std::size_t i = 0; i < allXYDataOperationKinds.size(); ++i) {
        const XYDataOperation made(allXYDataOperationKinds[i]);
        EXPECT_EQ(made.colorData, defaults[i]);
        EXPECT_EQ(made.label, QString::fromUtf8(labels[i]));
    }

    for (const char *bad : {R"({"kind":"polynomialTrend"})", R"({"label":"x"})",
             R"({"kind":"Smoothing","window":"25"})", R"({"kind":"Error Bars","errorBarMode":"constant"})"})
        EXPECT_TRUE(failsToRead<XYDataOperation>(json(bad))) << bad;
}

TEST(XYDataOperation, TargetAllSeriesKeepsItsThreeStates)
{
    XYDataOperation operation(XYDataOperationKind::linearTrend);
    EXPECT_EQ(keysOf(toJson(operation)),
        words("id kind isEnabled window polynomialDegree colorData lineWidth lineStyle showInLegend label "
              "errorBarMode errorBarConstant errorBarCapWidth"));
    operation.targetAllSeries = false;
    EXPECT_EQ(compact(toJson(operation).at("targetAllSeries")), QByteArray("false"));
    EXPECT_EQ(throughText(operation).targetAllSeries, std::optional<bool>(false));
    operation.targetSeriesId = QUuid::createUuid();
    operation.binCount = 12;
    operation.intervalXMin = -1.5;
    operation.intervalXMax = std::numeric_limits<double>::infinity();
    operation.yErrorVariableId = QUuid::createUuid();
    EXPECT_EQ(keysOf(toJson(operation)),
        words("id kind targetSeriesId targetAllSeries isEnabled window polynomialDegree binCount intervalXMin "
              "intervalXMax colorData lineWidth lineStyle showInLegend label errorBarMode yErrorVariableId "
              "errorBarConstant errorBarCapWidth"));
    EXPECT_EQ(throughText(operation), operation);
}

TEST(XYFunctionOverlay, EveryRequiredKeyMustBeStored)
{
    const XYFunctionOverlay overlay;
    const Json stored = toJson(overlay);
    EXPECT_EQ(keysOf(stored),
        words("id isEnabled axisSide useFunctionDomain sampleCount colorData lineWidth lineStyle "
              "showInLegend label"));
    EXPECT_EQ(overlay.colorData, namedColor(NamedColor::orange));
    EXPECT_EQ(overlay.sampleCount, 200);
    EXPECT_EQ(fromJson<XYFunctionOverlay>(stored), overlay);
    for (const char *key : {"id", "sampleCount", "label", "axisSide", "isEnabled", "useFunctionDomain", "colorData",
             "lineWidth", "lineStyle", "showInLegend"})
        EXPECT_TRUE(failsToRead<XYFunctionOverlay>(without(stored, {key}))) << key;

    Json open = stored;
    open["useFunctionDomain"] = false;
    const XYFunctionOverlay read = fromJson<XYFunctionOverlay>(open);
    EXPECT_FALSE(read.useFunctionDomain);
    EXPECT_FALSE(read.xMin || read.xMax);

    XYFunctionOverlay bounded = overlay;
    bounded.functionId = QUuid::createUuid();
    bounded.xMin = 1e-3;
    bounded.xMax = 1e3;
    EXPECT_EQ(keysOf(toJson(bounded)),
        words("id functionId isEnabled axisSide useFunctionDomain xMin xMax sampleCount "
              "colorData lineWidth lineStyle showInLegend label"));
    EXPECT_EQ(throughText(bounded), bounded);
}

TEST(EnsembleSourcePair, BothIdsAreRequired)
{
    const EnsembleSourcePair pair {QUuid::createUuid(), QUuid::createUuid()};
    EXPECT_EQ(keysOf(toJson(pair)), words("xID yID"));
    EXPECT_EQ(throughText(pair), pair);
    EXPECT_EQ(qHash(pair), qHash(EnsembleSourcePair {pair.xID, pair.yID}));
    EXPECT_TRUE(failsToRead<EnsembleSourcePair>(without(toJson(pair), {"yID"})));
}

TEST(DualAxisSeries, ReadsStrictlyButForItsIds)
{
    const DualAxisSeries series;
    const Json stored = toJson(series);
    EXPECT_EQ(keysOf(stored),
        words("id axisSide colorData symbolColorData showLine showSymbol lineWidth lineStyle "
              "symbolType symbolSize dataLabel downsample maxPoints"));
    EXPECT_EQ(fromJson<DualAxisSeries>(stored), series);
    for (const char *key : {"id", "axisSide", "colorData", "symbolColorData", "showLine", "showSymbol", "lineWidth",
             "lineStyle", "symbolType", "symbolSize", "dataLabel", "downsample", "maxPoints"})
        EXPECT_TRUE(failsToRead<DualAxisSeries>(without(stored, {key}))) << key;

    Json right = stored;
    right["axisSide"] = "Right";
    right["yVariableId"] = nullptr;
    EXPECT_EQ(fromJson<DualAxisSeries>(right).axisSide, TimeSeriesPlotSettings::AxisSide::right);
    right["axisSide"] = "right";
    EXPECT_TRUE(failsToRead<DualAxisSeries>(right));
    right["axisSide"] = "Left";
    right["dataLabel"] = nullptr;
    EXPECT_TRUE(failsToRead<DualAxisSeries>(right));
}

TEST(DualAxisCard, EveryKeyIsRequired)
{
    DualAxisCard card;
    ASSERT_EQ(card.series.size(), 1);
    EXPECT_EQ(card.yAxisLabelRight, QStringLiteral("Y (right)"));
    const Json stored = toJson(card);
    EXPECT_EQ(keysOf(stored), words("id series showPlot isPlotted yAxisLabelRight dataLabel"));
    EXPECT_EQ(fromJson<DualAxisCard>(stored), card);
    for (const char *key : {"id", "series", "showPlot", "isPlotted", "yAxisLabelRight", "dataLabel"})
        EXPECT_TRUE(failsToRead<DualAxisCard>(without(stored, {key}))) << key;
}

TEST(DualAxisCard, ConvertsIntoAnXYPlotCard)
{
    DualAxisCard card;
    card.showPlot = false;
    card.isPlotted = true;
    card.yAxisLabelRight = QStringLiteral("Druck");
    card.dataLabel = QStringLiteral("card label");

    struct Case
    {
        int seriesCount;
        const char *firstLabel;
    };
    for (const Case c : {Case {0, ""}, Case {1, ""}, Case {1, "first"}, Case {3, "first"}}) {
        SCOPED_TRACE(c.seriesCount);
        card.series.clear();
        for (int i = 0; i < c.seriesCount; ++i) {
            DualAxisSeries series;
            series.xVariableId = QUuid::createUuid();
            series.yFunctionId = QUuid::createUuid();
            series.axisSide = i == 0 ? TimeSeriesPlotSettings::AxisSide::right : TimeSeriesPlotSettings::AxisSide::left;
            series.setColorData(red);
            series.symbolColorData = green;
            series.showSymbol = true;
            series.lineWidth = 3.0 + i;
            series.lineStyle = LineStyle::dotted;
            series.symbolType = PlotSymbolType::diamond;
            series.symbolSize = 9;
            series.downsample = false;
            series.maxPoints = 500;
            series.dataLabel = i == 0 ? QString::fromLatin1(c.firstLabel) : QStringLiteral("other");
            card.series.push_back(series);
        }
        const XYPlotCard xy = XYPlotCard::fromDualAxisCard(card);
        EXPECT_EQ(xy.id, card.id);
        EXPECT_FALSE(xy.showPlot);
        EXPECT_TRUE(xy.isPlotted);
        EXPECT_EQ(xy.yAxisLabelRight, QStringLiteral("Druck"));
        EXPECT_EQ(xy.dataLabel, *c.firstLabel ? QStringLiteral("first") : QStringLiteral("card label"));
        if (c.seriesCount == 0) {
            XYPlotCard expected;
            expected.id = card.id;
            expected.showPlot = false;
            expected.isPlotted = true;
            expected.yAxisLabelRight = card.yAxisLabelRight;
            expected.dataLabel = card.dataLabel;
            EXPECT_EQ(xy, expected);
            continue;
        }
        const DualAxisSeries &first = card.series.first();
        EXPECT_EQ(xy.xVariableId, first.xVariableId);
        EXPECT_EQ(xy.yVariableId, first.yVariableId);
        EXPECT_EQ(xy.yFunctionId, first.yFunctionId);
        EXPECT_EQ(xy.axisSide, TimeSeriesPlotSettings::AxisSide::right);
        EXPECT_EQ(xy.colorData(), red);
        EXPECT_EQ(xy.symbolColorData, green);
        EXPECT_TRUE(xy.showSymbol);
        EXPECT_EQ(xy.lineWidth, 3.0);
        EXPECT_EQ(xy.lineStyle, LineStyle::dotted);
        EXPECT_EQ(xy.symbolType, PlotSymbolType::diamond);
        EXPECT_EQ(xy.symbolSize, 9);
        EXPECT_FALSE(xy.downsample);
        EXPECT_EQ(xy.maxPoints, 500);
        EXPECT_EQ(xy.additionalSeries, card.series.mid(1));
    }
}

TEST(TimeSeriesPlotSettings, DefaultsStrictTextsAndHashing)
{
    const TimeSeriesPlotSettings read
        = fromJson<TimeSeriesPlotSettings>(json(R"({"id":"11111111-2222-3333-4444-555555555555"})"));
    EXPECT_EQ(read.axisSide, TimeSeriesPlotSettings::AxisSide::left);
    EXPECT_TRUE(read.showLine);
    EXPECT_FALSE(read.showSymbol);
    EXPECT_EQ(read.colorData, namedColor(NamedColor::blue));
    EXPECT_EQ(read.symbolType, PlotSymbolType::circle);
    EXPECT_EQ(read.symbolSize, 16.875);
    EXPECT_TRUE(read.isVisible);
    EXPECT_EQ(read.lineWidth, 1.5);
    EXPECT_EQ(read.lineStyle, LineStyle::solid);
    EXPECT_EQ(keysOf(toJson(read)),
        words("id axisSide showLine showSymbol colorData symbolType symbolSize isVisible lineWidth lineStyle"));

    EXPECT_EQ(
        fromJson<TimeSeriesPlotSettings>(json(R"({"id":"11111111-2222-3333-4444-555555555555","axisSide":"Right"})"))
            .axisSide,
        TimeSeriesPlotSettings::AxisSide::right);
    for (const char *bad : {R"({"id":"11111111-2222-3333-4444-555555555555","axisSide":"right"})",
             R"({"id":"11111111-2222-3333-4444-555555555555","axisSide":"RIGHT"})", R"({})"})
        EXPECT_TRUE(failsToRead<TimeSeriesPlotSettings>(json(bad))) << bad;

    TimeSeriesPlotSettings a = read;
    TimeSeriesPlotSettings b = read;
    a.colorData = {0.0, 0.5, 1, 1};
    b.colorData = {-0.0, 0.5, 1, 1};
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ(qHash(TimeSeriesPlotSettings::AxisSide::right), qHash(QStringLiteral("Right")));
    EXPECT_EQ(enumFromStoredText<TimeSeriesPlotSettings::AxisSide>(QStringLiteral("Left")), TimeSeriesPlotSettings::AxisSide::left);
}
