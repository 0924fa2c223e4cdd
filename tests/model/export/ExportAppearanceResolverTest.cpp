// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/ExportAppearanceResolver.h"
#include "model/export/ExportConfig.h"

#include "ExportTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

namespace {

using namespace exportColors;
const CodableColor darkLegendBackground {0.1, 0.1, 0.11, 0.94};
const CodableColor darkLegendBorder {1.0, 1.0, 1.0, 0.24};
const CodableColor darkLegendText {0.92, 0.94, 0.88, 1.0};

using Field = CodableColor ResolvedExportAppearance::*;

} // namespace

TEST(ExportAppearanceResolver, ColoursOfEachMode)
{
    struct Row
    {
        const char *field;
        Field member;
        CodableColor paper;
        CodableColor dark;
        CodableColor transparent;
    };
    const Row rows[] = {
        {"canvasBackground", &ResolvedExportAppearance::canvasBackground, white, {0.1, 0.1, 0.11, 1.0}, clear},
        {"boardBackground", &ResolvedExportAppearance::boardBackground, white,
            {0.10196078431372549, 0.10588235294117647, 0.09803921568627451, 1.0}, clear},
        {"panelSurface", &ResolvedExportAppearance::panelSurface, white, {0.14, 0.14, 0.15, 1.0}, clear},
        {"panelStroke", &ResolvedExportAppearance::panelStroke, {0.0, 0.0, 0.0, 0.12}, {1.0, 1.0, 1.0, 0.16},
            {0.0, 0.0, 0.0, 0.12}},
        {"primaryForeground", &ResolvedExportAppearance::primaryForeground, black, {1.0, 1.0, 1.0, 0.92}, black},
        {"secondaryForeground", &ResolvedExportAppearance::secondaryForeground, {0.0, 0.0, 0.0, 0.58},
            {1.0, 1.0, 1.0, 0.64}, {0.0, 0.0, 0.0, 0.58}},
        {"networkExportBackground", &ResolvedExportAppearance::networkExportBackground, white, {0.1, 0.1, 0.11, 1.0},
            clear},
        {"networkSurface", &ResolvedExportAppearance::networkSurface, white, {0.006, 0.008, 0.014, 1.0}, clear},
        {"networkStroke", &ResolvedExportAppearance::networkStroke, {0.0, 0.0, 0.0, 0.12}, {1.0, 1.0, 1.0, 0.08},
            {0.0, 0.0, 0.0, 0.12}},
        {"legendBackground", &ResolvedExportAppearance::legendBackground, white, darkLegendBackground, clear},
        {"legendBorder", &ResolvedExportAppearance::legendBorder, systemGray, darkLegendBorder, systemGray},
        {"legendText", &ResolvedExportAppearance::legendText, black, darkLegendText, black},
        {"colorbarBackground", &ResolvedExportAppearance::colorbarBackground, white, {0.14, 0.14, 0.15, 1.0}, clear},
    };
    const ResolvedExportAppearance paper = ExportAppearanceResolver::resolve(ExportAppearanceMode::paper);
    const ResolvedExportAppearance dark = ExportAppearanceResolver::resolve(ExportAppearanceMode::dark);
    const ResolvedExportAppearance transparent = ExportAppearanceResolver::resolve(ExportAppearanceMode::transparent);
    for (const Row &row : rows) {
        EXPECT_EQ(paper.*row.member, row.paper) << row.field;
        EXPECT_EQ(dark.*row.member, row.dark) << row.field;
        EXPECT_EQ(transparent.*row.member, row.transparent) << row.field;
    }
    EXPECT_EQ(paper.mode, ExportAppearanceMode::paper);
    EXPECT_EQ(dark.mode, ExportAppearanceMode::dark);
    EXPECT_EQ(transparent.mode, ExportAppearanceMode::transparent);
    EXPECT_EQ(paper.colorScheme, ColorScheme::light);
    EXPECT_EQ(dark.colorScheme, ColorScheme::dark);
    EXPECT_EQ(transparent.colorScheme, ColorScheme::light);
    EXPECT_EQ(paper.trimBackground, ExportTrimBackground::color(255, 255, 255, 255));
    EXPECT_EQ(dark.trimBackground, ExportTrimBackground::color(26, 26, 28, 255));
    EXPECT_EQ(transparent.trimBackground, ExportTrimBackground::transparent());
}

