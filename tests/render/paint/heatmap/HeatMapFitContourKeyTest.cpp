// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapChart.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

const QUuid heatMapId = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000001}"));
const QUuid fitId = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000002}"));
const QUuid customId = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000003}"));

render::HeatMapChart::Inputs inputsWithOneFitOfEachKind()
{
    render::HeatMapChart::Inputs inputs;
    model::HeatMapCard card;
    card.id = heatMapId;
    inputs.card = render::HeatMapBinding<model::HeatMapCard>::constant(card);
    model::HeatMapFitCard fit;
    fit.id = fitId;
    fit.overlayHeatMapCardId = heatMapId;
    fit.overlayColorData = model::CodableColor {1, 0.5, 0.25, 1};
    inputs.fitCards = {fit};
    model::HeatMapGaussian2DFitResult result;
    result.x0 = 1;
    result.y0 = 2;
    result.sigmaX = 0.5;
    result.sigmaY = 0.25;
    result.theta = 0;
    result.amplitude = 1234567;
    result.offset = -1;
    inputs.gaussianFitResults.insert(fitId, result);
    model::HeatMapCustomFitCard custom;
    custom.id = customId;
    custom.overlayHeatMapCardId = heatMapId;
    custom.customFitMode = model::CustomFitMode::formula;
    custom.customFormula = QStringLiteral("a*x+y");
    custom.customFitColorData = model::CodableColor {0, 0, 1, 1};
    inputs.customFitCards = {custom};
    return inputs;
}

} // namespace

TEST(HeatMapFitContourKey, ListsEachShownFitWithItsLookAndResult)
{
    render::HeatMapChart::State state;
    state.gridData = model::HeatMapData {};
    state.gridData->xMax = 10;
    const render::HeatMapChart chart(inputsWithOneFitOfEachKind(), state);
    EXPECT_EQ(chart.fitContourTaskKey(),
        QStringLiteral("00000000-0000-4000-8000-000000000001|0|10|0|1|"
                       "00000000-0000-4000-8000-000000000002|Sigma (1σ,2σ,...)||3|256|1.5000|Solid|1.0000|0.5000|"
                       "0.2500|2D Gaussian|1|1|2|0.5|0.25|0|1.23457e+06|-1|"
                       "00000000-0000-4000-8000-000000000003|Sigma (1σ,2σ,...)||3|256|1.5000|Solid|0.0000|0.0000|"
                       "1.0000|a*x+y|nores"));
}

TEST(HeatMapFitContourKey, LineColourCountsButItsAlphaAndHiddenFitsDoNot)
{
    render::HeatMapChart::Inputs inputs = inputsWithOneFitOfEachKind();
    const QString key = render::HeatMapChart(inputs).fitContourTaskKey();
    inputs.fitCards[0].overlayColorData.a = 0.2;
    EXPECT_EQ(render::HeatMapChart(inputs).fitContourTaskKey(), key);
    inputs.fitCards[0].overlayColorData.g = 0.6;
    EXPECT_NE(render::HeatMapChart(inputs).fitContourTaskKey(), key);

    inputs = inputsWithOneFitOfEachKind();
    inputs.fitCards[0].showContours = false;
    inputs.customFitCards[0].isVisible = false;
    EXPECT_EQ(render::HeatMapChart(inputs).fitContourTaskKey(), QStringLiteral("00000000-0000-4000-8000-000000000001|0|1|0|1"));
}
