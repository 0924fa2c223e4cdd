// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapFitCard.h"
#include "model/coding/Json.h"
#include "model/heatmap/HeatMapCustomFitCard.h"

#include "common/ModelTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

namespace {

const char *const commonKeys = "id sourceHeatMapCardId overlayHeatMapCardId fitDomain xVariableId yVariableId "
                               "zVariableId analysisBinShape analysisBinsX analysisBinsY analysisHexDensity "
                               "analysisAutoBinResolution analysisAggregationMode ";

template <typename Card> void setEveryOptional(Card &card)
{
    card.sourceHeatMapCardId = card.overlayHeatMapCardId = card.xVariableId = card.yVariableId = card.zVariableId
        = card.exportedZVariableId = card.exportedSurfaceXVariableId = card.exportedSurfaceYVariableId
        = card.exportedSurfaceZVariableId = card.derivedFunctionId = QUuid::createUuid();
    card.analysisBinShape = HeatMapBinShape::hexagonal;
    card.analysisBinsX = 40;
    card.analysisBinsY = 30;
    card.analysisHexDensity = 20;
    card.analysisAggregationMode = HeatMapAggregationMode::max;
}

// The stored form of a new card, but its id, as the records' tables give it.
const char *const newFitCard = R"j({"fitDomain": "Surface", "analysisAutoBinResolution": true,
    "model": "2D Gaussian", "peakCount": 1, "useROI": false, "roiXMin": -1, "roiXMax": 1, "roiYMin": -1,
    "roiYMax": 1, "isVisible": true, "showOverlay": true, "lineWidth": 1.5, "lineStyle": "Solid",
    "showSurface": true, "surfaceOpacity": 0.35, "surfaceColorScheme": "turbo", "showColorbar": true,
    "pinColorbar": false, "colorbarX": 0.84, "colorbarY": 0.5, "colorbarTitle": "", "showCenter": true,
    "centerSymbolSize": 36, "showContours": true, "contourSigmaMax": 3, "contourMode": "Sigma (1σ,2σ,...)",
    "contourLevelsText": "", "contourGridResolution": 256, "showContourValues": false, "dataLabel": ""})j";

const char *const newCustomFitCard = R"j({"fitDomain": "Surface", "analysisAutoBinResolution": true,
    "densityValueMode": "Density", "isVisible": true, "dataLabel": "", "customFitMode": "Predefined",
    "predefinedDistribution": "Gaussian Peak",
    "customFormula": "offset + amp * exp(-(((x-x0)**2)/(2*sx**2) + ((y-y0)**2)/(2*sy**2)))",
    "initialGuesses": "", "useROI": false, "roiXMin": -1, "roiXMax": 1, "roiYMin": -1, "roiYMax": 1,
    "showCustomFit": true, "lineWidth": 1.5, "lineStyle": "Solid", "showSurface": true, "surfaceOpacity": 0.28,
    "surfaceColorScheme": "viridis", "showColorbar": true, "pinColorbar": false, "colorbarX": 0.84,
    "colorbarY": 0.5, "colorbarTitle": "", "showCenter": true, "centerSymbolSize": 24, "showContours": true,
    "contourSigmaMax": 3, "contourMode": "Sigma (1σ,2σ,...)", "contourLevelsText": "",
    "contourGridResolution": 256, "showContourValues": false})j";

