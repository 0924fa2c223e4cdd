// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/DetectedPeakCandidate.h"
#include "model/results/PeakDeconvolutionResult.h"

#include "ResultsTestSupport.h"

#include <limits>

using namespace korvane::model;
using korvane::test::compact;
using korvane::test::keysOf;
using korvane::test::without;
using korvane::test::values::infinity;
using korvane::test::values::notANumber;

namespace {

Json fixture(const char *name)
{
    return korvane::test::resultsFixture("peak-results.json")[name];
}

} // namespace

TEST(PeakDeconvolutionResult, PointBuildersPairAndFilter)
{
    PeakDeconvolutionResult result;
    result.x = {1, 2, 3};
    result.residualY = {0.5, notANumber, -0.25};
    EXPECT_EQ(result.residualPoints(0), (PlotPoints {{1, 0.5}, {3, -0.25}}));
    result.x = {1, 2};
    result.residualY = {0.5};
    EXPECT_TRUE(result.residualPoints(0).isEmpty());

    result.curveX = {0, infinity, 2};
    result.baselineY = {1, 2, 3};
    result.totalFitY = {4, 5};
    EXPECT_EQ(result.baselinePoints(10), (PlotPoints {{0, 11}, {2, 13}}));
    EXPECT_TRUE(result.totalFitPoints(0).isEmpty());
}

TEST(PeakDeconvolutionResult, TsvTableIsExactUnderEveryLocale)
{
    const auto result = fromJson<PeakDeconvolutionResult>(fixture("deconvolution"));
    const QString header = QStringLiteral(
        "Peak\tShape\tCenter\tCenter Error\tHeight\tHeight Error\tFWHM\tFWHM Error\tArea\tArea Error\tArea %");
    EXPECT_EQ(result.tsvTableString(),
        header + QStringLiteral("\nP1\tLorentzian\t12.3457\t\t100\t\t0.5\t0.01\t78.5398\t1.5\t12.50%"));

    PeakDeconvolutionResult empty;
    EXPECT_EQ(empty.tsvTableString(), header);

    // Main values print whatever they hold; only error cells turn non-finite values into blanks.
    DeconvolvedPeakRow row;
    row.label = QStringLiteral("dip");
    row.shape = PeakComponentShape::voigt;
    row.center = notANumber;
    row.centerError = infinity;
    row.height = -infinity;
    row.fwhm = 1234567;
    row.area = 0.000012345678;
    row.areaFraction = 1.0 / 3.0;
    empty.peaks = {row, row};
    const QString line = QStringLiteral("dip\tVoigt\tnan\t\t-inf\t\t1.23457e+06\t\t1.23457e-05\t\t33.33%");
    EXPECT_EQ(empty.tsvTableString(), header + QLatin1Char('\n') + line + QLatin1Char('\n') + line);
}

TEST(PeakDeconvolutionResult, CodingOfTheFixtureAndTheDefaults)
{
    const Json stored = fixture("deconvolution");
    const auto result = fromJson<PeakDeconvolutionResult>(stored);
    EXPECT_EQ(result.polarity, PeakPolarity::positive);
    EXPECT_EQ(result.baselineMode, PeakBaselineMode::linear);
    ASSERT_EQ(result.peaks.size(), 1);
    EXPECT_EQ(result.peaks.first().shape, PeakComponentShape::lorentzian);
    EXPECT_FALSE(result.peaks.first().centerError.has_value());
    EXPECT_EQ(compact(toJson(result)), compact(stored));
    EXPECT_EQ(keysOf(toJson(result)).size(), 28u);

    // Without the two baseline errors: 26 keys, and both read back absent.
    const Json bare = without(stored, {"baselineInterceptError", "baselineSlopeError"});
    const Json written = toJson(fromJson<PeakDeconvolutionResult>(bare));
    EXPECT_EQ(keysOf(written).size(), 26u);
    EXPECT_FALSE(fromJson<PeakDeconvolutionResult>(written).baselineSlopeError.has_value());

    // A missing id, date or warning list is filled in; so two readings differ.
    const Json defaults = without(stored, {"id", "computedAt", "warnings"});
    const auto first = fromJson<PeakDeconvolutionResult>(defaults);
    const auto second = fromJson<PeakDeconvolutionResult>(defaults);
    EXPECT_TRUE(first.warnings.isEmpty());
    EXPECT_NE(first, second);

    Json lowerCase = stored;
    lowerCase["polarity"] = "positive";
    EXPECT_THROW(fromJson<PeakDeconvolutionResult>(lowerCase), CodingError);
    for (const char *key : {"polarity", "rmse", "peaks", "degreesOfFreedom", "message"})
        EXPECT_THROW(fromJson<PeakDeconvolutionResult>(without(stored, {key})), CodingError) << key;
    Json badRow = stored;
    badRow["peaks"][0].erase("id");
    EXPECT_THROW(fromJson<PeakDeconvolutionResult>(badRow), CodingError) << "rows have no default id";
    Json badCurve = stored;
    badCurve["componentCurves"][0]["shape"] = "pseudo-voigt";
    EXPECT_THROW(fromJson<PeakDeconvolutionResult>(badCurve), CodingError);
}

TEST(PeakDeconvolutionResult, EqualityAndHashing)
{
    const Json stored = fixture("deconvolution");
    Json finite = stored;
    finite["residualY"][1] = 0.0;
    finite["peaks"][0]["heightError"] = 2.0;
    const auto a = fromJson<PeakDeconvolutionResult>(finite);
    EXPECT_EQ(a, fromJson<PeakDeconvolutionResult>(finite));
    EXPECT_NE(fromJson<PeakDeconvolutionResult>(stored), fromJson<PeakDeconvolutionResult>(stored)) << "NaN is unequal";

    DeconvolvedPeakRow row = a.peaks.first();
    DeconvolvedPeakRow other = row;
    other.centerLocked = true;
    EXPECT_NE(row, other);
    other = row;
    row.area = 0.0;
    other.area = -0.0;
    EXPECT_EQ(row, other);
    EXPECT_EQ(qHash(row), qHash(other));
    other.sigma = 0.0;
    EXPECT_NE(row, other);
    EXPECT_NE(qHash(row), qHash(other)) << "an absent value hashes unlike zero";

    PeakComponentCurve curve = a.componentCurves.first();
    PeakComponentCurve changed = curve;
    changed.id = QUuid::createUuid();
    EXPECT_NE(curve, changed);
}

TEST(DetectedPeakCandidate, EveryKeyIsRequired)
{
    const Json stored = fixture("candidate");
    const auto candidate = fromJson<DetectedPeakCandidate>(stored);
    EXPECT_EQ(candidate.index, 42);
    EXPECT_EQ(compact(toJson(candidate)), compact(stored));
    EXPECT_EQ(fromJson<DetectedPeakCandidate>(stored), candidate);
    EXPECT_EQ(qHash(fromJson<DetectedPeakCandidate>(stored)), qHash(candidate));
    for (const std::string &key : keysOf(stored))
        EXPECT_THROW(fromJson<DetectedPeakCandidate>(without(stored, {key.c_str()})), CodingError) << key;
}
