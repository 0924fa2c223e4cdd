// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/ExportArtifactPolicy.h"
#include "model/heatmap/HeatMapAxisTicks.h"
#include "model/heatmap/HeatMapChartColors.h"
#include "model/heatmap/HeatMapGridTask.h"
#include "model/heatmap/HeatMapLiveLayoutPolicy.h"

#include <QtCore/QDateTime>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

using namespace korvane::model;

namespace {

const QUuid cardId(QStringLiteral("{11111111-AAAA-4BBB-8CCC-000000000001}"));
const QUuid tokenId(QStringLiteral("{11111111-AAAA-4BBB-8CCC-000000000002}"));
const QUuid xId(QStringLiteral("{11111111-AAAA-4BBB-8CCC-000000000003}"));
const QUuid yId(QStringLiteral("{11111111-AAAA-4BBB-8CCC-000000000004}"));
const QUuid zId(QStringLiteral("{11111111-AAAA-4BBB-8CCC-000000000005}"));

HeatMapCard fixedCard(HeatMapCardPurpose purpose)
{
    HeatMapCard card(xId, yId, purpose == HeatMapCardPurpose::scalarField ? std::optional(zId) : std::nullopt,
        std::nullopt, purpose);
    card.id = cardId;
    card.runToken = tokenId;
    return card;
}

QStringList labels(const QList<HeatMapChart::AxisTick> &ticks)
{
    QStringList texts;
    for (const HeatMapChart::AxisTick &tick : ticks)
        texts << HeatMapChart::formatTickValue(tick.value, QLocale::c());
    return texts;
}

} // namespace

TEST(HeatMapChartRulesTest, GridTaskKeysListTheFieldsOfEachPurpose)
{
    HeatMapCard scalar = fixedCard(HeatMapCardPurpose::scalarField);
    scalar.manualXMin = 0.1234567;
    EXPECT_EQ(HeatMapChart::gridTaskKey(scalar, std::nullopt, std::nullopt),
        "11111111-AAAA-4BBB-8CCC-000000000001|11111111-AAAA-4BBB-8CCC-000000000003|"
        "11111111-AAAA-4BBB-8CCC-000000000004|11111111-AAAA-4BBB-8CCC-000000000005|nil|nil|Rectangular|true|160|160|"
        "140|1|Mean|Density|false|0.123457|1|-1|1|viridis|0|false|0|1|1|true|11111111-AAAA-4BBB-8CCC-000000000002");
    EXPECT_TRUE(HeatMapChart::gridTaskKey(scalar, qint64(1700000000123), std::nullopt)
                    .contains("|nil|1700000000123|Rectangular|"));

    HeatMapCard joint = fixedCard(HeatMapCardPurpose::jointDensity);
    joint.hasRun = false;
    joint.aggregationMode = HeatMapAggregationMode::standardDeviation;
    joint.smoothingRadius = 1e-7;
    EXPECT_EQ(HeatMapChart::gridTaskKey(joint, qint64(5), std::nullopt),
        "11111111-AAAA-4BBB-8CCC-000000000001|pending|11111111-AAAA-4BBB-8CCC-000000000002|"
        "11111111-AAAA-4BBB-8CCC-000000000003|11111111-AAAA-4BBB-8CCC-000000000004|Rectangular|true|160|160|140|1|"
        "Density|false|-1|1|-1|1|viridis|1e-07|false|0|1|1|true");

    HeatMapCard spectrogram = fixedCard(HeatMapCardPurpose::spectrogram);
    spectrogram.hasRun = true;
    EXPECT_EQ(HeatMapChart::gridTaskKey(spectrogram, qint64(5), std::nullopt),
        "spectrogram|11111111-AAAA-4BBB-8CCC-000000000001|ran|11111111-AAAA-4BBB-8CCC-000000000002|nil|nil|1.0|Hann||"
        "0.75|1|Constant|dB|80|||nil|false|-1|1|-1|1|viridis|0|false|0|1|1|true");
    SpectrogramConfig config;
    config.window = SpectralWindow::flattop;
    config.scaleMode = SpectrogramScaleMode::log10Power;
    spectrogram.spectrogramConfig = config;
    EXPECT_TRUE(HeatMapChart::gridTaskKey(spectrogram, std::nullopt, std::nullopt)
                    .contains(QStringLiteral("|Flat-Top||0.75|1|Constant|log\u2081\u2080(PSD)|80|")));
}

