// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposeBoard.h"
#include "model/compose/ComposePanelContentCrop.h"
#include "model/compose/ComposePanelSnapshot.h"
#include "model/compose/ComposeSnapshotExportConfig.h"
#include "model/export/ExportConfig.h"

#include "ComposeTestSupport.h"
#include "model/export/ExportTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

namespace {

QString readFailureOf(const char *text)
{
    return readFailure<ComposeSnapshotExportConfig>(json(text));
}

// Settings with every optional field present and every other field off its default.
ExportConfig everyField()
{
    ExportConfig config;
    config.format = ExportFormat::pdf;
    config.filename = QStringLiteral("panel a");
    config.appearanceMode = ExportAppearanceMode::transparent;
    config.framingMode = ExportFramingMode::manual;
    config.sizeMode = ExportSizeMode::custom;
    config.preset = ExportSizePreset::prlDouble;
    config.unit = ExportUnit::pixels;
    config.customWidth = 1024.0;
    config.customHeight = 768.0;
    config.dpiChoice = ExportDPI::dpi150;
    config.customDPI = QStringLiteral("0x1p7");
    config.aspectPreset = ExportAspectPreset::custom;
    config.customAspectWidth = QStringLiteral("2.5");
    config.customAspectHeight = QStringLiteral("1");
    config.marginTop = 1.0;
    config.marginBottom = 2.0;
    config.marginLeft = 3.0;
    config.marginRight = -0.0;
    config.linkMargins = false;
    config.legendPlacement = ExportLegendPlacement::inside;
    config.legendBackground = ExportLegendBackground::custom;
    config.legendBorder = ExportLegendBorder::none;
    config.legendBackgroundColor = {0.1, 0.2, 0.3, 0.4};
    config.legendBorderColor = {0.5, 0.6, 0.7, 0.8};
    config.legendTextColor = {0.9, 1.0, 0.0, 0.5};
    config.legendAnchorPosition = QStringLiteral("Bottom Right");
    config.legendFontSize = 9.5;
    config.legendWidth = 120.0;
    config.legendHeight = 60.0;
    config.legendPadding = 2.0;
    config.legendCornerRadius = 0.0;
    config.legendBorderWidth = 0.5;
    config.legendXOffset = -4.0;
    config.legendYOffset = 4.0;
    config.legendFractionX = 0.25;
    config.legendFractionY = 0.75;
    config.xyLiveCanvasSize = QSizeF(812.5, 500.0);
    config.correlationColorbarOrigin = CorrelationCanvasOffset {10.0, 20.0};
    config.heatMapOverlayLegendPosition = HeatMapOverlayLegendPosition {30.0, 40.0};
    config.xyLegendGeometryMode = XYLegendGeometryMode::matchLive;
    config.xyLegendReferenceGeometry = XYLegendReferenceGeometry {400, 300, 80, 40, 11, 4, 6, 1};
    config.xyLegendContentFitGeometry = XYLegendContentFitGeometry {11, 60, 4, 6, 1};
    config.plot3DReferenceShortSide = 320.0;
    config.chartScale = 1.5;
    config.heatmapChartPadding = 12.0;
    config.heatmapYLabelGutter = 18.0;
    config.trimEmptyEdges = true;
    config.trimPaddingPixels = 3;
    return config;
}

} // namespace

TEST(ComposeSnapshotExportConfig, AnEmptyObjectReadsAsTheDefaults)
{
    const ComposeSnapshotExportConfig c = fromJson<ComposeSnapshotExportConfig>(json("{}"));
    EXPECT_EQ(c, ComposeSnapshotExportConfig());
    expectExportDefaults(c, c.legendBackgroundColorData, c.legendBorderColorData, c.legendTextColorData);
}

TEST(ComposeSnapshotExportConfig, OlderLiveAppearance)
{
    struct Case
    {
        const char *stored;
        ExportAppearanceMode expected;
    };
    const Case cases[] = {
        {R"({"appearanceMode": "Live", "liveAppearanceIsLight": false})", ExportAppearanceMode::dark},
        {R"({"appearanceMode": "LIVE", "liveAppearanceIsLight": true})", ExportAppearanceMode::paper},
        {R"({"appearanceMode": "live"})", ExportAppearanceMode::paper},
        {R"({"appearanceMode": "Live", "liveAppearanceIsLight": null})", ExportAppearanceMode::paper},
        {R"({"liveAppearanceIsLight": false})", ExportAppearanceMode::paper},
        {R"({"appearanceMode": "Dark", "liveAppearanceIsLight": true})", ExportAppearanceMode::dark},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fromJson<ComposeSnapshotExportConfig>(json(c.stored)).appearanceMode, c.expected) << c.stored;

    EXPECT_EQ(readFailureOf(R"({"appearanceMode": "Sepia"})"), QStringLiteral("Unknown export appearance mode: Sepia"));
    EXPECT_EQ(readFailureOf(R"({"appearanceMode": "paper"})"), QStringLiteral("Unknown export appearance mode: paper"));
    EXPECT_FALSE(readFailureOf(R"({"appearanceMode": "Live", "liveAppearanceIsLight": "no"})").isEmpty());

    // Written back in the current form, without the flag.
    const Json rewritten = toJson(
        fromJson<ComposeSnapshotExportConfig>(json(R"({"appearanceMode": "Live", "liveAppearanceIsLight": false})")));
    EXPECT_EQ(rewritten["appearanceMode"], "Dark");
    EXPECT_FALSE(rewritten.contains("liveAppearanceIsLight"));
}

