// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Surface fits of a heat map's grid: the samples taken from the grid, the minimum counts, the
// region of interest, what each engine call receives, and the records.
#include "AnalysisRunTestSupport.h"

#include <QtCore/QTimer>

#include <limits>

namespace korvane::test {
namespace {

const QString gaussianAnswer
    = QStringLiteral("{'amplitude': 2.0, 'x0': 0.5, 'y0': -0.5, 'sigma_x': 1.0, 'sigma_y': 0.7, 'theta': 0.3, "
                     "'offset': 0.2, 'r2': 0.99, 'n_points': 400, 'amplitude_err': 0.01, 'theta_err': None}");
const QString mixtureAnswer = QStringLiteral(
    "{'components': [{'amplitude': 1.0, 'x0': 0.0, 'y0': 0.0, 'sigma_x': 1.0, 'sigma_y': 1.0, 'theta': 0.0}, "
    "{'amplitude': 2.0, 'x0': 1.0, 'y0': 1.0, 'sigma_x': 1.0, 'sigma_y': 1.0, 'theta': 0.0, 'x0_err': 0.1}], "
    "'offset': 0.5, 'r2': 0.9, 'n_points': 75}");
const QString customAnswer = QStringLiteral("{'formula': 'echoed', 'param_names': ['amp', 'x0'], "
                                            "'param_values': [1.0, 2.0], 'param_errors': [0.1, 0.2], 'r2': 0.95}");

/// @p n cells along the diagonal, valued 0, 1, ..., over x in 0...10 and y in 0...20.
model::HeatMapData diagonalGrid(qsizetype n)
{
    model::HeatMapData grid;
    grid.xMin = 0;
    grid.xMax = 10;
    grid.yMin = 0;
    grid.yMax = 20;
    for (qsizetype i = 0; i < n; ++i)
        grid.cells.append({double(i) / double(n), double(i) / double(n), double(i)});
    return grid;
}

class HeatMapFitRunsTest : public AnalysisRunTest
{
protected:
    void SetUp() override
    {
        AnalysisRunTest::SetUp();
        scriptAnswer(engine, "fit_gaussian_2d", gaussianAnswer);
        scriptAnswer(engine, "fit_gaussian_2d_mixture", mixtureAnswer);
        scriptAnswer(engine, "fit_custom_surface_2d", customAnswer);
        // The grid arrives later, as the chart's preparation delivers it.
        appState.heatMapGridPreparation
            = [this](const model::HeatMapCard &card, const QList<model::Variable> &variables,
                  const QList<model::DerivedFunction> &, const auto &spectrogramResult, auto done) {
                  preparedCard = card.id;
                  preparedSpectrogram = spectrogramResult.has_value();
                  preparedVariables = variables.size();
                  QTimer::singleShot(0, &appState, [done, grid = grid] { done(grid); });
              };
        source.id = QUuid::fromString(QStringLiteral("{50C0A0E0-0000-4000-8000-000000000001}"));
        fitCard.id = QUuid::fromString(QStringLiteral("{F1700001-0000-4000-8000-000000000001}"));
        customCard.id = QUuid::fromString(QStringLiteral("{C0570001-0000-4000-8000-000000000001}"));
    }

    state::AnalysisRunOutcome<model::HeatMapGaussian2DFitResult> single()
    {
        return finish<model::HeatMapGaussian2DFitResult>(
            [&](auto done) { appState.fitHeatMapGaussian2D(fitCard, source, std::move(done)); });
    }
    state::AnalysisRunOutcome<model::HeatMapGaussianMixture2DFitResult> mixture()
    {
        return finish<model::HeatMapGaussianMixture2DFitResult>(
            [&](auto done) { appState.fitHeatMapGaussianMixture2D(fitCard, source, std::move(done)); });
    }
    state::AnalysisRunOutcome<model::HeatMapCustomFitResult> custom()
    {
        return finish<model::HeatMapCustomFitResult>(
            [&](auto done) { appState.fitHeatMapCustom2D(customCard, source, std::move(done)); });
    }

    /// The error text a failed outcome carries, empty after a success.
    template <typename T> static QString errorOf(const state::AnalysisRunOutcome<T> &outcome)
    {
        return outcome.isSuccess() ? QString() : outcome.error().description();
    }

