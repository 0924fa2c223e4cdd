// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/ESScalingResult.h"
#include "model/results/FitResult.h"

#include "ResultsTestSupport.h"

#include <cmath>
#include <limits>

using namespace korvane::model;
using korvane::test::compact;
using korvane::test::keysOf;
using korvane::test::near;
using korvane::test::without;

namespace {

FitResult powerLaw(double xmin, double xmax)
{
    FitResult fit;
    fit.alpha = 2.0;
    fit.A = 5.0;
    fit.xmin = xmin;
    fit.xmax = xmax;
    fit.centers = {1.0};
    return fit;
}

} // namespace

TEST(FitResult, FitLineSamplesTheLawEquallyInLogSpace)
{
    const PlotPoints line = powerLaw(1, 1000).fitLine(100);
    ASSERT_EQ(line.size(), 100);
    EXPECT_TRUE(near(line.first().x, 0.0));
    EXPECT_TRUE(near(line.first().y, std::log10(5.0)));
    EXPECT_TRUE(near(line.last().x, 3.0));
    EXPECT_TRUE(near(line.last().y, std::log10(5.0) - 3 * 2.0));
    EXPECT_TRUE(near(line[1].x - line[0].x, 3.0 / 99));
}

TEST(FitResult, FitLineRangeFloorsAndOverrides)
{
    struct Case
    {
        double xmin, xmax;
        std::optional<double> overrideMin, overrideMax;
        double firstX, lastX; // log10
    };
    const Case cases[] = {
        {0, 100, {}, {}, -10, 2}, // zero lower end: 1e-10
        {-5, 100, {}, {}, -10, 2}, // negative lower end likewise
        {10, 10, {}, {}, 1, std::log10(10 * 1.0001)}, // collapsed range widens
        {10, 2, {}, {}, 1, std::log10(10 * 1.0001)}, // backwards range too
        {1, 1000, 10.0, 100000.0, 1, 5}, // overrides replace the range
        {1, 1000, 0.0, std::nullopt, -10, 3}, // overrides take the same floor
        {1, 1000, std::nullopt, 0.5, 0, std::log10(1.0001)}, // and the same minimum width
    };
    for (const Case &c : cases) {
        const PlotPoints line = powerLaw(c.xmin, c.xmax).fitLine(100, c.overrideMin, c.overrideMax);
        ASSERT_EQ(line.size(), 100);
        EXPECT_TRUE(near(line.first().x, c.firstX)) << c.xmin << " " << c.xmax;
        EXPECT_TRUE(near(line.last().x, c.lastX)) << c.xmin << " " << c.xmax;
    }
}

TEST(FitResult, FitLineEdgeCounts)
{
    FitResult noBins = powerLaw(1, 10);
    noBins.centers.clear();
    EXPECT_TRUE(noBins.fitLine(100).isEmpty());
    EXPECT_TRUE(powerLaw(1, 10).fitLine(0).isEmpty());
    // One sample sits at the lower end.
    const PlotPoints single = powerLaw(10, 100).fitLine(1);
    ASSERT_EQ(single.size(), 1);
    EXPECT_TRUE(near(single.first().x, 1.0));

    // A non-positive prefactor gives non-finite values, unfiltered.
    FitResult negative = powerLaw(1, 10);
    negative.A = -1;
    const PlotPoints line = negative.fitLine(3);
    ASSERT_EQ(line.size(), 3);
    EXPECT_TRUE(std::isnan(line[0].y));

    TruncatedFitResult truncated;
    truncated.A = 1;
    truncated.epsilon = 1;
    truncated.lambda = 0.1;
    truncated.xmin = 1;
    truncated.xmax = 100;
    const PlotPoints truncatedLine = truncated.fitLine(100);
    ASSERT_EQ(truncatedLine.size(), 100) << "a truncated result needs no bins";
    EXPECT_TRUE(near(truncatedLine.last().y, std::log10(std::pow(100.0, -1.0) * std::exp(-10.0))));
    EXPECT_TRUE(truncated.fitLine(0).isEmpty());
}