TEST(ComposeSnapshotExportConfig, StoredForm)
{
    const Json defaults = toJson(ComposeSnapshotExportConfig());
    EXPECT_EQ(defaults.size(), 40u);
    const ComposeSnapshotExportConfig full(everyField());
    const Json stored = toJson(full);
    EXPECT_EQ(keysOf(stored),
        words("format filename appearanceMode framingMode sizeMode preset unit customWidth customHeight dpiChoice "
              "customDPI aspectPreset customAspectWidth customAspectHeight marginTop marginBottom marginLeft "
              "marginRight linkMargins legendPlacement legendBackground legendBorder legendBackgroundColorData "
              "legendBorderColorData legendTextColorData legendAnchorPosition legendFontSize legendWidth "
              "legendHeight legendPadding legendCornerRadius legendBorderWidth legendXOffset legendYOffset "
              "legendFractionX legendFractionY xyLiveCanvasSize correlationColorbarOrigin "
              "heatMapOverlayLegendPosition xyLegendGeometryMode xyLegendReferenceGeometry plot3DReferenceShortSide "
              "chartScale heatmapChartPadding heatmapYLabelGutter trimEmptyEdges trimPaddingPixels"));
    EXPECT_EQ(stored["xyLiveCanvasSize"], json("[812.5, 500]"));
    EXPECT_EQ(stored["dpiChoice"], 150);
    EXPECT_EQ(stored["unit"], "px");
    EXPECT_EQ(throughText(full), full);
    EXPECT_EQ(qHash(throughText(full), 5), qHash(full, 5));

    EXPECT_TRUE(failsWithEach<ComposeSnapshotExportConfig>(stored,
        {{"xyLiveCanvasSize", "[1]"}, {"xyLiveCanvasSize", R"({"width": 1, "height": 2})"}, {"dpiChoice", "72"},
            {"format", R"("PNG")"}, {"xyLegendReferenceGeometry", R"({"plotWidth": 1})"},
            {"trimPaddingPixels", "1.5"}}));
}

TEST(ComposeSnapshotExportConfig, ConversionsWithTheExportSettings)
{
    const ExportConfig config = everyField();
    const ComposeSnapshotExportConfig stored(config);
    EXPECT_EQ(stored.legendBackgroundColorData, config.legendBackgroundColor);
    EXPECT_EQ(stored.legendBorderColorData, config.legendBorderColor);
    EXPECT_EQ(stored.legendTextColorData, config.legendTextColor);

    const ExportConfig back = stored.exportConfig();
    EXPECT_EQ(back.previewRenderFingerprint(), [] {
        ExportConfig withoutFit = everyField();
        withoutFit.xyLegendContentFitGeometry.reset();
        return withoutFit.previewRenderFingerprint();
    }());
    EXPECT_FALSE(back.xyLegendContentFitGeometry);
    EXPECT_EQ(back.filename, config.filename);
    EXPECT_EQ(back.plot3DReferenceShortSide, config.plot3DReferenceShortSide);
    EXPECT_EQ(back.trimEmptyEdges, config.trimEmptyEdges);
    EXPECT_EQ(back.trimPaddingPixels, config.trimPaddingPixels);
    EXPECT_EQ(ComposeSnapshotExportConfig(back), stored);
    EXPECT_EQ(ComposeSnapshotExportConfig().exportConfig().previewRenderFingerprint(),
        ExportConfig().previewRenderFingerprint());
}