    model::HeatMapData grid = diagonalGrid(20);
    model::HeatMapCard source;
    model::HeatMapFitCard fitCard;
    model::HeatMapCustomFitCard customCard;
    std::optional<QUuid> preparedCard;
    qsizetype preparedVariables = -1;
    bool preparedSpectrogram = true;
};

} // namespace

TEST_F(HeatMapFitRunsTest, TheGridsCellsBecomeSamplesInDataUnits)
{
    appState.variables.set({runVariable("aaaa0001", "x", {1}), runVariable("aaaa0002", "y", {2})});
    grid = diagonalGrid(4);
    grid.cells.append(grid.cells);
    for (qsizetype i = 4; i < grid.cells.size(); ++i)
        grid.cells[i].value
            = i == 4 ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < 16; ++i)
        grid.cells.append({0.5, 0.5, 1.0});
    const auto outcome = single();
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(preparedCard, source.id);
    EXPECT_EQ(preparedVariables, 2);
    EXPECT_FALSE(preparedSpectrogram);
    // Non-finite values are left out; 4 + 16 cells remain.
    const QString call = recordedCalls(engine).first();
    EXPECT_TRUE(
        call.startsWith(QStringLiteral("fit_gaussian_2d(x=ndarray[float64 read-only](0.0, 2.5, 5.0, 7.5, 5.0, ")))
        << call.toStdString();
    EXPECT_TRUE(call.contains(QStringLiteral("y=ndarray[float64 read-only](0.0, 5.0, 10.0, 15.0, 10.0, ")));
    EXPECT_TRUE(call.contains(QStringLiteral("z=ndarray[float64 read-only](0.0, 1.0, 2.0, 3.0, 1.0, ")));
}

TEST_F(HeatMapFitRunsTest, SampleCountsAndRangesAreChecked)
{
    const struct
    {
        qsizetype cells;
        qint64 peakCount;
        const char *singleError;
        const char *mixtureError;
    } cases[] = {
        {19, 1, "Too few points for 2D fit (19)", "Too few points for multi-peak 2D fit (19)"},
        {20, 1, "", "Too few points for multi-peak 2D fit (20)"},
        {49, 0, "", "Too few points for multi-peak 2D fit (49)"},
        {50, -3, "", ""},
        {74, 3, "", "Too few points for multi-peak 2D fit (74)"},
        {75, 3, "", ""},
        {199, 8, "", "Too few points for multi-peak 2D fit (199)"},
        {200, 8, "", ""},
        {200, std::numeric_limits<qint64>::max(), "", "Too few points for multi-peak 2D fit (200)"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.cells);
        grid = diagonalGrid(row.cells);
        fitCard.peakCount = row.peakCount;
        EXPECT_EQ(errorOf(single()), QString::fromUtf8(row.singleError));
        EXPECT_EQ(errorOf(mixture()), QString::fromUtf8(row.mixtureError));
    }
    EXPECT_EQ(
        appState.errorMessage(), QStringLiteral("Heatmap fit failed: Too few points for multi-peak 2D fit (200)"));

    // The mixture asks the engine for at most six components, from two.
    for (const auto &[peakCount, sent] : {std::pair(qint64(1), "n_components=2)"),
             std::pair(qint64(3), "n_components=3)"), std::pair(qint64(8), "n_components=6)")}) {
        resetFakeModule(engine);
        scriptAnswer(engine, "fit_gaussian_2d_mixture", mixtureAnswer);
        grid = diagonalGrid(200);
        fitCard.peakCount = peakCount;
        ASSERT_TRUE(mixture().isSuccess());
        EXPECT_TRUE(recordedCalls(engine).first().endsWith(QLatin1String(sent))) << sent;
    }

    // A flat range fails before any cell is read; cells that are all unusable count 0.
    resetFakeModule(engine);
    grid = diagonalGrid(30);
    grid.xMax = grid.xMin;
    EXPECT_EQ(errorOf(single()), QStringLiteral("Invalid heatmap axis range"));
    EXPECT_EQ(errorOf(custom()), QStringLiteral("Invalid heatmap axis range"));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Heatmap custom fit failed: Invalid heatmap axis range"));
    grid = diagonalGrid(30);
    grid.yMin = grid.yMax = 3;
    EXPECT_EQ(errorOf(mixture()), QStringLiteral("Invalid heatmap axis range"));
    grid = diagonalGrid(30);
    for (model::HeatMapData::DataPoint &cell : grid.cells)
        cell.value = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(errorOf(single()), QStringLiteral("Too few points for 2D fit (0)"));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Heatmap fit failed: Too few points for 2D fit (0)"));
    EXPECT_EQ(errorOf(custom()), QStringLiteral("Too few points for custom 2D fit (0)"));
    EXPECT_TRUE(recordedCalls(engine).isEmpty());
    EXPECT_FALSE(appState.isLoading());
}

TEST_F(HeatMapFitRunsTest, TheRegionOfInterestKeepsCellsOnItsBounds)
{
    // Cells at x = 0, 0.5, ..., 9.5 and y = 0, 1, ..., 19.
    fitCard.useROI = true;
    fitCard.roiXMin = 2;
    fitCard.roiXMax = 50;
    fitCard.roiYMin = 4;
    fitCard.roiYMax = 50;
    EXPECT_EQ(errorOf(single()), QStringLiteral("Too few points for 2D fit (16)"));
    fitCard.roiXMin = fitCard.roiYMin = 0;
    EXPECT_EQ(errorOf(single()), QString());
    fitCard.roiXMin = 100;
    fitCard.roiXMax = 200;
    EXPECT_EQ(errorOf(single()), QStringLiteral("Too few points for 2D fit (0)"));
    // A region whose minimum exceeds its maximum keeps nothing.
    fitCard.roiXMin = 50;
    fitCard.roiXMax = 0;
    EXPECT_EQ(errorOf(single()), QStringLiteral("Too few points for 2D fit (0)"));
}

