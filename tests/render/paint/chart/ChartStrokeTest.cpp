// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartStroke.h"

#include "common/TestSupport.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <limits>

using namespace korvane;
using namespace korvane::render::chart;
using korvane::model::LineStyle;

TEST(ChartStroke, FigureStrokesThinTheLineAndDotTheDashes)
{
    const struct
    {
        double width;
        LineStyle style;
        double expectedWidth;
        QList<double> expectedDash;
    } cases[] = {
        {0, LineStyle::solid, 0, {}},
        {0, LineStyle::dashed, 0, {0.01, 1.5}},
        {-1, LineStyle::dotted, 0, {0.01, 3}},
        {1, LineStyle::solid, 0.5, {}},
        {1, LineStyle::dotted, 0.5, {0.01, 3}},
        {1, LineStyle::dashed, 0.25, {0.01, 1.5}},
        {2, LineStyle::solid, 1.5, {}},
        {2, LineStyle::dashed, 0.75, {0.01, 1.5}},
        {0.6, LineStyle::solid, 0.5, {}},
    };
    for (const auto &c : cases) {
        const model::StrokeStyle stroke = figureStroke(c.width, c.style);
        EXPECT_DOUBLE_EQ(stroke.lineWidth, c.expectedWidth) << c.width;
        EXPECT_EQ(stroke.dash, c.expectedDash) << c.width;
        EXPECT_EQ(stroke.cap, model::StrokeStyle::Cap::round);
        EXPECT_EQ(stroke.join, model::StrokeStyle::Join::miter);
        EXPECT_EQ(stroke.miterLimit, 10);
        EXPECT_EQ(stroke.dashPhase, 0);
    }
    // Ticks and borders thin the same way and are never dashed.
    for (const auto &[thickness, width] : {std::pair {0.0, 0.0}, std::pair {0.6, 0.5}, std::pair {0.7, 0.5},
             std::pair {1.0, 0.5}, std::pair {2.0, 1.5}, std::pair {3.0, 2.5}}) {
        EXPECT_DOUBLE_EQ(structuralStroke(thickness).lineWidth, width) << thickness;
        EXPECT_TRUE(structuralStroke(thickness).dash.isEmpty());
    }
}

TEST(ChartStroke, LegendStrokesScaleWidthDashesAndPhase)
{
    model::StrokeStyle stroke;
    stroke.lineWidth = 2;
    stroke.dash = {4, 2};
    stroke.dashPhase = 1;
    const model::StrokeStyle scaled = scaledLegendStroke(stroke, 1.5);
    EXPECT_DOUBLE_EQ(scaled.lineWidth, 3);
    EXPECT_EQ(scaled.dash, (QList<double> {6, 3}));
    EXPECT_DOUBLE_EQ(scaled.dashPhase, 1.5);
    EXPECT_EQ(scaled.cap, stroke.cap);
    EXPECT_EQ(scaled.miterLimit, stroke.miterLimit);
}

TEST(ChartStroke, PensSkipInvisibleStrokesAndMeasureDashesInWidths)
{
    // A QPen of width 0 would draw a one-pixel line: such strokes have no pen at all.
    for (const double width : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        model::StrokeStyle stroke;
        stroke.lineWidth = width;
        EXPECT_FALSE(strokePen(stroke, Qt::black)) << width;
    }
    const std::optional<QPen> pen = strokePen(figureStroke(4, LineStyle::dotted), Qt::red);
    ASSERT_TRUE(pen);
    EXPECT_DOUBLE_EQ(pen->widthF(), 3.5);
    EXPECT_EQ(pen->dashPattern(), (QList<qreal> {0.01 / 3.5, 3.0 / 3.5}));
    EXPECT_EQ(pen->capStyle(), Qt::RoundCap);
    // Qt measures the dashes of pens thinner than a point in points.
    const std::optional<QPen> thin = strokePen(figureStroke(1, LineStyle::dotted), Qt::red);
    ASSERT_TRUE(thin);
    EXPECT_EQ(thin->dashPattern(), (QList<qreal> {0.01, 3.0}));

    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QPainterPath path;
        path.addRect(10, 10, 20, 20);
        strokePath(painter, path, structuralStroke(0), Qt::black);
        strokeLine(painter, QLineF(0, 20, 40, 20), structuralStroke(0), Qt::black);
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), QColor(Qt::white).rgb()) << x << "," << y;
    }
}