TEST(FitResult, FormattedValuesShowOnlyPositiveErrors)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        std::optional<double> error;
        const char *alpha;
    };
    const Case cases[] = {
        {0.0123, "2.500 \u00B1 0.012"},
        {std::nullopt, "2.500"},
        {0.0, "2.500"},
        {-0.1, "2.500"},
        {nan, "2.500"},
    };
    for (const Case &c : cases) {
        FitResult fit;
        fit.alpha = 2.5;
        fit.alphaErr = c.error;
        EXPECT_EQ(fit.formattedAlpha(), QString::fromUtf8(c.alpha));
    }
    FitResult fit;
    fit.A = 0.000123;
    EXPECT_EQ(fit.formattedA(), QStringLiteral("1.23e-04"));
    fit.AErr = 0.0000045;
    EXPECT_EQ(fit.formattedA(), QStringLiteral("1.23e-04 \u00B1 4.50e-06"));

    TruncatedFitResult truncated;
    truncated.epsilon = 1.75;
    truncated.epsilonErr = 0.05;
    truncated.lambda = 0.0002;
    truncated.A = 1.5;
    EXPECT_EQ(truncated.formattedEpsilon(), QStringLiteral("1.750 \u00B1 0.050"));
    EXPECT_EQ(truncated.formattedLambda(), QStringLiteral("2.00e-04"));
    EXPECT_EQ(truncated.formattedA(), QStringLiteral("1.50e+00"));
}

TEST(ESScalingResult, FitLineInLogCoordinates)
{
    ESScalingResult result;
    result.A = 100;
    result.gamma = 1.5;
    result.sMin = 1;
    result.sMax = 1000;
    PlotPoints line = result.fitLine(100);
    ASSERT_EQ(line.size(), 100);
    EXPECT_TRUE(near(line.first().x, 0));
    EXPECT_TRUE(near(line.first().y, 2));
    EXPECT_TRUE(near(line.last().x, 3));
    EXPECT_TRUE(near(line.last().y, 2 + 4.5));

    // Non-positive ends fall back to S = 1e-6 and S = 1; no ordering is enforced.
    result.sMin = 0;
    result.sMax = -1;
    line = result.fitLine(3);
    ASSERT_EQ(line.size(), 3);
    EXPECT_TRUE(near(line.first().x, -6));
    EXPECT_TRUE(near(line.last().x, 0));
    line = result.fitLine(2, 1000.0, 10.0);
    EXPECT_TRUE(near(line.first().x, 3));
    EXPECT_TRUE(near(line.last().x, 1));

    for (const double a : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        result.A = a;
        EXPECT_TRUE(result.fitLine(100).isEmpty()) << a;
    }
    result.A = 1;
    EXPECT_TRUE(result.fitLine(0).isEmpty());
}

TEST(ESScalingResult, RawPointsPairAsManyAsBothArraysHave)
{
    ESScalingResult result;
    result.rawS = QList<double> {1, 2, 3, 4, 5};
    result.rawE = QList<double> {10, 20, std::numeric_limits<double>::quiet_NaN()};
    const PlotPoints points = result.rawPoints();
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[1], (PlotPoint {2, 20}));
    EXPECT_TRUE(std::isnan(points[2].y)) << "raw points are not filtered";
    result.rawE.reset();
    EXPECT_TRUE(result.rawPoints().isEmpty());
}

