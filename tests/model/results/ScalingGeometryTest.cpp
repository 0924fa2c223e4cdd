// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/ScalingErrorBarGeometry.h"
#include "model/results/SteppedValueGrid.h"

#include "ResultsTestSupport.h"

#include <cmath>
#include <limits>

using namespace korvane::model;
using korvane::test::near;
using korvane::test::pointsNear;
using korvane::test::values::infinity;
using korvane::test::values::notANumber;

namespace {

ESFitCard binnedCard()
{
    ESFitCard card;
    card.doBinning = true;
    card.showBinnedPoints = true;
    card.showErrorBars = true;
    return card;
}

ESScalingResult binnedResult(
    QList<double> s, QList<double> mean, QList<double> deviation, std::optional<QList<qint64>> counts = std::nullopt)
{
    ESScalingResult result;
    result.binnedData = BinnedData {std::move(s), std::move(mean), std::move(deviation), std::move(counts)};
    return result;
}

// A collapse with data points over x 0...2 and one series over x -1...3.
FSSCollapseResult collapse(std::optional<double> a, std::optional<double> lambda)
{
    FSSCollapseResult result;
    result.bestTau = 1.5;
    result.masterLogX = {0, 1, notANumber, 2};
    result.masterLogY = {0, -1, 5, -2};
    result.masterA = a;
    result.masterLambda = lambda;
    FSSCollapsedSeries series;
    series.logX = {-1, 0, 1, 3};
    series.logY = {1, 0, -1, -3};
    result.series = {series};
    return result;
}

} // namespace