TEST(HeatMapChartRulesTest, OverlayColourAndSignatureKeyParts)
{
    EXPECT_EQ(HeatMapChart::colorTaskKey(CodableColor {1, 1, 1, 1}),
        "4607182418800017408,4607182418800017408,4607182418800017408,4607182418800017408");
    SurfaceFunctionVariableSignature signature {xId, 120, 118, std::bit_cast<std::uint64_t>(1.0),
        std::bit_cast<std::uint64_t>(10.0), std::bit_cast<std::uint64_t>(5.0)};
    EXPECT_EQ(HeatMapChart::signatureKey(signature),
        "11111111-AAAA-4BBB-8CCC-000000000003,120,118,4607182418800017408,4621819117588971520,4617315517961601024");

    HeatMapCard card = fixedCard(HeatMapCardPurpose::jointDensity);
    EXPECT_TRUE(HeatMapChart::overlaySeriesTaskKeyParts(card).isEmpty());
    HeatMapOverlaySeries series;
    series.id = zId;
    series.xVariableId = xId;
    series.label = QStringLiteral("Track");
    series.symbolType = PlotSymbolType::diamond;
    series.symbolSize = 6.5;
    series.lineWidth = 1.25;
    series.lineStyle = LineStyle::dotted;
    card.overlaySeries = {series};
    const QStringList parts = HeatMapChart::overlaySeriesTaskKeyParts(card);
    ASSERT_EQ(parts.size(), 16);
    EXPECT_EQ(parts[0], "overlays:1");
    EXPECT_EQ(parts[1], "11111111-AAAA-4BBB-8CCC-000000000005");
    EXPECT_EQ(parts[3], "nil");
    EXPECT_EQ(parts[4], "Track");
    EXPECT_EQ(parts[6], "Diamond");
    EXPECT_EQ(parts[7], "6.5");
    EXPECT_EQ(parts[11], "1.25");
    EXPECT_EQ(parts[15], "Dotted");
    EXPECT_TRUE(HeatMapChart::gridTaskKey(card, std::nullopt, std::nullopt).endsWith("|Dotted"));
}

TEST(HeatMapChartRulesTest, LiveFunctionAndFrozenRequestExtendTheKey)
{
    Variable x;
    x.id = xId;
    x.setData({1.0, 2.0, 3.0});
    Variable y;
    y.id = yId;
    y.setData({1.0, 2.0});
    DerivedFunction function;
    function.kind = DerivedFunction::Kind::customSurface2D;
    function.formula = QStringLiteral("x + y");
    function.updatedAt = QDateTime::fromMSecsSinceEpoch(42, Qt::UTC);
    HeatMapCard card = fixedCard(HeatMapCardPurpose::scalarField);
    card.zVariableId.reset();
    card.zFunctionId = function.id;
    const QString live = HeatMapChart::gridTaskKey(card, {x, y}, {function}, std::nullopt, std::nullopt);
    EXPECT_TRUE(live.contains("|42|Rectangular|"));
    EXPECT_TRUE(live.contains("|x:11111111-AAAA-4BBB-8CCC-000000000003,3,3,"));
    EXPECT_TRUE(live.endsWith("|n:2"));
    // Without the function the key carries no revision and no signatures.
    EXPECT_FALSE(HeatMapChart::gridTaskKey(card, {x, y}, {}, std::nullopt, std::nullopt).contains("|x:"));

    std::optional<SurfaceFunctionSampleRequest> frozen = SurfaceFunctionSampleRequest::make(function, x, y);
    ASSERT_TRUE(frozen);
    frozen->key.functionRevision = 7;
    const QString frozenKey = HeatMapChart::gridTaskKey(card, {x, y}, {}, frozen, std::nullopt);
    EXPECT_TRUE(frozenKey.contains("|7|Rectangular|"));
    EXPECT_TRUE(frozenKey.endsWith("|frozen:" + function.id.toString(QUuid::WithoutBraces).toUpper()));
    // The frozen request stands in for a function that is gone; another function's is ignored.
    EXPECT_TRUE(HeatMapChart::hasGridInputs(card, {x, y}, {}, frozen));
    frozen->key.functionID = QUuid::createUuid();
    EXPECT_FALSE(HeatMapChart::hasGridInputs(card, {x, y}, {function}, frozen));
}

TEST(HeatMapChartRulesTest, PlaceholderTextsFollowThePurpose)
{
    HeatMapCard card;
    EXPECT_EQ(HeatMapChart::placeholderRunPrompt(card), "Press Run to display the heat map");
    EXPECT_EQ(HeatMapChart::placeholderMissingInputPrompt(card), "Select X, Y, and Z variables");
    card.purpose = HeatMapCardPurpose::jointDensity;
    card.hasRun = false;
    EXPECT_EQ(HeatMapChart::placeholderRunPrompt(card), "Press Run to compute the joint map");
    card.hasRun = true;
    EXPECT_EQ(HeatMapChart::placeholderRunPrompt(card), "Press Run to display the heat map");
    EXPECT_EQ(HeatMapChart::placeholderMissingInputPrompt(card), "Select X and Y variables");
    card.purpose = HeatMapCardPurpose::spectrogram;
    EXPECT_EQ(HeatMapChart::placeholderRunPrompt(card), "Press Run to compute the spectrogram");
    EXPECT_EQ(HeatMapChart::placeholderMissingInputPrompt(card),
        "Select a signal variable and sampling rate or time axis");
}