TEST(ComposePanelSnapshot, StoredForm)
{
    const ComposePanelSnapshot snapshot = sampleSnapshot();
    const Json stored = toJson(snapshot);
    EXPECT_EQ(keysOf(stored),
        words("imageData pixelWidth pixelHeight pointWidth pointHeight rendererScale "
              "sourceFigureId sourceDisplayName exportConfig createdAt"));
    EXPECT_EQ(stored["imageData"], "iVBORw0KGgoA/4A=");
    EXPECT_EQ(throughText(snapshot), snapshot);

    const char *optionalKeys[]
        = {"animatedParticleFrameReference", "animatedFieldFrameReference", "animatedSurfaceFrameReference"};
    ComposePanelSnapshot animated = snapshot;
    animated.animatedParticleFrameReference = ComposeAnimatedParticleFrameReference {testId(80),
        AnimatedParticleSource::VariableLongTable {testId(81), testId(82), testId(83), {}, {}, {}, {}}, 2, 0.5};
    animated.animatedFieldFrameReference = fieldFrame(1, 0.25);
    animated.animatedSurfaceFrameReference = fieldFrame(2, 1.5);
    const Json animatedStored = toJson(animated);
    EXPECT_EQ(animatedStored.size(), 13u);
    EXPECT_EQ(throughText(animated), animated);
    EXPECT_TRUE(requiresEveryKeyBut<ComposePanelSnapshot>(animatedStored, optionalKeys));
    EXPECT_TRUE(failsWithEach<ComposePanelSnapshot>(animatedStored,
        {{"imageData", R"("not base64!")"}, {"pixelWidth", "12.5"}, {"createdAt", R"("2024-01-01")"},
            {"animatedFieldFrameReference", R"({"cardId": "00000000-0000-4000-8000-000000000001"})"},
            {"exportConfig", R"({"appearanceMode": "Sepia"})"}}));

    ComposePanelSnapshot withField = snapshot;
    withField.animatedFieldFrameReference = fieldFrame(1, 0.25);
    EXPECT_NE(withField, snapshot);
    ComposePanelSnapshot otherBytes = snapshot;
    otherBytes.imageData[3] = 'x';
    EXPECT_NE(otherBytes, snapshot);
    EXPECT_EQ(qHash(throughText(animated), 9), qHash(animated, 9));
}

TEST(ComposePanelContentCrop, StoredForm)
{
    const ComposePanelContentCrop crop {800.0, 600.0, 12.5, -4.0, 300.0, 200.0, 8.0};
    const Json stored = toJson(crop);
    EXPECT_EQ(keysOf(stored), words("sourceWidth sourceHeight cropX cropY cropWidth cropHeight padding"));
    EXPECT_EQ(throughText(crop), crop);
    const char *none[] = {"(none)"};
    EXPECT_TRUE(requiresEveryKeyBut<ComposePanelContentCrop>(stored, none));
    EXPECT_TRUE(failsToRead<ComposePanelContentCrop>(without(stored, {"padding"})));

    ComposePanelContentCrop negativeZero = crop;
    negativeZero.padding = 0.0;
    ComposePanelContentCrop positiveZero = negativeZero;
    negativeZero.padding = -0.0;
    EXPECT_EQ(negativeZero, positiveZero);
    EXPECT_EQ(qHash(negativeZero), qHash(positiveZero));
}

TEST(ComposeBoard, OlderDocumentWithALiveSnapshot)
{
    const Json stored = jsonFixture(QStringLiteral("compose/board-with-live-snapshot.json"));
    ASSERT_FALSE(stored.is_null());
    const QList<ComposeBoard> boards = fromJson<QList<ComposeBoard>>(stored["composeBoards"]);
    ASSERT_EQ(boards.size(), 1);
    const ComposeBoard &board = boards.first();
    EXPECT_EQ(board.name, QStringLiteral("Figure 2"));
    ASSERT_EQ(board.panels.size(), 2);

    const ComposePanel &snapshotPanel = board.panels[0];
    ASSERT_TRUE(snapshotPanel.snapshot);
    EXPECT_EQ(snapshotPanel.snapshot->exportConfig.appearanceMode, ExportAppearanceMode::dark);
    EXPECT_EQ(snapshotPanel.snapshot->exportConfig.customDPI, QStringLiteral("360"));
    EXPECT_EQ(snapshotPanel.snapshot->createdAt, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 500), QTimeZone::utc()));
    EXPECT_EQ(snapshotPanel.snapshot->imageData.left(4), QByteArray("\x89PNG"));
    EXPECT_EQ(snapshotPanel.sourceKindTitle, QStringLiteral("Heat Map"));
    ASSERT_TRUE(snapshotPanel.contentCrop);
    EXPECT_EQ(snapshotPanel.contentCrop->cropWidth, 300.0);

    // A panel of few keys takes its defaults.
    const ComposePanel &livePanel = board.panels[1];
    EXPECT_EQ(livePanel.sourceDisplayName, QStringLiteral("Unknown Source"));
    EXPECT_EQ(livePanel.legendConfig.heatMapColorbarPlacements.size(), 1);
    EXPECT_TRUE(livePanel.legendConfig.heatMapColorbarsLocked);

    // Written again in the current form and read back unchanged.
    const Json rewritten = toJson(board);
    EXPECT_FALSE(rewritten["panels"][0]["snapshot"]["exportConfig"].contains("liveAppearanceIsLight"));
    EXPECT_EQ(throughText(board), board);
}
