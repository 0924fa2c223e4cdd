// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureAppearancePolicy.h"
#include "model/charts/DistributionChartCard.h"
#include "model/charts/PieDonutChartCard.h"
#include "model/export/ExportConfig.h"

#include "model/export/ExportTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

namespace {

using Colour = std::optional<CodableColor>;

using namespace exportColors;
const CodableColor darkCanvas {0.1, 0.1, 0.11, 1.0};

ExportConfig appearance(ExportAppearanceMode mode)
{
    ExportConfig config;
    config.appearanceMode = mode;
    return config;
}

} // namespace

TEST(FigureAppearancePolicy, ChartCardsTakeTheAppearanceWhereUnset)
{
    struct Case
    {
        ExportAppearanceMode mode;
        CodableColor surface;
        CodableColor stroke;
        CodableColor primary;
        CodableColor secondary;
    };
    const Case cases[] = {
        {ExportAppearanceMode::paper, {1, 1, 1, 1}, {0, 0, 0, 0.12}, {0, 0, 0, 1}, {0, 0, 0, 0.58}},
        {ExportAppearanceMode::dark, {0.14, 0.14, 0.15, 1}, {1, 1, 1, 0.16}, {1, 1, 1, 0.92}, {1, 1, 1, 0.64}},
        {ExportAppearanceMode::transparent, {0, 0, 0, 0}, {0, 0, 0, 0.12}, {0, 0, 0, 1}, {0, 0, 0, 0.58}},
    };
    for (const Case &c : cases) {
        const PieDonutChartCard pie
            = FigureAppearancePolicy::resolvedChartCard(PieDonutChartCard(), appearance(c.mode));
        EXPECT_EQ(pie.panelBackgroundColorData, Colour(c.surface));
        EXPECT_EQ(pie.panelBorderColorData, Colour(c.stroke));
        EXPECT_EQ(pie.legendTextColorData, Colour(c.primary));
        EXPECT_EQ(pie.titleTextColorData, Colour(c.primary));
        EXPECT_EQ(pie.subtitleTextColorData, Colour(c.secondary));
        EXPECT_FALSE(pie.sliceLabelTextColorData);

        const DistributionChartCard distribution
            = FigureAppearancePolicy::resolvedDistributionChartCard(DistributionChartCard(), appearance(c.mode));
        EXPECT_EQ(distribution.panelBackgroundColorData, Colour(c.surface));
        EXPECT_EQ(distribution.panelBorderColorData, Colour(c.stroke));
        EXPECT_EQ(distribution.titleTextColorData, Colour(c.primary));
        EXPECT_EQ(distribution.subtitleTextColorData, Colour(c.secondary));
        EXPECT_EQ(distribution.boxColorData, Colour(c.primary));
        EXPECT_FALSE(distribution.medianColorData);
        EXPECT_FALSE(distribution.pointColorData);
        EXPECT_FALSE(distribution.legendTextColorData);
        EXPECT_FALSE(distribution.referenceLineColorData);
    }

    // The user's colours stay, in every mode; nothing else changes.
    PieDonutChartCard chosen;
    chosen.panelBackgroundColorData = CodableColor {0.9, 0.8, 0.7, 1.0};
    chosen.title = QStringLiteral("Share");
    for (const ExportAppearanceMode mode : storedCases<ExportAppearanceMode>()) {
        PieDonutChartCard resolved = FigureAppearancePolicy::resolvedChartCard(chosen, appearance(mode));
        EXPECT_EQ(resolved.panelBackgroundColorData, chosen.panelBackgroundColorData);
        resolved.panelBorderColorData = resolved.legendTextColorData = resolved.titleTextColorData
            = resolved.subtitleTextColorData = std::nullopt;
        EXPECT_EQ(resolved, chosen);
    }
    DistributionChartCard box;
    box.boxColorData = CodableColor {0.2, 0.4, 0.6, 1.0};
    EXPECT_EQ(
        FigureAppearancePolicy::resolvedDistributionChartCard(box, appearance(ExportAppearanceMode::dark)).boxColorData,
        box.boxColorData);
}

TEST(FigureAppearancePolicy, LiveThreeDBackground)
{
    struct Case
    {
        const char *what;
        CodableColor requested;
        ColorScheme scheme;
        CodableColor expected;
    };
    const CodableColor unsetGray {0.118, 0.118, 0.118, 1.0};
    const Case cases[] = {
        {"the unset grey, light", unsetGray, ColorScheme::light, white},
        {"the unset grey, dark", unsetGray, ColorScheme::dark, darkCanvas},
        {"within 0.006 of the grey", {0.123, 0.113, 0.118, 0.995}, ColorScheme::dark, darkCanvas},
        {"0.007 away in red", {0.125, 0.118, 0.118, 1.0}, ColorScheme::light, {0.125, 0.118, 0.118, 1.0}},
        {"alpha 0.01 is clear", {0.5, 0.2, 0.1, 0.01}, ColorScheme::light, white},
        {"alpha 0.02 is a colour", {0.5, 0.2, 0.1, 0.02}, ColorScheme::dark, {0.5, 0.2, 0.1, 0.02}},
        {"black", black, ColorScheme::light, black},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FigureAppearancePolicy::plot3DLiveBackgroundColor(c.requested, c.scheme), c.expected) << c.what;
}

TEST(FigureAppearancePolicy, ThreeDForeground)
{
    const CodableColor requested {0.3, 0.6, 0.9, 0.8};
    struct Case
    {
        const char *what;
        CodableColor background;
        CodableColor expected;
    };
    const Case cases[] = {
        {"over the dark canvas", darkCanvas, white},
        {"over white", white, black},
        {"over a grey of exactly 0.45", {0.45, 0.45, 0.45, 1.0}, black},
        {"over a grey just below", {0.449, 0.449, 0.449, 1.0}, white},
        {"over clear", {0.0, 0.0, 0.0, 0.0}, white},
        {"over green, whose luma is high", {0.0, 0.7, 0.0, 1.0}, black},
        {"over blue, whose luma is low", {0.0, 0.0, 1.0, 1.0}, white},
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            FigureAppearancePolicy::plot3DResolvedForegroundColor(requested, Plot3DColorMode::automatic, c.background),
            c.expected)
            << c.what;
    EXPECT_EQ(
        FigureAppearancePolicy::plot3DResolvedForegroundColor(requested, Plot3DColorMode::custom, white), requested);
}