TEST(HeatMapChartRulesTest, EvenTicksAndTheirLabels)
{
    HeatMapCard card;
    card.xTickCount = 4;
    card.yTickCount = 1; // behaves as 2
    const HeatMapChart::AxisTicks ticks = HeatMapChart::axisTicks(card, 0.0, 10.0, -0.004, 0.004);
    EXPECT_EQ(labels(ticks.x), (QStringList {"0", "2.5", "5", "7.5", "10"}));
    EXPECT_EQ(labels(ticks.y), (QStringList {"-4.0e-03", "0", "4.0e-03"}));
    EXPECT_EQ(ticks.y[1].position, 0.5);
    EXPECT_TRUE(HeatMapChart::axisTicks(card, 1.0, 1.0, 0.0, 1.0).x.isEmpty());
    card.showTicks = false;
    EXPECT_TRUE(HeatMapChart::axisTicks(card, 0.0, 1.0, 0.0, 1.0).x.isEmpty());

    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(HeatMapChart::formatTickValue(1234.0, QLocale::c()), "1.2e+03");
    EXPECT_EQ(HeatMapChart::formatTickValue(0.005, QLocale::c()), "5.0e-03");
    EXPECT_EQ(HeatMapChart::formatTickValue(-0.0, QLocale::c()), "0");
    EXPECT_EQ(HeatMapChart::formatTickValue(12.34, QLocale::c()), "12.34");
    EXPECT_EQ(HeatMapChart::formatTickValue(3.0, QLocale::c()), "3");
    EXPECT_EQ(HeatMapChart::formatTickValue(2.5, german), "2,5");
}

