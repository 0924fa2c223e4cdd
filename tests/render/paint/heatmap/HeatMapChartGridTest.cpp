// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapChart.h"

#include "model/results/HeatMapChart.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

using namespace korvane;

namespace {

model::Variable gridSeries(const QList<double> &values)
{
    model::Variable made;
    made.setData(values);
    return made;
}

/// Spins the event loop until @p delivered is set, at most a few seconds.
void awaitDelivery(const bool &delivered)
{
    QElapsedTimer timer;
    timer.start();
    while (!delivered && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

/// The grid prepared for @p card, awaited; none when nothing arrived.
std::optional<model::HeatMapData> preparedGrid(const model::HeatMapCard &card, const QList<model::Variable> &variables,
    const QList<model::DerivedFunction> &functions)
{
    QObject context;
    bool delivered = false;
    model::HeatMapData grid;
    render::HeatMapChart::prepareGridData(
        card, variables, functions, std::nullopt, &context, [&](model::HeatMapData prepared) {
            grid = std::move(prepared);
            delivered = true;
        });
    awaitDelivery(delivered);
    return delivered ? std::optional(grid) : std::nullopt;
}

} // namespace

TEST(HeatMapChartGridTest, AFunctionCardBinsTheFunctionAtItsPoints)
{
    const QList<double> xs {0.3, 5.2, 9.7, 2.0, 7.5};
    const QList<double> ys {0.1, 2.4, 4.9, 3.3};
    QList<model::Variable> variables {gridSeries(xs), gridSeries(ys)};
    // What the function gives at the four common points, as a z variable.
    variables.append(gridSeries({0.3 * 0.3 + 0.1, 5.2 * 5.2 + 2.4, 9.7 * 9.7 + 4.9, 4.0 + 3.3}));
    model::DerivedFunction surface;
    surface.kind = model::DerivedFunction::Kind::customSurface2D;
    surface.formula = QStringLiteral("x**2 + y");
    model::DerivedFunction curve = surface;
    curve.id = QUuid::createUuid();
    curve.kind = model::DerivedFunction::Kind::customFormula;
    const model::HeatMapCard variableCard(
        variables[0].id, variables[1].id, variables[2].id, std::nullopt, model::HeatMapCardPurpose::scalarField);
    const model::HeatMapData expected = model::HeatMapChart::generateGridData(variableCard, variables);
    ASSERT_FALSE(expected.cells.isEmpty());

    struct Case
    {
        const char *what;
        QUuid functionId;
        std::optional<QUuid> yVariableId;
        bool binned;
    };
    const Case cases[] {
        {"surface function", surface.id, variables[1].id, true},
        {"curve function", curve.id, variables[1].id, false},
        {"missing function", QUuid::createUuid(), variables[1].id, false},
        {"missing Y variable", surface.id, QUuid::createUuid(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const model::HeatMapCard card(
            variables[0].id, c.yVariableId, std::nullopt, c.functionId, model::HeatMapCardPurpose::scalarField);
        const auto grid = preparedGrid(card, variables, {surface, curve});
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->cells.size(), c.binned ? expected.cells.size() : 0);
        if (!c.binned)
            continue;
        EXPECT_EQ(grid->zMin, expected.zMin);
        EXPECT_EQ(grid->zMax, expected.zMax);
        for (qsizetype i = 0; i < grid->cells.size(); ++i) {
            const double want = expected.cells[i].value;
            EXPECT_TRUE(std::isnan(want) ? std::isnan(grid->cells[i].value) : grid->cells[i].value == want)
                << "cell " << i;
        }
    }
}

TEST(HeatMapChartGridTest, PreparedGridEqualsTheGeneratedOneAndArrivesLater)
{
    const QList<model::Variable> variables {
        gridSeries({0.3, 5.2, 9.7}), gridSeries({0.1, 2.4, 4.9}), gridSeries({1.0, 2.0, 3.0})};
    const model::HeatMapCard scalarCard(
        variables[0].id, variables[1].id, variables[2].id, std::nullopt, model::HeatMapCardPurpose::scalarField);
    model::HeatMapCard spectrogramCard(
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, model::HeatMapCardPurpose::spectrogram);
    spectrogramCard.hasRun = true;
    model::SpectrogramResult result;
    result.timeCenters = {0.5, 1.5};
    result.frequencies = {0.0, 10.0, 20.0};
    result.gridValues = {{1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0}};
    const struct
    {
        const char *what;
        model::HeatMapCard card;
        std::optional<model::SpectrogramResult> spectrogram;
    } cases[] = {{"scalar field", scalarCard, std::nullopt}, {"spectrogram", spectrogramCard, result}};
    for (const auto &c : cases) {
        QObject context;
        bool delivered = false;
        model::HeatMapData grid;
        render::HeatMapChart::prepareGridData(
            c.card, variables, {}, c.spectrogram, &context, [&](model::HeatMapData prepared) {
                grid = std::move(prepared);
                delivered = true;
            });
        EXPECT_FALSE(delivered) << c.what;
        awaitDelivery(delivered);
        ASSERT_TRUE(delivered) << c.what;
        const model::HeatMapData expected
            = model::HeatMapChart::generateGridData(c.card, variables, std::nullopt, c.spectrogram);
        ASSERT_FALSE(expected.cells.isEmpty()) << c.what;
        ASSERT_EQ(grid.cells.size(), expected.cells.size()) << c.what;
        EXPECT_EQ(grid.xMin, expected.xMin) << c.what;
        EXPECT_EQ(grid.yMax, expected.yMax) << c.what;
    }
}

TEST(HeatMapChartGridTest, AMissingFunctionGivesTheEmptyGridAndAGoneReceiverGetsNothing)
{
    const QList<model::Variable> variables {gridSeries({0.0, 1.0}), gridSeries({0.0, 1.0})};
    const model::HeatMapCard functionCard(
        variables[0].id, variables[1].id, std::nullopt, QUuid::createUuid(), model::HeatMapCardPurpose::scalarField);
    QObject context;
    bool delivered = false;
    model::HeatMapData grid;
    grid.cells.append(model::HeatMapData::DataPoint {});
    render::HeatMapChart::prepareGridData(
        functionCard, variables, {}, std::nullopt, &context, [&](model::HeatMapData prepared) {
            grid = std::move(prepared);
            delivered = true;
        });
    awaitDelivery(delivered);
    ASSERT_TRUE(delivered);
    EXPECT_TRUE(grid.cells.isEmpty());

    bool lateCall = false;
    auto gone = std::make_unique<QObject>();
    render::HeatMapChart::prepareGridData(
        functionCard, variables, {}, std::nullopt, gone.get(), [&](model::HeatMapData) { lateCall = true; });
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(lateCall);
}
