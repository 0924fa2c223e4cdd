// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/XYDataHitIndex.h"

#include <gtest/gtest.h>

#include <limits>

using namespace korvane;
using ui::XYDataHitIndex;
using ui::XYDataHitPrimitive;
using Symbol = model::PlotSymbolType;
using Style = model::XYPlotSeriesStyle;

namespace {

const QRectF hitArea(0, 0, 400, 300);

XYDataHitPrimitive hitMarker(QPointF at, Symbol symbol, double side)
{
    return {at, at, 0, symbol, side, {}};
}

XYDataHitPrimitive hitStroke(QPointF a, QPointF b, double radius)
{
    return {a, b, radius, {}, 0, {}};
}

QList<QPair<QPointF, QPointF>> hitSegmentsOf(const QList<XYDataHitPrimitive> &primitives)
{
    QList<QPair<QPointF, QPointF>> result;
    for (const XYDataHitPrimitive &p : primitives)
        result.append({p.start, p.end});
    return result;
}

} // namespace

TEST(XYDataHitIndex, TheToleranceShrinksWithTheFitScale)
{
    const QList<XYDataHitPrimitive> circle {hitMarker({100, 100}, Symbol::circle, 20)};
    // 7 points outside the outline: inside the tolerance of 8 at scale 1, not of 4 at scale 2.
    EXPECT_TRUE(XYDataHitIndex(circle, hitArea, 1).contains({117, 100}));
    EXPECT_FALSE(XYDataHitIndex(circle, hitArea, 2).contains({117, 100}));
    EXPECT_EQ(XYDataHitIndex(circle, hitArea, 1).cellSize(), 32);
    // A scale of 0 or below counts as 0.01: tolerance 800.
    EXPECT_EQ(XYDataHitIndex(circle, hitArea, 0).cellSize(), 2400);
    EXPECT_EQ(XYDataHitIndex(circle, hitArea, -3).cellSize(), 2400);
}

TEST(XYDataHitIndex, OnlyThePlotAreaWithoutItsFarEdgesCanHit)
{
    const QList<XYDataHitPrimitive> lines {
        hitStroke({0, 150}, {400, 150}, 1), hitStroke({200, 0}, {200, 300}, 1)};
    const XYDataHitIndex index(lines, hitArea, 1);
    EXPECT_TRUE(index.contains({0, 150}));
    EXPECT_TRUE(index.contains({200, 0}));
    EXPECT_FALSE(index.contains({400, 150}));
    EXPECT_FALSE(index.contains({200, 300}));
    EXPECT_FALSE(index.contains({std::numeric_limits<double>::quiet_NaN(), 150}));
    EXPECT_FALSE(index.contains({std::numeric_limits<double>::infinity(), 150}));
    EXPECT_FALSE(index.contains({100, 100}));
    // The empty index and an index of an empty plot area never hit.
    EXPECT_FALSE(XYDataHitIndex().contains({0, 0}));
    EXPECT_FALSE(XYDataHitIndex(lines, QRectF(0, 0, 0, 300), 1).contains({0, 150}));
}

TEST(XYDataHitIndex, StrokesAreClippedDotsAndMarkersStoredOnce)
{
    const QList<XYDataHitPrimitive> primitives {
        hitStroke({50, 50}, {50, 50}, 2), // a dot of radius 2 + 8
        hitStroke({50, 50}, {50, 50}, 2),
        hitMarker({300, 200}, Symbol::square, 10),
        hitMarker({300.1, 200.1}, Symbol::square, 10), // the same half-point position
        hitMarker({300, 200}, Symbol::diamond, 10), // another kind
        hitStroke({-1000, 100}, {1000, 100}, 1), // crosses the area
        hitStroke({-1000, -100}, {1000, -100}, 1), // wholly outside
        hitStroke({std::numeric_limits<double>::quiet_NaN(), 0}, {10, 10}, 1),
        hitMarker({std::numeric_limits<double>::quiet_NaN(), 10}, Symbol::circle, 10),
        hitMarker({1e300, 1e300}, Symbol::circle, 10),
    };
    const XYDataHitIndex index(primitives, hitArea, 1);
    EXPECT_EQ(index.pointEntryCount(), 3);
    EXPECT_EQ(index.segmentEntryCount(), 1);
    EXPECT_TRUE(index.contains({59.9, 50}));
    EXPECT_FALSE(index.contains({60.5, 50}));
    EXPECT_TRUE(index.contains({5, 108}));
    EXPECT_TRUE(index.contains({395, 92}));
    EXPECT_FALSE(index.contains({200, 110}));
}

