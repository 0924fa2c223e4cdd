// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/ExportConfig.h"
#include "model/export/ExportRasterLimit.h"

#include "common/ModelTestSupport.h"

#include <functional>

using namespace korvane::model;
using namespace korvane::test;

namespace {

const QSizeF base(640.0, 480.0);

ExportConfig customSize(double width, double height, ExportUnit unit)
{
    ExportConfig config;
    config.sizeMode = ExportSizeMode::custom;
    config.unit = unit;
    config.customWidth = width;
    config.customHeight = height;
    return config;
}

::testing::AssertionResult sizeIs(QSizeF actual, double width, double height)
{
    if (near(actual.width(), width, 1e-12) && near(actual.height(), height, 1e-12))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.width() << " x " << actual.height();
}

} // namespace

TEST(ExportSizeRules, TheDefaultRecord)
{
    const ExportConfig config;
    for (const QSizeF anyBase : {base, QSizeF(1.0, 1.0), QSizeF()})
        EXPECT_TRUE(sizeIs(config.plotSizePoints(anyBase), 518.740157480315, 340.15748031496065));
    EXPECT_TRUE(sizeIs(config.outputPixelSize(base), 2211.4173228346463, 1467.3228346456694));
    EXPECT_EQ(config.rendererScale(base), 300.0 / 72.0);
    EXPECT_EQ(config.dpi(), 300.0);
    EXPECT_FALSE(config.selectedAspectRatio());
}

TEST(ExportSizeRules, PlotSize)
{
    struct Case
    {
        const char *what;
        std::function<void(ExportConfig &)> change;
        double width;
        double height;
    };
    const auto custom
        = [](double w, double h, ExportUnit unit) { return [=](ExportConfig &c) { c = customSize(w, h, unit); }; };
    const auto withAspect = [](std::function<void(ExportConfig &)> first, ExportAspectPreset aspect) {
        return [=](ExportConfig &c) {
            first(c);
            c.aspectPreset = aspect;
        };
    };
    const auto keep = [](ExportConfig &) {};
    const Case cases[] = {
        {"preset in millimetres whatever the unit", [](ExportConfig &c) { c.unit = ExportUnit::pixels; },
            518.740157480315, 340.15748031496065},
        {"another preset", [](ExportConfig &c) { c.preset = ExportSizePreset::prlSingle; }, 86.0 / 25.4 * 72.0,
            86.0 / 25.4 * 72.0},
        {"custom millimetres", custom(100.0, 50.0, ExportUnit::mm), 100.0 / 25.4 * 72.0, 50.0 / 25.4 * 72.0},
        {"custom inches", custom(8.5, 11.0, ExportUnit::inches), 612.0, 792.0},
        {"custom pixels stand as points", custom(1000.0, 800.0, ExportUnit::pixels), 1000.0, 800.0},
        {"16:9 on the preset", withAspect(keep, ExportAspectPreset::sixteenNine), 518.740157480315, 291.7913385826772},
        {"square", withAspect(keep, ExportAspectPreset::square), 518.740157480315, 518.740157480315},
        {"4:3", withAspect(keep, ExportAspectPreset::fourThree), 518.740157480315, 518.740157480315 / (4.0 / 3.0)},
        {"golden is the rounded constant", withAspect(keep, ExportAspectPreset::golden), 518.740157480315,
            518.740157480315 / 1.61803398875},
        {"a tiny square is raised to 1 point",
            withAspect(custom(0.5, 0.5, ExportUnit::pixels), ExportAspectPreset::square), 1.0, 1.0},
        {"a tiny size without constraint stays", custom(0.5, 0.5, ExportUnit::pixels), 0.5, 0.5},
        {"a zero size takes the base", custom(0.0, 0.0, ExportUnit::pixels), 640.0, 480.0},
        {"unusable sides take the base one by one", custom(-3.0, values::notANumber, ExportUnit::mm), 640.0, 480.0},
        {"an infinite width under an aspect takes the base",
            withAspect(custom(values::infinity, 10.0, ExportUnit::pixels), ExportAspectPreset::square), 640.0, 480.0},
        {"custom aspect 3:2",
            [](ExportConfig &c) {
                c.aspectPreset = ExportAspectPreset::custom;
                c.customAspectWidth = QStringLiteral("3");
                c.customAspectHeight = QStringLiteral("2");
            },
            518.740157480315, 518.740157480315 / 1.5},
        {"custom aspect 4 by 0 is no constraint",
            [](ExportConfig &c) {
                c.aspectPreset = ExportAspectPreset::custom;
                c.customAspectWidth = QStringLiteral("4");
                c.customAspectHeight = QStringLiteral("0");
            },
            518.740157480315, 340.15748031496065},
        {"custom aspect 4 by x is no constraint",
            [](ExportConfig &c) {
                c.aspectPreset = ExportAspectPreset::custom;
                c.customAspectWidth = QStringLiteral("4");
                c.customAspectHeight = QStringLiteral("x");
            },
            518.740157480315, 340.15748031496065},
        {"matching the live canvas",
            [](ExportConfig &c) {
                c.xyLegendGeometryMode = XYLegendGeometryMode::matchLive;
                c.xyLiveCanvasSize = QSizeF(800.0, 500.0);
                c.aspectPreset = ExportAspectPreset::square;
            },
            518.740157480315, 324.21259842519686},
        {"matching the live canvas of an unusable width",
            [](ExportConfig &c) {
                c = customSize(0.0, 10.0, ExportUnit::pixels);
                c.xyLegendGeometryMode = XYLegendGeometryMode::matchLive;
                c.xyLiveCanvasSize = QSizeF(800.0, 500.0);
            },
            800.0, 500.0},
        {"a live canvas in the custom mode has no effect",
            [](ExportConfig &c) { c.xyLiveCanvasSize = QSizeF(800.0, 500.0); }, 518.740157480315, 340.15748031496065},
        {"an empty live canvas is not matched",
            [](ExportConfig &c) {
                c.xyLegendGeometryMode = XYLegendGeometryMode::matchLive;
                c.xyLiveCanvasSize = QSizeF(800.0, 0.0);
            },
            518.740157480315, 340.15748031496065},
    };
    for (const Case &c : cases) {
        ExportConfig config;
        c.change(config);
        EXPECT_TRUE(sizeIs(config.plotSizePoints(base), c.width, c.height)) << c.what;
    }
}

