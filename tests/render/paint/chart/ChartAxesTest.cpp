// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartAxes.h"
#include "render/chart/ChartStroke.h"

#include "common/TestSupport.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace korvane;
using namespace korvane::render::chart;

namespace {

const QRectF plot(40, 20, 160, 160);

ChartPlotFrame frameOver(const QRectF &area)
{
    return ChartPlotFrame(area, {0, 10}, ScaleType::linear, {0, 10}, ScaleType::linear);
}

QImage blank()
{
    QImage image(240, 220, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

bool isInked(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 245;
}

AxisTickStyle tick(double length)
{
    AxisTickStyle style;
    style.length = length;
    style.stroke = structuralStroke(2);
    style.color = Qt::black;
    return style;
}

} // namespace

TEST(ChartAxes, GridLinesAreRowsOfDots)
{
    // The figures' grid: 0.5 wide, dots 3 points apart.
    AxisMarkGroup group;
    group.edge = AxisEdge::bottom;
    group.values = {5};
    group.grid = AxisGridStyle {};
    group.grid->stroke.lineWidth = 0.5;
    group.grid->stroke.dash = {0.01, 3};
    group.grid->color = Qt::black;
    QImage image = blank();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawAxisGrid(painter, frameOver(plot), {group});
    }
    // Down the line at x = 120 the column alternates between dots and gaps.
    int dots = 0;
    int gaps = 0;
    bool wasInked = false;
    for (int y = 25; y < 175; ++y) {
        const bool inked = isInked(image, 119, y) || isInked(image, 120, y);
        if (inked && !wasInked)
            ++dots;
        if (!inked)
            ++gaps;
        wasInked = inked;
    }
    EXPECT_GE(dots, 40);
    EXPECT_GE(gaps, 60);
    // Nothing beside the line.
    EXPECT_FALSE(isInked(image, 110, 100));
}

TEST(ChartAxes, TicksPointInwardWhenTheirLengthIsNegative)
{
    for (const double length : {-8.0, 8.0}) {
        AxisMarkGroup bottom;
        bottom.edge = AxisEdge::bottom;
        bottom.values = {5};
        bottom.tick = tick(length);
        AxisMarkGroup leading;
        leading.edge = AxisEdge::leading;
        leading.values = {5};
        leading.tick = tick(length);
        QImage image = blank();
        {
            QPainter painter(&image);
            drawAxisTicksAndLabels(painter, frameOver(plot), {bottom, leading});
        }
        const bool inside = length < 0;
        // The bottom tick at x = 120 above or below the plot's bottom edge (y = 180).
        EXPECT_EQ(isInked(image, 120, 175), inside) << length;
        EXPECT_EQ(isInked(image, 120, 185), !inside) << length;
        // The leading tick at y = 100 right or left of the plot's left edge (x = 40).
        EXPECT_EQ(isInked(image, 45, 100), inside) << length;
        EXPECT_EQ(isInked(image, 35, 100), !inside) << length;
    }
}

TEST(ChartAxes, ZeroWidthTicksDrawNothingButLabelsStay)
{
    AxisMarkGroup group;
    group.edge = AxisEdge::bottom;
    group.values = {0, 5, 10, 20}; // 20 lies outside the plot and gets nothing
    group.tick = tick(8);
    group.tick->stroke = structuralStroke(0);
    group.label = AxisLabelStyle {QFontDatabase::systemFont(QFontDatabase::FixedFont), Qt::black, 0};
    group.label->font.setPixelSize(12);
    QImage image = blank();
    {
        QPainter painter(&image);
        drawAxisTicksAndLabels(painter, frameOver(plot), {group});
    }
    for (int y = 180; y < 188; ++y)
        EXPECT_FALSE(isInked(image, 120, y)) << y;
    // The label "5" sits below the (invisible) tick.
    bool labelInked = false;
    for (int y = 190; y < 210 && !labelInked; ++y) {
        for (int x = 114; x < 126 && !labelInked; ++x)
            labelInked = isInked(image, x, y);
    }
    EXPECT_TRUE(labelInked);
}

TEST(ChartAxes, LayoutLeavesRoomForLabelsAndTitles)
{
    AxisMarkGroup bottom;
    bottom.edge = AxisEdge::bottom;
    bottom.values = {0, 5, 10};
    bottom.tick = tick(8);
    bottom.label = AxisLabelStyle {QFontDatabase::systemFont(QFontDatabase::FixedFont), Qt::black, 0};
    bottom.label->font.setPixelSize(10);
    AxisMarkGroup leading = bottom;
    leading.edge = AxisEdge::leading;
    const ChartAxisTitles titles {QSizeF(40, 14), QSizeF(14, 40), QSizeF(), 0, 10, 0};
    const ChartAxesLayout layout = layoutChartAxes(QRectF(0, 0, 400, 300), {bottom, leading}, titles);
    const QRectF &area = layout.plotArea;
    EXPECT_GT(area.left(), 14 + 10 + 8);
    EXPECT_GT(area.width(), 300);
    EXPECT_LT(area.bottom(), 300 - 14 - 8);
    // Titles stand clear of the plot and centred on it.
    EXPECT_LE(layout.leadingTitle.right(), area.left() - 10 - 8);
    EXPECT_DOUBLE_EQ(layout.leadingTitle.center().y(), area.center().y());
    EXPECT_GE(layout.bottomTitle.top(), area.bottom() + 8);
    EXPECT_DOUBLE_EQ(layout.bottomTitle.center().x(), area.center().x());
    // A chart too small for its axes still has a plot area, of no size.
    const ChartAxesLayout tiny = layoutChartAxes(QRectF(0, 0, 10, 10), {bottom, leading}, titles);
    EXPECT_GE(tiny.plotArea.width(), 0);
    EXPECT_GE(tiny.plotArea.height(), 0);
}

TEST(ChartAxes, RotatedBoxes)
{
    EXPECT_TRUE(test::near(rotatedBoundingSize(QSizeF(100, 20), 0).width(), 100));
    const QSizeF quarter = rotatedBoundingSize(QSizeF(100, 20), 90);
    EXPECT_TRUE(test::near(quarter.width(), 20));
    EXPECT_TRUE(test::near(quarter.height(), 100));
    const QSizeF diagonal = rotatedBoundingSize(QSizeF(100, 20), 45);
    EXPECT_TRUE(test::near(diagonal.width(), 84.8528137423857, 1e-9));
}