TEST(ExportAppearanceResolver, ReseedingFollowsTheModeSwitches)
{
    // Untouched paper defaults, switched to dark, then to transparent, then back to paper.
    ExportConfig config;
    ExportAppearanceResolver::reseedLegendDefaults(config, ExportAppearanceMode::paper, ExportAppearanceMode::dark);
    EXPECT_EQ(config.legendBackground, ExportLegendBackground::custom);
    EXPECT_EQ(config.legendBackgroundColor, darkLegendBackground);
    EXPECT_EQ(config.legendBorder, ExportLegendBorder::custom);
    EXPECT_EQ(config.legendBorderColor, darkLegendBorder);
    EXPECT_EQ(config.legendTextColor, darkLegendText);

    ExportAppearanceResolver::reseedLegendDefaults(
        config, ExportAppearanceMode::dark, ExportAppearanceMode::transparent);
    EXPECT_EQ(config.legendBackground, ExportLegendBackground::transparent);
    EXPECT_EQ(config.legendBackgroundColor, clear);
    EXPECT_EQ(config.legendBorder, ExportLegendBorder::custom);
    EXPECT_EQ(config.legendBorderColor, systemGray);
    EXPECT_EQ(config.legendTextColor, black);

    ExportAppearanceResolver::reseedLegendDefaults(
        config, ExportAppearanceMode::transparent, ExportAppearanceMode::paper);
    EXPECT_EQ(config.legendBackground, ExportLegendBackground::custom); // not the style white
    EXPECT_EQ(config.legendBackgroundColor, white);
    EXPECT_EQ(config.legendBorder, ExportLegendBorder::custom);
    EXPECT_EQ(config.legendBorderColor, systemGray);
    EXPECT_EQ(config.legendTextColor, black);

    // Nothing else is touched: the fingerprint differs only in the legend styles and colours.
    const QStringList after = config.previewRenderFingerprint().split(QLatin1Char('|'));
    const QStringList before = ExportConfig().previewRenderFingerprint().split(QLatin1Char('|'));
    EXPECT_EQ(after.mid(0, 18), before.mid(0, 18));
    EXPECT_EQ(after.mid(24), before.mid(24));
}

TEST(ExportAppearanceResolver, ReseedingKeepsChosenColours)
{
    // 0.01 away in alpha: the user's colour, kept with its style.
    ExportConfig chosen;
    chosen.legendBackground = ExportLegendBackground::white;
    chosen.legendBackgroundColor = {0.1, 0.1, 0.11, 0.93};
    chosen.legendBorder = ExportLegendBorder::dark;
    chosen.legendBorderColor = {0.5, 0.5, 0.5, 1.0};
    chosen.legendTextColor = {0.92, 0.94, 0.8, 1.0};
    ExportAppearanceResolver::reseedLegendDefaults(chosen, ExportAppearanceMode::dark, ExportAppearanceMode::paper);
    EXPECT_EQ(chosen.legendBackground, ExportLegendBackground::white);
    EXPECT_EQ(chosen.legendBackgroundColor, (CodableColor {0.1, 0.1, 0.11, 0.93}));
    EXPECT_EQ(chosen.legendBorder, ExportLegendBorder::dark);
    EXPECT_EQ(chosen.legendBorderColor, (CodableColor {0.5, 0.5, 0.5, 1.0}));
    EXPECT_EQ(chosen.legendTextColor, (CodableColor {0.92, 0.94, 0.8, 1.0}));

    // Up to 0.006 away in every channel (the bound included) still counts as the default.
    ExportConfig close;
    close.legendBackgroundColor = {0.006, 0.006, 0.006, 0.006};
    close.legendTextColor = {0.0, 0.0, 0.0, 0.995};
    close.legendBorderColor = {0.0, 0.0, 0.0, 0.25};
    ExportAppearanceResolver::reseedLegendDefaults(
        close, ExportAppearanceMode::transparent, ExportAppearanceMode::dark);
    EXPECT_EQ(close.legendBackground, ExportLegendBackground::custom);
    EXPECT_EQ(close.legendBackgroundColor, darkLegendBackground);
    EXPECT_EQ(close.legendTextColor, darkLegendText);
    EXPECT_EQ(close.legendBorder, ExportLegendBorder::subtle);
    EXPECT_EQ(close.legendBorderColor, (CodableColor {0.0, 0.0, 0.0, 0.25}));

    // A component that is no number never matches.
    ExportConfig broken;
    broken.legendTextColor.a = values::notANumber;
    ExportAppearanceResolver::reseedLegendDefaults(broken, ExportAppearanceMode::paper, ExportAppearanceMode::dark);
    EXPECT_TRUE(std::isnan(broken.legendTextColor.a));
}

TEST(ExportAppearanceResolver, ReseedingWithTheSameModeSetsTheStyles)
{
    ExportConfig config;
    ExportAppearanceResolver::reseedLegendDefaults(config, ExportAppearanceMode::paper, ExportAppearanceMode::paper);
    EXPECT_EQ(config.legendBackground, ExportLegendBackground::custom);
    EXPECT_EQ(config.legendBackgroundColor, white);
    EXPECT_EQ(config.legendBorder, ExportLegendBorder::custom);
    EXPECT_EQ(config.legendBorderColor, systemGray);
    EXPECT_EQ(config.legendTextColor, black);

    ExportConfig transparent;
    transparent.legendBackgroundColor = clear;
    ExportAppearanceResolver::reseedLegendDefaults(
        transparent, ExportAppearanceMode::transparent, ExportAppearanceMode::transparent);
    EXPECT_EQ(transparent.legendBackground, ExportLegendBackground::transparent);
}
