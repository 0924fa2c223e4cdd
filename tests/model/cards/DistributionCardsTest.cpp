// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/CDFCard.h"
#include "model/cards/FitExtrapolation.h"
#include "model/cards/ESFitCard.h"
#include "model/cards/FitCard.h"
#include "model/cards/XminDiagnosticCard.h"
#include "model/results/ESScalingResult.h"

#include "CardsTestSupport.h"

#include <cmath>

using namespace korvane::model;
using namespace korvane::test;

namespace {

const char *const onlyId = R"({"id":"11111111-2222-3333-4444-555555555555"})";

Json withMember(const char *key, Json value)
{
    Json in = json(onlyId);
    in[key] = std::move(value);
    return in;
}

} // namespace

// ---- Distribution fit card ----------------------------------------------------------------

TEST(FitCard, ReadsDefaultsAndWritesInItsKeyOrder)
{
    const FitCard card = fromJson<FitCard>(json(onlyId));
    EXPECT_EQ(card.fitType, FitCard::FitMode::powerLaw);
    EXPECT_EQ(card.nBins, 50);
    EXPECT_EQ(card.binningType, BinningType::logarithmic);
    EXPECT_EQ(card.symbolType, PlotSymbolType::circle);
    EXPECT_EQ(card.symbolSize, 16.875);
    EXPECT_EQ(card.lineStyle, LineStyle::dashed);
    EXPECT_EQ(card.fitLineColorData, namedColor(NamedColor::red));
    EXPECT_EQ(card.colorData, namedColor(NamedColor::blue));
    EXPECT_EQ(card.lineWidth, 1.5);
    EXPECT_EQ(card.errorBarCapFraction, 0.35);
    EXPECT_TRUE(card.showDataInLegend && card.showFitInLegend && card.showFit && card.showDataPoints);
    EXPECT_TRUE(card.edges.isEmpty());

    FitCard made;
    made.id = card.id;
    EXPECT_EQ(made, card);
    EXPECT_EQ(throughText(card), card);
    EXPECT_EQ(keysOf(toJson(card)),
        words("id xmin xmax fitType colorData showFit symbolType symbolSize nBins binningType fitLineColorData "
              "lineStyle lineWidth dataLabel fitLabel autoEstimateXmin xminRangeMin xminRangeMax yOffset "
              "showDataInLegend showFitInLegend showDataPoints showErrorBars errorBarCapFraction extrapolateFit "
              "extrapolateXmin extrapolateXmax customFormula initialGuesses fssEnabled systemSize preBinned edges"));

    FitCard full = card;
    full.variableId = full.parentId = full.yVariableId = full.sVarId = full.psVarId = full.fitXVarId = full.fitYVarId
        = full.dxVarId = full.derivedFunctionId = QUuid::createUuid();
    full.estimatedXmin = 12.5;
    full.bestDistribution = QStringLiteral("truncated_power_law");
    full.fitType = FitCard::FitMode::customFormula;
    full.customFormula = QStringLiteral("A * x^(-alpha) * exp(-x / xc)");
    full.initialGuesses = QStringLiteral("A=1, alpha=1,5");
    full.edges = {1, 10, 100};
    EXPECT_EQ(keysOf(toJson(full)),
        words("id variableId xmin xmax fitType colorData showFit symbolType symbolSize nBins binningType "
              "fitLineColorData lineStyle lineWidth dataLabel fitLabel autoEstimateXmin estimatedXmin "
              "bestDistribution xminRangeMin xminRangeMax yOffset showDataInLegend showFitInLegend parentId "
              "showDataPoints showErrorBars errorBarCapFraction extrapolateFit extrapolateXmin extrapolateXmax "
              "customFormula initialGuesses fssEnabled systemSize preBinned yVariableId sVarId psVarId fitXVarId "
              "fitYVarId dxVarId derivedFunctionId edges"));
    EXPECT_EQ(throughText(full), full);
}

