// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapCard.h"
#include "model/coding/Json.h"
#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/results/SpectrogramResult.h"

#include "common/ModelTestSupport.h"

#include <functional>

using namespace korvane::model;
using namespace korvane::test;

namespace {

using Purpose = HeatMapCardPurpose;

// The stored form of a new scalar-field card without its id, typed from the record's table;
// the colours primary, black, white and clear are the fixed values of the named colours.
Json newCardForm()
{
    Json form = json(R"({"purpose": "Scalar Field", "displayMode": "2D Heat Map", "gridMode": "Histogram 2D",
        "binShape": "Rectangular", "autoBinResolution": true, "binsX": 160, "binsY": 160, "hexDensity": 140,
        "aggregationMode": "Mean", "densityValueMode": "Density", "colorScheme": "viridis",
        "minimumSamplesPerBin": 1, "smoothingRadius": 0, "showHeatmap": true, "showLegend": true,
        "legendInside": false, "legendX": 350, "legendY": 50, "colorbarX": 0.84, "colorbarY": 0.18,
        "legendRotation": 0, "legendWidth": 28, "legendHeight": 200, "plotWidth": 460, "plotHeight": 460,
        "plotAspectLocked": true, "xAxisLabel": "X", "yAxisLabel": "Y", "xAxisLabelFontSize": 14,
        "yAxisLabelFontSize": 14, "xAxisLabelXOffset": 0, "xAxisLabelYOffset": 0, "yAxisLabelXOffset": 0,
        "yAxisLabelYOffset": 0, "legendTitle": "Z", "legendFontSize": 12,
        "legendTextColorData": {"r": 0, "g": 0, "b": 0, "a": 1}, "isVisible": true,
        "useManualColorScale": false, "manualVMin": 0, "manualVMax": 1, "colorScaleMultiplier": 1,
        "hasRun": true, "useManualXYRange": false, "manualXMin": -1, "manualXMax": 1, "manualYMin": -1,
        "manualYMax": 1, "overlaySeries": [], "overlayLegendX": 230, "overlayLegendY": 90,
        "useActiveRendering": false, "surface3DHeightScale": 1, "surface3DCameraAzimuth": 45,
        "surface3DCameraInclination": 35, "showGridContours": false, "showGridContourValues": false,
        "gridContourLevelCount": 5, "gridContourLevelsText": "",
        "gridContourColor": {"r": 1, "g": 1, "b": 1, "a": 1},
        "gridContourValueColorData": {"r": 1, "g": 1, "b": 1, "a": 1}, "gridContourLineWidth": 1.5,
        "backgroundColorData": {"r": 0, "g": 0, "b": 0, "a": 0}, "showBorder": true, "borderThickness": 0.75,
        "showTicks": true, "xTickCount": 5, "yTickCount": 5, "showGridX": false, "showGridY": false})");
    const Json primary = toJson(namedColor(NamedColor::primary));
    for (const char *key : {"xAxisLabelColor", "yAxisLabelColor", "borderColorData", "tickColorData"})
        form[key] = primary;
    return form;
}

::testing::AssertionResult holdsForm(const Json &stored, const Json &form)
{
    for (auto it = form.cbegin(); it != form.cend(); ++it) {
        if (!stored.contains(it.key()) || stored[it.key()] != it.value())
            return ::testing::AssertionFailure()
                << it.key() << " is " << (stored.contains(it.key()) ? stored[it.key()].dump() : "missing")
                << ", expected " << it.value().dump();
    }
    return ::testing::AssertionSuccess();
}

HeatMapCard read(const char *text)
{
    return fromJson<HeatMapCard>(json(text));
}

Variable variable(const char *name)
{
    Variable v;
    v.name = QString::fromUtf8(name);
    return v;
}

DerivedFunction function(DerivedFunction::Kind kind)
{
    DerivedFunction f;
    f.kind = kind;
    return f;
}

} // namespace