TEST(DistributionFitCoding, FixtureRoundTripsWithKeysInFieldOrder)
{
    const Json fixture = korvane::test::resultsFixture("distribution-fit-results.json");
    ASSERT_TRUE(fixture.is_object());

    const auto fit = fromJson<FitResult>(fixture["fit"]);
    EXPECT_EQ(fit.variableName, QStringLiteral("avalanche size"));
    EXPECT_TRUE(std::isnan(fit.r2));
    EXPECT_TRUE(std::isinf(fit.densities.last()));
    EXPECT_EQ(fit.formattedAlpha(), QStringLiteral("2.500 \u00B1 0.012"));
    EXPECT_EQ(compact(toJson(fit)), compact(fixture["fit"]));
    EXPECT_EQ(keysOf(toJson(fit)),
        (std::vector<std::string> {"id", "type", "variableName", "variableId", "alpha", "alphaErr", "A", "r2", "xmin",
            "xmax", "centers", "densities", "edges", "createdAt"}));

    const auto truncated = fromJson<TruncatedFitResult>(fixture["truncated"]);
    EXPECT_FALSE(truncated.AErr.has_value());
    EXPECT_EQ(compact(toJson(truncated)), compact(fixture["truncated"]));

    const auto scaling = fromJson<ESScalingResult>(fixture["scaling"]);
    ASSERT_TRUE(scaling.binnedData.has_value());
    EXPECT_EQ(scaling.binnedData->binCounts, (QList<qint64> {120, 80, 50}));
    EXPECT_EQ(compact(toJson(scaling)), compact(fixture["scaling"]));
}

TEST(DistributionFitCoding, OptionalAndRequiredKeys)
{
    const Json fixture = korvane::test::resultsFixture("distribution-fit-results.json");

    // Errors are optional (null reads as absent); every other key is required.
    Json fitJson = without(fixture["fit"], {"alphaErr", "AErr"});
    EXPECT_FALSE(fromJson<FitResult>(fitJson).alphaErr.has_value());
    fitJson["alphaErr"] = nullptr;
    EXPECT_FALSE(fromJson<FitResult>(fitJson).alphaErr.has_value());
    EXPECT_THROW(fromJson<FitResult>(without(fixture["fit"], {"edges"})), CodingError);
    EXPECT_THROW(fromJson<TruncatedFitResult>(without(fixture["truncated"], {"lambda"})), CodingError);
    EXPECT_NO_THROW(fromJson<TruncatedFitResult>(without(fixture["truncated"], {"epsilonErr", "lambdaErr"})));

    // A scaling result without its three optional parts reads them absent and writes none back.
    const Json bare = without(fixture["scaling"], {"binnedData", "rawS", "rawE"});
    const auto scaling = fromJson<ESScalingResult>(bare);
    EXPECT_FALSE(scaling.binnedData || scaling.rawS || scaling.rawE);
    EXPECT_EQ(compact(toJson(scaling)), compact(bare));
    for (const char *key : {"gammaErr", "sMin", "sMax"})
        EXPECT_THROW(fromJson<ESScalingResult>(without(fixture["scaling"], {key})), CodingError) << key;

    const Json binned = without(fixture["scaling"]["binnedData"], {"binCounts"});
    const auto data = fromJson<BinnedData>(binned);
    EXPECT_FALSE(data.binCounts.has_value());
    EXPECT_EQ(compact(toJson(data)), compact(binned));
    EXPECT_THROW(fromJson<BinnedData>(without(binned, {"eStd"})), CodingError);
}

TEST(DistributionFitCoding, EnumerationTextsAreExact)
{
    EXPECT_EQ(compact(toJson(FitType::truncatedPowerLaw)), QByteArray("\"Truncated Power Law\""));
    EXPECT_EQ(fromJson<FitType>(parseJson("\"Power Law\"")), FitType::powerLaw);
    EXPECT_THROW(fromJson<FitType>(parseJson("\"power law\"")), CodingError);
    EXPECT_EQ(fromJson<BinningType>(parseJson("\"Logarithmic\"")), BinningType::logarithmic);
    EXPECT_THROW(fromJson<BinningType>(parseJson("\"Log\"")), CodingError);
    EXPECT_EQ(storedText(allBinningTypes[0]), QStringLiteral("Linear"));
    EXPECT_EQ(enumFromStoredText<BinningType>(QStringLiteral("Linear")), BinningType::linear);
    EXPECT_EQ(enumFromStoredText<FitType>(QStringLiteral("Power")), std::nullopt);

    const Json fixture = korvane::test::resultsFixture("distribution-fit-results.json");
    Json fitJson = fixture["fit"];
    fitJson["type"] = "power law";
    EXPECT_THROW(fromJson<FitResult>(fitJson), CodingError);
}
