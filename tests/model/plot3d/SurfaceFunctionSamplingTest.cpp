// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/SurfaceFunctionSampleEvaluator.h"
#include "model/plot3d/SurfaceFunctionSampleRequest.h"

#include "common/ModelTestSupport.h"

#include <QtCore/QDateTime>

#include <bit>
#include <cmath>
#include <thread>

using namespace korvane::model;
using namespace korvane::test;
using values::infinity;
using values::notANumber;
using Kind = DerivedFunction::Kind;

namespace {

Variable surfaceSampleVariable(QList<double> data)
{
    Variable variable;
    variable.setData(std::move(data));
    return variable;
}

DerivedFunction surfaceSampleFunction(
    Kind kind, std::initializer_list<std::pair<const char *, double>> parameters, const char *formula = "")
{
    DerivedFunction function;
    function.name = QStringLiteral("Ridge");
    function.kind = kind;
    function.formula = QString::fromUtf8(formula);
    for (const auto &[name, value] : parameters)
        function.parameters.append({QUuid::createUuid(), QString::fromUtf8(name), value, std::nullopt});
    return function;
}

/// The function's heights at the given points, NaN where it gives none.
QList<double> surfaceSampleHeights(const DerivedFunction &function, QList<double> xs, QList<double> ys)
{
    const auto request
        = SurfaceFunctionSampleRequest::make(function, surfaceSampleVariable(xs), surfaceSampleVariable(ys));
    if (!request)
        return {};
    return SurfaceFunctionSampleEvaluator::evaluate(*request)->zValues;
}

void expectSameHeights(const QList<double> &actual, const QList<double> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(actual[i])) << "point " << i;
        else
            EXPECT_NEAR(actual[i], expected[i], 1e-12 * std::max(1.0, std::abs(expected[i]))) << "point " << i;
    }
}

const std::initializer_list<std::pair<const char *, double>> unitBump {
    {"A", 2.0}, {"x0", 1.0}, {"y0", -1.0}, {"sigmaX", 1.0}, {"sigmaY", 2.0}, {"theta", 0.0}};

} // namespace

TEST(SurfaceFunctionSampleRequest, PairsTheFirstCommonValuesAndDescribesTheFunction)
{
    QList<double> xs, ys;
    for (int i = 0; i < 100; ++i)
        xs.append(i);
    for (int i = 0; i < 60; ++i)
        ys.append(-i);
    const Variable x = surfaceSampleVariable(xs);
    const Variable y = surfaceSampleVariable(ys);
    DerivedFunction function = surfaceSampleFunction(Kind::gaussianSurface2D, unitBump);
    function.updatedAt = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);

    const auto request = SurfaceFunctionSampleRequest::make(function, x, y);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->xValues, xs.first(60));
    EXPECT_EQ(request->yValues, ys);
    EXPECT_EQ(request->functionName, QStringLiteral("Ridge"));
    EXPECT_EQ(request->sourceDescription, QStringLiteral("Derived function: Ridge"));
    EXPECT_EQ(request->key.functionID, function.id);
    EXPECT_EQ(request->key.functionRevision, 1700000000123);
    EXPECT_EQ(request->key.sampleCount, 60);
    EXPECT_EQ(request->key.x.id, x.id);
    EXPECT_EQ(request->key.x.count, 100);
    EXPECT_EQ(request->key.x.maximumBits, std::bit_cast<quint64>(99.0));
    EXPECT_EQ(request->key.y.minimumBits, std::bit_cast<quint64>(-59.0));
}