TEST(ExportSizeRules, OutputSizeAndScale)
{
    ExportConfig pixels = customSize(1000.0, 800.0, ExportUnit::pixels);
    EXPECT_TRUE(sizeIs(pixels.outputPixelSize(base), 1012.0, 812.0));
    EXPECT_EQ(pixels.rendererScale(base), 1.0);

    // A PDF is measured in points but still renders at the resolution.
    pixels.format = ExportFormat::pdf;
    EXPECT_TRUE(sizeIs(pixels.outputPixelSize(base), 1012.0, 812.0));
    EXPECT_EQ(pixels.rendererScale(base), 300.0 / 72.0);

    ExportConfig pdf;
    pdf.format = ExportFormat::pdf;
    EXPECT_TRUE(sizeIs(pdf.outputPixelSize(base), 530.740157480315, 352.15748031496065));

    // A matched live canvas adds no margins.
    ExportConfig matched;
    matched.xyLegendGeometryMode = XYLegendGeometryMode::matchLive;
    matched.xyLiveCanvasSize = QSizeF(800.0, 500.0);
    matched.customDPI = QStringLiteral("72");
    EXPECT_TRUE(sizeIs(matched.outputPixelSize(base), 518.740157480315, 324.21259842519686));

    ExportConfig inches = customSize(2.0, 1.0, ExportUnit::inches);
    inches.customDPI = QStringLiteral("150");
    inches.marginLeft = inches.marginRight = inches.marginTop = inches.marginBottom = 0.0;
    EXPECT_TRUE(sizeIs(inches.outputPixelSize(base), 300.0, 150.0));
}