TEST(ScalingErrorBarGeometry, TypicalBinSpacingIsTheUpperMedianGap)
{
    struct Case
    {
        QList<double> values;
        double spacing;
    };
    const Case cases[] = {
        {{1, 1, 1}, 0.05},
        {{0, 1, 3, 6}, 2},
        {{0, 1, 3, 4, 10}, 2},
        {{6, notANumber, 0, 3, 1}, 2},
        {{}, 0.05},
        {{5}, 0.05},
        {{2, 2 + 1e-13}, 0.05},
        {{-infinity, 0, 4}, 4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScalingErrorBarGeometry::typicalPositiveBinSpacing(c.values), c.spacing);
}

TEST(ScalingErrorBarGeometry, EnergySizeErrorBars)
{
    ESFitCard card = binnedCard();
    card.yOffset = 10;
    // Spacing of s is 1: the cap is the fraction itself.
    const ESScalingResult result
        = binnedResult({1, 2, 3, 4, 5}, {1, 2, notANumber, 4, 5}, {0.4, 0, 0.1, 0.4, 0.4}, QList<qint64> {4, 9, 9, 1});
    QList<ScalingErrorBarSample> bars = ScalingErrorBarGeometry::esScalingErrorBars(card, result);
    ASSERT_EQ(bars.size(), 3);
    EXPECT_EQ(bars[0], (ScalingErrorBarSample {1, 11, 0.4, 10.6, 11.4, 0.35}));
    EXPECT_EQ(bars[1].x, 4);
    EXPECT_EQ(bars[2].x, 5);

    card.errorBarMode = ESErrorBarMode::standardError;
    bars = ScalingErrorBarGeometry::esScalingErrorBars(card, result);
    ASSERT_EQ(bars.size(), 2) << "a bin of one sample has no standard error; the fifth has no count";
    EXPECT_EQ(bars[0].halfError, 0.2);
    EXPECT_EQ(bars[1].halfError, 0.4);

    for (const auto &[fraction, cap] : {std::pair {5.0, 1.0}, {notANumber, 0.35}, {-0.2, 0.0}, {infinity, 0.35}}) {
        card.errorBarCapFraction = fraction;
        EXPECT_EQ(ScalingErrorBarGeometry::esScalingErrorBars(card, result).first().capWidth, cap) << fraction;
    }

    for (bool ESFitCard::*flag : {&ESFitCard::doBinning, &ESFitCard::showBinnedPoints, &ESFitCard::showErrorBars}) {
        ESFitCard off = binnedCard();
        off.*flag = false;
        EXPECT_TRUE(ScalingErrorBarGeometry::esScalingErrorBars(off, result).isEmpty());
    }
    EXPECT_TRUE(ScalingErrorBarGeometry::esScalingErrorBars(binnedCard(), ESScalingResult {}).isEmpty());
}

TEST(ScalingErrorBarGeometry, CollapseErrorBarsAreLogPoissonErrors)
{
    FSSCollapseCard card;
    card.showErrorBars = true;
    FSSCollapsedSeries series;
    series.logX = {0, 0.5, 1, notANumber};
    series.logY = {-1, -2, -3, -4};
    series.binCounts = QList<int> {100, 0, 1, 5};
    const QList<ScalingErrorBarSample> bars = ScalingErrorBarGeometry::fssCollapseErrorBars(card, series);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_TRUE(near(bars[0].halfError, 1.0 / (10 * std::log(10.0))));
    EXPECT_TRUE(near(bars[0].halfError, 0.0434, 1e-3));
    EXPECT_TRUE(near(bars[0].yLow, -1 - bars[0].halfError));
    EXPECT_TRUE(near(bars[1].halfError, 1.0 / std::log(10.0)));
    EXPECT_EQ(bars[1].capWidth, 0.35 * 0.5);

    series.logY.removeLast();
    EXPECT_TRUE(ScalingErrorBarGeometry::fssCollapseErrorBars(card, series).isEmpty());
    series.logY.push_back(-4);
    series.binCounts.reset();
    EXPECT_TRUE(ScalingErrorBarGeometry::fssCollapseErrorBars(card, series).isEmpty());
}

TEST(ScalingErrorBarGeometry, MasterCurveWithoutAUsableModelIsTheFilteredData)
{
    FSSCollapseCard card;
    const PlotPoints all {{0, 0}, {1, -1}, {2, -2}};
    EXPECT_EQ(ScalingErrorBarGeometry::fssMasterCurvePoints(card, collapse(2.0, std::nullopt), 100), all);
    EXPECT_EQ(ScalingErrorBarGeometry::fssMasterCurvePoints(card, collapse(0.0, 1.0), 100), all);
    EXPECT_EQ(ScalingErrorBarGeometry::fssMasterCurvePoints(card, collapse(2.0, -1.0), 100), all);
    card.masterCurveXMin = QStringLiteral("  0,5 \n");
    card.masterCurveXMax = QStringLiteral("abc");
    EXPECT_EQ(ScalingErrorBarGeometry::fssMasterCurvePoints(card, collapse(2.0, std::nullopt), 100),
        (PlotPoints {{1, -1}, {2, -2}}));
    card.masterCurveXMax = QStringLiteral("1.5");
    EXPECT_EQ(
        ScalingErrorBarGeometry::fssMasterCurvePoints(card, collapse(2.0, std::nullopt), 100), (PlotPoints {{1, -1}}));
}

TEST(ScalingErrorBarGeometry, MasterCurveFromTheModel)
{
    FSSCollapseCard card;
    // No bounds: the series range -1...3 is wider than the data, so the model is sampled.
    const FSSCollapseResult result = collapse(100.0, 0.0);
    PlotPoints curve = ScalingErrorBarGeometry::fssMasterCurvePoints(card, result, 5);
    EXPECT_TRUE(pointsNear(curve, {{-1, 3.5}, {0, 2}, {1, 0.5}, {2, -1}, {3, -2.5}}));
    // pointCount 1 or 0 still samples the two ends.
    EXPECT_EQ(ScalingErrorBarGeometry::fssMasterCurvePoints(card, result, 0).size(), 2);

    // The exponential cut-off, and samples far below the lowest series value, dropped.
    FSSCollapseResult cutOff = collapse(1.0, 1.0);
    curve = ScalingErrorBarGeometry::fssMasterCurvePoints(card, cutOff, 5);
    ASSERT_EQ(curve.size(), 2) << "samples below -3 - 1.5 are dropped";
    EXPECT_TRUE(near(curve[1].y, -std::log10(std::exp(1.0))));
    // With a typed upper bound nothing is dropped.
    card.masterCurveXMax = QStringLiteral("3");
    EXPECT_EQ(ScalingErrorBarGeometry::fssMasterCurvePoints(card, cutOff, 5).size(), 5);

    // Data that cover the series range are drawn as they are.
    card = FSSCollapseCard();
    FSSCollapseResult covered = collapse(100.0, 0.0);
    covered.masterLogX = {-1, 3};
    covered.masterLogY = {1, -3};
    EXPECT_EQ(ScalingErrorBarGeometry::fssMasterCurvePoints(card, covered, 5), (PlotPoints {{-1, 1}, {3, -3}}));
    // Bounds in the wrong order give the data too.
    card.masterCurveXMin = QStringLiteral("2");
    card.masterCurveXMax = QStringLiteral("1");
    EXPECT_EQ(ScalingErrorBarGeometry::fssMasterCurvePoints(card, covered, 5), (PlotPoints {{-1, 1}, {3, -3}}));
    // Without series, the data give the range.
    card = FSSCollapseCard();
    card.masterCurveXMin = QStringLiteral("-2");
    FSSCollapseResult noSeries = collapse(100.0, 0.0);
    noSeries.series.clear();
    curve = ScalingErrorBarGeometry::fssMasterCurvePoints(card, noSeries, 3);
    EXPECT_TRUE(pointsNear(curve, {{-2, 5}, {0, 2}, {2, -1}}));
}

TEST(SteppedValueGrid, DecimalDigits)
{
    EXPECT_EQ(SteppedValueGrid::decimalDigits({0.25, 0.1}), 2);
    EXPECT_EQ(SteppedValueGrid::decimalDigits({1.0 / 3.0}), std::nullopt);
    EXPECT_EQ(SteppedValueGrid::decimalDigits({3, 7}), 0);
    EXPECT_EQ(SteppedValueGrid::decimalDigits({}), 0);
    EXPECT_EQ(SteppedValueGrid::decimalDigits({0.00001}), 5);
    EXPECT_EQ(SteppedValueGrid::decimalDigits({0.00000001}), 0) << "closer than 1e-7 to a whole number";
    EXPECT_EQ(SteppedValueGrid::decimalDigits({notANumber}), std::nullopt);
}

TEST(SteppedValueGrid, SnappedValues)
{
    struct Case
    {
        double value, lower, upper;
        std::optional<double> step;
        double expected;
    };
    const Case cases[] = {
        {0.34, 0, 1, 0.1, 0.3},
        {7, 0, 1, 0.25, 1},
        {notANumber, 2, 5, 1, 2},
        {-3, 0, 10, std::nullopt, 0},
        {12, 0, 10, -1.0, 10},
        {1, 0, 1, 0.3, 0.9},
        {0.64, 0, 1, 0.3, 0.6},
        {2.5, 0, 10, 1, 3},
        {-1e300, 0, 1, 0.25, 0},
        {1e300, 0, 1, 0.25, 1},
        {infinity, 0, 1, 0.25, 1},
        {3, 5, 2, 1, 5},
        // More steps than any integer counts: the value is only clamped.
        {0.5, 0, 1e300, 1e-300, 0.5},
        {-7, -infinity, infinity, 1, -7},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(near(SteppedValueGrid::snapped(c.value, c.lower, c.upper, c.step), c.expected, 1e-12))
            << c.value << " in " << c.lower << "..." << c.upper;
    }
    EXPECT_EQ(SteppedValueGrid::snapped(0.34, 0, 1, 0.1), 0.3) << "exactly, rounded to one decimal";
}
