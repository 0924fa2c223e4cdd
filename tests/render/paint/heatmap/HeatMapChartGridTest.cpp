// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapChartGrid.h"

#include "model/results/HeatMapChart.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>

#include <gtest/gtest.h>

#include <memory>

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

} // namespace

TEST(HeatMapChartGridTest, PreparedGridEqualsTheGeneratedOneAndArrivesLater)
{
    const QList<model::Variable> variables {gridSeries({0.3, 5.2, 9.7}), gridSeries({0.1, 2.4, 4.9}),
        gridSeries({1.0, 2.0, 3.0})};
    const model::HeatMapCard card(variables[0].id, variables[1].id, variables[2].id, std::nullopt,
        model::HeatMapCardPurpose::scalarField);
    QObject context;
    bool delivered = false;
    model::HeatMapData grid;
    render::HeatMapChart::prepareGridData(card, variables, {}, &context, [&](model::HeatMapData prepared) {
        grid = std::move(prepared);
        delivered = true;
    });
    EXPECT_FALSE(delivered);
    awaitDelivery(delivered);
    ASSERT_TRUE(delivered);
    const model::HeatMapData expected = model::HeatMapChart::generateGridData(card, variables);
    ASSERT_FALSE(expected.cells.isEmpty());
    ASSERT_EQ(grid.cells.size(), expected.cells.size());
    EXPECT_EQ(grid.xMin, expected.xMin);
    EXPECT_EQ(grid.yMax, expected.yMax);
}

TEST(HeatMapChartGridTest, FunctionCardsGiveTheEmptyGridAndAGoneReceiverGetsNothing)
{
    const QList<model::Variable> variables {gridSeries({0.0, 1.0}), gridSeries({0.0, 1.0})};
    const model::HeatMapCard functionCard(variables[0].id, variables[1].id, std::nullopt, QUuid::createUuid(),
        model::HeatMapCardPurpose::scalarField);
    QObject context;
    bool delivered = false;
    model::HeatMapData grid;
    grid.cells.append(model::HeatMapData::DataPoint {});
    render::HeatMapChart::prepareGridData(functionCard, variables, {}, &context, [&](model::HeatMapData prepared) {
        grid = std::move(prepared);
        delivered = true;
    });
    awaitDelivery(delivered);
    ASSERT_TRUE(delivered);
    EXPECT_TRUE(grid.cells.isEmpty());

    bool lateCall = false;
    auto gone = std::make_unique<QObject>();
    render::HeatMapChart::prepareGridData(functionCard, variables, {}, gone.get(), [&](model::HeatMapData) {
        lateCall = true;
    });
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(lateCall);
}
