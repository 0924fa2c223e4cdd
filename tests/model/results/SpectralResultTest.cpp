// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/PSDResult.h"
#include "model/results/SpectrogramResult.h"

#include "ResultsTestSupport.h"

#include <limits>

using namespace korvane::model;
using korvane::test::compact;
using korvane::test::keysOf;
using korvane::test::without;
using korvane::test::values::infinity;
using korvane::test::values::notANumber;

TEST(PSDResult, TextsWithAndWithoutAFit)
{
    PSDResult result;
    result.fitFrequencies = {1, 2};
    result.fitPower = {3, 4};
    EXPECT_EQ(result.equation(), QStringLiteral("No power-law fit"));
    EXPECT_EQ(result.formattedAlpha(), QStringLiteral("\u2014"));
    EXPECT_EQ(result.formattedLog10A(), QStringLiteral("\u2014"));
    EXPECT_FALSE(result.hasValidFit());

    result.alpha = 1.23456;
    result.alphaError = 0.0456;
    EXPECT_EQ(result.equation(), QStringLiteral("S(f) = A \u00B7 f^(-\u03B1)   \u03B1 = 1.235 \u00B1 0.046"));
    EXPECT_EQ(result.formattedAlpha(), QStringLiteral("1.235 \u00B1 0.046"));
    for (const std::optional<double> error :
        {std::optional<double>(notANumber), std::optional<double>(infinity), std::optional<double>()}) {
        result.alphaError = error;
        EXPECT_EQ(result.equation(), QStringLiteral("S(f) = A \u00B7 f^(-\u03B1)   \u03B1 = 1.235"));
        EXPECT_EQ(result.formattedAlpha(), QStringLiteral("1.235"));
    }
    result.alpha = notANumber;
    EXPECT_EQ(result.formattedAlpha(), QStringLiteral("nan"));
    result.log10A = -2.5;
    result.log10AError = 0.125;
    EXPECT_EQ(result.formattedLog10A(), QStringLiteral("-2.500 \u00B1 0.125"));
}

TEST(PSDResult, HasValidFitNeedsBothParametersAndMatchingFitArrays)
{
    PSDResult result;
    result.alpha = 1;
    result.fitFrequencies = {1, 2};
    result.fitPower = {3, 4};
    EXPECT_FALSE(result.hasValidFit()) << "log10A is missing";
    result.log10A = notANumber;
    EXPECT_TRUE(result.hasValidFit()) << "finiteness plays no part";
    result.fitPower.removeLast();
    EXPECT_FALSE(result.hasValidFit());
    result.fitFrequencies.clear();
    result.fitPower.clear();
    EXPECT_FALSE(result.hasValidFit());
}

TEST(PSDResult, PointsDropNonFiniteValuesAndMismatchedArrays)
{
    PSDResult result;
    result.frequencies = {0, 1, 2};
    result.power = {notANumber, 4, 5};
    EXPECT_EQ(result.points(false, 0), (PlotPoints {{1, 4}, {2, 5}}));
    EXPECT_EQ(result.points(false, 1), (PlotPoints {{1, 5}, {2, 6}}));
    result.power = {1, std::numeric_limits<double>::max(), 5};
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(result.points(false, largest), (PlotPoints {{0, largest}, {2, largest}}))
        << "offsets pushed to infinity drop";

    result.log10Frequencies = {0, 1};
    result.log10Power = {2};
    EXPECT_TRUE(result.points(true, 0).isEmpty());
    result.log10Power = {2, 3};
    EXPECT_EQ(result.points(true, -1), (PlotPoints {{0, 1}, {1, 2}}));

    result.fitFrequencies = {1, 2};
    result.fitPower = {7, 8};
    result.fitLog10Frequencies = {0};
    result.fitLog10Power = {};
    EXPECT_EQ(result.fitPoints(false, 0), (PlotPoints {{1, 7}, {2, 8}}));
    EXPECT_TRUE(result.fitPoints(true, 0).isEmpty());
}

