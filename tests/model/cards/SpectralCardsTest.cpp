// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/PSDCard.h"
#include "model/cards/SpectrogramConfig.h"

#include "CardsTestSupport.h"

#include <cmath>

using namespace korvane::model;
using namespace korvane::test;

namespace {

using Bound = PSDCard::FrequencyBoundParseResult;

Bound hertz(double value)
{
    return {Bound::Kind::frequency, value, {}};
}

Bound error(const char *message)
{
    return {Bound::Kind::error, 0.0, QString::fromUtf8(message)};
}

} // namespace

TEST(PSDCard, DefaultsAndStoredForm)
{
    const PSDCard card = fromJson<PSDCard>(json("{}"));
    EXPECT_EQ(card.samplingRateText, QStringLiteral("1.0"));
    EXPECT_EQ(card.method, PSDMethod::welch);
    EXPECT_EQ(card.window, SpectralWindow::hann);
    EXPECT_EQ(card.overlapFraction, 0.5);
    EXPECT_EQ(card.detrend, PSDDetrend::constant);
    EXPECT_EQ(card.scaling, PSDScaling::density);
    EXPECT_EQ(card.displaySpace, PSDDisplaySpace::log10Log10);
    EXPECT_TRUE(card.showFit && card.logBinBeforeFit && card.showDataLine && card.isExpanded);
    EXPECT_EQ(card.logBinCount, 30);
    EXPECT_FALSE(card.dataMarker);
    EXPECT_EQ(card.symbolSize, 24.0);
    EXPECT_EQ(card.lineWidth, 2.0);
    EXPECT_EQ(card.lineStyle, LineStyle::dashed);
    EXPECT_TRUE(card.drawsData());

    PSDCard made;
    made.id = card.id;
    EXPECT_EQ(made, card);
    EXPECT_EQ(keysOf(toJson(card)),
        words("id samplingRateText method window npersegText overlapFraction detrend scaling displaySpace showFit "
              "fitFMinText fitFMaxText logBinBeforeFit logBinCount showDataLine symbolSize dataLineWidth "
              "dataLineStyle colorData fitLineColorData lineWidth lineStyle yOffset dataLabel fitLabel "
              "showDataInLegend showFitInLegend isExpanded"));

    PSDCard full = card;
    full.variableId = full.timeVariableId = full.derivedFunctionId = full.exportedFreqVarId = full.exportedPowerVarId
        = full.parentId = QUuid::createUuid();
    full.dataMarker = PlotSymbolType::plus;
    full.showDataLine = false;
    full.window = SpectralWindow::flattop;
    full.detrend = PSDDetrend::none;
    full.displaySpace = PSDDisplaySpace::linear;
    EXPECT_TRUE(full.drawsData());
    EXPECT_EQ(throughText(full), full);
    EXPECT_EQ(keysOf(toJson(full)),
        words("id variableId timeVariableId samplingRateText method window npersegText overlapFraction detrend "
              "scaling displaySpace showFit fitFMinText fitFMaxText logBinBeforeFit logBinCount showDataLine "
              "dataMarker symbolSize dataLineWidth dataLineStyle colorData fitLineColorData lineWidth lineStyle "
              "yOffset dataLabel fitLabel showDataInLegend showFitInLegend derivedFunctionId exportedFreqVarId "
              "exportedPowerVarId parentId isExpanded"));
    full.dataMarker.reset();
    EXPECT_FALSE(full.drawsData());
}

TEST(PSDCard, EnumerationTextsAreExact)
{
    const QByteArray logLog = storedText(PSDDisplaySpace::log10Log10).toUtf8();
    EXPECT_EQ(logLog.size(), 21);
    EXPECT_EQ(logLog, QByteArray("log\xE2\x82\x81\xE2\x82\x80\xE2\x80\x93log\xE2\x82\x81\xE2\x82\x80"));
    struct Case
    {
        const char *member;
        bool fails;
    };
    const Case cases[] = {
        {"\"displaySpace\":\"log\u2081\u2080\u2013log\u2081\u2080\"", false},
        {R"("displaySpace":"log10Log10")", true},
        {R"("displaySpace":"log10-log10")", true},
        {R"("window":"Flat-Top")", false},
        {R"("window":"flattop")", true},
        {R"("method":"Periodogram")", false},
        {R"("detrend":"None")", false},
        {R"("detrend":"none")", true},
        {R"("scaling":"Spectrum")", false},
        {R"("dataMarker":"Star")", true},
        {R"("logBinCount":"30")", true},
    };
    for (const Case &c : cases) {
        const std::string text = std::string("{") + c.member + "}";
        EXPECT_EQ(failsToRead<PSDCard>(json(text.c_str())), c.fails) << text;
    }
}

