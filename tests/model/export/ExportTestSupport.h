// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/export/ExportConfig.h"

#include "model/charts/ChartsTestSupport.h"

namespace korvane::test {

/// Colours as the export defaults name them, typed here so that a wrong table fails.
namespace exportColors {
inline const model::CodableColor white {1.0, 1.0, 1.0, 1.0};
inline const model::CodableColor black {0.0, 0.0, 0.0, 1.0};
inline const model::CodableColor clear {0.0, 0.0, 0.0, 0.0};
/// The platform's system grey, the paper legend border.
inline const model::CodableColor systemGray {142.0 / 255.0, 142.0 / 255.0, 147.0 / 255.0, 1.0};
} // namespace exportColors

/// Checks the defaults that the export settings and their stored copy share; the legend
/// colours are passed on their own, since the two records name them differently.
template <typename Settings>
void expectExportDefaults(const Settings &c, const model::CodableColor &legendBackground,
    const model::CodableColor &legendBorder, const model::CodableColor &legendText)
{
    using namespace model;
    EXPECT_EQ(c.format, ExportFormat::png);
    EXPECT_EQ(c.filename, QStringLiteral("plot"));
    EXPECT_EQ(c.appearanceMode, ExportAppearanceMode::paper);
    EXPECT_EQ(c.framingMode, ExportFramingMode::tight);
    EXPECT_EQ(c.sizeMode, ExportSizeMode::preset);
    EXPECT_EQ(c.preset, ExportSizePreset::natureDouble);
    EXPECT_EQ(c.unit, ExportUnit::mm);
    EXPECT_EQ(c.customWidth, 183.0);
    EXPECT_EQ(c.customHeight, 120.0);
    EXPECT_EQ(c.dpiChoice, ExportDPI::dpi300);
    EXPECT_EQ(c.customDPI, QStringLiteral("300"));
    EXPECT_EQ(c.aspectPreset, ExportAspectPreset::auto_);
    EXPECT_EQ(c.customAspectWidth, QStringLiteral("1"));
    EXPECT_EQ(c.customAspectHeight, QStringLiteral("1"));
    for (const double margin : {c.marginTop, c.marginBottom, c.marginLeft, c.marginRight})
        EXPECT_EQ(margin, 6.0);
    EXPECT_TRUE(c.linkMargins);
    EXPECT_EQ(c.legendPlacement, ExportLegendPlacement::custom);
    EXPECT_EQ(c.legendBackground, ExportLegendBackground::white);
    EXPECT_EQ(c.legendBorder, ExportLegendBorder::subtle);
    EXPECT_EQ(legendBackground, exportColors::white);
    EXPECT_EQ(legendBorder, exportColors::systemGray);
    EXPECT_EQ(legendText, exportColors::black);
    EXPECT_EQ(c.legendAnchorPosition, QStringLiteral("Top"));
    EXPECT_EQ(c.legendFontSize, 12.0);
    EXPECT_EQ(c.legendWidth, 28.0);
    EXPECT_EQ(c.legendHeight, 200.0);
    EXPECT_EQ(c.legendPadding, 8.0);
    EXPECT_EQ(c.legendCornerRadius, 6.0);
    EXPECT_EQ(c.legendBorderWidth, 1.0);
    EXPECT_EQ(c.legendXOffset, 0.0);
    EXPECT_EQ(c.legendYOffset, 0.0);
    EXPECT_FALSE(c.legendFractionX || c.legendFractionY || c.xyLiveCanvasSize || c.correlationColorbarOrigin
        || c.heatMapOverlayLegendPosition || c.xyLegendReferenceGeometry || c.plot3DReferenceShortSide);
    EXPECT_EQ(c.xyLegendGeometryMode, XYLegendGeometryMode::custom);
    EXPECT_EQ(c.chartScale, 1.0);
    EXPECT_EQ(c.heatmapChartPadding, 40.0);
    EXPECT_EQ(c.heatmapYLabelGutter, 30.0);
    EXPECT_FALSE(c.trimEmptyEdges);
    EXPECT_EQ(c.trimPaddingPixels, 16);
}

} // namespace korvane::test