TEST(FitCard, EnumerationTextsAreExact)
{
    struct Case
    {
        const char *key;
        Json value;
        bool fails;
        std::function<bool(const FitCard &)> check;
    };
    const Case cases[] = {
        {"fitType", "Truncated PL", false, [](const FitCard &c) { return c.fitType == FitCard::FitMode::truncated; }},
        {"fitType", "Custom Formula", false,
            [](const FitCard &c) { return c.fitType == FitCard::FitMode::customFormula; }},
        {"fitType", "truncated", true, {}},
        {"fitType", "Truncated pl", true, {}},
        {"binningType", "Linear", false, [](const FitCard &c) { return c.binningType == BinningType::linear; }},
        {"binningType", "linear", true, {}},
        {"edges", Json::array(), false, [](const FitCard &c) { return c.edges.isEmpty(); }},
        {"edges", json(R"([1,"Infinity"])"), false, [](const FitCard &c) { return std::isinf(c.edges[1]); }},
        {"nBins", 50.5, true, {}},
        {"xmin", 1, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const Json in = withMember(c.key, c.value);
        EXPECT_EQ(failsToRead<FitCard>(in), c.fails);
        if (c.check) {
            EXPECT_TRUE(c.check(fromJson<FitCard>(in)));
        }
    }
    EXPECT_EQ(storedText(PredefinedDist::bimodalGaussian), QStringLiteral("Bimodal Gaussian"));
    EXPECT_EQ(storedText(CustomFitMode::formula), QStringLiteral("Formula"));
    EXPECT_EQ(enumFromStoredText<FitCard::FitMode>(QStringLiteral("Power Law")), FitCard::FitMode::powerLaw);
    EXPECT_EQ(enumFromStoredText<PredefinedDist>(QStringLiteral("uniform")), std::nullopt);
}

// ---- Energy-size scaling card -------------------------------------------------------------

TEST(ESFitCard, BinnedMarkerKeysFallBackToTheCloudsJustRead)
{
    const ESFitCard plain = fromJson<ESFitCard>(json(onlyId));
    EXPECT_EQ(plain.binnedSymbolType, PlotSymbolType::circle);
    EXPECT_EQ(plain.binnedSymbolSize, 16.875);
    EXPECT_EQ(plain.binnedColorData, namedColor(NamedColor::blue));
    EXPECT_EQ(plain.nBins, 20);
    EXPECT_EQ(plain.lineStyle, LineStyle::dashed);

    Json cloud = json(onlyId);
    cloud["symbolType"] = "Square";
    cloud["symbolSize"] = 8;
    cloud["colorData"] = json(R"({"r":0,"g":0.8,"b":0,"a":1})");
    const ESFitCard read = fromJson<ESFitCard>(cloud);
    EXPECT_EQ(read.binnedSymbolType, PlotSymbolType::square);
    EXPECT_EQ(read.binnedSymbolSize, 8.0);
    EXPECT_EQ(read.binnedColorData, (CodableColor {0, 0.8, 0, 1}));

    cloud["binnedSymbolType"] = "Cross";
    EXPECT_EQ(fromJson<ESFitCard>(cloud).binnedSymbolType, PlotSymbolType::cross);

    EXPECT_EQ(fromJson<ESFitCard>(withMember("errorBarMode", "SEM")).errorBarMode, ESErrorBarMode::standardError);
    EXPECT_TRUE(failsToRead<ESFitCard>(withMember("errorBarMode", "standardError")));
    EXPECT_TRUE(failsToRead<ESFitCard>(json("{}")));
}

TEST(ESFitCard, TheExtrapolatedLineSurvivesReopening)
{
    ESFitCard card;
    card.extrapolateFit = true;
    card.extrapolateXmin = QStringLiteral("-1");
    card.extrapolateXmax = QStringLiteral("4,5");
    card.sVariableId = card.eVariableId = card.parentId = card.derivedFunctionId = card.exportedSLogVarId
        = card.exportedEMeanLogVarId = card.exportedEStdLogVarId = card.exportedFitXVarId = card.exportedFitYVarId
        = QUuid::createUuid();
    EXPECT_EQ(throughText(card), card);
    EXPECT_EQ(keysOf(toJson(card)),
        words("id sVariableId eVariableId sMin sMax doBinning nBins colorData showFit showCloud symbolType "
              "symbolSize fitLineColorData lineStyle lineWidth dataLabel fitLabel yOffset showDataInLegend "
              "showFitInLegend parentId showBinnedPoints isExpanded extrapolateFit extrapolateXmin "
              "extrapolateXmax binnedSymbolType binnedSymbolSize binnedColorData showErrorBars errorBarMode "
              "errorBarCapFraction derivedFunctionId exportedSLogVarId exportedEMeanLogVarId "
              "exportedEStdLogVarId exportedFitXVarId exportedFitYVarId"));

    // Documents written before these keys were stored read with the new-card values.
    const ESFitCard older
        = fromJson<ESFitCard>(without(toJson(card), {"extrapolateFit", "extrapolateXmin", "extrapolateXmax"}));
    EXPECT_FALSE(older.extrapolateFit);
    EXPECT_TRUE(older.extrapolateXmin.isEmpty() && older.extrapolateXmax.isEmpty());
    EXPECT_NE(older, card);
}

TEST(ESFitCard, DataMarkersAndTheLegendMarker)
{
    ESFitCard card;
    card.symbolType = PlotSymbolType::diamond;
    card.symbolSize = 10;
    card.colorData = {1, 0, 0, 1};
    card.binnedSymbolType = PlotSymbolType::square;
    card.binnedSymbolSize = 20;
    card.binnedColorData = {0, 0, 1, 1};
    const DataMarkerStyle cloud {PlotSymbolType::diamond, 10, {1, 0, 0, 1}};
    const DataMarkerStyle binned {PlotSymbolType::square, 20, {0, 0, 1, 1}};

    ESScalingResult withBins;
    withBins.binnedData = BinnedData {{1, 2}, {3, 4}, {0.1}, std::nullopt};
    ESScalingResult emptyBins;
    emptyBins.binnedData = BinnedData {{1, 2}, {}, {0.1, 0.2}, std::nullopt};
    ESScalingResult rawOnlyNegative;
    rawOnlyNegative.rawS = QList<double> {-1, 2, 0};
    rawOnlyNegative.rawE = QList<double> {5, -1, 3};
    ESScalingResult rawPositive = rawOnlyNegative;
    rawPositive.rawE = QList<double> {5, 1e-9, 3};
    ESScalingResult rawHalf;
    rawHalf.rawS = QList<double> {1, 2};

    struct Case
    {
        const char *name;
        bool showCloud, doBinning, showBinned;
        const ESScalingResult *result;
        std::optional<DataMarkerStyle> marker;
    };
    const Case cases[] = {
        {"no result, cloud", true, false, false, nullptr, cloud},
        {"no result, binning shown", false, true, true, nullptr, binned},
        {"no result, binned shown without binning", false, false, true, nullptr, std::nullopt},
        {"no result, nothing shown", false, true, false, nullptr, std::nullopt},
        {"binned points exist", false, false, true, &withBins, binned},
        {"binned arrays of no common length", false, true, true, &emptyBins, std::nullopt},
        {"binned hidden, cloud hidden", false, true, false, &withBins, std::nullopt},
        {"cloud of non-positive points", true, false, false, &rawOnlyNegative, std::nullopt},
        {"cloud with one drawable point", true, false, false, &rawPositive, cloud},
        {"cloud without E", true, false, false, &rawHalf, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        card.showCloud = c.showCloud;
        card.doBinning = c.doBinning;
        card.showBinnedPoints = c.showBinned;
        EXPECT_EQ(card.resolvedDataLegendMarker(c.result), c.marker);
    }

    card.doBinning = false;
    card.showBinnedPoints = true;
    EXPECT_EQ(card.dataMarkerStyle(), cloud);
    card.doBinning = true;
    EXPECT_EQ(card.dataMarkerStyle(), binned);
    card.showCloud = false;
    EXPECT_EQ(card.cloudMarker(), std::nullopt);
    EXPECT_EQ(card.binnedMarker(), PlotSymbolType::square);
}

// ---- CDF card and result ----------------------------------------------------------------------

TEST(CDFCard, ReadsDefaultsAndKeepsTypedBounds)
{
    const CDFCard card = fromJson<CDFCard>(json(onlyId));
    EXPECT_EQ(card.fitType, CDFCard::FitMode::powerLaw);
    EXPECT_EQ(card.symbolType, PlotSymbolType::circle);
    EXPECT_EQ(card.symbolSize, 4.5);
    EXPECT_EQ(card.lineStyle, LineStyle::solid);
    EXPECT_EQ(card.lineWidth, 1.5);
    EXPECT_EQ(card.fitLineColorData, namedColor(NamedColor::red));
    EXPECT_TRUE(card.showDataInLegend && card.showFitInLegend);
    EXPECT_FALSE(card.extrapolateFit);
    EXPECT_EQ(keysOf(toJson(card)),
        words("id xmin xmax fitType colorData showFit symbolType symbolSize fitLineColorData lineStyle lineWidth "
              "dataLabel fitLabel autoEstimateXmin xminRangeMin xminRangeMax yOffset showDataInLegend "
              "showFitInLegend showDataPoints extrapolateFit extrapolateXmin extrapolateXmax"));

    CDFCard extrapolated = card;
    extrapolated.extrapolateFit = true;
    extrapolated.extrapolateXmin = QStringLiteral("-1");
    extrapolated.extrapolateXmax = QStringLiteral("4");
    extrapolated.variableId = QUuid::createUuid();
    extrapolated.estimatedXmin = 3.0;
    extrapolated.estimatedAlpha = 2.1;
    extrapolated.estimatedSigma = 0.02;
    extrapolated.estimatedLambda = 1e-4;
    extrapolated.bestDistribution = QStringLiteral("lognormal");
    EXPECT_EQ(throughText(extrapolated), extrapolated);
    EXPECT_EQ(keysOf(toJson(extrapolated)),
        words("id variableId xmin xmax fitType colorData showFit symbolType symbolSize fitLineColorData lineStyle "
              "lineWidth dataLabel fitLabel autoEstimateXmin estimatedXmin estimatedAlpha estimatedSigma "
              "estimatedLambda bestDistribution xminRangeMin xminRangeMax yOffset showDataInLegend "
              "showFitInLegend showDataPoints extrapolateFit extrapolateXmin extrapolateXmax"));

    EXPECT_EQ(fromJson<CDFCard>(withMember("fitType", "Log-Normal")).fitType, CDFCard::FitMode::logNormal);
    EXPECT_EQ(fromJson<CDFCard>(withMember("fitType", "Stretched Exponential")).fitType,
        CDFCard::FitMode::stretchedExponential);
    EXPECT_TRUE(failsToRead<CDFCard>(withMember("fitType", "logNormal")));
    EXPECT_EQ(enumFromStoredText<CDFCard::FitMode>(QStringLiteral("Truncated PL")), CDFCard::FitMode::truncated);
    EXPECT_EQ(enumFromStoredText<CDFCard::FitMode>(QStringLiteral("Truncated PL ")), std::nullopt);
}

namespace {

CDFFitResult cdfResult(CDFCard::FitMode mode, double alpha, std::optional<double> lambda)
{
    CDFFitResult result;
    result.id = QUuid::createUuid();
    result.fitMode = mode;
    result.alpha = alpha;
    result.lambda = lambda;
    result.xmin = 1;
    result.xmax = 1000;
    result.sigma = 0.0123;
    result.variableName = QStringLiteral("Größe");
    result.variableId = QUuid::createUuid();
    result.xValues = {1, 2, 3};
    result.cdfValues = {1, 0.5, 0.25};
    return result;
}

} // namespace

TEST(CDFFitResult, TextsUseTheCFormats)
{
    const CDFFitResult truncated = cdfResult(CDFCard::FitMode::truncated, 2.5, 0.001);
    EXPECT_EQ(truncated.parameterSummary(), QStringLiteral("alpha=2.500 Lambda=1.000e-03"));
    EXPECT_EQ(truncated.resultText(),
        QStringLiteral("CCDF fit:\n- type: Truncated PL\n- alpha: 2.500\n- Lambda: 1.000e-03\n"
                       "- KS distance D: 1.230e-02\n- range (log10): log₁₀: [0.00, 3.00]"));

    using Pairs = QList<std::pair<QString, QString>>;
    EXPECT_EQ(cdfResult(CDFCard::FitMode::logNormal, 0.25, std::nullopt).modelParameters(),
        (Pairs {{QStringLiteral("mu"), QStringLiteral("0.250")}, {QStringLiteral("sigma"), QStringLiteral("N/A")}}));
    EXPECT_EQ(cdfResult(CDFCard::FitMode::powerLaw, 2, 0.5).modelParameters(),
        (Pairs {{QStringLiteral("alpha"), QStringLiteral("2.000")}}));
    EXPECT_EQ(cdfResult(CDFCard::FitMode::stretchedExponential, 0.7, 12345.678).parameterSummary(),
        QStringLiteral("beta=0.700 Lambda=1.235e+04"));

    CDFFitResult normalised = cdfResult(CDFCard::FitMode::powerLaw, 2, std::nullopt);
    normalised.normalizationFactor = 0.5;
    const QStringList lines = normalised.resultText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.last(), QStringLiteral("- normalization: 0.5"));
    EXPECT_EQ(lines[4], QStringLiteral("- range (log10): log₁₀: [0.00, 3.00]"));
}

TEST(CDFFitResult, FitLineFromTheEngineOrFromTheModel)
{
    CDFFitResult engine = cdfResult(CDFCard::FitMode::powerLaw, 2, std::nullopt);
    engine.xmax = 100;
    engine.fitX = QList<double> {1, 10, 100, 1000};
    engine.fitY = QList<double> {1, 0.1, 0.01};
    EXPECT_EQ(engine.fitLine(100), (PlotPoints {{1, 1}, {10, 0.1}, {100, 0.01}}));

    const PlotPoints extended = engine.fitLine(100, std::nullopt, 10000.0);
    ASSERT_EQ(extended.size(), 100);
    EXPECT_TRUE(near(extended.front().x, 1));
    EXPECT_TRUE(near(extended.back().x, 10000));
    EXPECT_TRUE(near(extended.back().y, 1e-4));
    EXPECT_TRUE(near(std::log10(extended[34].x) - std::log10(extended[33].x), 4.0 / 99)); // even in log10 x

    CDFFitResult model = cdfResult(CDFCard::FitMode::powerLaw, 2, std::nullopt);
    model.xmax = 100;
    const PlotPoints line = model.fitLine(100);
    EXPECT_TRUE(near(line.front().y, 1) && near(line.back().x, 100) && near(line.back().y, 0.01));
    model.normalizationFactor = 3;
    EXPECT_EQ(model.fitLine(100).front().y, 1.0);
    EXPECT_TRUE(near(model.fitLine(100).back().y, 0.03));

    CDFFitResult truncated = cdfResult(CDFCard::FitMode::truncated, 2, 0.01);
    truncated.xmax = 100;
    EXPECT_TRUE(near(truncated.fitLine(2).back().y, 0.01 * std::exp(-0.01 * 99)));
    CDFFitResult plain = cdfResult(CDFCard::FitMode::powerLaw, 2, std::nullopt);
    plain.xmax = 100;
    for (const std::optional<double> lambda : {std::optional<double>(0.0), std::optional<double>()}) {
        truncated.lambda = lambda;
        EXPECT_EQ(truncated.fitLine(50), plain.fitLine(50));
    }

    struct Empty
    {
        const char *name;
        CDFFitResult result;
        int points;
        std::optional<double> low, high;
    };
    CDFFitResult backwards = model;
    backwards.xmin = 100;
    backwards.xmax = 10;
    CDFFitResult zero = model;
    zero.xmin = 0;
    const Empty empties[] = {
        {"log-normal without the engine's curve", cdfResult(CDFCard::FitMode::logNormal, 1, 1), 100, {}, {}},
        {"stretched exponential without it", cdfResult(CDFCard::FitMode::stretchedExponential, 1, 1), 100, {}, {}},
        {"one point", model, 1, {}, {}},
        {"no points", model, 0, {}, {}},
        {"lower end at zero", zero, 100, {}, {}},
        {"range backwards", backwards, 100, {}, {}},
        {"overrides backwards", model, 100, 50.0, 5.0},
        {"negative override", model, 100, -1.0, {}},
    };
    for (const Empty &e : empties)
        EXPECT_TRUE(e.result.fitLine(e.points, e.low, e.high).isEmpty()) << e.name;
}

TEST(CDFFitResult, LawsWithoutClosedFormKeepTheirOwnPointsInsideTypedBounds)
{
    for (const CDFCard::FitMode mode : {CDFCard::FitMode::logNormal, CDFCard::FitMode::stretchedExponential}) {
        CDFFitResult result = cdfResult(mode, 1, 1);
        result.fitX = QList<double> {1, 10, 100, 1000};
        result.fitY = QList<double> {1, 0.5, 0.1, 0.01};
        EXPECT_EQ(result.fitLine(100).size(), 4);
        // Bounds inclusive; the stored points are not resampled.
        EXPECT_EQ(result.fitLine(100, 10.0, 100.0), (PlotPoints {{10, 0.5}, {100, 0.1}}));
        EXPECT_TRUE(result.fitLine(100, 2000.0, 5000.0).isEmpty());
    }
}

TEST(FitExtrapolation, TypedBoundsReadWholeInCRulesAndOnlyFinite)
{
    const FitExtrapolation fit = FitExtrapolation::independent(true, QStringLiteral("1"), QStringLiteral("x"));
    EXPECT_EQ(fit.lower, 10.0);
    EXPECT_FALSE(fit.upper);
    EXPECT_EQ(FitExtrapolation::paired(true, QStringLiteral("1"), QStringLiteral("x")), FitExtrapolation {});
    const FitExtrapolation both = FitExtrapolation::paired(true, QStringLiteral("-1"), QStringLiteral("0x1p1"));
    EXPECT_EQ(both.lower, 0.1);
    EXPECT_EQ(both.upper, 100.0);
    EXPECT_EQ(FitExtrapolation::independent(false, QStringLiteral("1"), QStringLiteral("2")), FitExtrapolation {});
    // A decimal comma is no number, whatever the locale; nor are non-finite readings.
    for (const char *text : {"1,5", "-inf", "inf", "nan", "1e400"})
        EXPECT_FALSE(extrapolatedLinearBound(QString::fromUtf8(text), true)) << text;
}

TEST(CDFFitResult, StoredFormRequiresItsValues)
{
    CDFFitResult result = cdfResult(CDFCard::FitMode::truncated, 2.5, 0.001);
    const Json plain = toJson(result);
    EXPECT_EQ(
        keysOf(plain), words("id fitMode alpha xmin xmax sigma lambda variableName variableId xValues cdfValues"));
    EXPECT_EQ(fromJson<CDFFitResult>(plain), result);
    for (const char *key :
        {"id", "fitMode", "alpha", "xmin", "xmax", "sigma", "variableName", "variableId", "xValues", "cdfValues"})
        EXPECT_TRUE(failsToRead<CDFFitResult>(without(plain, {key}))) << key;

    result.normalizationFactor = 2;
    result.fitX = QList<double> {1, 2};
    result.fitY = QList<double> {1, std::numeric_limits<double>::infinity()};
    result.nTail = 812;
    EXPECT_EQ(keysOf(toJson(result)),
        words("id fitMode alpha xmin xmax sigma lambda normalizationFactor variableName "
              "variableId xValues cdfValues fitX fitY nTail"));
    EXPECT_EQ(throughText(result), result);
}

// ---- Xmin diagnostic --------------------------------------------------------------------------

TEST(XminDiagnosticCard, ReadsDefaultsFromNothing)
{
    const XminDiagnosticCard first = fromJson<XminDiagnosticCard>(json("{}"));
    const XminDiagnosticCard second = fromJson<XminDiagnosticCard>(json("{}"));
    EXPECT_NE(first.id, second.id);
    EXPECT_FALSE(first.variableId);
    EXPECT_EQ(first.distributionType, CDFCard::FitMode::powerLaw);
    EXPECT_FALSE(first.useXminRange || first.useHardXmax);
    EXPECT_TRUE(first.xminRangeMin.isEmpty() && first.hardXmax.isEmpty() && first.dataLabel.isEmpty());
    EXPECT_EQ(first.lineColorData(), namedColor(NamedColor::purple));
    EXPECT_EQ(first.markerColorData, namedColor(NamedColor::orange));
    EXPECT_EQ(keysOf(toJson(first)),
        words("id distributionType useXminRange xminRangeMin xminRangeMax useHardXmax "
              "hardXmax dataLabel lineColorData markerColorData"));
    XminDiagnosticCard full = first;
    full.variableId = full.exportedXminVariableId = full.exportedDVariableId = QUuid::createUuid();
    full.distributionType = CDFCard::FitMode::stretchedExponential;
    EXPECT_EQ(throughText(full), full);
    EXPECT_TRUE(failsToRead<XminDiagnosticCard>(json(R"({"distributionType":"power law"})")));
}

TEST(XminDiagnosticCard, TypedRangeAndLimit)
{
    struct Case
    {
        bool use;
        const char *low, *high;
        std::optional<std::pair<double, double>> range;
    };
    const Case cases[] = {
        {true, " 0\t", "2", std::pair {1.0, 100.0}},
        {true, "-1.5", "+3e0", std::pair {std::pow(10, -1.5), 1000.0}},
        {true, "2", "0", std::nullopt},
        {true, "1", "1", std::nullopt},
        {true, "0", "zwei", std::nullopt},
        {true, "0,5", "2", std::nullopt},
        {true, "0\n", "2", std::nullopt}, // only blanks are trimmed
        {true, "", "2", std::nullopt},
        {true, "nan", "2", std::nullopt},
        {false, "0", "2", std::nullopt},
    };
    XminDiagnosticCard card;
    for (const Case &c : cases) {
        card.useXminRange = c.use;
        card.xminRangeMin = QString::fromUtf8(c.low);
        card.xminRangeMax = QString::fromUtf8(c.high);
        const auto range = card.xminSearchRange();
        ASSERT_EQ(range.has_value(), c.range.has_value()) << c.low << " " << c.high;
        if (range) {
            EXPECT_TRUE(near(range->first, c.range->first) && near(range->second, c.range->second));
        }
    }

    card.useHardXmax = true;
    card.hardXmax = QStringLiteral(" 3 ");
    card.distributionType = CDFCard::FitMode::truncated;
    EXPECT_EQ(card.hardUpperLimit(), 1000.0);
    EXPECT_EQ(card.tailModelText(), QStringLiteral("truncated_power_law"));
    card.hardXmax = QStringLiteral("drei");
    EXPECT_EQ(card.hardUpperLimit(), std::nullopt);
    card.hardXmax = QStringLiteral("3");
    card.useHardXmax = false;
    EXPECT_EQ(card.hardUpperLimit(), std::nullopt);
    card.useHardXmax = true;
    for (const CDFCard::FitMode mode :
        {CDFCard::FitMode::powerLaw, CDFCard::FitMode::logNormal, CDFCard::FitMode::stretchedExponential}) {
        card.distributionType = mode;
        EXPECT_EQ(card.hardUpperLimit(), std::nullopt);
        EXPECT_EQ(card.tailModelText(), QStringLiteral("power_law"));
    }
}

template <typename Card>
constexpr bool lineColorAssignable = requires(Card card, CodableColor color) { card.lineColorData = color; };

TEST(XminDiagnosticCard, MarkerColourFollowsAMatchingLineColour)
{
    // Only the setter changes the line colour, so the rule always runs.
    EXPECT_FALSE(lineColorAssignable<XminDiagnosticCard>);
    XminDiagnosticCard card;
    card.setLineColorData({0.5, 0.2, 0.8, 1.0});
    card.markerColorData = {0.5, 0.2, 0.8, 0.4};
    card.setLineColorData({0, 1, 0, 1});
    EXPECT_EQ(card.markerColorData, (CodableColor {0, 1, 0, 1}));
    card.markerColorData = {1, 0, 0, 1};
    card.setLineColorData({0, 0, 1, 1});
    EXPECT_EQ(card.lineColorData(), (CodableColor {0, 0, 1, 1}));
    EXPECT_EQ(card.markerColorData, (CodableColor {1, 0, 0, 1}));
    // Below the text's 8-bit precision two colours count as the same.
    card.markerColorData = {0, 0, 1.0 - 1e-4, 1};
    card.setLineColorData({1, 1, 1, 1});
    EXPECT_EQ(card.markerColorData, (CodableColor {1, 1, 1, 1}));
}

TEST(XminTestResult, OptionalValuesMayBeMissing)
{
    XminTestResult result;
    result.id = QUuid::createUuid();
    result.variableName = QStringLiteral("Energie");
    result.variableId = QUuid::createUuid();
    result.distributionType = QStringLiteral("power_law");
    result.xmins = {1, 2, 4};
    result.Ds = {0.3, 0.1, 0.2};
    result.bestXmin = 2;
    result.bestAlpha = 2.2;
    result.bestSigma = 0.05;
    const Json plain = toJson(result);
    EXPECT_EQ(
        keysOf(plain), words("id variableName variableId distributionType xmins Ds bestXmin bestAlpha bestSigma"));
    const XminTestResult read = fromJson<XminTestResult>(plain);
    EXPECT_FALSE(read.nTail || read.hardXmax);
    EXPECT_EQ(read, result);
    for (const char *key :
        {"id", "variableName", "variableId", "distributionType", "xmins", "Ds", "bestXmin", "bestAlpha", "bestSigma"})
        EXPECT_TRUE(failsToRead<XminTestResult>(without(plain, {key}))) << key;

    result.powerLawAlpha = 2.1;
    result.truncatedAlpha = 1.9;
    result.truncatedLambda = 1e-3;
    result.comparisonR = -2.5;
    result.comparisonP = 0.01;
    result.nTail = 345;
    result.hardXmax = 1e4;
    EXPECT_EQ(keysOf(toJson(result)),
        words("id variableName variableId distributionType xmins Ds bestXmin bestAlpha bestSigma powerLawAlpha "
              "truncatedAlpha truncatedLambda comparisonR comparisonP nTail hardXmax"));
    EXPECT_EQ(throughText(result), result);
}