TEST(PSDCard, ReadsTypedFitBoundsAsHertz)
{
    struct Case
    {
        const char *text;
        PSDDisplaySpace space;
        bool upper;
        Bound expected;
    };
    const auto logLog = PSDDisplaySpace::log10Log10;
    const auto linear = PSDDisplaySpace::linear;
    const Case cases[] = {
        {"-1", logLog, false, hertz(0.1)},
        {" 2,5\n", logLog, false, hertz(std::pow(10.0, 2.5))},
        {"400", logLog, false, error("Fit log₁₀ f_min must be a finite number.")},
        {"-400", logLog, true, error("Fit log₁₀ f_max must be a finite number.")},
        {"abc", logLog, true, error("Fit log₁₀ f_max must be a finite number.")},
        {"inf", logLog, false, error("Fit log₁₀ f_min must be a finite number.")},
        {" \t ", logLog, false, Bound()},
        {"", linear, true, Bound()},
        {"0", linear, false, error("Fit f_min must be a positive finite frequency.")},
        {"-3", linear, true, error("Fit f_max must be a positive finite frequency.")},
        {"abc", linear, false, error("Fit f_min must be a positive finite frequency.")},
        {"1e3", linear, true, hertz(1000)},
        {"1,5", linear, true, hertz(1.5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const Bound bound = PSDCard::parseNaturalFrequencyBound(QString::fromUtf8(c.text), c.space, c.upper);
        EXPECT_EQ(bound.kind, c.expected.kind);
        EXPECT_TRUE(near(bound.hertz, c.expected.hertz));
        EXPECT_EQ(bound.message, c.expected.message);
    }
}

TEST(PSDCard, RewritesTypedBoundsForAnotherDisplaySpace)
{
    struct Case
    {
        const char *text;
        PSDDisplaySpace from, to;
        const char *expected;
    };
    const auto logLog = PSDDisplaySpace::log10Log10;
    const auto linear = PSDDisplaySpace::linear;
    const Case cases[] = {
        {"100", linear, logLog, "2"},
        {"0.001", linear, logLog, "-3"},
        {"0", linear, logLog, "0"},
        {"-5", linear, logLog, "-5"},
        {"3", logLog, linear, "1000"},
        {"8.5", logLog, linear, "3.16228e+08"},
        {"400", logLog, linear, "400"},
        {"-400", logLog, linear, "-400"},
        {"2,5", logLog, linear, "316.228"},
        {" ", linear, logLog, ""},
        {" ", linear, linear, " "},
        {"abc", linear, logLog, "abc"},
        {"  42 ", logLog, logLog, "  42 "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PSDCard::convertedFrequencyBoundText(QString::fromUtf8(c.text), c.from, c.to),
            QString::fromUtf8(c.expected))
            << c.text;
}

TEST(SpectrogramConfig, DefaultsStoredFormAndHashing)
{
    const SpectrogramConfig config = fromJson<SpectrogramConfig>(json("{}"));
    EXPECT_FALSE(config.signalVariableId || config.timeVariableId);
    EXPECT_EQ(config.samplingRateText, QStringLiteral("1.0"));
    EXPECT_EQ(config.window, SpectralWindow::hann);
    EXPECT_TRUE(config.npersegText.isEmpty() && config.freqMinText.isEmpty() && config.freqMaxText.isEmpty());
    EXPECT_EQ(config.detrend, PSDDetrend::constant);
    EXPECT_EQ(config.overlapFraction, 0.75);
    EXPECT_EQ(config.nfftPaddingFactor, 1);
    EXPECT_EQ(config.scaleMode, SpectrogramScaleMode::decibels);
    EXPECT_EQ(config.dynamicRangeDb, 80.0);
    EXPECT_EQ(config, SpectrogramConfig()) << "a new configuration reads as the defaults";
    EXPECT_EQ(keysOf(toJson(config)),
        words("samplingRateText window npersegText overlapFraction nfftPaddingFactor "
              "detrend scaleMode dynamicRangeDb freqMinText freqMaxText"));

    SpectrogramConfig full;
    full.signalVariableId = full.timeVariableId = QUuid::createUuid();
    full.scaleMode = SpectrogramScaleMode::log10Power;
    full.window = SpectralWindow::blackman;
    EXPECT_EQ(keysOf(toJson(full)).front(), "signalVariableId");
    EXPECT_EQ(throughText(full), full);

    const QByteArray log10Power = storedText(SpectrogramScaleMode::log10Power).toUtf8();
    EXPECT_EQ(log10Power.size(), 14);
    EXPECT_EQ(toJson(full).at("scaleMode"), "log\u2081\u2080(PSD)");
    EXPECT_TRUE(failsToRead<SpectrogramConfig>(json(R"({"scaleMode":"decibels"})")));
    EXPECT_EQ(fromJson<SpectrogramConfig>(json(R"({"scaleMode":"Linear PSD"})")).scaleMode,
        SpectrogramScaleMode::linearPower);

    SpectrogramConfig other = full;
    other.freqMaxText = QStringLiteral("10");
    EXPECT_NE(other, full);
    SpectrogramConfig zero = full;
    SpectrogramConfig negativeZero = full;
    zero.dynamicRangeDb = 0.0;
    negativeZero.dynamicRangeDb = -0.0;
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(qHash(zero), qHash(negativeZero));
    EXPECT_EQ(qHash(full), qHash(throughText(full)));
}

TEST(SpectrogramConfig, ReadsItsTypedNumbersWithoutMessages)
{
    struct Case
    {
        const char *text;
        std::optional<double> rate, low, high;
    };
    const Case cases[] = {
        {" 44100 \n", 44100.0, 44100.0, 44100.0},
        {"2.5e3", 2500.0, 2500.0, 2500.0},
        {"0", {}, 0.0, {}},
        {"-1", {}, {}, {}},
        {"inf", {}, {}, {}},
        {"nan", {}, {}, {}},
        {"abc", {}, {}, {}},
        {"", {}, {}, {}},
        {"1,5", {}, {}, {}},
    };
    for (const Case &c : cases) {
        SpectrogramConfig config;
        config.samplingRateText = config.freqMinText = config.freqMaxText = QString::fromUtf8(c.text);
        EXPECT_EQ(config.parsedSamplingRate(), c.rate) << c.text;
        EXPECT_EQ(config.parsedFreqMin(), c.low) << c.text;
        EXPECT_EQ(config.parsedFreqMax(), c.high) << c.text;
    }
}
