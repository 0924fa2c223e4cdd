// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/xy/XYPointTransforms.h"
#include "model/results/ESScalingResult.h"
#include "render/xy/PlotViewportProjector.h"
#include "render/xy/XYRotatedYAxisTitleLayout.h"

#include "common/TestSupport.h"

#include <limits>

using namespace korvane;
using namespace korvane::render;
using korvane::test::near;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(PlotViewportProjector, ProjectsOnlyWhatTheAxesCanShow)
{
    const PlotViewportProjector logX = PlotViewportProjector::make({1, 100}, {0, 10}, true, false, QSizeF(200, 100));
    ASSERT_TRUE(logX.isValid);
    const auto points = XYPointTransforms::projected({{0, 1}, {-1, 1}, {10, 1}}, logX);
    ASSERT_EQ(points.size(), 3);
    EXPECT_FALSE(points.at(0));
    EXPECT_FALSE(points.at(1));
    ASSERT_TRUE(points.at(2));
    EXPECT_TRUE(near(points.at(2)->x(), 100));
    EXPECT_TRUE(near(points.at(2)->y(), 90));

    // The lower y bound lands on the bottom edge, the upper on the top one.
    const PlotViewportProjector linear = PlotViewportProjector::make({0, 1}, {5, 10}, false, false, QSizeF(200, 100));
    EXPECT_EQ(linear.project(0, 5), QPointF(0, 100));
    EXPECT_EQ(linear.project(1, 10), QPointF(200, 0));
    EXPECT_FALSE(linear.project(notANumber, 5));
    EXPECT_FALSE(linear.project(0, notANumber));

    // Upside-down, zero-span, non-finite or one-valued domains, or an empty area: nothing.
    for (const auto &projector : {PlotViewportProjector::make({1, 0}, {0, 1}, false, false, QSizeF(10, 10)),
             PlotViewportProjector::make({1, 1}, {0, 1}, false, false, QSizeF(10, 10)),
             PlotViewportProjector::make({0, notANumber}, {0, 1}, false, false, QSizeF(10, 10)),
             PlotViewportProjector::make({0}, {0, 1}, false, false, QSizeF(10, 10)),
             PlotViewportProjector::make({0, 1}, {0, 1}, false, true, QSizeF(10, 10)),
             PlotViewportProjector::make({0, 1}, {0, 1}, false, false, QSizeF(0, 10))}) {
        EXPECT_FALSE(projector.isValid);
        EXPECT_EQ(projector.xInvSpan, 0);
        for (const auto &point : XYPointTransforms::projected({{0.5, 0.5}}, projector))
            EXPECT_FALSE(point);
    }
}

TEST(XYPointTransforms, PairingFilteringAndOrdering)
{
    EXPECT_EQ(XYPointTransforms::paired({1, 2, 3, 4, 5}, {10, 20, 30}).size(), 3);
    EXPECT_EQ(XYPointTransforms::pairedNonNegative({1, 1, 1, 1}, {0, -0.1, notANumber, 2}),
        (model::PlotPoints {{1, 0}, {1, 2}}));
    EXPECT_EQ(XYPointTransforms::sortedByX({{2, 0}, {1, 1}, {notANumber, 5}, {1, 2}, {0, 3}}).size(), 5);
    const model::PlotPoints sorted = XYPointTransforms::sortedByX({{2, 0}, {1, 1}, {1, 2}, {0, 3}});
    EXPECT_EQ(sorted, (model::PlotPoints {{0, 3}, {1, 1}, {1, 2}, {2, 0}}));

    const auto named = [](const char *label, bool trend) {
        WorkspaceXYSeries series;
        series.label = QString::fromLatin1(label);
        series.isTrendOverlay = trend;
        return series;
    };
    QStringList order;
    for (const WorkspaceXYSeries &series : XYPointTransforms::trendOverlaysLast(
             {named("trend A", true), named("B", false), named("trend C", true), named("D", false)}))
        order.append(series.label);
    EXPECT_EQ(order, QStringList({"B", "D", "trend A", "trend C"}));

    const QList<XYBandPoint> band {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}};
    EXPECT_EQ(XYPointTransforms::strided(band, 0, 5, 2), (QList<XYBandPoint> {{0, 0, 1}, {2, 2, 3}, {4, 4, 5}}));
    EXPECT_EQ(XYPointTransforms::strided(band, 4, -1, -3), (QList<XYBandPoint> {{4, 4, 5}, {1, 1, 2}}));
    EXPECT_EQ(XYPointTransforms::strided(band, 3, 50, 1).size(), 2); // never past the band

    model::BinnedData bins;
    bins.s = {1, 2, 3, 4, 5};
    bins.eMean = {10, 20, 30};
    bins.eStd = {0.1, 0.2, 0.3, 0.4};
    EXPECT_EQ(bins.points(), (QList<model::BinnedData::Point> {{1, 10, 0.1}, {2, 20, 0.2}, {3, 30, 0.3}}));

    const auto [lists, joined]
        = XYPointTransforms::segmentData({{{{0, 1}}, model::TimeSeriesPlotSettings::AxisSide::left},
            {{{2, 3}, {4, 5}}, model::TimeSeriesPlotSettings::AxisSide::right}});
    EXPECT_EQ(lists.size(), 2);
    EXPECT_EQ(joined, (model::PlotPoints {{0, 1}, {2, 3}, {4, 5}}));
}

TEST(XYPointTransforms, SampleInputsCompareBitForBit)
{
    WorkspaceXYSeries a;
    a.data = {{0, notANumber}, {1, 2}};
    WorkspaceXYSeries b = a;
    b.color = Qt::red; // colour is not a sample input
    b.data = {{0, notANumber}, {1, 2}};
    EXPECT_TRUE(xySampleInputsEqual(a, b));
    b.data = {{0, notANumber}, {1, -0.0 + 2}};
    EXPECT_TRUE(xySampleInputsEqual(a, b));
    b.data = {{-0.0, notANumber}, {1, 2}};
    EXPECT_FALSE(xySampleInputsEqual(a, b));
    b = a;
    b.band = QList<XYBandPoint> {};
    EXPECT_FALSE(xySampleInputsEqual(a, b));
    b = a;
    b.yOffset = 1;
    EXPECT_FALSE(xySampleInputsEqual(a, b));
    b = a;
    b.axisSide = model::TimeSeriesPlotSettings::AxisSide::right;
    EXPECT_FALSE(xySampleInputsEqual(a, b));
}

TEST(XYRotatedYAxisTitleLayout, ReservesTheRotatedBox)
{
    const QSizeF title(100, 20);
    const QSizeF upright = XYRotatedYAxisTitleLayout {0}.sizeThatFits(title);
    EXPECT_EQ(upright, QSizeF(100, 20));
    const QSizeF quarter = XYRotatedYAxisTitleLayout {90}.sizeThatFits(title);
    EXPECT_TRUE(near(quarter.width(), 100));
    EXPECT_TRUE(near(quarter.height(), 100));
    const QSizeF diagonal = XYRotatedYAxisTitleLayout {45}.sizeThatFits(title);
    EXPECT_TRUE(near(diagonal.width(), 100));
    EXPECT_TRUE(near(diagonal.height(), 84.8528137423857));
    EXPECT_EQ(XYRotatedYAxisTitleLayout {30}.sizeThatFits(std::nullopt), QSizeF());
    EXPECT_EQ(XYRotatedYAxisTitleLayout {90}.placement(QRectF(0, 0, 100, 100), title), QRectF(0, 40, 100, 20));
}