TEST(HeatMapCard, WritesEveryKeyInOrderButTheTransientOnes)
{
    HeatMapCard card(QUuid::createUuid(), QUuid::createUuid(), std::nullopt, QUuid::createUuid(), Purpose::scalarField);
    card.ownedByAnalysisCardId = card.zVariableId = card.exportedBinnedXVariableId = card.exportedBinnedYVariableId
        = card.exportedBinnedZVariableId = QUuid::createUuid();
    card.spectrogramConfig = SpectrogramConfig {};
    card._legacyAnnotations.push_back(PlotAnnotation(PlotAnnotationType::textLabel));
    EXPECT_EQ(keysOf(toJson(card)),
        words("id purpose ownedByAnalysisCardId xVariableId yVariableId zVariableId zFunctionId spectrogramConfig "
              "displayMode gridMode binShape autoBinResolution binsX binsY hexDensity aggregationMode "
              "densityValueMode colorScheme minimumSamplesPerBin smoothingRadius showHeatmap showLegend "
              "legendInside legendX legendY colorbarX colorbarY legendRotation legendWidth legendHeight plotWidth "
              "plotHeight plotAspectLocked xAxisLabel yAxisLabel xAxisLabelFontSize yAxisLabelFontSize "
              "xAxisLabelXOffset xAxisLabelYOffset yAxisLabelXOffset yAxisLabelYOffset xAxisLabelColor "
              "yAxisLabelColor legendTitle legendFontSize legendTextColorData isVisible useManualColorScale "
              "manualVMin manualVMax colorScaleMultiplier hasRun useManualXYRange manualXMin manualXMax manualYMin "
              "manualYMax overlaySeries overlayLegendX overlayLegendY useActiveRendering exportedBinnedXVariableId "
              "exportedBinnedYVariableId exportedBinnedZVariableId surface3DHeightScale surface3DCameraAzimuth "
              "surface3DCameraInclination showGridContours showGridContourValues gridContourLevelCount "
              "gridContourLevelsText gridContourColor gridContourValueColorData gridContourLineWidth "
              "backgroundColorData showBorder borderColorData borderThickness showTicks xTickCount yTickCount "
              "showGridX showGridY tickColorData"));

    // A new card: every absent id and the settings left out, the rest as the table gives it.
    const Json fresh = toJson(HeatMapCard {});
    EXPECT_TRUE(holdsForm(fresh, newCardForm()));
    EXPECT_EQ(fresh.size(), newCardForm().size() + 1) << "only the id besides";
}