TEST(ExportSizeRules, TypedResolution)
{
    struct Case
    {
        const char *typed;
        ExportDPI choice;
        double expected;
    };
    const Case cases[] = {
        {"72", ExportDPI::dpi300, 72.0},
        {"72.5", ExportDPI::dpi150, 72.5},
        {"+96", ExportDPI::dpi150, 96.0},
        {"1e3", ExportDPI::dpi150, 1000.0},
        {"0x1p6", ExportDPI::dpi300, 64.0},
        {"-0x1p6", ExportDPI::dpi300, 300.0},
        {"1e12", ExportDPI::dpi300, 1e12}, // pure rule: the raster limit is the encoder's
        {"abc", ExportDPI::dpi300, 300.0},
        {"0", ExportDPI::dpi600, 600.0},
        {"-72", ExportDPI::dpi150, 150.0},
        {"1e300", ExportDPI::dpi300, 300.0},
        {"", ExportDPI::dpi300, 300.0},
        {" 300", ExportDPI::dpi150, 150.0},
        {"300 ", ExportDPI::dpi150, 150.0},
        {"1,200", ExportDPI::dpi150, 150.0},
        {"300dpi", ExportDPI::dpi150, 150.0},
        {"inf", ExportDPI::dpi600, 600.0},
        {"nan", ExportDPI::dpi600, 600.0},
    };
    for (const Case &c : cases) {
        ExportConfig config;
        config.customDPI = QString::fromUtf8(c.typed);
        config.dpiChoice = c.choice;
        EXPECT_EQ(config.dpi(), c.expected) << '"' << c.typed << '"';
    }

    // 2^63 pixels on the longer side is one too many: just below it the typed value counts.
    ExportConfig pixels = customSize(1.0, 1.0, ExportUnit::pixels);
    pixels.marginLeft = pixels.marginRight = pixels.marginTop = pixels.marginBottom = 0.0;
    pixels.customDPI = QStringLiteral("0x1p69"); // 2^69 / 72 < 2^63
    EXPECT_EQ(pixels.dpi(), 590295810358705651712.0);
    pixels.customDPI = QStringLiteral("0x1.2p69"); // 1.125 × 2^69 / 72 = 2^63
    EXPECT_EQ(pixels.dpi(), 300.0);
}

