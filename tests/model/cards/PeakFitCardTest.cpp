// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/PeakFitCard.h"
#include "model/data/Variable.h"
#include "model/results/PeakDeconvolutionResult.h"

#include "CardsTestSupport.h"

#include <cmath>
#include <limits>

using namespace korvane::model;
using namespace korvane::test;
using korvane::test::values::notANumber;

namespace {

Variable variable(QList<double> values)
{
    Variable v;
    v.setData(std::move(values));
    return v;
}

PeakSeed seed(double center, std::optional<double> amplitude = std::nullopt, bool enabled = true)
{
    PeakSeed s;
    s.center = center;
    s.amplitude = amplitude;
    s.isEnabled = enabled;
    s.label = QStringLiteral("P%1").arg(center);
    return s;
}

} // namespace

TEST(PeakFitCard, NewAndStoredCardsDifferOnlyInTheLegendSwitches)
{
    const PeakFitCard read = fromJson<PeakFitCard>(json("{}"));
    const PeakFitCard made;
    EXPECT_TRUE(read.showDataInLegend && read.showFitInLegend);
    EXPECT_FALSE(read.showComponentsInLegend || read.showBaselineInLegend || read.showPeakMarkersInLegend
        || read.showResidualsInLegend);
    EXPECT_TRUE(made.showComponentsInLegend && made.showBaselineInLegend && made.showPeakMarkersInLegend
        && made.showResidualsInLegend);

    PeakFitCard same = made;
    same.id = read.id;
    same.showComponentsInLegend = same.showBaselineInLegend = same.showPeakMarkersInLegend = same.showResidualsInLegend
        = false;
    EXPECT_EQ(same, read);
    EXPECT_EQ(read.baselineMode, PeakBaselineMode::linear);
    EXPECT_EQ(read.maxPeaks, 12);
    EXPECT_EQ(read.colorData, (CodableColor {0.12, 0.44, 0.76, 1.0}));
    EXPECT_EQ(read.markerSymbol, PlotSymbolType::triangle);
    EXPECT_EQ(read.componentLineStyle, LineStyle::dotted);
    EXPECT_EQ(read.componentPaletteColors.size(), 8);

    EXPECT_EQ(fromJson<PeakFitCard>(json(R"({"componentPaletteColors":[]})")).componentPaletteColors,
        PeakFitCard::defaultComponentPalette());
    EXPECT_EQ(throughText(made), made);
}