TEST(HeatMapCard, MissingKeysTakeTheStoredCardDefaults)
{
    // A stored card without keys differs from a new card in its grid and colour-bar placement.
    Json form = newCardForm();
    form["autoBinResolution"] = false;
    form["binsX"] = form["binsY"] = form["hexDensity"] = 60;
    form["legendInside"] = true;
    EXPECT_TRUE(holdsForm(toJson(read("{}")), form));
    EXPECT_NE(read("{}").id, read("{}").id);
    EXPECT_TRUE(holdsForm(toJson(read(R"({"purpose": null, "binsX": null, "legendTitle": null})")), form))
        << "null reads as missing";

    struct Case
    {
        const char *text;
        std::function<void(const HeatMapCard &)> check;
    };
    const QUuid overlayId = QUuid::fromString(QStringLiteral("11111111-2222-3333-4444-555555555555"));
    const Case cases[] = {
        {R"({"purpose": "Spectrogram"})",
            [](const HeatMapCard &c) {
                EXPECT_EQ(c.spectrogramConfig, SpectrogramConfig {});
                EXPECT_EQ(c.spectrogramConfig->samplingRateText, QStringLiteral("1.0"));
                EXPECT_EQ(c.legendTitle, QStringLiteral("Power (dB re max)"));
                EXPECT_FALSE(c.hasRun);
                EXPECT_EQ(c.colorbarX, 0.84);
                EXPECT_EQ(c.colorbarY, 0.18);
                EXPECT_EQ(c.xAxisLabel, QStringLiteral("X"));
                EXPECT_EQ(c.yAxisLabel, QStringLiteral("Y"));
            }},
        {R"({"purpose": "Spectrogram", "spectrogramConfig": {"signalVariableId": null, "samplingRateText": "48000",
             "window": "Hamming", "npersegText": "256", "overlapFraction": 0.5, "nfftPaddingFactor": 2,
             "detrend": "Linear", "scaleMode": "dB", "dynamicRangeDb": 60, "freqMinText": "", "freqMaxText": ""},
             "hasRun": true, "legendTitle": "Power"})",
            [](const HeatMapCard &c) {
                EXPECT_EQ(c.spectrogramConfig->samplingRateText, QStringLiteral("48000"));
                EXPECT_TRUE(c.hasRun);
                EXPECT_EQ(c.legendTitle, QStringLiteral("Power"));
            }},
        {R"({"purpose": "Joint Density"})",
            [](const HeatMapCard &c) {
                EXPECT_EQ(c.legendTitle, QStringLiteral("Density"));
                EXPECT_FALSE(c.hasRun);
                EXPECT_FALSE(c.spectrogramConfig);
            }},
        {R"({"zVariableId": "11111111-2222-3333-4444-555555555555",
             "zFunctionId": "21111111-2222-3333-4444-555555555555"})",
            [](const HeatMapCard &c) {
                EXPECT_FALSE(c.zVariableId) << "a z function clears the z variable";
                EXPECT_TRUE(c.zFunctionId);
            }},
        {R"({"aggregationMode": "Count"})",
            [](const HeatMapCard &c) { EXPECT_EQ(c.aggregationMode, HeatMapAggregationMode::sampleCount); }},
        {R"({"aggregationMode": "Std Dev"})",
            [](const HeatMapCard &c) { EXPECT_EQ(c.aggregationMode, HeatMapAggregationMode::standardDeviation); }},
        {R"({"minimumSamplesPerBin": 0})", [](const HeatMapCard &c) { EXPECT_EQ(c.minimumSamplesPerBin, 1); }},
        {R"({"minimumSamplesPerBin": -7})", [](const HeatMapCard &c) { EXPECT_EQ(c.minimumSamplesPerBin, 1); }},
        {R"({"minimumSamplesPerBin": 250})", [](const HeatMapCard &c) { EXPECT_EQ(c.minimumSamplesPerBin, 100); }},
        {R"({"minimumSamplesPerBin": 37})", [](const HeatMapCard &c) { EXPECT_EQ(c.minimumSamplesPerBin, 37); }},
        {R"({"gridContourColor": {"r": 0.5, "g": 0.25, "b": 0, "a": 1}})",
            [](const HeatMapCard &c) {
                EXPECT_EQ(c.gridContourValueColorData, (CodableColor {0.5, 0.25, 0, 1}));
                EXPECT_EQ(c.gridContourColor, c.gridContourValueColorData);
            }},
        {R"({"gridContourColor": {"r": 0.5, "g": 0.25, "b": 0, "a": 1},
             "gridContourValueColorData": {"r": 0, "g": 0, "b": 1, "a": 1}})",
            [](const HeatMapCard &c) {
                EXPECT_EQ(c.gridContourValueColorData, (CodableColor {0, 0, 1, 1}));
            }},
        // Both choices are offered to the user, so a stored choice is kept rather than reset.
        {R"({"displayMode": "3D Surface", "gridMode": "Raw Points"})",
            [](const HeatMapCard &c) {
                EXPECT_EQ(c.displayMode, HeatMapDisplayMode::surface3D);
                EXPECT_EQ(c.gridMode, HeatMapGridMode::rawPoints);
            }},
        {R"({"displayMode": "3d surface"})",
            [](const HeatMapCard &c) { EXPECT_EQ(c.displayMode, HeatMapDisplayMode::heatMap2D); }},
        {R"({"displayMode": 3})",
            [](const HeatMapCard &c) { EXPECT_EQ(c.displayMode, HeatMapDisplayMode::heatMap2D); }},
        {R"({"annotations": [{"type": "Text Label", "label": "peak"}], "overlaySeries": [{
             "id": "11111111-2222-3333-4444-555555555555", "label": "Track",
             "colorData": {"r": 1, "g": 0, "b": 0, "a": 1}, "symbolType": "Square", "symbolSize": 10,
             "showSymbols": true, "showLine": true, "lineColorData": {"r": 0, "g": 0, "b": 1, "a": 1},
             "lineWidth": 2, "interpolate": true, "isVisible": true,
             "labelColorData": {"r": 0, "g": 0, "b": 0, "a": 1}, "lineStyle": "Dotted"}]})",
            [overlayId](const HeatMapCard &c) {
                ASSERT_EQ(c._legacyAnnotations.size(), 1);
                EXPECT_EQ(c._legacyAnnotations[0].label, QStringLiteral("peak"));
                ASSERT_EQ(c.overlaySeries.size(), 1);
                EXPECT_EQ(c.overlaySeries[0].id, overlayId);
                EXPECT_EQ(c.overlaySeries[0].lineStyle, LineStyle::dotted);
                EXPECT_FALSE(toJson(c).contains("annotations"));
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        c.check(read(c.text));
    }
}

