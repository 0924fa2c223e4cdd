// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DCard.h"
#include "model/plot3d/Plot3DColorDomainResolver.h"
#include "model/plot3d/Plot3DLineData.h"
#include "model/plot3d/Plot3DLineProjectionDomains.h"
#include "model/plot3d/Plot3DScatterSampling.h"
#include "model/plot3d/Plot3DStaticScatterColorResolver.h"
#include "model/plot3d/Plot3DSurfaceStyle.h"
#include "model/style/NamedColor.h"

#include "model/animation/AnimationTestSupport.h"

#include <cmath>

using namespace korvane::model;
using namespace korvane::test;
using values::notANumber;

namespace {

Variable samplingVariable(QList<double> data, const char *name = "")
{
    Variable variable;
    variable.name = QString::fromUtf8(name);
    variable.setData(std::move(data));
    return variable;
}

const auto plot3DIdentity = [](double value) { return value; };
const auto plot3DEverywhere = [](double, double, double) { return true; };

} // namespace

TEST(Plot3DColors, ResolvedAxisAndColorbarColors)
{
    Plot3DCard scene;
    EXPECT_EQ(scene.resolvedAxisColor(), namedColor(NamedColor::white));
    scene.plotBackgroundColorData = {1, 1, 1, 1};
    EXPECT_EQ(scene.resolvedAxisColor(), namedColor(NamedColor::black));
    // The background's alpha plays no part.
    scene.plotBackgroundColorData = {0.44, 0.44, 0.44, 1.0};
    EXPECT_EQ(scene.resolvedColorbarColor(), namedColor(NamedColor::white));
    scene.plotBackgroundColorData = {0.46, 0.46, 0.46, 0.0};
    EXPECT_EQ(scene.resolvedColorbarColor(), namedColor(NamedColor::black));
    scene.axisColorMode = Plot3DColorMode::custom;
    scene.axisColorData = {0.2, 0.4, 0.6, 0.5};
    EXPECT_EQ(scene.resolvedAxisColor(), (CodableColor {0.2, 0.4, 0.6, 0.5}));
    EXPECT_EQ(scene.resolvedColorbarColor(), namedColor(NamedColor::black));
}

TEST(Plot3DColors, SurfaceStylePalettes)
{
    const auto coolWarm = surfaceStyleColors(Plot3DSurfaceStyle::coolWarm);
    ASSERT_EQ(coolWarm.size(), 8);
    EXPECT_NEAR(coolWarm.first().r, 0.23, 1e-12);
    EXPECT_NEAR(coolWarm.first().b, 0.754, 1e-12);
    EXPECT_EQ(coolWarm.last(), (CodableColor {1, 0, 0, 1}));
    EXPECT_NEAR(surfaceStyleColors(Plot3DSurfaceStyle::plasma).last().g, 1.0, 1e-12);
    EXPECT_NEAR(surfaceStyleColors(Plot3DSurfaceStyle::inferno).first().b, 0.014, 1e-12);
    EXPECT_EQ(surfaceStyleColors(Plot3DSurfaceStyle::rainbow)[4], (CodableColor {0.1, 0.92, 0.16, 1}));
    EXPECT_EQ(surfaceStyleColors(Plot3DSurfaceStyle::cividis).size(), 7);
    EXPECT_EQ(surfaceStyleColors(Plot3DSurfaceStyle::heightBased).size(), 5);
    EXPECT_EQ(surfaceStyleColors(Plot3DSurfaceStyle::teal), QList {namedColor(NamedColor::teal)});
    EXPECT_EQ(surfaceStyleColors(Plot3DSurfaceStyle::graphite), QList {namedColor(NamedColor::gray)});
}

TEST(Plot3DColorDomainResolver, RangesByMode)
{
    using Mode = AnimatedFieldColorRangeMode;
    using Range = std::optional<Plot3DClosedRange>;
    EXPECT_EQ(Plot3DColorDomainResolver::finiteRange({notANumber, 3, -2}, false), (Range {{-2, 3}}));
    EXPECT_EQ(Plot3DColorDomainResolver::finiteRange({100}, true), (Range {{95, 105}}));
    EXPECT_EQ(Plot3DColorDomainResolver::finiteRange({0.5}, true), (Range {{-0.5, 1.5}}));
    EXPECT_EQ(Plot3DColorDomainResolver::finiteRange({notANumber}, true), Range {});

    struct ResolveCase
    {
        Mode mode;
        std::optional<double> min;
        std::optional<double> max;
        Range global;
        QList<double> values;
        Range expected;
    };
    const ResolveCase cases[] = {
        {Mode::global, {}, {}, Range {{0, 10}}, {2, 4}, Range {{0, 10}}},
        {Mode::global, {}, {}, {}, {2, 4}, Range {{2, 4}}},
        {Mode::perFrame, {}, {}, Range {{0, 10}}, {2, 4}, Range {{2, 4}}},
        {Mode::perFrame, {}, {}, Range {{0, 10}}, {notANumber}, Range {{0, 10}}},
        {Mode::manual, 1.0, 3.0, {}, {2, 4}, Range {{1, 3}}},
        // An unset minimum takes the automatic lower end; bounds that do not increase fall back.
        {Mode::manual, {}, 3.0, {}, {2, 4}, Range {{2, 3}}},
        {Mode::manual, 5.0, 5.0, {}, {2, 4}, Range {{2, 4}}},
        {Mode::manual, notANumber, 3.0, {}, {notANumber}, Range {}},
        {Mode::manual, -1.0, 3.0, {}, {}, Range {{-1, 3}}},
    };
    for (const ResolveCase &c : cases) {
        EXPECT_EQ(Plot3DColorDomainResolver::resolve(c.mode, c.min, c.max, c.global, c.values), c.expected)
            << int(c.mode) << ' ' << c.values.size();
    }
}