TEST(XYDataHitIndex, MarkerShapes)
{
    const struct
    {
        Symbol symbol;
        double side;
        QPointF offset;
        bool hits;
    } cases[] = {
        // A marker of no size hits within the tolerance of its centre only.
        {Symbol::square, 0, {7.9, 0}, true},
        {Symbol::square, 0, {8.1, 0}, false},
        {Symbol::circle, -4, {0, 8.1}, false},
        // Triangle of half side 20 (apex 20 up, base 13 down, half base 19.05).
        {Symbol::triangle, 40, {0, 0}, true},
        {Symbol::triangle, 40, {0, 20.5}, true}, // below the base within the tolerance
        {Symbol::triangle, 40, {0, -28.5}, false}, // above the apex beyond the tolerance
        {Symbol::triangle, 40, {0, -27.5}, true},
        // Plus of half side 20: bars 6 thick; the corner between them is far.
        {Symbol::plus, 40, {0, 27}, true},
        {Symbol::plus, 40, {17, 17}, false},
        {Symbol::cross, 40, {17, 17}, true},
        {Symbol::cross, 40, {0, 25}, false},
        {Symbol::diamond, 40, {14, 14}, true},
        {Symbol::diamond, 40, {20, 20}, false},
        {Symbol::square, 40, {22, 22}, true},
        {Symbol::square, 40, {24, 24}, false},
    };
    for (const auto &c : cases) {
        const XYDataHitIndex index({hitMarker({200, 150}, c.symbol, c.side)}, hitArea, 1);
        EXPECT_EQ(index.contains(QPointF(200, 150) + c.offset), c.hits)
            << int(c.symbol) << " at " << c.offset.x() << "," << c.offset.y();
    }
}

TEST(XYDataHitIndex, SeriesOutlines)
{
    using Step = model::XYPlotStepPosition;
    // An area with fill over a baseline at 100: each run is closed down to the baseline.
    const QList<std::optional<QPointF>> areaPoints {QPointF(0, 10), QPointF(10, 20), std::nullopt, QPointF(30, 40)};
    const auto areaOutline = hitSegmentsOf(
        ui::XYDataHitGeometry::boundaries(areaPoints, Style::area, Step::center, false, false, 0, 1, 100, true));
    const QList<QPair<QPointF, QPointF>> expectedArea {{{0, 100}, {0, 10}}, {{0, 10}, {10, 20}},
        {{0, 100}, {10, 100}}, {{10, 20}, {10, 100}}, {{30, 100}, {30, 40}}, {{30, 40}, {30, 100}}};
    EXPECT_EQ(areaOutline, expectedArea);

    const auto step = hitSegmentsOf(ui::XYDataHitGeometry::boundaries(
        {QPointF(0, 10), QPointF(4, 20)}, Style::step, Step::center, true, false, 0, 1, std::nullopt, false));
    const QList<QPair<QPointF, QPointF>> expectedStep {
        {{0, 10}, {2, 10}}, {{2, 10}, {2, 20}}, {{2, 20}, {4, 20}}};
    EXPECT_EQ(step, expectedStep);

    // Bars with fill: one zero-radius dot per bar top.
    const auto bars = ui::XYDataHitGeometry::boundaries(
        {QPointF(1, 2), QPointF(3, 4)}, Style::bars, Step::center, true, true, 5, 1, 100, true);
    ASSERT_EQ(bars.size(), 2);
    for (const XYDataHitPrimitive &bar : bars) {
        EXPECT_EQ(bar.start, bar.end);
        EXPECT_EQ(bar.radius, 0);
    }
}
