// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapCustomFitResult.h"
#include "model/results/HeatMapFitPaintOrder.h"
#include "model/results/HeatMapGaussian2DFitResult.h"

#include "ResultsTestSupport.h"

#include <limits>

using namespace korvane::model;
using korvane::test::compact;
using korvane::test::without;
using korvane::test::values::infinity;
using korvane::test::values::notANumber;

namespace {

Json fixture(const char *name)
{
    return korvane::test::resultsFixture("surface-fit-results.json")[name];
}

HeatMapCustomFitResult parameters(QStringList names, QList<double> values)
{
    HeatMapCustomFitResult result;
    result.paramNames = std::move(names);
    result.paramValues = std::move(values);
    return result;
}

AnalysisCardRef fit(int n)
{
    return {AnalysisCardKind::heatMapFit, QUuid(n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)};
}

} // namespace

TEST(SurfaceFitResults, FixtureRoundTripsAndOptionalErrors)
{
    const auto gaussian = fromJson<HeatMapGaussian2DFitResult>(fixture("gaussian"));
    EXPECT_FALSE(gaussian.y0Err.has_value());
    EXPECT_EQ(gaussian.nPoints, 4096);
    EXPECT_EQ(compact(toJson(gaussian)), compact(fixture("gaussian")));
    const auto mixture = fromJson<HeatMapGaussianMixture2DFitResult>(fixture("mixture"));
    ASSERT_EQ(mixture.components.size(), 2);
    EXPECT_EQ(compact(toJson(mixture)), compact(fixture("mixture")));
    const auto custom = fromJson<HeatMapCustomFitResult>(fixture("custom"));
    EXPECT_EQ(compact(toJson(custom)), compact(fixture("custom")));

    Json nullError = fixture("gaussian");
    nullError["thetaErr"] = nullptr;
    EXPECT_FALSE(fromJson<HeatMapGaussian2DFitResult>(nullError).thetaErr.has_value());
    EXPECT_FALSE(fromJson<HeatMapGaussian2DFitResult>(without(fixture("gaussian"), {"thetaErr"})).thetaErr.has_value());
    const Json noOffsetError = without(fixture("mixture"), {"offsetErr"});
    EXPECT_EQ(compact(toJson(fromJson<HeatMapGaussianMixture2DFitResult>(noOffsetError))), compact(noOffsetError));

    EXPECT_THROW(fromJson<HeatMapGaussian2DFitResult>(without(fixture("gaussian"), {"nPoints"})), CodingError);
    Json componentWithoutId = fixture("mixture");
    componentWithoutId["components"][0].erase("id");
    EXPECT_THROW(fromJson<HeatMapGaussianMixture2DFitResult>(componentWithoutId), CodingError);
    EXPECT_THROW(fromJson<HeatMapCustomFitResult>(without(fixture("custom"), {"paramErrors"})), CodingError);
}

TEST(SurfaceFitResults, ComponentsCompareEveryFieldIdIncluded)
{
    const auto mixture = fromJson<HeatMapGaussianMixture2DFitResult>(fixture("mixture"));
    const HeatMapGaussianMixture2DFitResult::Component first = mixture.components.first();
    EXPECT_EQ(first.id, QUuid(QStringLiteral("44444444-5555-4666-8777-888888888804")));
    EXPECT_EQ(first, fromJson<HeatMapGaussianMixture2DFitResult>(fixture("mixture")).components.first());
    HeatMapGaussianMixture2DFitResult::Component other = first;
    other.id = QUuid::createUuid();
    EXPECT_NE(first, other);
    const HeatMapGaussianMixture2DFitResult::Component withNaN = mixture.components.last();
    EXPECT_NE(withNaN, withNaN) << "a NaN error never equals";
}

TEST(SurfaceFitResults, DisplayTexts)
{
    const auto gaussian = fromJson<HeatMapGaussian2DFitResult>(fixture("gaussian"));
    EXPECT_EQ(gaussian.formattedR2(), QStringLiteral("0.9877"));
    EXPECT_EQ(gaussian.formattedCenter(), QStringLiteral("(12.35, 0.0001235)"));
    HeatMapGaussianMixture2DFitResult mixture;
    mixture.r2 = 1;
    EXPECT_EQ(mixture.formattedR2(), QStringLiteral("1.0000"));
    EXPECT_EQ(fromJson<HeatMapCustomFitResult>(fixture("custom")).formattedR2(), QStringLiteral("nan"));
}

TEST(SurfaceFitResults, DetectedCentersFromParameterNames)
{
    struct Case
    {
        QStringList names;
        QList<double> values;
        PlotPoints centers;
    };
    const Case cases[] = {
        {{"A", "x0", "y0", "x0_2", "y0_2"}, {5, 1, 2, 3, 4}, {{1, 2}, {3, 4}}},
        {{"x0_2", "y0_2", "x0", "y0"}, {3, 4, 1, 2}, {{1, 2}, {3, 4}}},
        {{"x0", "y0"}, {1}, {}},
        {{"x0", "y0", "x01", "y01", "x02"}, {infinity, 2, 5, 6, 7}, {{5, 6}}},
        {{"x0", "y0", "x00"}, {notANumber, 2, 9}, {{9, 2}}},
        {{"x1", "cx", "y1", "x", "y"}, {1, 2, 3, 4, 5}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parameters(c.names, c.values).detectedCenters(), c.centers)
            << c.names.join(QLatin1Char(',')).toStdString();
}

TEST(HeatMapFitPaintOrder, StoredOrderPutsItsFirstInFront)
{
    const AnalysisCardRef a = fit(1), b = fit(2), c = fit(3), d = fit(4);
    const AnalysisCardRef custom {AnalysisCardKind::heatMapCustomFit, a.cardUUID};
    using Refs = QList<AnalysisCardRef>;
    EXPECT_EQ(HeatMapFitPaintOrder::backToFront({a, b, c}, Refs {c, a}), (Refs {b, a, c}));
    EXPECT_EQ(HeatMapFitPaintOrder::backToFront({a, b}, std::nullopt), (Refs {a, b}));
    EXPECT_EQ(HeatMapFitPaintOrder::backToFront({a, b}, Refs {}), (Refs {a, b}));
    EXPECT_EQ(HeatMapFitPaintOrder::backToFront({a, b}, Refs {d}), (Refs {a, b}));
    EXPECT_EQ(HeatMapFitPaintOrder::backToFront({a, a}, std::nullopt), (Refs {a, a}));
    EXPECT_EQ(HeatMapFitPaintOrder::backToFront({a, a}, Refs {a}), (Refs {a}));
    // References compare by kind and UUID: a custom fit with a's UUID is another overlay.
    EXPECT_EQ(HeatMapFitPaintOrder::backToFront({a, custom}, Refs {a}), (Refs {custom, a}));
}
