// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/DualAxisCard.h"
#include "model/cards/ESFitCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/cards/XYPlotCard.h"

#include "CardsTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

// Cards as early versions of the application stored them, read, migrated and saved again.
TEST(OlderDocument, CardsOfEarlierVersionsOpenAndSaveInTheCurrentForm)
{
    const Json document = cardsFixture("older-cards.json");
    ASSERT_TRUE(document.is_object());

    const auto xyCards = fromJson<QList<XYPlotCard>>(document.at("xyPlotCards"));
    ASSERT_EQ(xyCards.size(), 1);
    const XYPlotCard &xy = xyCards[0];
    EXPECT_EQ(xy.seriesStyle, XYPlotSeriesStyle::step);
    EXPECT_FALSE(xy.showErrorBars);
    ASSERT_EQ(xy.dataOperations.size(), 1);
    EXPECT_EQ(xy.dataOperations[0].errorBarConstant, 0.5);
    EXPECT_EQ(xy.dataOperations[0].errorBarCapWidth, 4.0);
    EXPECT_EQ(xy.dataOperations[0].targetSeriesId, xy.id);
    ASSERT_EQ(xy._legacyAnnotations.size(), 2);
    EXPECT_EQ(xy._legacyAnnotations[1].label, QStringLiteral("Maximum"));
    // Saved again: no annotations, the operation stays, and a second reading adds nothing.
    const XYPlotCard reopened = throughText(xy);
    EXPECT_TRUE(reopened._legacyAnnotations.isEmpty());
    EXPECT_EQ(reopened.dataOperations, xy.dataOperations);

    const auto dualCards = fromJson<QList<DualAxisCard>>(document.at("dualAxisCards"));
    ASSERT_EQ(dualCards.size(), 1);
    const XYPlotCard converted = XYPlotCard::fromDualAxisCard(dualCards[0]);
    EXPECT_EQ(converted.id, dualCards[0].id);
    EXPECT_EQ(converted.dataLabel, QStringLiteral("Run 7"));
    EXPECT_EQ(converted.yAxisLabelRight, QStringLiteral("Pressure (kPa)"));
    EXPECT_EQ(converted.lineWidth, 2.0);
    ASSERT_EQ(converted.additionalSeries.size(), 2);
    EXPECT_EQ(converted.additionalSeries[0].dataLabel, QStringLiteral("pressure"));
    EXPECT_EQ(converted.additionalSeries[1].yFunctionId, QUuid::fromString(u"40000000-0000-4000-8000-000000000001"));
    EXPECT_TRUE(converted.hasPrimaryRenderableData());
    EXPECT_EQ(throughText(converted), converted);

    const ESFitCard es = fromJson<QList<ESFitCard>>(document.at("esScalingFitCards")).at(0);
    EXPECT_EQ(es.binnedSymbolType, PlotSymbolType::diamond);
    EXPECT_EQ(es.binnedSymbolSize, 9.0);
    EXPECT_EQ(es.binnedColorData, es.colorData);
    EXPECT_EQ(es.errorBarMode, ESErrorBarMode::standardError);
    EXPECT_EQ(throughText(es), es);

    const PeakFitCard peak = fromJson<QList<PeakFitCard>>(document.at("peakFitCards")).at(0);
    EXPECT_EQ(peak.polarity, PeakPolarity::negative);
    EXPECT_EQ(peak.componentPaletteColors, PeakFitCard::defaultComponentPalette());
    EXPECT_FALSE(peak.showComponentsInLegend);
    EXPECT_EQ(peak.exportedComponentVarIds.value(2), QUuid::fromString(u"60000000-0000-4000-8000-000000000002"));
    EXPECT_EQ(peak.seeds.at(0).label, QStringLiteral("Peak"));
    EXPECT_EQ(throughText(peak), peak);
}
