// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotPainter.h"

#include "render/chart/ChartPlotFrame.h"

#include "ui/xy/XYPlotTestSupport.h"

#include <QtGui/QPainter>

#include <cmath>
#include <limits>

using namespace korvane;
using namespace korvane::test;

namespace {

// A figure drawn offscreen at 480 × 360 on a white plot, with its layout.
struct Drawn
{
    QImage image;
    ui::FigurePlotChartLayout layout;
};

Drawn draw(XYPlotBench &bench)
{
    Drawn drawn;
    drawn.image = QImage(480, 360, QImage::Format_ARGB32_Premultiplied);
    drawn.image.fill(Qt::white);
    QPainter painter(&drawn.image);
    drawn.layout = ui::FigurePlotPainter::paint(painter, *bench.view, QSizeF(480, 360));
    return drawn;
}

bool isInked(const QImage &image, double x, double y)
{
    return qGray(image.pixel(static_cast<int>(x), static_cast<int>(y))) < 230;
}

void prepare(XYPlotBench &bench)
{
    bench.appearance.plotBackgroundColorData = {1, 1, 1, 1};
    bench.appearance.tickColorData = {0, 0, 0, 1};
    bench.appearance.minorTickCount = 0;
    bench.appearance.tickThickness = 2;
    bench.appearance.tickLength = 8;
}

} // namespace

TEST(FigurePlotPainter, GridLinesAreDotted)
{
    XYPlotBench bench;
    prepare(bench);
    bench.appearance.showGridY = false;
    const Drawn drawn = draw(bench);
    const QRectF &plot = drawn.layout.plotArea;
    ASSERT_GT(plot.width(), 300);
    // The grid line of x = 40 alternates between dots and gaps down the plot.
    const int column = static_cast<int>(std::floor(plot.left() + plot.width() * 0.4));
    const auto faint = [&](int y) {
        for (const int x : {column - 1, column, column + 1}) {
            if (qGray(drawn.image.pixel(x, y)) < 250)
                return true;
        }
        return false;
    };
    int dots = 0;
    int gaps = 0;
    bool wasFaint = false;
    const int top = static_cast<int>(plot.top()) + 12;
    const int bottom = static_cast<int>(plot.bottom()) - 12;
    for (int y = top; y < bottom; ++y) {
        const bool isFaint = faint(y);
        dots += isFaint && !wasFaint;
        gaps += !isFaint;
        wasFaint = isFaint;
    }
    // Dots 3 points apart: about a third of the rows start a dot, the rest are mostly gaps.
    EXPECT_GE(dots, (bottom - top) / 3 - 3);
    EXPECT_GE(gaps, (bottom - top) / 3);
    // Beside the line, nothing.
    EXPECT_FALSE(faint(static_cast<int>(plot.center().y())) && qGray(drawn.image.pixel(column + 6, 100)) < 250);
}

TEST(FigurePlotPainter, AZeroThicknessBorderDrawsNothing)
{
    for (const double thickness : {0.0, 3.0}) {
        XYPlotBench bench;
        prepare(bench);
        bench.appearance.showGridX = false;
        bench.appearance.showGridY = false;
        bench.appearance.showTicksX = false;
        bench.appearance.showTicksY = false;
        bench.appearance.borderColorData = {0, 0, 0, 1};
        bench.appearance.borderThickness = thickness;
        const Drawn drawn = draw(bench);
        const QRectF &plot = drawn.layout.plotArea;
        // Halfway along the top edge, where nothing else is drawn.
        EXPECT_EQ(isInked(drawn.image, plot.center().x(), plot.top()), thickness > 0) << thickness;
        EXPECT_EQ(isInked(drawn.image, plot.right(), plot.center().y()), thickness > 0) << thickness;
    }
}

TEST(FigurePlotPainter, InsideTicksPointIntoThePlot)
{
    for (const bool inside : {true, false}) {
        XYPlotBench bench;
        prepare(bench);
        bench.appearance.showGridX = false;
        bench.appearance.showGridY = false;
        bench.appearance.showBorder = false;
        bench.appearance.ticksInside = inside;
        const Drawn drawn = draw(bench);
        const QRectF &plot = drawn.layout.plotArea;
        const render::chart::ChartPlotFrame frame(
            plot, {0, 100}, render::chart::ScaleType::linear, {0, 100}, render::chart::ScaleType::linear);
        const double x = frame.position(40, 0)->x();
        const double y = frame.position(0, 60)->y();
        EXPECT_EQ(isInked(drawn.image, x, plot.bottom() - 4), inside) << inside;
        EXPECT_EQ(isInked(drawn.image, x, plot.bottom() + 2), !inside) << inside;
        EXPECT_EQ(isInked(drawn.image, plot.left() + 4, y), inside) << inside;
        EXPECT_EQ(isInked(drawn.image, plot.left() - 2, y), !inside) << inside;
    }
}

TEST(FigurePlotPainter, DrawsTheSeriesAndTheLegend)
{
    XYPlotBench bench;
    prepare(bench);
    bench.addXYCard(bench.addVariable("x", {0, 100}), bench.addVariable("y", {0, 100}));
    bench.appearance.showGridX = false;
    bench.appearance.showGridY = false;
    bench.view->showsLiveLegend = true;
    const Drawn drawn = draw(bench);
    const QRectF &plot = drawn.layout.plotArea;
    // The diagonal line in the card's blue.
    bool blue = false;
    for (int dx = -1; dx <= 1; ++dx) {
        const QColor near = drawn.image.pixelColor(plot.center().toPoint() + QPoint(dx, 0));
        blue = blue || near.blue() > near.red() + 60;
    }
    EXPECT_TRUE(blue);
    EXPECT_EQ(bench.diagnostics.liveCanvasDrawCount, 1);
    // The legend's box sits at the top of the chart.
    const std::optional<ui::FigurePlotLegendPlacement> legend = bench.view->legendPlacement(plot, QSizeF(480, 360));
    ASSERT_TRUE(legend);
    bool boxInked = false;
    for (int dx = -20; dx <= 20 && !boxInked; ++dx)
        boxInked = isInked(drawn.image, legend->center.x() + dx, legend->center.y());
    EXPECT_TRUE(boxInked);
}

TEST(FigurePlotPainter, SurvivesDegenerateInvertedAndMissingRanges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double xMin;
        double xMax;
        double yMin;
        double yMax;
        bool logY;
    } cases[] = {
        {5, 5, 0, 1, false},
        {100, 0, 1, 0, false},
        {nan, 1, 0, nan, false},
        {-inf, inf, 0, 1e308, false},
        {0, 100, -1, 0, true},
        {-1e308, 1e308, 1e-300, 1e300, true},
    };
    for (const auto &c : cases) {
        XYPlotBench bench;
        prepare(bench);
        bench.addXYCard(bench.addVariable("x", {0, 50, 100}), bench.addVariable("y", {1, 2, nan}));
        bench.view->showsLiveLegend = true;
        bench.appearance.xMin = c.xMin;
        bench.appearance.xMax = c.xMax;
        bench.appearance.yMin = c.yMin;
        bench.appearance.yMax = c.yMax;
        bench.appearance.yLogScale = c.logY;
        const Drawn drawn = draw(bench);
        EXPECT_GT(drawn.layout.plotArea.width(), 0) << c.xMin << " " << c.xMax;
        EXPECT_GT(drawn.layout.plotArea.height(), 0) << c.yMin << " " << c.yMax;
    }
}