TEST_F(HeatMapFitRunsTest, RecordsCarryTheFitCardsId)
{
    grid = diagonalGrid(100);
    const auto first = single();
    const auto second = single();
    ASSERT_TRUE(first.isSuccess() && second.isSuccess());
    EXPECT_EQ(first.value().id, fitCard.id);
    EXPECT_EQ(second.value().id, fitCard.id);
    EXPECT_EQ(first.value().fitCardId, fitCard.id);
    EXPECT_EQ(first.value().sourceHeatMapCardId, source.id);
    EXPECT_EQ(first.value().amplitudeErr, 0.01);
    EXPECT_FALSE(first.value().thetaErr.has_value());
    EXPECT_EQ(first.value().nPoints, 400);

    fitCard.peakCount = 2;
    const auto mixtureFirst = mixture();
    const auto mixtureSecond = mixture();
    ASSERT_TRUE(mixtureFirst.isSuccess() && mixtureSecond.isSuccess());
    ASSERT_EQ(mixtureFirst.value().components.size(), 2);
    EXPECT_EQ(mixtureFirst.value().id, fitCard.id);
    EXPECT_EQ(mixtureFirst.value().components[1].x0Err, 0.1);
    // Fresh component ids on every fit.
    EXPECT_NE(mixtureFirst.value().components[0].id, mixtureFirst.value().components[1].id);
    EXPECT_NE(mixtureFirst.value().components[0].id, mixtureSecond.value().components[0].id);
    EXPECT_EQ(mixtureFirst.value().offset, 0.5);
}

TEST_F(HeatMapFitRunsTest, CustomFitSendsItsFormulaRegionAndGuesses)
{
    customCard.customFitMode = model::CustomFitMode::predefined;
    customCard.predefinedDistribution = model::HeatMapPredefinedDist2D::tripleGaussian;
    customCard.initialGuesses.clear();
    const QString triple = QStringLiteral(
        "offset + a1*exp(-(((x-x01)**2)/(2*sx1**2) + ((y-y01)**2)/(2*sy1**2))) + a2*exp(-(((x-x02)**2)/(2*sx2**2) + "
        "((y-y02)**2)/(2*sy2**2))) + a3*exp(-(((x-x03)**2)/(2*sx3**2) + ((y-y03)**2)/(2*sy3**2)))");
    ASSERT_EQ(triple.size(), 195);
    const auto predefined = custom();
    ASSERT_TRUE(predefined.isSuccess()) << predefined.error().what();
    EXPECT_EQ(predefined.value().formula, triple);
    EXPECT_EQ(predefined.value().id, customCard.id);
    EXPECT_EQ(predefined.value().nPoints, 20);
    EXPECT_EQ(predefined.value().paramNames, (QStringList {QStringLiteral("amp"), QStringLiteral("x0")}));
    EXPECT_TRUE(recordedCalls(engine).first().endsWith(QStringLiteral("formula='") + triple
        + QStringLiteral("', xmin_val=None, xmax_val=None, ymin_val=None, ymax_val=None, user_guesses='')")));

    resetFakeModule(engine);
    scriptAnswer(engine, "fit_custom_surface_2d", customAnswer);
    customCard.customFitMode = model::CustomFitMode::formula;
    customCard.customFormula = QStringLiteral("a*x + b*y");
    customCard.initialGuesses = QStringLiteral("a=1");
    customCard.useROI = true;
    customCard.roiXMin = -1;
    customCard.roiXMax = 100;
    customCard.roiYMin = -2;
    customCard.roiYMax = 200;
    const auto typed = custom();
    ASSERT_TRUE(typed.isSuccess()) << typed.error().what();
    EXPECT_EQ(typed.value().formula, QStringLiteral("a*x + b*y"));
    EXPECT_TRUE(recordedCalls(engine).first().endsWith(QStringLiteral(
        "formula='a*x + b*y', xmin_val=-1.0, xmax_val=100.0, ymin_val=-2.0, ymax_val=200.0, user_guesses='a=1')")));
}

TEST_F(HeatMapFitRunsTest, FailuresBeforeTheGrid)
{
    state::AnalysisRunTask task;
    task.cancel();
    const auto cancelled = finish<model::HeatMapGaussian2DFitResult>(
        [&](auto done) { appState.fitHeatMapGaussian2D(fitCard, source, std::move(done), task); });
    ASSERT_FALSE(cancelled.isSuccess());
    EXPECT_FALSE(preparedCard.has_value());
    EXPECT_EQ(appState.errorMessage(),
        QStringLiteral("Heatmap fit failed: The Python call was cancelled before it started."));

    appState.heatMapGridPreparation = nullptr;
    EXPECT_FALSE(custom().isSuccess());
    EXPECT_FALSE(appState.isLoading());
    EXPECT_TRUE(recordedCalls(engine).isEmpty());
}

} // namespace korvane::test