TEST(HeatMapCard, ReadingFailsOnlyOnValuesOfTheWrongKind)
{
    struct Case
    {
        const char *text;
        bool fails;
    };
    const Case cases[] = {
        {R"({"binsX": "60"})", true},
        {R"({"binsX": 60.0, "unknown": [1]})", false},
        {R"({"binsX": 60.5})", true},
        {R"({"xVariableId": "not an id"})", true},
        {R"({"purpose": "spectrogram"})", true},
        {R"({"aggregationMode": "count"})", true},
        {R"({"gridMode": "raw points"})", true},
        {R"({"binShape": "Hexagonal", "densityValueMode": "Probability"})", false},
        {R"({"showBorder": 1})", true},
        {R"({"legendTitle": 3})", true},
        {R"({"overlaySeries": [{"id": "11111111-2222-3333-4444-555555555555"}]})", true},
        {R"({"annotations": "none"})", true},
        {R"({"spectrogramConfig": []})", true},
        {R"({"spectrogramConfig": {}})", false},
        {"[]", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(failsToRead<HeatMapCard>(json(c.text)), c.fails) << c.text;
}

TEST(HeatMapCard, ACardWithEveryFieldChangedSurvivesSaveAndReopen)
{
    HeatMapCard card(QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid(), std::nullopt, Purpose::scalarField);
    card.ownedByAnalysisCardId = QUuid::createUuid();
    card.displayMode = HeatMapDisplayMode::surface3D;
    card.gridMode = HeatMapGridMode::rawPoints;
    card.binShape = HeatMapBinShape::hexagonal;
    card.aggregationMode = HeatMapAggregationMode::median;
    card.densityValueMode = JointDensityValueMode::count;
    card.colorScheme = QStringLiteral("not a scheme");
    card.minimumSamplesPerBin = 100;
    card.smoothingRadius = 1.25;
    card.legendTitle = QStringLiteral("Intensität (a.u.)");
    card.manualVMin = -std::numeric_limits<double>::infinity();
    card.gridContourLevelsText = QStringLiteral("0.1, 0.5\n1");
    card.gridContourColor = {0.1, 0.2, 0.3, 0.4};
    card.tickColorData = {1, 0, 0, 1};
    card.overlaySeries = {HeatMapOverlaySeries {}, HeatMapOverlaySeries {}};
    card.overlaySeries[1].xVariableId = QUuid::createUuid();
    card.surface3DCameraAzimuth = 270;
    card.xTickCount = 12;

    const Json stored = toJson(card);
    const HeatMapCard reopened = throughText(card);
    EXPECT_EQ(compact(toJson(reopened)), compact(stored));
    EXPECT_NE(reopened.runToken, card.runToken) << "every reading makes a new run token";
}

TEST(HeatMapCard, InitialiserAppliesThePurposeRules)
{
    const QUuid x = QUuid::createUuid(), y = QUuid::createUuid(), z = QUuid::createUuid(), f = QUuid::createUuid();
    struct Case
    {
        Purpose purpose;
        std::optional<QUuid> zVariable, zFunction;
        std::optional<QUuid> keptX, keptZ, keptFunction;
        const char *legendTitle;
        bool hasRun;
    };
    const Case cases[] = {
        {Purpose::scalarField, z, std::nullopt, x, z, std::nullopt, "Z", true},
        {Purpose::scalarField, z, f, x, std::nullopt, f, "Z", true},
        {Purpose::jointDensity, z, f, x, std::nullopt, std::nullopt, "Density", false},
        {Purpose::spectrogram, z, f, std::nullopt, std::nullopt, std::nullopt, "Power (dB re max)", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(storedText(c.purpose).toStdString());
        const HeatMapCard card(x, y, c.zVariable, c.zFunction, c.purpose);
        EXPECT_EQ(card.purpose, c.purpose);
        EXPECT_EQ(card.xVariableId, c.keptX);
        EXPECT_EQ(card.yVariableId.has_value(), c.keptX.has_value());
        EXPECT_EQ(card.zVariableId, c.keptZ);
        EXPECT_EQ(card.zFunctionId, c.keptFunction);
        EXPECT_EQ(card.legendTitle, QString::fromUtf8(c.legendTitle));
        EXPECT_EQ(card.hasRun, c.hasRun);
        EXPECT_EQ(card.spectrogramConfig.has_value(), c.purpose == Purpose::spectrogram);
        EXPECT_EQ(card.densityValueMode, JointDensityValueMode::density);
    }

    const HeatMapCard spectrogram(x, y, std::nullopt, std::nullopt, Purpose::spectrogram);
    EXPECT_EQ(spectrogram.xAxisLabel, QStringLiteral("Time"));
    EXPECT_EQ(spectrogram.yAxisLabel, QStringLiteral("Frequency"));
    EXPECT_EQ(spectrogram.colorbarX, 1.15);
    EXPECT_EQ(spectrogram.colorbarY, 0.5);
    EXPECT_EQ(spectrogram.plotWidth, 460.0);
    EXPECT_TRUE(spectrogram.plotAspectLocked);
    EXPECT_TRUE(spectrogram.autoBinResolution);
    EXPECT_NE(HeatMapCard {}.runToken, HeatMapCard {}.runToken);
}

TEST(HeatMapCard, EnumerationTextsAndPickerLists)
{
    EXPECT_EQ(storedText(HeatMapDisplayMode::surface3D), QStringLiteral("3D Surface"));
    EXPECT_EQ(storedText(HeatMapGridMode::histogram2D), QStringLiteral("Histogram 2D"));
    EXPECT_EQ(storedText(HeatMapBinShape::hexagonal), QStringLiteral("Hexagonal"));
    EXPECT_EQ(storedText(JointDensityValueMode::probability), QStringLiteral("Probability"));
    EXPECT_EQ(storedText(HeatMapCardPurpose::jointDensity), QStringLiteral("Joint Density"));

    using A = HeatMapAggregationMode;
    const std::pair<A, const char *> aggregation[] = {{A::mean, "Mean"}, {A::median, "Median"}, {A::sum, "Sum"},
        {A::min, "Min"}, {A::max, "Max"}, {A::standardDeviation, "Std Dev"}, {A::sampleCount, "Sample Count"}};
    ASSERT_EQ(allHeatMapAggregationModes.size(), std::size(aggregation)) << "the legacy Count is never offered";
    for (std::size_t i = 0; i < std::size(aggregation); ++i) {
        EXPECT_EQ(allHeatMapAggregationModes[i], aggregation[i].first);
        EXPECT_EQ(storedText(aggregation[i].first), QString::fromUtf8(aggregation[i].second));
    }
    EXPECT_EQ(storedText(A::count), QStringLiteral("Count"));
    EXPECT_EQ(storedCases<JointDensityValueMode>(),
        (std::array {
            JointDensityValueMode::density, JointDensityValueMode::probability, JointDensityValueMode::count}));
    EXPECT_EQ(storedCases<HeatMapGridMode>(), (std::array {HeatMapGridMode::rawPoints, HeatMapGridMode::histogram2D}));
}

TEST(HeatMapCard, InputsReadinessAndExportNames)
{
    const Variable t = variable("t"), v = variable("v"), w = variable("w"), signal = variable("Mic 1");
    const QList<Variable> variables {t, v, w, signal};
    const DerivedFunction surface = function(DerivedFunction::Kind::gaussianMixtureSurface2D);
    const DerivedFunction powerLaw = function(DerivedFunction::Kind::powerLaw);
    const QList<DerivedFunction> functions {surface, powerLaw};
    const QUuid missing = QUuid::createUuid();

    const auto spectrogram = [&](std::optional<QUuid> signalId, std::optional<QUuid> timeId, const char *rate) {
        HeatMapCard card({}, {}, {}, {}, Purpose::spectrogram);
        card.spectrogramConfig->signalVariableId = signalId;
        card.spectrogramConfig->timeVariableId = timeId;
        card.spectrogramConfig->samplingRateText = QString::fromUtf8(rate);
        return card;
    };
    struct Case
    {
        const char *what;
        HeatMapCard card;
        bool valid, exports;
        QList<QUuid> referenced;
        const char *filename;
    };
    const Case cases[] = {
        {"scalar field over variables", HeatMapCard(t.id, v.id, w.id, {}, Purpose::scalarField), true, true,
            {t.id, v.id, w.id}, "HeatMap_t_v_w"},
        {"scalar field over a surface", HeatMapCard(t.id, v.id, {}, surface.id, Purpose::scalarField), true, true,
            {t.id, v.id}, "HeatMap_t_v_Density"},
        {"scalar field over a power law", HeatMapCard(t.id, v.id, {}, powerLaw.id, Purpose::scalarField), false, true,
            {t.id, v.id}, "HeatMap_t_v_Density"},
        {"scalar field, z missing", HeatMapCard(t.id, v.id, missing, {}, Purpose::scalarField), false, true,
            {t.id, v.id, missing}, "HeatMap_t_v_Density"},
        {"scalar field, x missing", HeatMapCard(missing, v.id, w.id, {}, Purpose::scalarField), false, false,
            {missing, v.id, w.id}, "HeatMap_X_v_w"},
        {"joint density", HeatMapCard(t.id, t.id, {}, {}, Purpose::jointDensity), true, true, {t.id},
            "HeatMap_t_t_Density"},
        {"joint density without y", HeatMapCard(t.id, {}, {}, {}, Purpose::jointDensity), false, false, {t.id},
            "HeatMap_t_Y_Density"},
        {"spectrogram at a rate", spectrogram(signal.id, {}, " 1.0 "), true, true, {signal.id}, "Spectrogram_Mic 1"},
        {"spectrogram over time", spectrogram(signal.id, t.id, "abc"), true, true, {signal.id, t.id},
            "Spectrogram_Mic 1"},
        {"spectrogram, time missing", spectrogram(signal.id, missing, "1.0"), false, false, {signal.id, missing},
            "Spectrogram_Mic 1"},
        {"spectrogram, unreadable rate", spectrogram(signal.id, {}, "abc"), false, false, {signal.id},
            "Spectrogram_Mic 1"},
        {"spectrogram, zero rate", spectrogram(signal.id, {}, "0"), false, false, {signal.id}, "Spectrogram_Mic 1"},
        {"spectrogram without signal", spectrogram({}, t.id, "1.0"), false, false, {t.id}, "Spectrogram_Signal"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.card.hasValidInputs(variables, functions), c.valid);
        EXPECT_EQ(c.card.hasExportVariables(variables, functions), c.exports);
        EXPECT_EQ(c.card.referencedVariableIDs(), c.referenced);
        EXPECT_EQ(c.card.exportFilenameBase(variables), QString::fromUtf8(c.filename));
        EXPECT_FALSE(c.card.hasValidInputs({}, functions)) << "no variables at all";
    }

    HeatMapCard noSettings({}, {}, {}, {}, Purpose::spectrogram);
    noSettings.spectrogramConfig.reset();
    EXPECT_FALSE(noSettings.hasValidInputs(variables, functions));
    EXPECT_TRUE(noSettings.referencedVariableIDs().isEmpty());
    EXPECT_EQ(noSettings.exportFilenameBase(variables), QStringLiteral("Spectrogram_Signal"));
    EXPECT_EQ(HeatMapCard {}.exportFilenameBase({}), QStringLiteral("HeatMap_X_Y_Density"));
}

TEST(HeatMapCard, ReadyToDisplayNeedsARunAndAResultWhereThePurposeDoes)
{
    const Variable x = variable("x"), y = variable("y"), z = variable("z");
    const QList<Variable> variables {x, y, z};
    SpectrogramResult result;
    result.timeCenters = {0.5};
    result.frequencies = {1, 2};
    result.gridValues = {{1}, {2}};
    SpectrogramResult noFrequencies = result;
    noFrequencies.frequencies.clear();

    HeatMapCard scalar(x.id, y.id, z.id, {}, Purpose::scalarField);
    scalar.hasRun = false;
    HeatMapCard density(x.id, y.id, {}, {}, Purpose::jointDensity);
    HeatMapCard spectrogram({}, {}, {}, {}, Purpose::spectrogram);
    spectrogram.spectrogramConfig->signalVariableId = x.id;

    EXPECT_TRUE(scalar.isReadyToDisplay(variables, {}, nullptr)) << "a scalar field needs no run";
    EXPECT_FALSE(scalar.isReadyToDisplay({x, y}, {}, nullptr));
    EXPECT_FALSE(density.isReadyToDisplay(variables, {}, nullptr));
    density.hasRun = true;
    EXPECT_TRUE(density.isReadyToDisplay(variables, {}, nullptr));
    spectrogram.hasRun = true;
    EXPECT_FALSE(spectrogram.isReadyToDisplay(variables, {}, nullptr));
    EXPECT_FALSE(spectrogram.isReadyToDisplay(variables, {}, &noFrequencies));
    EXPECT_TRUE(spectrogram.isReadyToDisplay(variables, {}, &result));
    spectrogram.hasRun = false;
    EXPECT_FALSE(spectrogram.isReadyToDisplay(variables, {}, &result));
}
