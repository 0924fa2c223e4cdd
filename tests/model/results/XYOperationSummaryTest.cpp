// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/XYOperationSummaryCalculator.h"

#include "ResultsTestSupport.h"

#include <cmath>
#include <limits>

using namespace korvane::model;
using namespace korvane::model::XYOperationSummaryCalculator;
using korvane::test::near;
using korvane::test::pointsNear;
using korvane::test::values::infinity;
using korvane::test::values::notANumber;

namespace {

const QUuid cardId = QUuid::createUuid();

PlotPoints line(int count, double slope, double intercept)
{
    PlotPoints points;
    for (int i = 0; i < count; ++i)
        points.push_back({static_cast<double>(i), slope * i + intercept});
    return points;
}

} // namespace

TEST(XYOperationSummary, LinearTrendThroughExactPoints)
{
    const XYDataOperation operation(XYDataOperationKind::linearTrend);
    const auto output = linearRegressionOutput(cardId, operation, QStringLiteral("series"), {{2, 5}, {0, 1}, {1, 3}});
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(output->points, (PlotPoints {{0, 1}, {2, 5}}));
    const XYOperationResultSummary &summary = output->summary;
    EXPECT_EQ(summary.id, operation.id);
    EXPECT_EQ(summary.operationId, operation.id);
    EXPECT_EQ(summary.cardId, cardId);
    EXPECT_EQ(summary.operationKind, XYDataOperationKind::linearTrend);
    EXPECT_EQ(summary.seriesLabel, QStringLiteral("series"));
    EXPECT_EQ(summary.nPoints, 3);
    EXPECT_EQ(summary.xMin, 0.0);
    EXPECT_EQ(summary.xMax, 2.0);
    EXPECT_TRUE(near(*summary.slope, 2));
    EXPECT_TRUE(near(*summary.intercept, 1));
    EXPECT_TRUE(near(*summary.r2, 1));
    EXPECT_FALSE(summary.polynomialDegree.has_value());
    EXPECT_TRUE(summary.polynomialCoefficients.isEmpty());
    EXPECT_EQ(summary.equation, QStringLiteral("y = 2*x + 1"));

    // A negative intercept keeps its own sign; large numbers use the exponent form.
    const auto negative = linearRegressionOutput(cardId, operation, {}, line(3, 1234567, -0.5));
    EXPECT_EQ(negative->summary.equation, QStringLiteral("y = 1.23457e+06*x + -0.5"));
    // The same operation gives the same output, summary identity included.
    EXPECT_EQ(linearRegressionOutput(cardId, operation, QStringLiteral("series"), {{0, 1}, {1, 3}, {2, 5}}), output);
}

TEST(XYOperationSummary, DegenerateSeriesHaveNoTrend)
{
    const XYDataOperation linear(XYDataOperationKind::linearTrend);
    const XYDataOperation polynomial(XYDataOperationKind::polynomialTrend);
    const PlotPoints sameX {{1, 1}, {1, 2}, {1, 3}};
    EXPECT_FALSE(linearRegressionOutput(cardId, linear, {}, sameX));
    EXPECT_FALSE(polynomialRegressionOutput(cardId, polynomial, {}, sameX, 2));
    EXPECT_FALSE(linearRegressionOutput(cardId, linear, {}, {{1, 1}}));
    EXPECT_FALSE(polynomialRegressionOutput(cardId, polynomial, {}, line(2, 1, 0), 2));
    EXPECT_FALSE(linearRegressionOutput(cardId, linear, {}, {{notANumber, 1}, {1, infinity}, {2, 2}}));

    // All y equal: a trend, but no R².
    const auto flat = linearRegressionOutput(cardId, linear, {}, line(4, 0, 3));
    ASSERT_TRUE(flat.has_value());
    EXPECT_FALSE(flat->summary.r2.has_value());
    EXPECT_FALSE(polynomialRegressionOutput(cardId, polynomial, {}, line(4, 0, 3), 2)->summary.r2.has_value());
}

TEST(XYOperationSummary, FilteringSortsAndLimitsToTheInterval)
{
    const PlotPoints points {{5, 1}, {notANumber, 2}, {1, 3}, {3, infinity}, {3, 4}, {-2, 5}, {1, 6}};
    EXPECT_EQ(filteredPoints(points, nullptr), (PlotPoints {{-2, 5}, {1, 3}, {1, 6}, {3, 4}, {5, 1}}));
    XYDataOperation operation(XYDataOperationKind::linearTrend);
    EXPECT_EQ(filteredPoints(points, &operation).size(), 5);
    operation.intervalXMin = 5;
    operation.intervalXMax = 1;
    EXPECT_EQ(filteredPoints(points, &operation), (PlotPoints {{1, 3}, {1, 6}, {3, 4}, {5, 1}}));
    operation.intervalXMax.reset();
    operation.intervalXMin = 3;
    EXPECT_EQ(filteredPoints(points, &operation), (PlotPoints {{3, 4}, {5, 1}}));
    operation.intervalXMin.reset();
    operation.intervalXMax = 0;
    EXPECT_EQ(filteredPoints(points, &operation), (PlotPoints {{-2, 5}}));
}

