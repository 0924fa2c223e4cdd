// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartScale.h"
#include "render/chart/ChartPlotFrame.h"

#include "common/TestSupport.h"

#include <limits>

using namespace korvane::render::chart;
using korvane::test::near;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinite = std::numeric_limits<double>::infinity();

} // namespace

TEST(ChartScale, PlacesValuesAlongItsRange)
{
    const struct
    {
        ScaleType type;
        double start;
        double end;
        double value;
        double expected; // over the range 100...300
    } cases[] = {
        {ScaleType::linear, 0, 10, 5, 200},
        {ScaleType::linear, 0, 10, 15, 400}, // outside the domain, outside the range
        {ScaleType::linear, 10, 0, 2.5, 250}, // an inverted domain flips the axis
        {ScaleType::linear, -1e308, 1e308, 0, 200}, // a span beyond the doubles
        {ScaleType::log, 1, 100, 10, 200}, {ScaleType::log, 100, 1, 10, 200},
        {ScaleType::linear, 5, 5, 5, 200}, // a zero span is drawn around its value...
        {ScaleType::linear, 5, 5, 7.5, 300}, // ...half of it on each side
        {ScaleType::linear, 0, 0, 0.5, 300},
        {ScaleType::log, 10, 10, std::sqrt(10.0) * 10, 300}, // half a decade on a log scale
    };
    for (const auto &c : cases) {
        const ChartScale scale(c.type, c.start, c.end, 100, 300);
        EXPECT_TRUE(scale.isValid());
        EXPECT_TRUE(near(scale.position(c.value), c.expected)) << c.start << " " << c.end << " " << c.value;
        EXPECT_TRUE(near(scale.value(c.expected), c.value, 1e-6)) << c.start << " " << c.end;
    }
}

TEST(ChartScale, PlacesNothingItCannotShow)
{
    // Domains that are not finite, or not positive on a log scale, make the scale invalid.
    const struct
    {
        ScaleType type;
        double start;
        double end;
    } invalid[] = {{ScaleType::linear, notANumber, 1.0}, {ScaleType::linear, 0.0, infinite},
        {ScaleType::log, 0.0, 10.0}, {ScaleType::log, -1.0, 10.0}};
    for (const auto &c : invalid) {
        const ChartScale scale(c.type, c.start, c.end, 0, 100);
        EXPECT_FALSE(scale.isValid()) << c.start << " " << c.end;
        EXPECT_TRUE(std::isnan(scale.position(1)));
        EXPECT_TRUE(std::isnan(scale.value(50)));
    }
    // Values a valid scale cannot place.
    const ChartScale logScale(ScaleType::log, 1, 100, 0, 100);
    for (const double value : {0.0, -1.0, notANumber, infinite})
        EXPECT_TRUE(std::isnan(logScale.position(value))) << value;
    EXPECT_TRUE(std::isnan(ChartScale(ScaleType::linear, 0, 1, 0, 100).position(notANumber)));
}

TEST(ChartPlotFrame, ConvertsBetweenValuesAndPoints)
{
    // y grows upwards: the lower bound is the bottom edge.
    const ChartPlotFrame frame(QRectF(50, 20, 400, 300), {0, 100}, ScaleType::linear, {1, 1000}, ScaleType::log);
    EXPECT_EQ(frame.position(0, 1), QPointF(50, 320));
    EXPECT_EQ(frame.position(100, 1000), QPointF(450, 20));
    const std::optional<QPointF> middle = frame.position(50, std::sqrt(1000.0));
    ASSERT_TRUE(middle);
    EXPECT_TRUE(near(middle->y(), 170));
    const std::optional<QPointF> back = frame.value(QPointF(250, 120));
    ASSERT_TRUE(back);
    EXPECT_TRUE(near(back->x(), 50));
    EXPECT_TRUE(near(back->y(), 100, 1e-9));
    EXPECT_FALSE(frame.position(10, 0));
    // A domain that does not hold two values places nothing.
    EXPECT_FALSE(
        ChartPlotFrame(QRectF(0, 0, 10, 10), {1}, ScaleType::linear, {0, 1}, ScaleType::linear).position(1, 0));
}