TEST(SurfaceFunctionSampleRequest, FunctionsThatCannotBeSampledGiveNoRequest)
{
    const Variable points = surfaceSampleVariable({0.0, 1.0});
    const Variable empty = surfaceSampleVariable({});
    struct Case
    {
        const char *what;
        DerivedFunction function;
    };
    const Case cases[] {
        {"power law", surfaceSampleFunction(Kind::powerLaw, unitBump)},
        {"curve formula", surfaceSampleFunction(Kind::customFormula, {}, "x + y")},
        {"zero width",
            surfaceSampleFunction(
                Kind::gaussianSurface2D, {{"A", 1}, {"x0", 0}, {"y0", 0}, {"sigmaX", 1}, {"sigmaY", 0}, {"theta", 0}})},
        {"NaN width",
            surfaceSampleFunction(Kind::gaussianSurface2D,
                {{"A", 1}, {"x0", 0}, {"y0", 0}, {"sigmaX", notANumber}, {"sigmaY", 1}, {"theta", 0}})},
        {"no theta",
            surfaceSampleFunction(
                Kind::gaussianSurface2D, {{"A", 1}, {"x0", 0}, {"y0", 0}, {"sigmaX", 1}, {"sigmaY", 1}})},
        {"no components count", surfaceSampleFunction(Kind::gaussianMixtureSurface2D, unitBump)},
        {"zero components", surfaceSampleFunction(Kind::gaussianMixtureSurface2D, {{"components", 0}})},
        {"negative components", surfaceSampleFunction(Kind::gaussianMixtureSurface2D, {{"components", -1}})},
        {"NaN components", surfaceSampleFunction(Kind::gaussianMixtureSurface2D, {{"components", notANumber}})},
        {"no usable component",
            surfaceSampleFunction(Kind::gaussianMixtureSurface2D, {{"components", 1}, {"A1", 1}, {"x01", 0}})},
        {"formula that does not compile", surfaceSampleFunction(Kind::customSurface2D, {}, "x + * y")},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(SurfaceFunctionSampleRequest::make(c.function, points, points)) << c.what;

    const DerivedFunction usable = surfaceSampleFunction(Kind::gaussianSurface2D, unitBump);
    EXPECT_FALSE(SurfaceFunctionSampleRequest::make(usable, points, empty));
    EXPECT_FALSE(SurfaceFunctionSampleRequest::make(usable, empty, points));
}

TEST(SurfaceFunctionSampleRequest, KeysFollowTheRevisionAndTheStatisticsBits)
{
    const Variable x = surfaceSampleVariable({1.0, 2.0});
    const Variable nanMean = surfaceSampleVariable({notANumber, notANumber});
    Variable sameNaNMean = nanMean;
    sameNaNMean.setData({notANumber, notANumber});
    EXPECT_EQ(SurfaceFunctionVariableSignature::of(nanMean), SurfaceFunctionVariableSignature::of(sameNaNMean));
    Variable zero = surfaceSampleVariable({0.0});
    Variable negativeZero = zero;
    negativeZero.setData({-0.0});
    EXPECT_NE(SurfaceFunctionVariableSignature::of(zero), SurfaceFunctionVariableSignature::of(negativeZero));

    DerivedFunction function = surfaceSampleFunction(Kind::gaussianSurface2D, unitBump);
    const auto before = SurfaceFunctionSampleRequest::make(function, x, x);
    function.parameters[0].value = 7.0; // an edit without a new updatedAt keeps the key
    const auto edited = SurfaceFunctionSampleRequest::make(function, x, x);
    function.updatedAt = function.updatedAt.addMSecs(1);
    const auto later = SurfaceFunctionSampleRequest::make(function, x, x);
    ASSERT_TRUE(before && edited && later);
    EXPECT_EQ(before->key, edited->key);
    EXPECT_EQ(qHash(before->key, 3), qHash(edited->key, 3));
    EXPECT_NE(before->key, later->key);
    EXPECT_EQ(later->key.functionRevision - before->key.functionRevision, 1);
}

TEST(SurfaceFunctionSampling, GaussianSurfacesAndMixtures)
{
    const double e = std::exp(-0.5);
    const double quarterTurn = std::acos(0.0);
    struct Case
    {
        const char *what;
        DerivedFunction function;
        QList<double> xs, ys, heights;
    };
    const Case cases[] {
        // No offset samples with offset 0; the widths are along x and y without a rotation.
        {"single", surfaceSampleFunction(Kind::gaussianSurface2D, unitBump), {1, 2, 1, notANumber, infinity},
            {-1, -1, 1, -1, -1}, {2, 2 * e, 2 * e, notANumber, notANumber}},
        {"single with offset and a quarter turn",
            surfaceSampleFunction(Kind::gaussianSurface2D,
                {{"A", 1}, {"x0", 0}, {"y0", 0}, {"sigmaX", 1}, {"sigmaY", 2}, {"theta", quarterTurn}, {"offset", 10}}),
            {2, 0}, {0, 1}, {10 + e, 10 + e}},
        {"single that overflows",
            surfaceSampleFunction(Kind::gaussianSurface2D,
                {{"A", 1e308}, {"x0", 0}, {"y0", 0}, {"sigmaX", 1}, {"sigmaY", 1}, {"theta", 0}, {"offset", 1e308}}),
            {0}, {0}, {notANumber}},
        // The second component lacks sigmaX2 and is skipped; 2.5 components read a third.
        {"mixture",
            surfaceSampleFunction(Kind::gaussianMixtureSurface2D,
                {{"components", 2.5}, {"offset", 1}, {"A1", 1}, {"x01", 0}, {"y01", 0}, {"sigmaX1", 1}, {"sigmaY1", 1},
                    {"theta1", 0}, {"A2", 100}, {"x02", 0}, {"y02", 0}, {"sigmaY2", 1}, {"theta2", 0}, {"A3", 4},
                    {"x03", 1}, {"y03", 0}, {"sigmaX3", 1}, {"sigmaY3", 1}, {"theta3", 0}, {"A4", 1000}, {"x04", 0},
                    {"y04", 0}, {"sigmaX4", 1}, {"sigmaY4", 1}, {"theta4", 0}}),
            {0, notANumber}, {0, 0}, {1 + 1 + 4 * e, 1}},
        {"mixture with an overflowing component",
            surfaceSampleFunction(Kind::gaussianMixtureSurface2D,
                {{"components", 2}, {"A1", 1}, {"x01", 0}, {"y01", 0}, {"sigmaX1", 1}, {"sigmaY1", 1}, {"theta1", 0},
                    {"A2", infinity}, {"x02", 0}, {"y02", 0}, {"sigmaX2", 1}, {"sigmaY2", 1}, {"theta2", 0}}),
            {0}, {0}, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        expectSameHeights(surfaceSampleHeights(c.function, c.xs, c.ys), c.heights);
    }
}

TEST(SurfaceFunctionSampling, CustomSurfaces)
{
    struct Case
    {
        const char *what;
        DerivedFunction function;
        QList<double> xs, ys, heights;
    };
    const Case cases[] {
        {"python powers", surfaceSampleFunction(Kind::customSurface2D, {{"A", 3}}, "A * x**2 + y"), {2, notANumber},
            {1, 1}, {13, notANumber}},
        // "X" becomes "x" and is then replaced by the point's x.
        {"parameter named X", surfaceSampleFunction(Kind::customSurface2D, {{"X", 100}, {"B", 2}}, "x * b"), {3}, {0},
            {6}},
        {"constants are never parameters", surfaceSampleFunction(Kind::customSurface2D, {{"pi", 3}}, "pi + 0 * y"), {0},
            {0}, {M_PI}},
        {"expression without x", surfaceSampleFunction(Kind::customSurface2D, {}, "y + 1"), {notANumber}, {1}, {2}},
        {"unknown name", surfaceSampleFunction(Kind::customSurface2D, {}, "x + k"), {1}, {1}, {notANumber}},
        {"not finite", surfaceSampleFunction(Kind::customSurface2D, {}, "1 / x"), {0, 4}, {0, 0}, {notANumber, 0.25}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        expectSameHeights(surfaceSampleHeights(c.function, c.xs, c.ys), c.heights);
    }
}

TEST(SurfaceFunctionSampleEvaluator, CopiesTheRequestRecordsTheThreadAndStopsWhenAsked)
{
    QList<double> xs(1000, 1.0);
    const DerivedFunction function = surfaceSampleFunction(Kind::gaussianSurface2D, unitBump);
    const auto request
        = SurfaceFunctionSampleRequest::make(function, surfaceSampleVariable(xs), surfaceSampleVariable(xs));
    ASSERT_TRUE(request);

    const auto onMain = SurfaceFunctionSampleEvaluator::evaluate(*request);
    ASSERT_TRUE(onMain);
    EXPECT_EQ(onMain->requestKey, request->key);
    EXPECT_EQ(onMain->sourceDescription, QStringLiteral("Derived function: Ridge"));
    EXPECT_EQ(onMain->xValues, xs);
    EXPECT_EQ(onMain->zValues.size(), 1000);
    EXPECT_TRUE(onMain->evaluatedOnMainThread);
    EXPECT_GE(onMain->elapsedSeconds, 0.0);

    std::optional<PreparedSurfaceFunctionSamples> onWorker;
    std::thread([&] { onWorker = SurfaceFunctionSampleEvaluator::evaluate(*request); }).join();
    ASSERT_TRUE(onWorker);
    EXPECT_FALSE(onWorker->evaluatedOnMainThread);
    EXPECT_EQ(onWorker->zValues, onMain->zValues);

    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(SurfaceFunctionSampleEvaluator::evaluate(*request, stopped.get_token()));
}