TEST(Plot3DScatterSampling, BudgetsPickQualifyingPointsInOrder)
{
    const QList<double> xs {0, 1, notANumber, 3, 4, 5, 6, 7, 8, 9};
    const QList<double> ys(10, 1.0);
    const QList<double> zs {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const auto belowSeven = [](double x, double, double) { return x < 7; };
    struct SamplingCase
    {
        qint64 budget;
        QList<qsizetype> expected;
    };
    // Nine usable rows (the shortest list); row 2 has no x and rows from 7 on are clipped.
    for (const SamplingCase &c : {SamplingCase {100, {0, 1, 3, 4, 5, 6}}, SamplingCase {0, {0}}, SamplingCase {1, {0}},
             SamplingCase {3, {0, 4}}, SamplingCase {5, {0, 3, 4, 6}}}) {
        EXPECT_EQ(Plot3DScatterSampling::sampledIndices(xs, ys, zs, c.budget, 2147483647, plot3DIdentity, belowSeven),
            c.expected)
            << c.budget;
    }
    // The scaled height is what must be finite and inside.
    EXPECT_EQ(Plot3DScatterSampling::sampledIndices(
                  {0, 1}, {0, 1}, {1, 2}, 10, 10, [](double z) { return z > 1 ? notANumber : z; }, plot3DEverywhere),
        QList<qsizetype> {0});
}

TEST(Plot3DLineData, KeepsFirstAndLastAndCarriesIndicesAsColours)
{
    QList<double> ramp;
    for (int i = 0; i < 1000; ++i)
        ramp.append(i);
    const Variable x = samplingVariable(ramp);
    const auto lift = [](double z) { return 2 * z; };
    const auto points = Plot3DLineData::points(x, x, x, std::nullopt, 4, lift, 10.0, plot3DEverywhere);
    QList<qsizetype> indices;
    for (const Plot3DLinePoint &point : points)
        indices.append(point.index);
    EXPECT_EQ(indices, (QList<qsizetype> {0, 333, 666, 999}));
    EXPECT_EQ(points[1], (Plot3DLinePoint {333, 333, 333, 676, 333, 333}));
    // A budget below 3 keeps the two ends; a colour source shorter than the line leaves the
    // index as the colour of the points beyond it.
    const auto ends = Plot3DLineData::points(
        x, x, x, samplingVariable({0.5}), 1, plot3DIdentity, 0.0, [](double px, double, double) { return px > 0; });
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends.first().colorValue, 999.0);
    EXPECT_TRUE(
        Plot3DLineData::points(x, x, samplingVariable({}), std::nullopt, 10, plot3DIdentity, 0.0, plot3DEverywhere)
            .isEmpty());
}

TEST(Plot3DLineProjectionDomains, EqualModeScalesTheShorterSide)
{
    struct ExtentCase
    {
        Plot3DXYAspectMode mode;
        Plot3DClosedRange x;
        Plot3DClosedRange y;
        std::pair<double, double> expected;
    };
    for (const ExtentCase &c : {ExtentCase {Plot3DXYAspectMode::equal, {0, 10}, {0, 5}, {1.0, 0.5}},
             ExtentCase {Plot3DXYAspectMode::equal, {0, 2}, {-4, 4}, {0.25, 1.0}},
             ExtentCase {Plot3DXYAspectMode::equal, {0, 0}, {0, 5}, {1.0, 1.0}},
             ExtentCase {Plot3DXYAspectMode::stretch, {0, 10}, {0, 5}, {1.0, 1.0}}}) {
        EXPECT_EQ((Plot3DLineProjectionDomains {c.x, {0, 1}, c.y, c.mode}.xyExtents()), c.expected);
    }
}

TEST(Plot3DStaticScatterColorResolver, DefaultColorbarLabel)
{
    Plot3DCard scene;
    EXPECT_EQ(Plot3DStaticScatterColorResolver::defaultColorbarLabel(std::nullopt, scene), QStringLiteral("Z"));
    scene.zAxisLabel = QStringLiteral("  Height\n");
    EXPECT_EQ(Plot3DStaticScatterColorResolver::defaultColorbarLabel(samplingVariable({}, " "), scene),
        QStringLiteral("Height"));
    EXPECT_EQ(Plot3DStaticScatterColorResolver::defaultColorbarLabel(samplingVariable({}, " Temp "), scene),
        QStringLiteral("Temp"));
}
