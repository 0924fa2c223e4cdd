// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/annotation/PlotAnnotationInteractionGeometry.h"

#include "common/AnnotationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace korvane::model;
namespace Geometry = korvane::model::PlotAnnotationInteractionGeometry;

namespace {

using korvane::test::annotationShape;

// 0...10 on both axes over a 100-point square: one data unit is 10 points.
const Geometry::Viewport viewport {0.0, 10.0, 0.0, 10.0, QRectF(0, 0, 100, 100)};

} // namespace

TEST(PlotAnnotationInteractionGeometry, TextLabelBoxFollowsFontSizeAndLength)
{
    const auto corners = textLabelCornerPixels(100, 100, 12, QStringLiteral("ab"));
    EXPECT_EQ(corners[0], QPointF(80, 86.4));
    EXPECT_EQ(corners[1], QPointF(120, 86.4));
    EXPECT_EQ(corners[2], QPointF(80, 113.6));
    EXPECT_EQ(corners[3], QPointF(120, 113.6));
    // A long label is wider than the 20-point minimum half width: 12 * 10 * 0.28 + 4 = 37.6.
    EXPECT_DOUBLE_EQ(textLabelCornerPixels(0, 0, 12, QStringLiteral("abcdefghij"))[1].x(), 37.6);
}

TEST(PlotAnnotationInteractionGeometry, HandlePointsPerType)
{
    EXPECT_EQ(Geometry::handlePoints(annotationShape(PlotAnnotationType::horizontalLine, 3, 7), viewport),
        QList<QPointF>({QPointF(50, 30)}));
    EXPECT_EQ(Geometry::handlePoints(annotationShape(PlotAnnotationType::verticalLine, 3, 7), viewport),
        QList<QPointF>({QPointF(30, 50)}));
    EXPECT_EQ(Geometry::handlePoints(annotationShape(PlotAnnotationType::rectangle, 1, 2, 3, 4), viewport),
        QList<QPointF>({QPointF(10, 80), QPointF(30, 60)}));
    EXPECT_EQ(Geometry::handlePoints(annotationShape(PlotAnnotationType::textLabel, 5, 5), viewport).size(), 4);
}

TEST(PlotAnnotationInteractionGeometry, DistancesPerType)
{
    struct Case
    {
        const char *name;
        PlotAnnotation annotation;
        QPointF point;
        double expected;
    };
    const Case cases[] = {
        {"horizontal line", annotationShape(PlotAnnotationType::horizontalLine, 0, 5), {3, 70}, 20},
        {"vertical line", annotationShape(PlotAnnotationType::verticalLine, 5, 0), {20, 3}, 30},
        {"segment beyond its end", annotationShape(PlotAnnotationType::lineSegment, 0, 5, 5, 5), {80, 50}, 30},
        {"zero-length segment", annotationShape(PlotAnnotationType::lineSegment, 5, 5, 5, 5), {53, 54}, 5},
        {"inside a rectangle", annotationShape(PlotAnnotationType::rectangle, 2, 2, 6, 6), {50, 50}, 0},
        {"outside a rectangle", annotationShape(PlotAnnotationType::rectangle, 2, 2, 6, 6), {70, 50}, 10},
        {"inside an ellipse", annotationShape(PlotAnnotationType::circle, 2, 2, 6, 6), {50, 50}, 0},
        // Normalised radius 1.5 around the centre, times the 20-point semi-axis.
        {"outside an ellipse", annotationShape(PlotAnnotationType::circle, 2, 2, 6, 6), {70, 60}, 10},
        {"flat ellipse", annotationShape(PlotAnnotationType::circle, 2, 5, 6, 5), {40, 20}, 30},
        {"text label centre", annotationShape(PlotAnnotationType::textLabel, 5, 5), {53, 46}, 5},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Geometry::distance(c.point, c.annotation, viewport), c.expected, 1e-9) << c.name;
}

TEST(PlotAnnotationInteractionGeometry, ZeroSpanDividesBySmallestDouble)
{
    const Geometry::Viewport flat {5.0, 5.0, 0.0, 10.0, QRectF(0, 0, 100, 100)};
    EXPECT_EQ(flat.screenPoint(5, 10), QPointF(0, 0));
}