TEST(ExportSizeRules, TypedNumbers)
{
    struct Case
    {
        const char *text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"64", 64.0},
        {"0x1p6", 64.0},
        {"0X1P6", 64.0},
        {"0x10", 16.0},
        {"-0x1.8p1", -3.0},
        {".5", 0.5},
        {"1e-3", 0.001},
        {"0x", std::nullopt},
        {"0x-1", std::nullopt},
        {"0xg", std::nullopt},
        {"+-1", std::nullopt},
        {"1 ", std::nullopt},
        {"١", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseExportTypedNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_TRUE(std::isinf(*parseExportTypedNumber(QStringLiteral("inf"))));
    EXPECT_TRUE(std::isnan(*parseExportTypedNumber(QStringLiteral("nan"))));
}

TEST(ExportSizeRules, ComposeSnapshotPanelDefault)
{
    ExportConfig preserved;
    preserved.filename = QStringLiteral("panel");
    preserved.format = ExportFormat::jpg;
    preserved.appearanceMode = ExportAppearanceMode::dark;
    preserved.aspectPreset = ExportAspectPreset::golden;
    preserved.legendFontSize = 9.0;
    preserved.trimEmptyEdges = true;

    const ExportConfig result
        = ExportConfig::composeSnapshotPanelExportDefault(preserved, {400.0, 300.0}, {2000.0, 1000.0});
    EXPECT_EQ(result.format, ExportFormat::png);
    EXPECT_EQ(result.sizeMode, ExportSizeMode::custom);
    EXPECT_EQ(result.unit, ExportUnit::inches);
    EXPECT_EQ(result.customWidth, 5.555555555555555);
    EXPECT_EQ(result.customHeight, 4.166666666666667);
    EXPECT_EQ(result.customDPI, QStringLiteral("360"));
    EXPECT_EQ(result.filename, QStringLiteral("panel"));
    EXPECT_EQ(result.appearanceMode, ExportAppearanceMode::dark);
    EXPECT_EQ(result.aspectPreset, ExportAspectPreset::golden);
    EXPECT_EQ(result.legendFontSize, 9.0);
    EXPECT_TRUE(result.trimEmptyEdges);

    struct Case
    {
        const char *what;
        QSizeF panel;
        QSizeF minimum;
        const char *customDPI;
    };
    const Case cases[] = {
        {"the preserved 300 DPI is enough", {400.0, 300.0}, {100.0, 100.0}, "300"},
        {"rounded up", {100.0, 100.0}, {1001.0, 10.0}, "721"},
        {"the height needs more", {100.0, 50.0}, {100.0, 1000.0}, "1440"},
        {"a panel of 1 point or less counts as 1 point", {0.0, 0.5}, {10.0, 10.0}, "720"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExportConfig::composeSnapshotPanelExportDefault(ExportConfig(), c.panel, c.minimum).customDPI,
            QString::fromUtf8(c.customDPI))
            << c.what;

    // A typed resolution of the preserved settings counts, and so does a pixel size's scale 1.
    ExportConfig typed;
    typed.customDPI = QStringLiteral("1000");
    EXPECT_EQ(ExportConfig::composeSnapshotPanelExportDefault(typed, {100.0, 100.0}, {1.0, 1.0}).customDPI,
        QStringLiteral("1000"));
    EXPECT_EQ(ExportConfig::composeSnapshotPanelExportDefault(
                  customSize(1, 1, ExportUnit::pixels), {100.0, 100.0}, {1.0, 1.0})
                  .customDPI,
        QStringLiteral("300"));
}

TEST(ExportRasterLimit, BoundsWhatAnExportAllocates)
{
    struct Case
    {
        double width;
        double height;
        bool fits;
    };
    const Case cases[] = {
        {32767.0, 8192.0, true},
        {32767.0, 8193.0, false}, // more than 2^28 pixels
        {16384.0, 16384.0, true}, // exactly 2^28
        {32767.5, 1.0, false}, // a part of a pixel needs a whole one
        {32768.0, 1.0, false},
        {1.0, 1e13, false},
        {values::infinity, 1.0, false},
        {values::notANumber, 1.0, false},
        {0.0, 0.0, false}, // no pixel at all
        {0.2, 5.0, true}, // a part of a pixel rounds up to one
        {-6146.92, 1467.32, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(!exportRasterTooLargeMessage(c.width, c.height), c.fits) << c.width << " x " << c.height;

    EXPECT_EQ(exportRasterTooLargeMessage(40000.0, 30000.4),
        QStringLiteral("Image too large: 40000 × 30001 pixels. An exported image may have at most 32767 pixels a side "
                       "and 268435456 pixels in all; lower the resolution or the size."));

    // The typed resolution of the issue: an image of about 10^13 pixels a side.
    ExportConfig huge;
    huge.customDPI = QStringLiteral("1e12");
    const QSizeF pixels = huge.outputPixelSize({800.0, 600.0});
    EXPECT_GT(pixels.width(), 1e12);
    EXPECT_TRUE(exportRasterTooLargeMessage(pixels.width(), pixels.height()));
}

TEST(ExportRasterLimit, SidesBelowOnePixelAreRefusedWithTheirOwnMessage)
{
    // A margin of -2000 points on the left of the default record leaves a negative width.
    ExportConfig config;
    config.marginLeft = -2000.0;
    const QSizeF pixels = config.outputPixelSize(base);
    EXPECT_LT(pixels.width(), 0.0);
    EXPECT_EQ(exportRasterTooLargeMessage(pixels.width(), pixels.height()),
        QStringLiteral("Image too small: -6146 × 1468 pixels. An exported image needs at least one pixel a side; "
                       "raise the size or lower the negative margins."));
    EXPECT_EQ(exportRasterTooLargeMessage(300.0, 0.0),
        QStringLiteral("Image too small: 300 × 0 pixels. An exported image needs at least one pixel a side; "
                       "raise the size or lower the negative margins."));
}

TEST(ExportSizeRules, UnusableResolutionsNeverBecomeAnUndefinedConversion)
{
    // Margins that turn both sides negative must not let a typed 1e300 through.
    ExportConfig negative;
    negative.marginLeft = negative.marginRight = negative.marginTop = negative.marginBottom = -2000.0;
    negative.customDPI = QStringLiteral("1e300");
    EXPECT_EQ(negative.dpi(), 300.0);
    EXPECT_EQ(ExportConfig::composeSnapshotPanelExportDefault(negative, {100.0, 100.0}, {1.0, 1.0}).customDPI,
        QStringLiteral("300"));

    // A minimum size that is not a number, or one needing more than a double counts exactly,
    // gives the preserved choice instead.
    ExportConfig at600;
    at600.dpiChoice = ExportDPI::dpi600;
    struct Case
    {
        const char *what;
        QSizeF minimum;
    };
    const Case cases[] = {
        {"NaN", {values::notANumber, 10.0}},
        {"infinite", {values::infinity, 10.0}},
        {"beyond 2^53", {1e300, 10.0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExportConfig::composeSnapshotPanelExportDefault(at600, {100.0, 100.0}, c.minimum).customDPI,
            QStringLiteral("600"))
            << c.what;
    // Below 2^53 the number is still written out: 72 × 2^46.
    EXPECT_EQ(
        ExportConfig::composeSnapshotPanelExportDefault(ExportConfig(), {1.0, 1.0}, {70368744177664.0, 1.0}).customDPI,
        QStringLiteral("5066549580791808"));
}
