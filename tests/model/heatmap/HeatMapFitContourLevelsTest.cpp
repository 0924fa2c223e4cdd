// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapFitContourLevels.h"

#include "common/LocaleTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace korvane::model;
namespace Levels = korvane::model::HeatMapFitContourLevels;
using Mode = HeatMapFitContourMode;

namespace {

HeatMapGaussian2DFitResult single(double offset, double amplitude)
{
    HeatMapGaussian2DFitResult made;
    made.offset = offset;
    made.amplitude = amplitude;
    return made;
}

void expectLevels(const QList<double> &got, const QList<double> &expected, const char *name)
{
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-12) << name << " level " << i;
}

} // namespace

TEST(HeatMapFitContourLevels, ParseLevels)
{
    const korvane::test::GermanDefaultLocale german;
    struct Case
    {
        const char *text;
        QList<double> expected;
    };
    const Case cases[] = {
        {"3\n1 2,2", {1, 2, 3}},
        {"1;2", {}},
        {"nan, inf", {}},
        {"1\t2", {}},
        {"0.5 1,5", {0.5, 1, 5}},
        {"  \n ", {}},
        {"-1e1, 2.5", {-10, 2.5}},
    };
    for (const Case &c : cases)
        expectLevels(Levels::parseLevels(QString::fromUtf8(c.text)), c.expected, c.text);
}

TEST(HeatMapFitContourLevels, GaussianLevels)
{
    const korvane::test::GermanDefaultLocale german;
    const auto g = single(1, 10);
    HeatMapGaussianMixture2DFitResult mixture;
    mixture.offset = 2;
    mixture.components.resize(2);
    mixture.components[0].amplitude = 3;
    mixture.components[1].amplitude = 5;
    HeatMapGaussianMixture2DFitResult emptyMixture;
    emptyMixture.offset = 4;
    struct Case
    {
        const char *name;
        Mode mode;
        qint64 sigmaMax;
        const char *text;
        std::optional<HeatMapGaussian2DFitResult> single;
        std::optional<HeatMapGaussianMixture2DFitResult> mixture;
        QList<double> expected;
    };
    const double e1 = 0.6065306597126334;
    const Case cases[] = {
        {"sigma 0 gives one level", Mode::sigma, 0, "", g, std::nullopt, {1 + 10 * e1}},
        {"sigma 2", Mode::sigma, 2, "", g, std::nullopt, {1 + 10 * std::exp(-2.0), 1 + 10 * e1}},
        {"single wins over mixture", Mode::sigma, -3, "", g, mixture, {1 + 10 * e1}},
        {"mixture peak is the largest amplitude", Mode::sigma, 1, "", std::nullopt, mixture, {2 + 5 * e1}},
        {"mixture without components", Mode::sigma, 3, "", std::nullopt, emptyMixture, {4}},
        {"typed fractions inside 0...1", Mode::fraction, 3, "0.5, 1.5, -1", g, std::nullopt, {6}},
        {"fractions all outside", Mode::fraction, 3, "2", g, std::nullopt, {}},
        {"default fractions", Mode::fraction, 3, "x", single(0, 1), std::nullopt,
            {0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}},
        {"typed values", Mode::value, 3, "7 5", g, std::nullopt, {5, 7}},
        {"default values", Mode::value, 3, "", single(1, -9), std::nullopt, {-7, -6, -5, -4, -3, -2, -1, 0}},
        {"mixture values use the total", Mode::value, 3, "", std::nullopt, mixture,
            {2 + 8.0 / 9, 2 + 16.0 / 9, 2 + 24.0 / 9, 2 + 32.0 / 9, 2 + 40.0 / 9, 2 + 48.0 / 9, 2 + 56.0 / 9,
                2 + 64.0 / 9}},
        {"no result", Mode::sigma, 3, "", std::nullopt, std::nullopt, {}},
    };
    for (const Case &c : cases)
        expectLevels(Levels::gaussianLevels(c.mode, c.sigmaMax, QString::fromUtf8(c.text), c.single, c.mixture),
            c.expected, c.name);
    // A stored sigma maximum is bounded, never a loop of its size.
    EXPECT_EQ(Levels::gaussianLevels(Mode::sigma, 1'000'000'000'000, {}, single(0, 1), std::nullopt),
        Levels::gaussianLevels(Mode::sigma, 64, {}, single(0, 1), std::nullopt));
    EXPECT_NE(Levels::gaussianLevels(Mode::sigma, 20, {}, single(0, 1), std::nullopt),
        Levels::gaussianLevels(Mode::sigma, 19, {}, single(0, 1), std::nullopt));
}

TEST(HeatMapFitContourLevels, CustomLevelsAndResolutions)
{
    expectLevels(Levels::customLevels(Mode::sigma, 1, {}, 2, 4), {2 + 2 * 0.6065306597126334}, "sigma");
    expectLevels(Levels::customLevels(Mode::fraction, 1, QStringLiteral("0.25"), 2, 4), {2.5}, "fraction");
    expectLevels(Levels::customLevels(Mode::value, 1, {}, 2, 4), {}, "value without text");
    expectLevels(Levels::customLevels(Mode::value, 1, QStringLiteral("9 3"), 2, 4), {3, 9}, "value");
    EXPECT_EQ(Levels::gaussianGridResolution(10), 64);
    EXPECT_EQ(Levels::gaussianGridResolution(5000), 2048);
    EXPECT_EQ(Levels::customGridResolution(5000), 1024);
    EXPECT_EQ(Levels::customGridResolution(256), 256);
}