// Every member of @p form stands in @p stored with the same value.
::testing::AssertionResult holds(const Json &stored, const Json &form)
{
    for (auto it = form.cbegin(); it != form.cend(); ++it) {
        if (!stored.contains(it.key()) || stored[it.key()] != it.value())
            return ::testing::AssertionFailure() << it.key() << ": " << stored.value(it.key(), Json()).dump();
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(HeatMapFitCards, NewCardsAndCardsWithoutKeysHoldTheTableValues)
{
    for (const Json &stored : {toJson(HeatMapFitCard {}), toJson(fromJson<HeatMapFitCard>(json("{}")))}) {
        EXPECT_TRUE(holds(stored, json(newFitCard)));
        EXPECT_EQ(stored.size(), json(newFitCard).size() + 2) << "the id and the line colour besides";
    }
    for (const Json &stored : {toJson(HeatMapCustomFitCard {}), toJson(fromJson<HeatMapCustomFitCard>(json("{}")))}) {
        EXPECT_TRUE(holds(stored, json(newCustomFitCard)));
        EXPECT_EQ(stored.size(), json(newCustomFitCard).size() + 2);
    }
    EXPECT_EQ(HeatMapFitCard {}.overlayColorData, namedColor(NamedColor::red));
    EXPECT_EQ(HeatMapCustomFitCard {}.customFitColorData, namedColor(NamedColor::green));
    EXPECT_NE(fromJson<HeatMapFitCard>(json("{}")).id, fromJson<HeatMapFitCard>(json("{}")).id);
}

TEST(HeatMapFitCards, WriteEveryKeyInOrder)
{
    HeatMapFitCard fit;
    setEveryOptional(fit);
    EXPECT_EQ(keysOf(toJson(fit)),
        words((std::string(commonKeys)
            + "model peakCount useROI roiXMin roiXMax roiYMin roiYMax isVisible showOverlay overlayColorData "
              "lineWidth lineStyle showSurface surfaceOpacity surfaceColorScheme showColorbar pinColorbar colorbarX "
              "colorbarY colorbarTitle showCenter centerSymbolSize showContours contourSigmaMax contourMode "
              "contourLevelsText contourGridResolution showContourValues dataLabel exportedZVariableId "
              "exportedSurfaceXVariableId exportedSurfaceYVariableId exportedSurfaceZVariableId derivedFunctionId")
                  .c_str()));

    HeatMapCustomFitCard custom;
    setEveryOptional(custom);
    EXPECT_EQ(keysOf(toJson(custom)),
        words((std::string(commonKeys)
            + "densityValueMode isVisible dataLabel customFitMode predefinedDistribution customFormula "
              "initialGuesses useROI roiXMin roiXMax roiYMin roiYMax showCustomFit customFitColorData lineWidth "
              "lineStyle showSurface surfaceOpacity surfaceColorScheme showColorbar pinColorbar colorbarX colorbarY "
              "colorbarTitle showCenter centerSymbolSize showContours contourSigmaMax contourMode contourLevelsText "
              "contourGridResolution showContourValues exportedZVariableId exportedSurfaceXVariableId "
              "exportedSurfaceYVariableId exportedSurfaceZVariableId derivedFunctionId")
                  .c_str()));

    // Values are stored as given: a region minimum above its maximum stays.
    fit.roiXMin = 5;
    fit.roiXMax = -5;
    fit.peakCount = 0;
    fit.overlayColorData = {1, 0, 0, 0.5};
    fit.contourMode = HeatMapFitContourMode::value;
    EXPECT_EQ(compact(toJson(throughText(fit))), compact(toJson(fit)));
    custom.customFitMode = CustomFitMode::formula;
    custom.customFormula = QStringLiteral("a*x + b*y");
    custom.initialGuesses = QStringLiteral("a=1, b=2");
    custom.predefinedDistribution = HeatMapPredefinedDist2D::tripleGaussian;
    EXPECT_EQ(compact(toJson(throughText(custom))), compact(toJson(custom)));
}

TEST(HeatMapFitCards, OlderCardsAndTheirReadingRules)
{
    const char *const source = "11111111-2222-3333-4444-555555555555";
    const auto onlySource
        = fromJson<HeatMapFitCard>(json(R"({"sourceHeatMapCardId": "11111111-2222-3333-4444-555555555555"})"));
    EXPECT_EQ(onlySource.overlayHeatMapCardId, QUuid::fromString(QLatin1String(source)));
    EXPECT_EQ(onlySource.fitDomain, HeatMapFitDomain::surface);
    EXPECT_EQ(onlySource.model, HeatMapFitModel::gaussian2D);
    EXPECT_EQ(onlySource.peakCount, 1);
    const Json rewritten = toJson(onlySource);
    EXPECT_EQ(rewritten["overlayHeatMapCardId"], source);
    EXPECT_FALSE(rewritten.contains("xVariableId"));

    const auto customSource
        = fromJson<HeatMapCustomFitCard>(json(R"({"sourceHeatMapCardId": "11111111-2222-3333-4444-555555555555",
        "overlayHeatMapCardId": null})"));
    EXPECT_EQ(customSource.overlayHeatMapCardId, customSource.sourceHeatMapCardId);
    EXPECT_FALSE(fromJson<HeatMapFitCard>(json("{}")).overlayHeatMapCardId);

    struct Case
    {
        const char *text;
        qint64 peakCount;
        std::optional<HeatMapAggregationMode> aggregation;
    };
    const Case cases[] = {
        {R"j({"model": "2D Gaussian (Multi-Peak)"})j", 2, std::nullopt},
        {R"j({"model": "2D Gaussian (Multi-Peak)", "peakCount": 5})j", 5, std::nullopt},
        {R"j({"peakCount": 5})j", 5, std::nullopt},
        {R"j({"analysisAggregationMode": "Count"})j", 1, HeatMapAggregationMode::sampleCount},
        {R"j({"analysisAggregationMode": "Mean"})j", 1, HeatMapAggregationMode::mean},
        {R"j({"analysisAggregationMode": null})j", 1, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fromJson<HeatMapFitCard>(json(c.text)).peakCount, c.peakCount) << c.text;
        EXPECT_EQ(fromJson<HeatMapFitCard>(json(c.text)).analysisAggregationMode, c.aggregation) << c.text;
        EXPECT_EQ(fromJson<HeatMapCustomFitCard>(json(c.text)).analysisAggregationMode, c.aggregation) << c.text;
    }
    EXPECT_EQ(toJson(fromJson<HeatMapFitCard>(json(cases[3].text)))["analysisAggregationMode"], "Sample Count");
}

TEST(HeatMapFitCards, ReadingFailsOnValuesOfTheWrongKind)
{
    struct Case
    {
        const char *text;
        bool fails;
    };
    const Case cases[] = {
        {R"j({"contourMode": "Sigma (1σ,2σ,...)"})j", false},
        {R"j({"contourMode": "Sigma (1s,2s,...)"})j", true},
        {R"j({"contourMode": "Fraction of Peak", "fitDomain": "Density"})j", false},
        {R"j({"fitDomain": "surface"})j", true},
        {R"j({"analysisBinsX": 40.5})j", true},
        {R"j({"analysisBinShape": "Hexagonal", "analysisBinsX": 40})j", false},
        {R"j({"sourceHeatMapCardId": "card"})j", true},
        {R"j({"roiXMin": "1"})j", true},
        {R"j({"predefinedDistribution": "Mexican Hat", "customFitMode": "Formula"})j", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(failsToRead<HeatMapFitCard>(json(c.text)), c.fails) << c.text;
        EXPECT_EQ(failsToRead<HeatMapCustomFitCard>(json(c.text)), c.fails) << c.text;
    }
    EXPECT_TRUE(failsToRead<HeatMapFitCard>(json(R"({"model": "2d gaussian"})")));
    EXPECT_TRUE(failsToRead<HeatMapFitCard>(json(R"({"overlayColorData": {"r": 1}})")));
    EXPECT_TRUE(failsToRead<HeatMapCustomFitCard>(json(R"({"predefinedDistribution": "Gaussian"})")));
    EXPECT_TRUE(failsToRead<HeatMapCustomFitCard>(json(R"({"customFitMode": "formula"})")));
}

TEST(HeatMapFitCards, FormulasOfTheCustomFit)
{
    using D = HeatMapPredefinedDist2D;
    struct Case
    {
        D distribution;
        const char *text;
        const char *formula;
    };
    const Case cases[] = {
        {D::gaussian, "Gaussian Peak", "offset + amp * exp(-(((x-x0)**2)/(2*sx**2) + ((y-y0)**2)/(2*sy**2)))"},
        {D::lorentzian, "Lorentzian Peak", "offset + amp / (1 + ((x-x0)/gx)**2 + ((y-y0)/gy)**2)"},
        {D::mexicanHat, "Mexican Hat",
            "offset + amp * (1 - (((x-x0)**2 + (y-y0)**2)/(s**2))) * exp(-((x-x0)**2 + (y-y0)**2)/(2*s**2))"},
        {D::doubleGaussian, "Double Gaussian Peaks",
            "offset + a1*exp(-(((x-x01)**2)/(2*sx1**2) + ((y-y01)**2)/(2*sy1**2))) + "
            "a2*exp(-(((x-x02)**2)/(2*sx2**2) + ((y-y02)**2)/(2*sy2**2)))"},
        {D::tripleGaussian, "Triple Gaussian Peaks",
            "offset + a1*exp(-(((x-x01)**2)/(2*sx1**2) + ((y-y01)**2)/(2*sy1**2))) + "
            "a2*exp(-(((x-x02)**2)/(2*sx2**2) + ((y-y02)**2)/(2*sy2**2))) + "
            "a3*exp(-(((x-x03)**2)/(2*sx3**2) + ((y-y03)**2)/(2*sy3**2)))"},
    };
    ASSERT_EQ(storedCases<D>().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(storedCases<D>()[i], c.distribution);
        EXPECT_EQ(storedText(c.distribution), QString::fromUtf8(c.text));
        EXPECT_EQ(predefinedFormula(c.distribution), QString::fromUtf8(c.formula));
    }

    HeatMapCustomFitCard card;
    EXPECT_EQ(card.fittedFormula(), QString::fromUtf8(cases[0].formula));
    card.predefinedDistribution = D::lorentzian;
    card.customFormula = QStringLiteral("a*x*y");
    EXPECT_EQ(card.fittedFormula(), QString::fromUtf8(cases[1].formula));
    card.customFitMode = CustomFitMode::formula;
    EXPECT_EQ(card.fittedFormula(), QStringLiteral("a*x*y"));
    card.customFitMode = CustomFitMode::predefined;
    EXPECT_EQ(card.fittedFormula(), QString::fromUtf8(cases[1].formula));
    EXPECT_EQ(card.customFormula, QStringLiteral("a*x*y")) << "the user's formula is kept";

    EXPECT_EQ(
        storedCases<HeatMapFitModel>(), (std::array {HeatMapFitModel::gaussian2D, HeatMapFitModel::gaussian2DMixture}));
    EXPECT_EQ(storedText(HeatMapFitContourMode::sigma), QStringLiteral("Sigma (1\u03c3,2\u03c3,...)"));
    EXPECT_EQ(storedText(HeatMapFitContourMode::fraction), QStringLiteral("Fraction of Peak"));
    EXPECT_EQ(storedText(HeatMapFitContourMode::value), QStringLiteral("Z Value"));
}
