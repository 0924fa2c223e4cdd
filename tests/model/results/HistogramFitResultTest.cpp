// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/CustomFitResult.h"
#include "model/results/GaussianFitResult.h"
#include "model/results/HistogramBinnedData.h"

#include "ResultsTestSupport.h"

#include <cmath>
#include <limits>

using namespace korvane::model;
using korvane::test::compact;
using korvane::test::keysOf;
using korvane::test::without;

TEST(GaussianFitResult, EquationOfOneGaussianOrAMixture)
{
    GaussianFitResult result;
    result.nComponents = 1;
    result.components = {{1.23456, 0.5, 1, 0, 0, 0}};
    EXPECT_EQ(
        result.equation(), QStringLiteral("A\u00B7exp(-(x-\u03BC)\u00B2/(2\u03C3\u00B2))  \u03BC=1.23 \u03C3=0.5"));
    result.nComponents = 2;
    EXPECT_EQ(result.equation(), QStringLiteral("2-component Gaussian mixture"));
    result.nComponents = 1;
    result.components.clear();
    EXPECT_EQ(result.equation(), QStringLiteral("1-component Gaussian mixture"));
    result.nComponents = 0;
    EXPECT_EQ(result.equation(), QStringLiteral("0-component Gaussian mixture"));
}

TEST(BinFitCustomResult, FitLineDropsNonFinitePairsAndMismatchedCurves)
{
    BinFitCustomResult result;
    for (int i = 0; i < 100; ++i) {
        result.fitX.push_back(i);
        result.fitY.push_back(i == 10 ? std::numeric_limits<double>::quiet_NaN() : -i);
    }
    const PlotPoints line = result.fitLine();
    ASSERT_EQ(line.size(), 99);
    EXPECT_EQ(line[10], (PlotPoint {11, -11}));
    result.fitY.removeLast();
    EXPECT_TRUE(result.fitLine().isEmpty());
    result.fitX.clear();
    result.fitY.clear();
    EXPECT_TRUE(result.fitLine().isEmpty());
}

TEST(HistogramFitCoding, FixtureRoundTripsWithKeysInFieldOrder)
{
    const Json fixture = korvane::test::resultsFixture("histogram-fit-results.json");
    ASSERT_TRUE(fixture.is_object());

    const auto gaussian = fromJson<GaussianFitResult>(fixture["gaussian"]);
    ASSERT_EQ(gaussian.components.size(), 1);
    EXPECT_TRUE(std::isnan(gaussian.components.first().ampErr));
    EXPECT_EQ(compact(toJson(gaussian)), compact(fixture["gaussian"]));

    const auto custom = fromJson<CustomFitResult>(fixture["custom"]);
    EXPECT_EQ(custom.paramNames, (QStringList {QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(compact(toJson(custom)), compact(fixture["custom"]));

    const auto binFit = fromJson<BinFitCustomResult>(fixture["binFit"]);
    EXPECT_TRUE(binFit.isLinear);
    EXPECT_EQ(binFit.fitLine().size(), 2);
    EXPECT_EQ(compact(toJson(binFit)), compact(fixture["binFit"]));
    EXPECT_EQ(keysOf(toJson(binFit)).size(), 19u);

    const auto histogram = fromJson<HistogramBinnedData>(fixture["histogram"]);
    EXPECT_EQ(histogram.nPoints, 40);
    EXPECT_EQ(compact(toJson(histogram)), compact(fixture["histogram"]));
    EXPECT_EQ(fromJson<HistogramBinnedData>(toJson(histogram)), histogram);
    EXPECT_EQ(keysOf(toJson(histogram)),
        (std::vector<std::string> {
            "centers", "densities", "edges", "allCenters", "allDensities", "dataMin", "dataMax", "nPoints"}));
}

TEST(HistogramFitCoding, RequiredKeysAndTheDefaultsOfBinFitCustomResult)
{
    const Json fixture = korvane::test::resultsFixture("histogram-fit-results.json");

    // The original curve and the date may be missing; reading fills them, writing puts them back.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    const auto binFit
        = fromJson<BinFitCustomResult>(without(fixture["binFit"], {"originalFitX", "originalFitY", "createdAt"}));
    EXPECT_EQ(binFit.originalFitX, binFit.fitX);
    EXPECT_EQ(compact(toJson(binFit.originalFitY)), compact(toJson(binFit.fitY)));
    EXPECT_GE(binFit.createdAt, before);
    EXPECT_EQ(keysOf(toJson(binFit)).size(), 19u);
    for (const char *key : {"logFormulaStr", "isLinear", "fitY"})
        EXPECT_THROW(fromJson<BinFitCustomResult>(without(fixture["binFit"], {key})), CodingError) << key;

    Json gaussian = fixture["gaussian"];
    gaussian["components"][0].erase("ampErr");
    EXPECT_THROW(fromJson<GaussianFitResult>(gaussian), CodingError);
    EXPECT_THROW(fromJson<GaussianFitResult>(without(fixture["gaussian"], {"nComponents"})), CodingError);
    EXPECT_THROW(fromJson<CustomFitResult>(without(fixture["custom"], {"paramErrors"})), CodingError);

    EXPECT_THROW(fromJson<HistogramBinnedData>(without(fixture["histogram"], {"allCenters"})), CodingError);
    Json histogram = fixture["histogram"];
    histogram["nPoints"] = nullptr;
    EXPECT_THROW(fromJson<HistogramBinnedData>(histogram), CodingError);
    histogram["nPoints"] = "40";
    EXPECT_THROW(fromJson<HistogramBinnedData>(histogram), CodingError);
}
