// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

#include <limits>

using namespace korvane;
using namespace korvane::test;
using state::AppState;

namespace {

struct AxisRange
{
    double xMin, xMax, yMin, yMax;
};

::testing::AssertionResult hasRange(const model::ChartAppearanceSettings &settings, const AxisRange &expected)
{
    const double actual[] = {settings.xMin, settings.xMax, settings.yMin, settings.yMax};
    const double wanted[] = {expected.xMin, expected.xMax, expected.yMin, expected.yMax};
    for (int i = 0; i < 4; ++i) {
        if (!near(actual[i], wanted[i], 1e-12))
            return ::testing::AssertionFailure() << "bound " << i << ": " << actual[i] << ", expected " << wanted[i];
    }
    return ::testing::AssertionSuccess();
}

model::Variable axisVariable(const char *name, const QList<double> &data)
{
    model::Variable made = variable(name);
    made.setData(data);
    return made;
}

model::XYPlotCard xyCard(const model::Variable *x, const model::Variable &y)
{
    model::XYPlotCard card;
    if (x)
        card.xVariableId = x->id;
    card.yVariableId = y.id;
    return card;
}

model::HistogramBinnedData binnedHistogram(const QList<double> &edges, const QList<double> &densities)
{
    model::HistogramBinnedData data;
    data.edges = edges;
    data.allDensities = densities;
    return data;
}

constexpr double axisInfinity = std::numeric_limits<double>::infinity();

} // namespace

class ChartAxisRangesTest : public AppStateTest
{
protected:
    /// A histogram card holding @p data.
    void histogram(const model::HistogramBinnedData &data)
    {
        model::HistogramCard card;
        appState.histogramCards.set({card});
        appState.histogramBinnedData.set({{card.id, data}});
    }
};

TEST(ChartAxisRangesSmartMaxTest, RoundsUpToOneNiceStepAboveTheValue)
{
    const std::pair<double, double> cases[] = {{37, 50}, {40, 50}, {100, 120}, {1, 1.2}, {0.3, 0.4}, {1.5, 2},
        {0, 0.01}, {-2, 0.01}, {std::numeric_limits<double>::quiet_NaN(), 0.01}};
    for (const auto &[value, expected] : cases)
        EXPECT_TRUE(near(AppState::histogramSmartYAxisMax(value), expected, 1e-12)) << value;
}

TEST_F(ChartAxisRangesTest, TheHistogramSpansItsEdgesAndFitsUnderARoundedTop)
{
    // Edges 2...12 with a 3% margin; the tallest density 4 gives the top 5 (step 1).
    histogram(binnedHistogram({2, 4, 6, 8, 10, 12}, {0.5, 4, 1, 1e-13, std::numeric_limits<double>::quiet_NaN()}));
    appState.updateHistogramAxisRanges();
    EXPECT_TRUE(hasRange(appState.histogramUI(), {1.7, 12.3, 0, 5}));

    // Densities 1, 1, 1, 1, 10: the spike is capped at 1.5 times the 90th percentile.
    histogram(binnedHistogram({2, 12}, {1, 1, 1, 1, 10}));
    appState.updateHistogramAxisRanges();
    EXPECT_TRUE(hasRange(appState.histogramUI(), {1.7, 12.3, 0, 2}));

    // A single edge falls back to the data range; equal ends span their magnitude.
    model::HistogramBinnedData single = binnedHistogram({4}, {});
    single.dataMin = 4;
    single.dataMax = 4;
    histogram(single);
    appState.updateHistogramAxisRanges();
    EXPECT_TRUE(hasRange(appState.histogramUI(), {3.88, 4.12, 0, 1.2}));

    // Fit curves of any card widen the range by their finite x and raise the top.
    model::GaussianFitResult gaussian;
    gaussian.fitX = {-axisInfinity, 0, 20};
    gaussian.fitY = {0.1, 37, 0.1};
    appState.histogramGaussianResults.set({{QUuid::createUuid(), gaussian}});
    histogram(binnedHistogram({2, 12}, {1}));
    appState.updateHistogramAxisRanges();
    EXPECT_TRUE(hasRange(appState.histogramUI(), {-0.6, 20.6, 0, 50}));
}

TEST_F(ChartAxisRangesTest, AHistogramWithNothingOfItsCardsKeepsItsRange)
{
    const model::ChartAppearanceSettings before = appState.histogramUI();
    appState.histogramBinnedData.set({{QUuid::createUuid(), binnedHistogram({2, 12}, {1})}});
    FieldRecorder recorder(appState);
    appState.updateHistogramAxisRanges();
    EXPECT_EQ(appState.histogramUI(), before);
    EXPECT_EQ(recorder.count(state::AppStateField::histogramUI), 0);
}

TEST_F(ChartAxisRangesTest, EachBoundIsAChangeOfItsOwn)
{
    histogram(binnedHistogram({2, 12}, {1}));
    FieldRecorder recorder(appState);
    appState.updateHistogramAxisRanges();
    EXPECT_EQ(recorder.count(state::AppStateField::histogramUI), 4);
}