TEST(HeatMapChartRulesTest, SpectrogramTicksAreRoundExactDecimals)
{
    EXPECT_EQ(HeatMapChart::spectrogramNiceTicks(0, 10, 5, false), (QList<double> {0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(HeatMapChart::spectrogramNiceTicks(-5, 25, 5, true), (QList<double> {0, 5, 10, 15, 20, 25}));
    EXPECT_EQ(HeatMapChart::spectrogramNiceTicks(0.05, 0.35, 3, false), (QList<double> {0.1, 0.2, 0.3}));
    EXPECT_EQ(HeatMapChart::spectrogramNiceTicks(0, 3, 4, false), (QList<double> {0, 1, 2, 3}));
    EXPECT_TRUE(HeatMapChart::spectrogramNiceTicks(1, 1, 4, false).isEmpty());
    EXPECT_TRUE(HeatMapChart::spectrogramNiceTicks(0, std::nan(""), 4, false).isEmpty());
    // Every step's indices pass 2^53 here (1e17 over steps of 1e-4): all are skipped and the even
    // fallback gives k + 1 values.
    EXPECT_EQ(HeatMapChart::spectrogramNiceTicks(1e17, 1e17 + 16.0, 10000, false).size(), 10001);

    HeatMapCard card;
    card.purpose = HeatMapCardPurpose::spectrogram;
    card.yTickCount = 5;
    HeatMapChart::AxisTicks ticks = HeatMapChart::axisTicks(card, 0.0, 3.0, -5.0, 25.0);
    EXPECT_EQ(labels(ticks.y), (QStringList {"0", "5", "10", "15", "20", "25"}));
    EXPECT_DOUBLE_EQ(ticks.y[0].position, 5.0 / 30.0);
    card.useManualXYRange = true;
    card.manualYMin = -5.0;
    ticks = HeatMapChart::axisTicks(card, 0.0, 3.0, -5.0, 25.0);
    EXPECT_EQ(labels(ticks.y).first(), "-5");
}

TEST(HeatMapChartRulesTest, StructuralColoursFollowTheBackgroundAndTheExportAppearance)
{
    const CodableColor black {0, 0, 0, 1};
    const CodableColor white {1, 1, 1, 1};
    HeatMapChartColors colors;
    colors.cardBackground = CodableColor {0, 0, 0, 0};
    colors.colorScheme = ColorScheme::dark;
    EXPECT_EQ(colors.structuralContrastContext(), PlotLiveContrastPolicy::Context::live);
    EXPECT_EQ(colors.structuralColor(PlotLiveContrastPolicy::Role::text, black), (CodableColor {0.92, 0.94, 0.88, 1}));
    EXPECT_EQ(colors.structuralColor(PlotLiveContrastPolicy::Role::line, black), (CodableColor {0.72, 0.76, 0.68, 1}));
    EXPECT_EQ(colors.structuralColor(PlotLiveContrastPolicy::Role::minorLine, black), (CodableColor {0.50, 0.54, 0.47, 1}));
    colors.colorScheme = ColorScheme::light;
    EXPECT_EQ(colors.structuralColor(PlotLiveContrastPolicy::Role::text, black), black);
    EXPECT_EQ(colors.plotAreaBackgroundColor(), white);

    // Opacity 0.05 counts as no background, 0.06 as one.
    colors.cardBackground = CodableColor {0, 0, 0, 0.05};
    EXPECT_EQ(colors.liveStructuralBackgroundColorData(), white);
    colors.cardBackground = CodableColor {0, 0, 0, 0.06};
    EXPECT_EQ(colors.plotAreaBackgroundColor(), (CodableColor {0, 0, 0, 0.06}));

    colors.cardBackground = CodableColor {0, 0, 0, 0};
    colors.isExport = true;
    EXPECT_TRUE(colors.usesPaperExportColors());
    EXPECT_EQ(colors.structuralColor(PlotLiveContrastPolicy::Role::text, white), black);
    ExportConfig transparent;
    transparent.appearanceMode = ExportAppearanceMode::transparent;
    colors.exportConfig = transparent;
    EXPECT_EQ(colors.structuralColor(PlotLiveContrastPolicy::Role::line, white), black);
    EXPECT_EQ(colors.plotAreaBackgroundColor().a, 0.0);
    EXPECT_EQ(colors.exportSurfaceBackgroundColor().a, 0.0);
    ExportConfig dark;
    dark.appearanceMode = ExportAppearanceMode::dark;
    colors.exportConfig = dark;
    colors.exportBackgroundOverride = ExportArtifactPolicy::liveDarkBackground();
    EXPECT_FALSE(colors.usesPaperExportColors());
    EXPECT_EQ(colors.structuralColor(PlotLiveContrastPolicy::Role::text, black), (CodableColor {0.92, 0.94, 0.88, 1}));

    EXPECT_EQ(colors.exportSafeLabelColor(white), black);
    EXPECT_EQ(colors.exportSafeLabelColor(CodableColor {1, 1, 1, 0.01}), (CodableColor {1, 1, 1, 0.01}));
    colors.isExport = false;
    EXPECT_EQ(colors.exportSafeLabelColor(white), white);
}

TEST(HeatMapChartRulesTest, LiveColourbarOverflowInsets)
{
    HeatMapCard card;
    // The default bar (284 high, centred 82.8 from the top) reaches 59.2 above the plot:
    // 16 + 59.2 − 40 of extra room on top.
    const HeatMapOverflowInsets standard = HeatMapLiveLayoutPolicy::liveColorbarOverflowInsets(card);
    EXPECT_NEAR(standard.top, 35.2, 1e-9);
    EXPECT_EQ(standard.leading, 0.0);
    EXPECT_EQ(standard.bottom, 0.0);
    EXPECT_EQ(standard.trailing, 0.0);
    // A bar dragged far right reaches beyond the trailing padding.
    card.colorbarX = 1.3;
    const HeatMapOverflowInsets insets = HeatMapLiveLayoutPolicy::liveColorbarOverflowInsets(card);
    EXPECT_GT(insets.trailing, 0.0);
    EXPECT_EQ(insets.leading, 0.0);
    card.showLegend = false;
    EXPECT_EQ(HeatMapLiveLayoutPolicy::liveColorbarOverflowInsets(card), HeatMapOverflowInsets {});
}

TEST(HeatMapChartRulesTest, ExportColourbarOverflowInsetsOnlyForSpectrograms)
{
    HeatMapCard card;
    card.colorbarX = 1.4; // well right of the plot
    const ExportConfig config;
    EXPECT_EQ(HeatMapLiveLayoutPolicy::exportColorbarOverflowInsets(card, config, 42, 38, true), HeatMapOverflowInsets {});
    card.purpose = HeatMapCardPurpose::spectrogram;
    const HeatMapOverflowInsets insets = HeatMapLiveLayoutPolicy::exportColorbarOverflowInsets(card, config, 42, 38, true);
    EXPECT_GT(insets.trailing, 0.0);
    EXPECT_EQ(insets.leading, 0.0);
    EXPECT_EQ(HeatMapLiveLayoutPolicy::exportColorbarOverflowInsets(card, config, 42, 38, false), HeatMapOverflowInsets {});
    card.showHeatmap = false;
    EXPECT_EQ(HeatMapLiveLayoutPolicy::exportColorbarOverflowInsets(card, config, 42, 38, true), HeatMapOverflowInsets {});
}
