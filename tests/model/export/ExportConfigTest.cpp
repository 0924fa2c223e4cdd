// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/ExportConfig.h"

#include "ExportTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

namespace {

QString appearanceError(const char *text, bool legacyLiveIsLight)
{
    try {
        (void)decodeStoredExportAppearanceMode(QString::fromUtf8(text), legacyLiveIsLight);
    } catch (const CodingError &error) {
        return error.reason();
    }
    return QStringLiteral("(read)");
}

} // namespace

TEST(ExportConfig, Defaults)
{
    const ExportConfig c;
    expectExportDefaults(c, c.legendBackgroundColor, c.legendBorderColor, c.legendTextColor);
    EXPECT_FALSE(c.xyLegendContentFitGeometry);
}

TEST(ExportConfig, ComposeBoardDefault)
{
    const ExportConfig letter = ExportConfig::composeBoardDefault(QStringLiteral("board"), {612.0, 792.0});
    EXPECT_EQ(letter.filename, QStringLiteral("board"));
    EXPECT_EQ(letter.sizeMode, ExportSizeMode::custom);
    EXPECT_EQ(letter.unit, ExportUnit::inches);
    EXPECT_EQ(letter.customWidth, 8.5);
    EXPECT_EQ(letter.customHeight, 11.0);
    for (const double margin : {letter.marginTop, letter.marginBottom, letter.marginLeft, letter.marginRight})
        EXPECT_EQ(margin, 0.0);
    EXPECT_EQ(letter.format, ExportFormat::png);
    EXPECT_EQ(letter.preset, ExportSizePreset::natureDouble);
    EXPECT_EQ(letter.dpiChoice, ExportDPI::dpi300);
    EXPECT_EQ(letter.customDPI, QStringLiteral("300"));
    EXPECT_EQ(letter.xyLegendGeometryMode, XYLegendGeometryMode::custom);

    // A side of 1 point or less counts as 1 point.
    const ExportConfig flat = ExportConfig::composeBoardDefault(QStringLiteral("b"), {0.0, 0.5});
    EXPECT_EQ(flat.customWidth, 1.0 / 72.0);
    EXPECT_EQ(flat.customHeight, 1.0 / 72.0);
}

TEST(ExportConfig, FingerprintOfTheDefaults)
{
    const QString fingerprint = ExportConfig().previewRenderFingerprint();
    EXPECT_TRUE(fingerprint.startsWith(QStringLiteral(
        "PNG Image|Paper|Tight|Preset|Nature double column|mm|4640642756656496640|4638144666238189568|300|300|Auto|"
        "1|1|4618441417868443648|")))
        << fingerprint.toStdString();
    EXPECT_TRUE(fingerprint.endsWith(QStringLiteral("|nil|nil|custom|nil|nil|nil|nil|nil|4607182418800017408|"
                                                    "4630826316843712512|4629137466983448576")))
        << fingerprint.toStdString();
    EXPECT_EQ(fingerprint.count(QLatin1Char('|')), 43);
}