TEST_F(ChartAxisRangesTest, TheCDFSpansWholeDecadesOfItsPositiveValues)
{
    model::CDFFitResult result;
    result.xValues = {0, 0.5, 30, 2000};
    result.cdfValues = {1, 0.2, 0.003, 0};
    appState.cdfFitResults.set({{QUuid::createUuid(), result}});
    appState.updateCDFAxisRanges();
    EXPECT_TRUE(hasRange(appState.cdfUI(), {-1, 4, -3, 0}));

    // Results without a positive value change nothing.
    result.xValues = {0, -1};
    result.cdfValues = {0};
    appState.cdfFitResults.set({{QUuid::createUuid(), result}});
    const model::ChartAppearanceSettings before = appState.cdfUI();
    appState.updateCDFAxisRanges();
    EXPECT_EQ(appState.cdfUI(), before);
}

TEST_F(ChartAxisRangesTest, TheXYChartSpansItsShownSeriesWithTheirErrorBars)
{
    const model::Variable x = axisVariable("x", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const model::Variable flat = axisVariable("flat", QList<double>(10, 5.0));
    const model::Variable eleven = axisVariable("eleven", QList<double>(11, 5.0));
    const model::Variable lower = axisVariable("lower", {-3, 0});
    const model::Variable upper = axisVariable("upper", {1, 12});
    const model::Variable withInfinity = axisVariable("inf", {axisInfinity, 5, -axisInfinity, 6});
    const model::Variable errors = axisVariable("errors", {-1, 2});
    appState.variables.set({x, flat, eleven, lower, upper, withInfinity, errors});

    model::XYPlotCard ownBars = xyCard(nullptr, eleven);
    ownBars.showErrorBars = true;
    ownBars.errorBarConstant = -2;
    model::XYPlotCard operationBars = xyCard(&x, withInfinity);
    model::XYDataOperation disabled(model::XYDataOperationKind::errorBars);
    disabled.isEnabled = false;
    model::XYDataOperation variableBars(model::XYDataOperationKind::errorBars, operationBars.id);
    variableBars.errorBarMode = model::XYPlotErrorBarMode::variable;
    variableBars.yErrorVariableId = errors.id;
    operationBars.dataOperations = {disabled, variableBars};
    model::XYPlotCard ribbon = xyCard(&x, flat);
    ribbon.seriesStyle = model::XYPlotSeriesStyle::ribbon;
    ribbon.yLowerVariableId = lower.id;
    ribbon.yUpperVariableId = upper.id;
    model::XYPlotCard hidden = xyCard(&x, axisVariable("unlisted", {}));
    hidden.yVariableId = upper.id;
    hidden.showPlot = false;

    struct Case
    {
        const char *what;
        QList<model::XYPlotCard> cards;
        AxisRange expected;
    };
    const QList<Case> cases = {
        {"x 1...10, y all 5", {xyCard(&x, flat)}, {0.1, 10.9, 4, 6}},
        {"y only, 11 values", {xyCard(nullptr, eleven)}, {-1, 11, 4, 6}},
        {"own constant bars of -2", {ownBars}, {-1, 11, 2.6, 7.4}},
        // Infinite values are skipped; the bars of the operation's variable: 5 +- 2 at index 1.
        {"operation bars, infinite values", {operationBars}, {0.1, 10.9, 2.6, 7.4}},
        {"band between variables", {ribbon}, {0.1, 10.9, -4.5, 13.5}},
        {"hidden card ignored", {xyCard(&x, flat), hidden}, {0.1, 10.9, 4, 6}},
    };
    for (const Case &c : cases) {
        appState.xyPlotCards.set(c.cards);
        appState.updateXYAxisRanges();
        EXPECT_TRUE(hasRange(appState.xyPlotUI(), c.expected)) << c.what;
    }

    // Nothing to show changes nothing.
    const model::ChartAppearanceSettings before = appState.xyPlotUI();
    appState.xyPlotCards.set({hidden});
    appState.updateXYAxisRanges();
    EXPECT_EQ(appState.xyPlotUI(), before);
}

TEST_F(ChartAxisRangesTest, TheEnergySizeChartSpansCloudBinsAndLine)
{
    model::ESFitCard card;
    card.showCloud = true;
    card.yOffset = 10;
    model::ESScalingResult result;
    result.A = 1;
    result.gamma = 1;
    result.sMin = 0;
    result.sMax = 0;
    appState.esScalingFitCards.set({card});
    appState.esScalingResults.set({{card.id, result}});

    // The line alone runs over x from -6 to 0, with y = x; margins 0.6.
    appState.updateESScalingAxisRanges();
    EXPECT_TRUE(hasRange(appState.esScalingUI(), {-6.6, 0.6, -6.6, 0.6}));

    // Cloud points with s and E above 0 in log10, binned means moved by the offset.
    result.rawS = {100, -1, 1000};
    result.rawE = {10, 5, 0};
    result.binnedData = model::BinnedData {{-1}, {-2}, {0}, std::nullopt};
    appState.esScalingResults.set({{card.id, result}});
    appState.updateESScalingAxisRanges();
    EXPECT_TRUE(hasRange(appState.esScalingUI(), {-6.8, 2.8, -7.4, 9.4}));

    // A card whose fit is hidden is ignored, also with its cloud shown.
    card.showFit = false;
    appState.esScalingFitCards.set({card});
    const model::ChartAppearanceSettings before = appState.esScalingUI();
    appState.updateESScalingAxisRanges();
    EXPECT_EQ(appState.esScalingUI(), before);
}
