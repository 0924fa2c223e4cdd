// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/AUCCard.h"
#include "model/cards/FSSCollapseCard.h"
#include "model/cards/FitCard.h"
#include "model/cards/HistogramCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/figure/FigureSeriesColorOwner.h"

#include "model/figure/FigureTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;
using Key = FigureOutputKey::Kind;

namespace {

const QUuid figure = testId(1);
const CodableColor teal {0.0, 0.5, 0.5, 1.0};

template <typename Card>
FigureLayerCatalog::ResolvedSeriesColors colorsFor(
    const Card &card, std::initializer_list<std::pair<FigureOutputKey, CodableColor>> entries)
{
    FigureLayerCatalog::ResolvedSeriesColors colors;
    for (const auto &[output, color] : entries)
        colors.insert(FigureLayerID {figure, {SeriesColorOwnerKind<Card>::value, card.id}, output}, color);
    return colors;
}

} // namespace

TEST(AllocatedSeriesColors, AnEqualTextKeepsTheCardsOwnColour)
{
    // The resolved colour differs only in opacity: the card keeps its own, alpha 0.5 included.
    FitCard card;
    card.colorData = {0.2, 0.4, 0.6, 0.5};
    const FitCard allocated = FigureLayerCatalog::allocated(
        card, figure, colorsFor(card, {{Key::data, {0.2, 0.4, 0.6, 1.0}}, {Key::fit, teal}}));
    EXPECT_EQ(allocated.colorData, (CodableColor {0.2, 0.4, 0.6, 0.5}));
    EXPECT_EQ(allocated.fitLineColorData, teal);
    // Without entries nothing changes.
    EXPECT_EQ(FigureLayerCatalog::allocated(card, figure, {}), card);
}

TEST(AllocatedSeriesColors, PeakMarkersFollowTheFitColourUnlessSetApart)
{
    PeakFitCard following;
    following.markerColorData = following.fitLineColorData;
    PeakFitCard apart;
    const CodableColor ownMarker = apart.markerColorData;
    for (PeakFitCard *card : {&following, &apart}) {
        const PeakFitCard allocated = FigureLayerCatalog::allocated(
            *card, figure, colorsFor(*card, {{Key::data, {0.9, 0.9, 0.1, 1}}, {Key::fit, teal}}));
        EXPECT_EQ(allocated.colorData, (CodableColor {0.9, 0.9, 0.1, 1}));
        EXPECT_EQ(allocated.fitLineColorData, teal);
        EXPECT_EQ(allocated.markerColorData, card == &following ? teal : ownMarker);
    }
}

TEST(AllocatedSeriesColors, EachOutputTakesItsOwnEntry)
{
    // Three FSS rows take three row colours; a histogram's fit colour goes to the field its fit
    // kind draws with; an AUC fill that showed the line colour follows it.
    FSSCollapseCard fss;
    const QList<CodableColor> rowColors {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    FigureLayerCatalog::ResolvedSeriesColors colors;
    for (qsizetype i = 0; i < fss.rows.size(); ++i)
        colors.insert(FigureLayerID {figure, {AnalysisCardKind::fssCollapse, fss.id},
                          FigureOutputKey(Key::fssSeries, fss.rows.at(i).id)},
            rowColors.at(i));
    const FSSCollapseCard allocatedFSS = FigureLayerCatalog::allocated(fss, figure, colors);
    ASSERT_EQ(allocatedFSS.rows.size(), 3);
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(allocatedFSS.rows.at(i).colorData, rowColors.at(i));

    HistogramCard histogram;
    histogram.fitType = HistogramFitType::custom;
    const HistogramCard allocatedHistogram
        = FigureLayerCatalog::allocated(histogram, figure, colorsFor(histogram, {{Key::fit, teal}}));
    EXPECT_EQ(allocatedHistogram.customFitColorData, teal);
    EXPECT_EQ(allocatedHistogram.gaussianFitColorData, histogram.gaussianFitColorData);

    AUCCard auc;
    auc.fillColorData = auc.lineColorData;
    const AUCCard allocatedAUC = FigureLayerCatalog::allocated(auc, figure, colorsFor(auc, {{Key::primary, teal}}));
    EXPECT_EQ(allocatedAUC.lineColorData, teal);
    EXPECT_EQ(allocatedAUC.fillColorData, teal);
}