TEST(ExportConfig, FingerprintFollowsWhatTheRenderShows)
{
    const QString base = ExportConfig().previewRenderFingerprint();
    struct Change
    {
        const char *what;
        void (*apply)(ExportConfig &);
        bool changes;
    };
    const Change changes[] = {
        {"file name", [](ExportConfig &c) { c.filename = QStringLiteral("other"); }, false},
        {"trimming", [](ExportConfig &c) { c.trimEmptyEdges = true; }, false},
        {"trim padding", [](ExportConfig &c) { c.trimPaddingPixels = 4; }, false},
        {"3D reference side", [](ExportConfig &c) { c.plot3DReferenceShortSide = 300.0; }, false},
        {"the last bit of a width", [](ExportConfig &c) { c.customWidth = 183.0000001; }, true},
        {"-0 for +0", [](ExportConfig &c) { c.legendXOffset = -0.0; }, true},
        {"a legend colour", [](ExportConfig &c) { c.legendTextColor.a = 0.5; }, true},
        {"a legend fraction", [](ExportConfig &c) { c.legendFractionY = 0.5; }, true},
        {"a content-fit geometry",
            [](ExportConfig &c) { c.xyLegendContentFitGeometry = XYLegendContentFitGeometry {}; }, true},
        {"the heat-map overlay legend",
            [](ExportConfig &c) {
                c.heatMapOverlayLegendPosition = HeatMapOverlayLegendPosition {1.0, 2.0};
            },
            true},
        {"the typed resolution", [](ExportConfig &c) { c.customDPI = QStringLiteral("300.0"); }, true},
        {"linked margins", [](ExportConfig &c) { c.linkMargins = false; }, true},
    };
    for (const Change &change : changes) {
        ExportConfig config;
        change.apply(config);
        EXPECT_EQ(config.previewRenderFingerprint() != base, change.changes) << change.what;
    }

    ExportConfig placed;
    placed.xyLiveCanvasSize = QSizeF(800.0, 500.0);
    placed.xyLegendReferenceGeometry = XYLegendReferenceGeometry {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(placed.previewRenderFingerprint().contains(QStringLiteral(
        "|4607182418800017408,4611686018427387904,4613937818241073152,4616189618054758400,4617315517961601024,"
        "4618441417868443648,4619567317775286272,4620693217682128896|nil|4650248090236747776,4647503709213818880|")))
        << placed.previewRenderFingerprint().toStdString();
}

TEST(ExportEnumerations, StoredValues)
{
    EXPECT_TRUE(storedCasesAre<ExportFormat>(
        {{ExportFormat::png, "PNG Image"}, {ExportFormat::jpg, "JPEG Image"}, {ExportFormat::pdf, "Vector PDF"}}));
    EXPECT_TRUE(storedCasesAre<ExportAppearanceMode>({{ExportAppearanceMode::paper, "Paper"},
        {ExportAppearanceMode::dark, "Dark"}, {ExportAppearanceMode::transparent, "Transparent"}}));
    EXPECT_TRUE(storedCasesAre<ExportFramingMode>(
        {{ExportFramingMode::tight, "Tight"}, {ExportFramingMode::manual, "Manual"}}));
    EXPECT_TRUE(
        storedCasesAre<ExportSizeMode>({{ExportSizeMode::preset, "Preset"}, {ExportSizeMode::custom, "Custom"}}));
    EXPECT_TRUE(
        storedCasesAre<ExportUnit>({{ExportUnit::mm, "mm"}, {ExportUnit::inches, "in"}, {ExportUnit::pixels, "px"}}));
    EXPECT_TRUE(
        storedCasesAre<ExportAspectPreset>({{ExportAspectPreset::auto_, "Auto"}, {ExportAspectPreset::square, "1:1"},
            {ExportAspectPreset::fourThree, "4:3"}, {ExportAspectPreset::sixteenNine, "16:9"},
            {ExportAspectPreset::golden, "Golden"}, {ExportAspectPreset::custom, "Custom"}}));
    EXPECT_TRUE(storedCasesAre<ExportLegendPlacement>({{ExportLegendPlacement::auto_, "Auto"},
        {ExportLegendPlacement::top, "Top"}, {ExportLegendPlacement::bottom, "Bottom"},
        {ExportLegendPlacement::right, "Right"}, {ExportLegendPlacement::inside, "Inside"},
        {ExportLegendPlacement::custom, "Custom"}, {ExportLegendPlacement::hidden, "Hidden"}}));
    EXPECT_TRUE(storedCasesAre<ExportLegendBackground>({{ExportLegendBackground::white, "White"},
        {ExportLegendBackground::transparent, "Transparent"}, {ExportLegendBackground::custom, "Custom"}}));
    EXPECT_TRUE(
        storedCasesAre<ExportLegendBorder>({{ExportLegendBorder::subtle, "Subtle"}, {ExportLegendBorder::dark, "Dark"},
            {ExportLegendBorder::none, "None"}, {ExportLegendBorder::custom, "Custom"}}));
}

TEST(ExportEnumerations, SizePresetsInMillimetres)
{
    struct Preset
    {
        ExportSizePreset preset;
        const char *text;
        double width;
        double height;
    };
    const Preset presets[] = {
        {ExportSizePreset::natureSingle, "Nature single column", 89, 89},
        {ExportSizePreset::natureOneHalf, "Nature 1.5 column", 120, 90},
        {ExportSizePreset::natureDouble, "Nature double column", 183, 120},
        {ExportSizePreset::prlSingle, "PRL single column", 86, 86},
        {ExportSizePreset::prlDouble, "PRL double column", 178, 120},
        {ExportSizePreset::a4Half, "A4 half width", 120, 90},
        {ExportSizePreset::a4Full, "A4 full width", 180, 120},
        {ExportSizePreset::presentationWide, "Presentation wide", 160, 90},
    };
    std::vector<StoredCase<ExportSizePreset>> texts;
    for (const Preset &p : presets) {
        texts.push_back({p.preset, p.text});
        EXPECT_EQ(exportSizePresetMillimetres(p.preset).width, p.width) << p.text;
        EXPECT_EQ(exportSizePresetMillimetres(p.preset).height, p.height) << p.text;
    }
    EXPECT_TRUE(storedCasesAre(texts));
}

TEST(ExportEnumerations, ResolutionIsStoredAsItsInteger)
{
    EXPECT_EQ(compact(toJson(ExportDPI::dpi150)), "150");
    EXPECT_EQ(compact(toJson(ExportDPI::dpi300)), "300");
    EXPECT_EQ(compact(toJson(ExportDPI::dpi600)), "600");
    EXPECT_EQ(fromJson<ExportDPI>(json("600")), ExportDPI::dpi600);
    for (const char *text : {R"("300")", "72", "300.5", "true", "null"})
        EXPECT_TRUE(failsToRead<ExportDPI>(json(text))) << text;
    EXPECT_EQ(compact(toJson(ExportUnit::inches)), R"("in")");
}

TEST(ExportEnumerations, AppearanceReadsTheOlderLiveValue)
{
    struct Case
    {
        const char *text;
        bool legacyLiveIsLight;
        ExportAppearanceMode expected;
    };
    const Case cases[] = {
        {"Live", true, ExportAppearanceMode::paper},
        {"live", true, ExportAppearanceMode::paper},
        {"LIVE", true, ExportAppearanceMode::paper},
        {"Live", false, ExportAppearanceMode::dark},
        {"lIvE", false, ExportAppearanceMode::dark},
        {"Dark", true, ExportAppearanceMode::dark},
        {"Transparent", false, ExportAppearanceMode::transparent},
        {"Paper", false, ExportAppearanceMode::paper},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decodeStoredExportAppearanceMode(QString::fromUtf8(c.text), c.legacyLiveIsLight), c.expected)
            << c.text << " " << c.legacyLiveIsLight;

    // Plain reading of one text takes "Live" as light.
    EXPECT_EQ(fromJson<ExportAppearanceMode>(json(R"("LIVE")")), ExportAppearanceMode::paper);
    EXPECT_EQ(appearanceError("paper", true), QStringLiteral("Unknown export appearance mode: paper"));
    EXPECT_EQ(appearanceError("Lively", false), QStringLiteral("Unknown export appearance mode: Lively"));
    EXPECT_EQ(appearanceError("", true), QStringLiteral("Unknown export appearance mode: "));
    EXPECT_TRUE(failsToRead<ExportAppearanceMode>(json("1")));
}