TEST(PeakFitCard, StoredFormKeepsEveryFieldInOrder)
{
    PeakFitCard card;
    card.xVariableId = card.yVariableId = card.exportedPeakCenterVarId = card.exportedPeakHeightVarId
        = card.exportedPeakFWHMVarId = card.exportedPeakAreaVarId = card.exportedCurveXVarId
        = card.exportedTotalFitYVarId = card.exportedBaselineYVarId = card.parentId = QUuid::createUuid();
    card.dataMarker = PlotSymbolType::cross;
    card.polarity = PeakPolarity::negative;
    card.shapeMode = PeakShapeMode::mixed;
    card.baselineMode = PeakBaselineMode::none;
    card.seeds = {seed(1.5, 2.0), seed(3.0)};
    card.seeds[1].shape = PeakComponentShape::voigt;
    card.seeds[1].fwhmGuess = 0.4;
    card.seeds[1].centerBoundsHalfWidth = 0.1;
    card.exportedComponentVarIds = {{0, QUuid::createUuid()}, {11, QUuid::createUuid()}};
    card.componentPaletteColors = {{1, 0, 0, 1}};
    const Json stored = toJson(card);
    EXPECT_EQ(keysOf(stored),
        words("id xVariableId yVariableId xMinText xMaxText polarity baselineMode shapeMode prominenceText "
              "minWidthText maxWidthText minDistanceText heightThresholdText maxPeaks seeds showDataLine "
              "dataMarker symbolSize dataLineWidth dataLineStyle colorData showTotalFit fitLineColorData "
              "fitLineWidth fitLineStyle showBaseline baselineColorData baselineLineWidth baselineLineStyle "
              "showComponents showComponentWithBaseline componentLineWidth componentLineStyle "
              "componentPaletteColors showPeakMarkers markerColorData markerSymbol markerSize showResiduals "
              "residualColorData residualLineWidth residualLineStyle yOffset dataLabel fitLabel baselineLabel "
              "peakMarkersLabel residualsLabel showDataInLegend showFitInLegend showComponentsInLegend "
              "showBaselineInLegend showPeakMarkersInLegend showResidualsInLegend exportedPeakCenterVarId "
              "exportedPeakHeightVarId exportedPeakFWHMVarId exportedPeakAreaVarId exportedCurveXVarId "
              "exportedTotalFitYVarId exportedBaselineYVarId exportedComponentVarIds parentId isExpanded"));
    EXPECT_EQ(keysOf(stored.at("exportedComponentVarIds")), words("0 11"));
    EXPECT_EQ(stored.at("polarity"), "Negative Dips");
    EXPECT_EQ(stored.at("baselineMode"), "None (0)");
    EXPECT_EQ(stored.at("shapeMode"), "Mixed (Per Peak)");
    EXPECT_EQ(keysOf(stored.at("seeds")[0]), words("id label shape center amplitude lockCenter isEnabled"));
    EXPECT_EQ(keysOf(stored.at("seeds")[1]),
        words("id label shape center fwhmGuess lockCenter centerBoundsHalfWidth isEnabled"));
    EXPECT_EQ(throughText(card), card);

    struct Case
    {
        const char *text;
        bool fails;
    };
    const Case cases[] = {
        {R"({"polarity":"Positive Peaks","shapeMode":"Voigt","baselineMode":"Constant"})", false},
        {R"({"polarity":"positive"})", true},
        {R"({"baselineMode":"None"})", true},
        {R"({"seeds":[{"center":2}]})", false},
        {R"({"seeds":[{"label":"no centre"}]})", true},
        {R"({"seeds":[{"center":2,"shape":"gaussian"}]})", true},
        {R"({"exportedComponentVarIds":{"x":"11111111-2222-3333-4444-555555555555"}})", true},
        {R"({"maxPeaks":12.5})", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(failsToRead<PeakFitCard>(json(c.text)), c.fails) << c.text;

    const PeakSeed bare = fromJson<PeakSeed>(json(R"({"center":-2.5})"));
    EXPECT_EQ(bare.label, QStringLiteral("Peak"));
    EXPECT_EQ(bare.shape, PeakComponentShape::gaussian);
    EXPECT_TRUE(bare.isEnabled);
    EXPECT_FALSE(bare.lockCenter || bare.amplitude || bare.fwhmGuess || bare.centerBoundsHalfWidth);
    PeakSeed zero = bare;
    PeakSeed negativeZero = bare;
    zero.center = 0.0;
    negativeZero.center = -0.0;
    EXPECT_EQ(qHash(zero), qHash(negativeZero));
}

TEST(PeakFitCard, ComponentColoursWrapAndGrow)
{
    PeakFitCard card;
    const QList<CodableColor> palette = PeakFitCard::defaultComponentPalette();
    EXPECT_EQ(card.componentColor(-1), (CodableColor {0.55, 0.43, 0.39, 1.0}));
    EXPECT_EQ(card.componentColor(8), palette[0]);
    EXPECT_EQ(card.componentColor(-17), palette[7]);
    EXPECT_EQ(card.componentColor(std::numeric_limits<int>::min()), palette[0]);

    const CodableColor mine {0.1, 0.2, 0.3, 1};
    PeakFitCard unchanged = card;
    unchanged.setComponentColor(mine, -2);
    EXPECT_EQ(unchanged, card);
    // Indices beyond 4,095 are ignored like negative ones rather than growing the palette.
    unchanged.setComponentColor(mine, 4096);
    unchanged.setComponentColor(mine, std::numeric_limits<int>::max());
    EXPECT_EQ(unchanged, card);

    PeakFitCard three = card;
    three.setComponentColor(mine, 3);
    QList<CodableColor> expected = palette;
    expected[3] = mine;
    EXPECT_EQ(three.componentPaletteColors, expected);

    PeakFitCard ten = card;
    ten.componentPaletteColors.clear();
    ten.setComponentColor(mine, 10);
    expected = palette;
    expected << palette[0] << palette[1] << mine;
    EXPECT_EQ(ten.componentPaletteColors, expected);
    EXPECT_EQ(ten.componentColor(11), palette[0]);

    PeakFitCard last = card;
    last.setComponentColor(mine, 4095);
    EXPECT_EQ(last.componentPaletteColors.size(), 4096);
    EXPECT_EQ(last.componentColor(4095), mine);

    PeakFitCard own = card;
    own.componentPaletteColors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    EXPECT_EQ(own.componentColor(3), (CodableColor {0, 1, 0, 1}));
    own.setComponentColor(mine, 4);
    EXPECT_EQ(
        own.componentPaletteColors, (QList<CodableColor> {{1, 0, 0, 1}, {0, 1, 0, 1}, palette[2], palette[3], mine}));
}

TEST(PeakFitCard, InputPointsFollowTheData)
{
    const Variable x = variable({0.5, 1.5, values::notANumber, 3.5});
    const Variable y = variable({1, 2, 3, values::notANumber});
    const Variable shortX = variable({0, 1, 2});
    const Variable empty = variable({});
    const QList<Variable> variables {x, y, shortX, empty};

    PeakFitCard card;
    card.yOffset = 10;
    EXPECT_TRUE(card.resolvedInputPoints(variables).isEmpty());
    card.yVariableId = y.id;
    EXPECT_EQ(card.resolvedInputPoints(variables), (PlotPoints {{0, 11}, {1, 12}, {2, 13}}));
    card.xVariableId = x.id;
    EXPECT_EQ(card.resolvedInputPoints(variables), (PlotPoints {{0.5, 11}, {1.5, 12}}));
    card.xVariableId = shortX.id;
    EXPECT_TRUE(card.resolvedInputPoints(variables).isEmpty());
    card.xVariableId = QUuid::createUuid();
    EXPECT_TRUE(card.resolvedInputPoints(variables).isEmpty());
    card.xVariableId.reset();
    card.yVariableId = empty.id;
    EXPECT_TRUE(card.resolvedInputPoints(variables).isEmpty());
    card.yVariableId = QUuid::createUuid();
    EXPECT_TRUE(card.resolvedInputPoints(variables).isEmpty());
}

TEST(PeakFitCard, DropPinsFromSeeds)
{
    const Variable x = variable({0, 1, 2, 3, 4});
    const Variable y = variable({1, 5, 2, 5, 0});
    PeakFitCard card;
    card.xVariableId = x.id;
    card.yVariableId = y.id;
    card.yOffset = 1;
    card.seeds = {seed(1.4, 2.0), seed(9.0, std::nullopt, false), seed(values::notANumber), seed(2.5),
        seed(3.2, values::notANumber)};

    const QList<PeakDropPin> pins = card.resolvedDropPins({x, y}, nullptr);
    ASSERT_EQ(pins.size(), 3);
    EXPECT_EQ(pins[0],
        (PeakDropPin {QStringLiteral("seed_0_") + uuidText(card.seeds[0].id), 1.4, 4, 6, card.seeds[0].label}));
    // The disabled seed does not count; the seed without a finite centre does.
    EXPECT_EQ(pins[1].id, QStringLiteral("seed_2_") + uuidText(card.seeds[3].id));
    // Halfway between two points the earlier one wins; without an amplitude the pin starts at
    // the lowest data point.
    EXPECT_EQ(pins[1].yEnd, 3.0);
    EXPECT_EQ(pins[1].yStart, 1.0);
    EXPECT_EQ(pins[2].yEnd, 6.0);
    EXPECT_EQ(pins[2].yStart, 1.0);

    card.polarity = PeakPolarity::negative;
    EXPECT_EQ(card.resolvedDropPins({x, y}, nullptr)[1].yStart, 6.0);

    // Without usable data, the amplitude and the offset place the pins; a seed whose amplitude
    // is not a number then has no end and no pin.
    const Variable shortX = variable({0, 1, 2, 3});
    card.xVariableId = shortX.id;
    const QList<PeakDropPin> blind = card.resolvedDropPins({shortX, y}, nullptr);
    ASSERT_EQ(blind.size(), 2);
    EXPECT_EQ(blind[0].yEnd, 3.0);
    EXPECT_EQ(blind[0].yStart, 1.0);
    EXPECT_EQ(blind[1].yEnd, 1.0);
    EXPECT_EQ(blind[1].yStart, 1.0);

    for (PeakSeed &s : card.seeds)
        s.isEnabled = false;
    EXPECT_TRUE(card.resolvedDropPins({x, y}, nullptr).isEmpty());
}

TEST(PeakFitCard, DropPinsFromAFitIgnoreTheSeeds)
{
    PeakFitCard card;
    card.yOffset = 0.5;
    card.seeds = {seed(1.0, 1.0)};
    PeakDeconvolutionResult result;
    result.baselineIntercept = 1;
    result.baselineSlope = 2;
    EXPECT_TRUE(card.resolvedDropPins({}, &result).isEmpty());

    DeconvolvedPeakRow first;
    first.peakIndex = 3;
    first.label = QStringLiteral("Peak A");
    first.center = 2;
    first.height = 4;
    DeconvolvedPeakRow broken = first;
    broken.height = std::numeric_limits<double>::infinity();
    DeconvolvedPeakRow second = first;
    second.peakIndex = 12;
    second.label = QStringLiteral("β");
    second.center = -1;
    second.height = -0.5;
    result.peaks = {first, broken, second};
    EXPECT_EQ(card.resolvedDropPins({}, &result),
        (QList<PeakDropPin> {{QStringLiteral("fit_3_Peak A"), 2, 5.5, 9.5, QStringLiteral("Peak A")},
            {QStringLiteral("fit_12_β"), -1, -0.5, -1.0, QStringLiteral("β")}}));
}

TEST(PeakFitCard, ParsesOptionalTypedNumbersWithItsMessages)
{
    using Parsed = PeakFitCard::ParsedOptionalDouble;
    struct Case
    {
        const char *text;
        bool positive, zero;
        Parsed expected;
    };
    const Case cases[] = {
        {" \n\t", true, false, {}},
        {"1,5", false, false, {1.5, std::nullopt}},
        {" -2e-3 ", false, false, {-0.002, std::nullopt}},
        {"inf", false, false, {std::nullopt, QStringLiteral("Min width must be a finite number.")}},
        {"1.5 mm", true, true, {std::nullopt, QStringLiteral("Min width must be a finite number.")}},
        {"0", true, true, {0.0, std::nullopt}},
        {"0", true, false, {std::nullopt, QStringLiteral("Min width must be positive.")}},
        {"-1", true, true, {std::nullopt, QStringLiteral("Min width must be non-negative.")}},
        {"-1", true, false, {std::nullopt, QStringLiteral("Min width must be positive.")}},
        {"-1", false, true, {-1.0, std::nullopt}},
        {"3", true, false, {3.0, std::nullopt}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PeakFitCard::parseOptionalDouble(
                      QString::fromUtf8(c.text), QStringLiteral("Min width"), c.positive, c.zero),
            c.expected)
            << c.text;
    }
}