TEST(PSDResult, CodingOfTheFixtureAndTheOptionalFields)
{
    const Json fixture = korvane::test::resultsFixture("spectral-results.json");
    ASSERT_TRUE(fixture.is_object());
    const auto psd = fromJson<PSDResult>(fixture["psd"]);
    EXPECT_EQ(psd.fitWarning, QStringLiteral("few points"));
    EXPECT_EQ(compact(toJson(psd)), compact(fixture["psd"]));
    EXPECT_EQ(keysOf(toJson(psd)).size(), 29u);

    const char *optionalKeys[]
        = {"dcPower", "alpha", "alphaError", "log10A", "log10AError", "rSquared", "fitFMin", "fitFMax", "fitWarning"};
    Json bare = fixture["psd"];
    for (const char *key : optionalKeys)
        bare.erase(key);
    const auto withoutFit = fromJson<PSDResult>(bare);
    EXPECT_FALSE(withoutFit.alpha || withoutFit.dcPower || withoutFit.fitWarning || withoutFit.rSquared);
    const Json written = toJson(withoutFit);
    EXPECT_EQ(keysOf(written).size(), 20u);
    EXPECT_EQ(compact(written), compact(bare));

    Json nullWarning = fixture["psd"];
    nullWarning["fitWarning"] = nullptr;
    EXPECT_FALSE(fromJson<PSDResult>(nullWarning).fitWarning.has_value());
    EXPECT_THROW(fromJson<PSDResult>(without(fixture["psd"], {"logBinnedFitPower"})), CodingError);
    EXPECT_THROW(fromJson<PSDResult>(without(fixture["psd"], {"id"})), CodingError);
    Json wrongType = fixture["psd"];
    wrongType["alpha"] = "1.2";
    EXPECT_THROW(fromJson<PSDResult>(wrongType), CodingError);
}

TEST(PSDResult, EqualityComparesEveryFieldNumerically)
{
    const Json fixture = korvane::test::resultsFixture("spectral-results.json");
    Json finite = fixture["psd"];
    finite["power"] = Json::array({1.0, 2.0, 3.0});
    finite["log10Power"] = Json::array({0.0, 1.0, 2.0});
    PSDResult a = fromJson<PSDResult>(finite);
    PSDResult b = a;
    EXPECT_EQ(a, b);
    b.rSquared.reset();
    EXPECT_NE(a, b);
    b = a;
    b.power[1] = -0.0;
    a.power[1] = 0.0;
    EXPECT_EQ(a, b) << "zero equals negative zero";
    a.power[0] = notANumber;
    b = a;
    EXPECT_NE(a, b) << "a NaN makes records unequal, even a copy";
}

TEST(SpectrogramResult, SignatureTokenNamesIdTimeSizeScaleAndRate)
{
    SpectrogramResult result;
    result.id = QUuid(QStringLiteral("{22222222-3333-4444-8555-66666666660a}"));
    result.computedAt = dateFromReferenceSeconds(787924800.0);
    result.frequencies = QList<double>(129, 1.0);
    result.timeCenters = QList<double>(40, 0.5);
    result.scaleMode = QStringLiteral("decibels");
    result.samplingRate = 1000;
    EXPECT_EQ(result.signatureToken(),
        QStringLiteral("22222222-3333-4444-8555-66666666660A:787924800.0:129x40:decibels:1000"));
    result.computedAt = dateFromReferenceSeconds(12.5);
    result.samplingRate = 44100.125;
    EXPECT_EQ(
        result.signatureToken(), QStringLiteral("22222222-3333-4444-8555-66666666660A:12.5:129x40:decibels:44100.1"));

    SpectrogramResult other = result;
    other.gridValues = {{1.0}};
    EXPECT_NE(other, result);
    EXPECT_EQ(other.signatureToken(), result.signatureToken());
}

TEST(SpectrogramResult, CodingAndTheThreeDefaults)
{
    const Json fixture = korvane::test::resultsFixture("spectral-results.json");
    const auto spectrogram = fromJson<SpectrogramResult>(fixture["spectrogram"]);
    ASSERT_EQ(spectrogram.gridValues.size(), 2);
    EXPECT_TRUE(std::isinf(spectrogram.gridValues[1][1]));
    EXPECT_EQ(compact(toJson(spectrogram)), compact(fixture["spectrogram"]));

    const Json bare = without(fixture["spectrogram"], {"id", "computedAt", "warnings"});
    const auto first = fromJson<SpectrogramResult>(bare);
    const auto second = fromJson<SpectrogramResult>(bare);
    EXPECT_TRUE(first.warnings.isEmpty());
    EXPECT_NE(first.id, second.id);
    EXPECT_NE(first, second);
    EXPECT_NE(first.signatureToken(), second.signatureToken());
    EXPECT_EQ(compact(toJson(first)["warnings"]), QByteArray("[]"));

    for (const char *key : {"gridValues", "scaleMode", "nfft", "dynamicRangeDb"})
        EXPECT_THROW(fromJson<SpectrogramResult>(without(fixture["spectrogram"], {key})), CodingError) << key;
    Json ragged = fixture["spectrogram"];
    ragged["gridValues"] = Json::array({Json::array({1.0}), "x"});
    EXPECT_THROW(fromJson<SpectrogramResult>(ragged), CodingError);
}
