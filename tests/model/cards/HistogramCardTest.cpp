// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/HistogramCard.h"
#include "model/cards/HistogramCustomFitCard.h"

#include "CardsTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

TEST(HistogramCard, AnEmptyObjectReadsAsANewCard)
{
    const HistogramCard card = fromJson<HistogramCard>(json("{}"));
    EXPECT_FALSE(card.id.isNull());
    EXPECT_NE(card.id, fromJson<HistogramCard>(json("{}")).id);
    EXPECT_FALSE(card.variableId || card.yVariableId || card.derivedFunctionId);
    EXPECT_TRUE(card.xmin.isEmpty() && card.xmax.isEmpty());
    EXPECT_EQ(card.nBins, 50);
    EXPECT_EQ(card.vizStyle, HistogramVizStyle::bars);
    EXPECT_EQ(card.fitType, HistogramFitType::gaussian);
    EXPECT_EQ(card.gaussianComponents, 1);
    EXPECT_TRUE(card.showGaussianFit && card.showCustomFit);
    EXPECT_EQ(card.barColorData, namedColor(NamedColor::blue));
    EXPECT_EQ(card.gaussianFitColorData, namedColor(NamedColor::red));
    EXPECT_EQ(card.customFitColorData, (CodableColor {0.1, 0.7, 0.2, 1.0}));
    EXPECT_EQ(card.errorBarColorData, namedColor(NamedColor::secondary));
    EXPECT_EQ(card.barOpacity, 0.6);
    EXPECT_EQ(card.lineWidth, 1.5);
    EXPECT_EQ(card.lineStyle, LineStyle::dashed);
    EXPECT_EQ(card.scatterSymbolSize, 22.5);
    EXPECT_FALSE(card.showErrorBars || card.preBinned);
    EXPECT_EQ(card.errorBarCapFraction, 0.35);

    HistogramCard made;
    made.id = card.id;
    EXPECT_EQ(made, card);
    EXPECT_EQ(keysOf(toJson(card)),
        words("id xmin xmax nBins vizStyle fitType gaussianComponents showGaussianFit showCustomFit customFitMode "
              "predefinedDistribution customFormula initialGuesses barColorData gaussianFitColorData "
              "customFitColorData errorBarColorData barOpacity lineWidth lineStyle scatterSymbolSize showErrorBars "
              "errorBarCapFraction dataLabel fitLabel preBinned"));
    HistogramCard full(QUuid::createUuid());
    full.yVariableId = full.derivedFunctionId = QUuid::createUuid();
    full.fitType = HistogramFitType::custom;
    full.customFitMode = CustomFitMode::formula;
    full.predefinedDistribution = PredefinedDist::lorentzian;
    full.customFormula = QStringLiteral("a*exp(-(x-b)^2)");
    EXPECT_EQ(throughText(full), full);
    EXPECT_EQ(keysOf(toJson(full)).front(), "id");
    EXPECT_EQ(keysOf(toJson(full))[1], "variableId");
    EXPECT_EQ(keysOf(toJson(full)).back(), "derivedFunctionId");
}

TEST(HistogramCard, EnumerationTextsAreExact)
{
    struct Case
    {
        const char *member;
        bool fails;
    };
    const Case cases[] = {
        {R"("vizStyle":"Bars")", false},
        {R"("vizStyle":"bars")", true},
        {R"("vizStyle":"Scatter")", false},
        {R"("fitType":"Gaussian Fit")", false},
        {R"("fitType":"Gaussian")", true},
        {R"("fitType":"Custom Fit")", false},
        {R"("customFitMode":"Formula")", false},
        {R"("predefinedDistribution":"Bimodal Gaussian")", false},
        {R"("predefinedDistribution":"bimodalGaussian")", true},
        {R"("nBins":"50")", true},
        {R"("gaussianComponents":null)", false},
    };
    for (const Case &c : cases) {
        const std::string text = std::string("{") + c.member + "}";
        EXPECT_EQ(failsToRead<HistogramCard>(json(text.c_str())), c.fails) << text;
    }
    EXPECT_EQ(fromJson<HistogramCard>(json(R"({"fitType":"Custom Fit"})")).fitType, HistogramFitType::custom);
}

TEST(HistogramCard, LegendLabels)
{
    struct Case
    {
        const char *dataLabel;
        const char *fitLabel;
        std::optional<QString> variableName;
        const char *histogram;
        const char *gaussian;
    };
    const Case cases[] = {
        {" \n Zählrate\t", "", std::nullopt, "Zählrate", "Zählrate Gaussian Fit"},
        {"", "", QStringLiteral("  energy \n"), "energy", "energy Gaussian Fit"},
        {"", "", QStringLiteral(" "), "Histogram", "Gaussian Fit"},
        {"", "", std::nullopt, "Histogram", "Gaussian Fit"},
        {"Histogram", "", QStringLiteral("energy"), "Histogram", "Gaussian Fit"},
        {"", " \t ", QStringLiteral("energy"), "energy", "energy Gaussian Fit"},
        {"data", " my fit ", std::nullopt, "data", "my fit"},
    };
    for (const Case &c : cases) {
        HistogramCard card;
        card.dataLabel = QString::fromUtf8(c.dataLabel);
        card.fitLabel = QString::fromUtf8(c.fitLabel);
        EXPECT_EQ(card.histogramLegendLabel(c.variableName), QString::fromUtf8(c.histogram));
        EXPECT_EQ(card.gaussianFitLegendLabel(c.variableName), QString::fromUtf8(c.gaussian));
    }
}

TEST(HistogramCustomFitCard, DefaultsDifferFromTheHistogramCard)
{
    const HistogramCustomFitCard card = fromJson<HistogramCustomFitCard>(json("{}"));
    EXPECT_EQ(card.barOpacity, 0.5);
    EXPECT_EQ(card.lineStyle, LineStyle::solid);
    EXPECT_TRUE(card.showHistogram && card.showCustomFit);
    EXPECT_EQ(card.customFitColorData, (CodableColor {0.1, 0.7, 0.2, 1.0}));
    EXPECT_EQ(card.customFitMode, CustomFitMode::predefined);
    EXPECT_EQ(card.predefinedDistribution, PredefinedDist::gaussian);
    EXPECT_EQ(keysOf(toJson(card)),
        words("id preBinned xmin xmax nBins showCustomFit customFitMode predefinedDistribution customFormula "
              "initialGuesses showHistogram vizStyle barOpacity customFitColorData lineWidth lineStyle dataLabel"));

    HistogramCustomFitCard full(QUuid::createUuid());
    full.yVariableId = QUuid::createUuid();
    full.preBinned = true;
    full.vizStyle = HistogramVizStyle::step;
    EXPECT_EQ(keysOf(toJson(full)),
        words("id variableId preBinned yVariableId xmin xmax nBins showCustomFit customFitMode "
              "predefinedDistribution customFormula initialGuesses showHistogram vizStyle barOpacity "
              "customFitColorData lineWidth lineStyle dataLabel"));
    EXPECT_EQ(throughText(full), full);
    EXPECT_FALSE(fromJson<HistogramCustomFitCard>(toJson(HistogramCustomFitCard())).variableId);
    EXPECT_TRUE(failsToRead<HistogramCustomFitCard>(json(R"({"showHistogram":"yes"})")));
}
