// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Contour lines: the cleaned levels, the JSON answers of the Gaussian and grid forms, and their
// different tolerances.
#include "AnalysisTestSupport.h"

#include <cmath>
#include <limits>

namespace korvane::test {
namespace {

using python::Gaussian2DContours;
using python::PythonCallError;
using python::PythonEngineError;
using python::PythonOutcome;
using Case = PythonEngineError::Case;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

/// The module's answer: a JSON text written by Python.
QString jsonAnswer(const char *json)
{
    return QStringLiteral("'''") + QLatin1String(json) + QStringLiteral("'''");
}

class PythonEngineContoursTest : public AnalysisTest
{
protected:
    PythonOutcome<Gaussian2DContours> gaussian(const QList<double> &levels = {0.5})
    {
        return runOperation<Gaussian2DContours>([&](auto done) {
            return engine.gaussian2DContours(
                2.0, 0.5, -0.5, 1.0, 0.7, 0.3, 0.1, -3, 3, -2, 2, levels, 40, 30, &engine, done);
        });
    }

    PythonOutcome<Gaussian2DContours> mixture()
    {
        return runOperation<Gaussian2DContours>([&](auto done) {
            return engine.gaussian2DMixtureContours(
                {1, 2}, {0, 1}, {0, 1}, {1, 1}, {1, 2}, {0, 0.5}, 0.0, -3, 3, -3, 3, {0.5}, 20, 25, &engine, done);
        });
    }

    PythonOutcome<Gaussian2DContours> grid(const QList<double> &levels = {0.5})
    {
        return runOperation<Gaussian2DContours>([&](auto done) {
            return engine.gridContours({0, 1, 0, 1}, {0, 0, 1, 1}, {0, 1, 1, 2}, 2, 2, levels, &engine, done);
        });
    }
};

TEST_F(PythonEngineContoursTest, LevelsAreCleanedBeforePython)
{
    scriptAnswer(engine, "gaussian2d_contours", jsonAnswer(R"({"levels": [0.1, 0.5], "segments": [[], []]})"));
    scriptAnswer(engine, "grid_contours", jsonAnswer(R"({"levels": [0.1, 0.5], "segments": [[], []]})"));
    ASSERT_TRUE(gaussian({0.5, nan, 0.1, inf, 0.5}).isSuccess());
    ASSERT_TRUE(grid({0.5, -inf, 0.1}).isSuccess());
    EXPECT_EQ(recordedCalls(engine),
        (QStringList {
            QStringLiteral("gaussian2d_contours(amplitude=2.0, x0=0.5, y0=-0.5, sigma_x=1.0, sigma_y=0.7, theta=0.3, "
                           "offset=0.1, x_min=-3.0, x_max=3.0, y_min=-2.0, y_max=2.0, levels=[0.1, 0.5, 0.5], nx=40, "
                           "ny=30)"),
            QStringLiteral("grid_contours(ndarray[float64 read-only](0.0, 1.0, 0.0, 1.0), "
                           "ndarray[float64 read-only](0.0, 0.0, 1.0, 1.0), ndarray[float64 read-only](0.0, 1.0, "
                           "1.0, 2.0), 2, 2, ndarray[float64 read-only](0.1, 0.5))"),
        }));

    resetFakeModule(engine);
    scriptAnswer(engine, "gaussian2d_contours", jsonAnswer(R"({"levels": [], "segments": []})"));
    scriptAnswer(engine, "grid_contours", jsonAnswer(R"({"levels": [], "segments": []})"));
    EXPECT_TRUE(failedWith(gaussian({nan}), Case::conversionFailed));
    EXPECT_TRUE(failedWith(grid({}), Case::conversionFailed));
    EXPECT_EQ(callFake(engine, "_call_names"), QStringLiteral("[]"));
}

TEST_F(PythonEngineContoursTest, PolylinesNeedTwoPointsAndEntriesKeepTheirPlaces)
{
    scriptAnswer(engine, "gaussian2d_mixture_contours", jsonAnswer(R"({"levels": [0.25, "0.5", true, 1],
            "segments": [[[1, 2, 3], [1, 2], [1, 2, 3, 4], [[0, 0], [1, 1]], 7, [1, "2", 3, 4, 5, 6]], null, [[5, 6, 7, 8]]]})"));
    const auto outcome = mixture();
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const Gaussian2DContours &contours = outcome.value();
    EXPECT_EQ(contours.levels, (QList<double> {0.25, 1.0}));
    ASSERT_EQ(contours.segments.size(), 3);
    // [1, "2", 3, 4, 5, 6] keeps five numbers, an odd count.
    EXPECT_EQ(contours.segments[0], (QList<QList<double>> {{1, 2, 3, 4}}));
    EXPECT_TRUE(contours.segments[1].isEmpty());
    EXPECT_EQ(contours.segments[2], (QList<QList<double>> {{5, 6, 7, 8}}));
    EXPECT_EQ(contours.nx, 20);
    EXPECT_EQ(contours.ny, 25);
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("gaussian2d_mixture_contours(amplitudes=[1.0, 2.0], x0s=[0.0, 1.0], "
                                    "y0s=[0.0, 1.0], sigma_xs=[1.0, 1.0], sigma_ys=[1.0, 2.0], thetas=[0.0, 0.5], "
                                    "offset=0.0, x_min=-3.0, x_max=3.0, y_min=-3.0, y_max=3.0, levels=[0.5], nx=20, "
                                    "ny=25)")});