TEST(XYOperationSummary, PolynomialDegreeAndCurveSize)
{
    const XYDataOperation operation(XYDataOperationKind::polynomialTrend);
    struct Case
    {
        int points, requested, degree, curve;
    };
    const Case cases[] = {
        {10, 1, 2, 80},
        {20, 12, 8, 80},
        {4, 5, 3, 80},
        {3, 2, 2, 80},
        {1000, 3, 3, 240},
        {150, 2, 2, 150},
    };
    for (const Case &c : cases) {
        PlotPoints points;
        for (int i = 0; i < c.points; ++i) {
            const double x = i * 0.01;
            points.push_back({x, 1 + x - 2 * x * x + std::sin(7 * x)});
        }
        const auto output = polynomialRegressionOutput(cardId, operation, {}, points, c.requested);
        ASSERT_TRUE(output.has_value()) << c.points;
        EXPECT_EQ(output->summary.polynomialDegree, c.degree) << c.points << " points, degree " << c.requested;
        EXPECT_EQ(output->summary.polynomialCoefficients.size(), c.degree + 1);
        EXPECT_EQ(output->points.size(), c.curve) << c.points;
        EXPECT_EQ(output->points.first().x, 0);
        EXPECT_TRUE(near(output->points.last().x, (c.points - 1) * 0.01));
    }
}

TEST(XYOperationSummary, PolynomialCoefficientsAreReportedConstantFirst)
{
    const XYDataOperation operation(XYDataOperationKind::polynomialTrend);
    const PlotPoints square {{-1, 1}, {0, 0}, {1, 1}, {2, 4}, {3, 9}};
    const auto output = polynomialRegressionOutput(cardId, operation, {}, square, 2);
    ASSERT_TRUE(output.has_value());
    const QList<double> &a = output->summary.polynomialCoefficients;
    ASSERT_EQ(a.size(), 3);
    EXPECT_TRUE(near(a[0], 0, 1e-9) && near(a[1], 0, 1e-9) && near(a[2], 1, 1e-9));
    EXPECT_TRUE(near(*output->summary.r2, 1));
    EXPECT_TRUE(output->summary.equation->startsWith(QStringLiteral("y = ")));
    EXPECT_TRUE(output->summary.equation->endsWith(QStringLiteral("*x + 1*x^2")));
    EXPECT_TRUE(pointsNear({output->points[0], output->points[79]}, {{-1, 1}, {3, 9}}, 1e-9));

    // A cubic recovered exactly, far from the origin (the scaled variable keeps it well conditioned).
    PlotPoints cubic;
    for (int i = 0; i < 30; ++i) {
        const double x = 1000 + i;
        cubic.push_back({x, 2 - 3 * (x - 1000) + 0.5 * std::pow(x - 1000, 3)});
    }
    const auto fit = polynomialRegressionOutput(cardId, operation, {}, cubic, 3);
    ASSERT_TRUE(fit.has_value());
    EXPECT_TRUE(near(*fit->summary.r2, 1, 1e-9));
    EXPECT_TRUE(near(fit->points.back().y, cubic.back().y, 1e-7));
}

TEST(XYOperationSummary, InternalSteps)
{
    EXPECT_EQ(polynomialEquation({1, 2, 0.5}), QStringLiteral("y = 1 + 2*x + 0.5*x^2"));
    EXPECT_EQ(polynomialEquation({}), QStringLiteral("y = n/a"));
    EXPECT_EQ(polynomialEquation({notANumber, -infinity}), QStringLiteral("y = nan + nan*x"));

    EXPECT_EQ(solveLinearSystem({{2, 1}, {1, 3}}, {3, 5}), (QList<double> {0.8, 1.4}));
    EXPECT_TRUE(solveLinearSystem({{1, 2}, {2, 4}}, {1, 2}).isEmpty()) << "singular";
    EXPECT_TRUE(solveLinearSystem({{1, 2}, {2}}, {1, 2}).isEmpty()) << "ragged";
    EXPECT_TRUE(solveLinearSystem({{1}}, {1, 2}).isEmpty());
    EXPECT_TRUE(solveLinearSystem({}, {}).isEmpty());
    // Partial pivoting handles a zero on the diagonal.
    EXPECT_EQ(solveLinearSystem({{0, 1}, {1, 0}}, {2, 3}), (QList<double> {3, 2}));

    EXPECT_FALSE(coefficientOfDetermination({1}, {1}).has_value());
    EXPECT_FALSE(coefficientOfDetermination({1, 2}, {1}).has_value());
    EXPECT_TRUE(near(*coefficientOfDetermination({1, 2, 3}, {3, 2, 1}), -3)) << "R² can be negative";

    // Scaled coefficients of u = (x - 2) / 1 over [1, 3]: 1 + u -> x - 1.
    const QList<double> raw = rawPolynomialCoefficients({1, 1}, 1, 3);
    EXPECT_TRUE(near(raw[0], -1) && near(raw[1], 1));
    EXPECT_TRUE(rawPolynomialCoefficients({1, 1}, 2, 2).isEmpty());
}
