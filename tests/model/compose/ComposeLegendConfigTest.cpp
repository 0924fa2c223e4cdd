// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposeLegendConfig.h"
#include "model/export/ExportConfig.h"

#include "ComposeTestSupport.h"
#include "model/export/ExportTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

TEST(ComposeLegendConfig, AnEmptyObjectReadsAsTheDefaults)
{
    const ComposeLegendConfig config = fromJson<ComposeLegendConfig>(json("{}"));
    EXPECT_EQ(config, ComposeLegendConfig());
    EXPECT_EQ(config.placement, ExportLegendPlacement::custom);
    EXPECT_EQ(config.background, ExportLegendBackground::white);
    EXPECT_EQ(config.border, ExportLegendBorder::subtle);
    EXPECT_EQ(config.backgroundColorData, (CodableColor {1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(config.borderColorData, exportColors::systemGray);
    EXPECT_EQ(config.textColorData, (CodableColor {0.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(config.fontSize, 12.0);
    EXPECT_EQ(config.width, 28.0);
    EXPECT_EQ(config.height, 200.0);
    EXPECT_EQ(config.padding, 8.0);
    EXPECT_EQ(config.cornerRadius, 6.0);
    EXPECT_EQ(config.borderWidth, 1.0);
    EXPECT_EQ(config.xOffset, 0.0);
    EXPECT_EQ(config.yOffset, 0.0);
    EXPECT_FALSE(config.correlationColorbarOrigin);
    EXPECT_TRUE(config.heatMapColorbarsLocked);
    EXPECT_TRUE(config.heatMapColorbarPlacements.isEmpty());
    EXPECT_EQ(config.heatmapChartPadding, 0.0);
    EXPECT_EQ(config.heatmapYLabelGutter, 30.0);
}

TEST(ComposeLegendConfig, StoredForm)
{
    ComposeLegendConfig config;
    const Json stored = toJson(config);
    EXPECT_EQ(keysOf(stored),
        words("placement background border backgroundColorData borderColorData textColorData "
              "fontSize width height padding cornerRadius borderWidth xOffset yOffset "
              "heatMapColorbarsLocked heatMapColorbarPlacements heatmapChartPadding "
              "heatmapYLabelGutter"));
    EXPECT_EQ(stored["placement"], "Custom");
    EXPECT_EQ(stored["background"], "White");
    EXPECT_EQ(stored["border"], "Subtle");

    config.correlationColorbarOrigin = CorrelationCanvasOffset {12.0, -3.5};
    config.heatMapColorbarsLocked = false;
    config.heatMapColorbarPlacements = {{QStringLiteral("base:A"), {0.25, 1.5}}, {QStringLiteral("customFit:B"), {}}};
    EXPECT_EQ(keysOf(toJson(config)).size(), 19u);
    EXPECT_EQ(throughText(config), config);

    // A key that is present must be right; a null one keeps the default.
    EXPECT_TRUE(failsWithEach<ComposeLegendConfig>(stored,
        {{"placement", R"("Centre")"}, {"fontSize", R"("12")"}, {"heatMapColorbarPlacements", R"([{"x": 1}])"},
            {"borderColorData", R"({"r": 1})"}}));
    const ComposeLegendConfig nulled = fromJson<ComposeLegendConfig>(json(R"({"width": null, "height": 12})"));
    EXPECT_EQ(nulled.width, 28.0);
    EXPECT_EQ(nulled.height, 12.0);

    ComposeLegendConfig other = config;
    other.heatMapColorbarPlacements[1].placement.y = 0.5;
    EXPECT_NE(other, config);
    EXPECT_EQ(qHash(config, 1), qHash(throughText(config), 1));
}

TEST(ComposeLegendConfig, ConversionsWithTheExportSettings)
{
    const ExportConfig fromDefaults = ComposeLegendConfig().exportConfig();
    EXPECT_EQ(fromDefaults.heatmapChartPadding, 0.0);
    EXPECT_EQ(fromDefaults.legendAnchorPosition, QStringLiteral("Top"));
    EXPECT_EQ(fromDefaults.xyLegendGeometryMode, XYLegendGeometryMode::custom);
    EXPECT_FALSE(fromDefaults.legendFractionX);

    ComposeLegendConfig config;
    config.heatMapColorbarsLocked = false;
    config.heatMapColorbarPlacements = {{QStringLiteral("base:1"), {0.1, 0.2}}, {QStringLiteral("base:2"), {}},
        {QStringLiteral("gaussianFit:3"), {1.0, 1.0}}};
    ExportConfig edited;
    edited.heatmapChartPadding = 40.0;
    edited.legendPlacement = ExportLegendPlacement::hidden;
    edited.legendBorderColor = {0.3, 0.2, 0.1, 0.5};
    edited.legendFontSize = 10.0;
    edited.correlationColorbarOrigin = CorrelationCanvasOffset {5.0, 6.0};
    edited.legendAnchorPosition = QStringLiteral("Bottom"); // not carried
    config.apply(edited);
    EXPECT_EQ(config.heatmapChartPadding, 40.0);
    EXPECT_EQ(config.placement, ExportLegendPlacement::hidden);
    EXPECT_EQ(config.borderColorData, (CodableColor {0.3, 0.2, 0.1, 0.5}));
    EXPECT_EQ(config.fontSize, 10.0);
    EXPECT_EQ(config.correlationColorbarOrigin, (CorrelationCanvasOffset {5.0, 6.0}));
    EXPECT_EQ(config.heatMapColorbarPlacements.size(), 3);
    EXPECT_FALSE(config.heatMapColorbarsLocked);

    // Each conversion undoes the other on the carried fields.
    const ExportConfig back = config.exportConfig();
    EXPECT_EQ(back.legendBorderColor, edited.legendBorderColor);
    EXPECT_EQ(back.legendAnchorPosition, QStringLiteral("Top"));
    ComposeLegendConfig again = config;
    again.apply(config.exportConfig());
    EXPECT_EQ(again, config);
}

TEST(ComposeLegendConfig, PlacementDictionary)
{
    ComposeLegendConfig config;
    EXPECT_TRUE(config.heatMapColorbarPlacementDictionary().isEmpty());
    config.heatMapColorbarPlacements = {{QStringLiteral("base:1"), {0.1, 0.2}},
        {QStringLiteral("customFit:2"), {0.3, 0.4}}, {QStringLiteral("base:1"), {0.5, 0.6}}};
    const QMap<QString, HeatMapColorbarPlacement> placements = config.heatMapColorbarPlacementDictionary();
    EXPECT_EQ(placements.size(), 2);
    EXPECT_EQ(placements.value(QStringLiteral("customFit:2")), (HeatMapColorbarPlacement {0.3, 0.4}));
    // Two entries of one colour bar (only a damaged document has them): the later one counts.
    EXPECT_EQ(placements.value(QStringLiteral("base:1")), (HeatMapColorbarPlacement {0.5, 0.6}));
}