    // The grid form also reads numbers written as text.
    scriptAnswer(engine, "grid_contours",
        jsonAnswer(R"({"levels": ["0.25", 0.5, "x", "+1"], "segments": [[[1, "2", 3, 4], ["1", 2]]]})"));
    const auto fromGrid = grid();
    ASSERT_TRUE(fromGrid.isSuccess()) << fromGrid.error().what();
    EXPECT_EQ(fromGrid.value().levels, (QList<double> {0.25, 0.5, 1.0}));
    EXPECT_EQ(fromGrid.value().segments, (QList<QList<QList<double>>> {{{1, 2, 3, 4}}}));
    EXPECT_EQ(fromGrid.value().nx, 2);
}

TEST_F(PythonEngineContoursTest, GaussianAndGridFormsFailDifferently)
{
    struct Row
    {
        QString answer;
        std::optional<Case> gaussian; // none: the JSON reader's own error
        Case grid;
    };
    const Row rows[] = {
        {QStringLiteral("ValueError('The Gaussian widths must be positive.')"), Case::fittingFailed,
            Case::fittingFailed},
        {QStringLiteral("None"), Case::fittingFailed, Case::conversionFailed},
        {QStringLiteral("{'levels': [], 'segments': []}"), std::nullopt, Case::conversionFailed},
        {jsonAnswer("{not json"), std::nullopt, Case::conversionFailed},
        {jsonAnswer("[1, 2]"), Case::conversionFailed, Case::conversionFailed},
        {jsonAnswer(R"({"levels": [0.5]})"), Case::conversionFailed, Case::conversionFailed},
        {jsonAnswer(R"({"levels": [0.5], "segments": {}})"), Case::conversionFailed, Case::conversionFailed},
    };
    for (const Row &row : rows) {
        scriptAnswer(engine, "gaussian2d_contours", row.answer);
        scriptAnswer(engine, "grid_contours", row.answer);
        const auto fromGaussian = gaussian();
        if (row.gaussian) {
            EXPECT_TRUE(failedWith(fromGaussian, *row.gaussian)) << row.answer.toStdString();
        } else {
            ASSERT_FALSE(fromGaussian.isSuccess()) << row.answer.toStdString();
            EXPECT_EQ(fromGaussian.error().kind(), PythonCallError::Kind::other);
            EXPECT_TRUE(fromGaussian.error().description().contains(QStringLiteral("parse error")))
                << fromGaussian.error().what();
        }
        EXPECT_TRUE(failedWith(grid(), row.grid)) << row.answer.toStdString();
    }

    // Without "levels" the Gaussian form reads empty levels; the grid form fails.
    const QString withoutLevels = jsonAnswer(R"({"segments": [[[0, 0, 1, 1]]]})");
    scriptAnswer(engine, "gaussian2d_contours", withoutLevels);
    scriptAnswer(engine, "grid_contours", withoutLevels);
    const auto fromGaussian = gaussian();
    ASSERT_TRUE(fromGaussian.isSuccess()) << fromGaussian.error().what();
    EXPECT_TRUE(fromGaussian.value().levels.isEmpty());
    EXPECT_EQ(fromGaussian.value().segments.size(), 1);
    EXPECT_TRUE(failedWith(grid(), Case::conversionFailed));
}

TEST_F(PythonEngineContoursTest, RealModuleTracesCircles)
{
    useRealMathLogic(engine);
    // A round Gaussian: the level 1/e^(1/2) of its peak is the circle of radius sigma.
    const auto circle = runOperation<Gaussian2DContours>([&](auto done) {
        return engine.gaussian2DContours(
            1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, -3, 3, -3, 3, {std::exp(-0.5)}, 121, 121, &engine, done);
    });
    ASSERT_TRUE(circle.isSuccess()) << circle.error().what();
    ASSERT_EQ(circle.value().segments.size(), 1);
    ASSERT_EQ(circle.value().segments[0].size(), 1);
    const QList<double> &line = circle.value().segments[0][0];
    ASSERT_GE(line.size(), 40);
    for (qsizetype index = 0; index + 1 < line.size(); index += 2)
        EXPECT_NEAR(std::hypot(line[index], line[index + 1]), 1.0, 0.01);

    // The grid form on the cone z = distance from the centre, in rows of constant y.
    QList<double> xFlat;
    QList<double> yFlat;
    QList<double> zFlat;
    for (int row = 0; row < 41; ++row) {
        for (int column = 0; column < 41; ++column) {
            xFlat.append(-2.0 + 0.1 * column);
            yFlat.append(-2.0 + 0.1 * row);
            zFlat.append(std::hypot(xFlat.last(), yFlat.last()));
        }
    }
    const auto cone = runOperation<Gaussian2DContours>([&](auto done) {
        return engine.gridContours(xFlat, yFlat, zFlat, 41, 41, {1.5, 0.5}, &engine, done);
    });
    ASSERT_TRUE(cone.isSuccess()) << cone.error().what();
    EXPECT_EQ(cone.value().levels, (QList<double> {0.5, 1.5}));
    ASSERT_EQ(cone.value().segments.size(), 2);
    const QList<double> &outer = cone.value().segments[1].value(0);
    ASSERT_FALSE(outer.isEmpty());
    EXPECT_NEAR(std::hypot(outer[0], outer[1]), 1.5, 0.02);
}

} // namespace
} // namespace korvane::test
