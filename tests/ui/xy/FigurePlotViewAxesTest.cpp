// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "ui/xy/XYPlotTestSupport.h"

#include <QtGui/QFontDatabase>

#include <limits>

using namespace korvane;
using namespace korvane::test;
using render::chart::AxisEdge;
using render::chart::AxisMarkGroup;
using ui::FigurePlotView;

namespace {

QList<AxisMarkGroup> groupsAt(const QList<AxisMarkGroup> &groups, AxisEdge edge)
{
    QList<AxisMarkGroup> result;
    for (const AxisMarkGroup &group : groups) {
        if (group.edge == edge)
            result.append(group);
    }
    return result;
}

} // namespace

TEST(FigurePlotViewAxes, TicksFollowTheAppearance)
{
    XYPlotBench bench;
    const struct
    {
        double thickness;
        bool inside;
        double expectedWidth;
    } cases[] = {{0, true, 0}, {0.6, true, 0.5}, {2, false, 1.5}};
    for (const auto &c : cases) {
        bench.appearance.tickThickness = c.thickness;
        bench.appearance.minorTickThickness = c.thickness;
        bench.appearance.ticksInside = c.inside;
        bench.appearance.tickLength = 8;
        bench.appearance.minorTickLength = 4;
        bench.appearance.xTickCount = 5;
        bench.appearance.minorTickCount = 4;
        const QList<AxisMarkGroup> bottom = groupsAt(bench.view->axisMarkGroups(), AxisEdge::bottom);
        ASSERT_EQ(bottom.size(), 2);
        const AxisMarkGroup &major = bottom.at(0);
        const AxisMarkGroup &minor = bottom.at(1);
        EXPECT_EQ(major.tick->length, c.inside ? -8 : 8);
        EXPECT_EQ(minor.tick->length, c.inside ? -4 : 4);
        EXPECT_EQ(major.tick->stroke.lineWidth, c.expectedWidth) << c.thickness;
        EXPECT_EQ(minor.tick->stroke.lineWidth, c.expectedWidth) << c.thickness;
        EXPECT_TRUE(major.tick->stroke.dash.isEmpty());
        // The grid: half a point, dots 3 apart; minor marks carry a tick only.
        EXPECT_EQ(major.grid->stroke.lineWidth, 0.5);
        EXPECT_EQ(major.grid->stroke.dash, (QList<double> {0.01, 3}));
        EXPECT_FALSE(minor.grid);
        EXPECT_FALSE(minor.label);
        // 5 majors over 0...100, about 25 minors.
        EXPECT_EQ(major.values, (QList<double> {0, 20, 40, 60, 80, 100}));
        EXPECT_EQ(minor.values.size(), 21);
    }
    bench.appearance.minorTickCount = 0;
    bench.appearance.showGridY = false;
    bench.appearance.showTicksY = false;
    const QList<AxisMarkGroup> leading = groupsAt(bench.view->axisMarkGroups(), AxisEdge::leading);
    ASSERT_EQ(leading.size(), 1);
    EXPECT_FALSE(leading.first().grid);
    EXPECT_FALSE(leading.first().tick);
    EXPECT_TRUE(leading.first().label);
}

TEST(FigurePlotViewAxes, TheRightAxisShowsRightValuesAndAlwaysHasTicks)
{
    XYPlotBench bench;
    const QUuid x = bench.addVariable("x", {1, 2, 3});
    const QUuid card = bench.addXYCard(x, bench.addVariable("left", {1, 2, 3})).id;
    model::DualAxisSeries right;
    right.xVariableId = x;
    right.yVariableId = bench.addVariable("right", {10, 55, 90}); // bounds 2...98
    right.axisSide = model::TimeSeriesPlotSettings::AxisSide::right;
    bench.editXYCard(card, [&](model::XYPlotCard &xy) { xy.additionalSeries.append(right); });
    bench.appearance.showTicksY = false;
    bench.appearance.yMin = 0;
    bench.appearance.yMax = 10;
    bench.view->evaluate();
    const QList<AxisMarkGroup> trailing = groupsAt(bench.view->axisMarkGroups(), AxisEdge::trailing);
    ASSERT_EQ(trailing.size(), 1);
    EXPECT_TRUE(trailing.first().tick);
    EXPECT_FALSE(trailing.first().grid);
    EXPECT_EQ(trailing.first().label->rotation, 0);
    // Left value 5 lies halfway: the middle of the right range.
    EXPECT_EQ(trailing.first().labelText(5), QStringLiteral("50"));
    EXPECT_EQ(trailing.first().labelText(0), QStringLiteral("2"));
    bench.appearance.yMax = 0;
    EXPECT_EQ(bench.view->rightAxisLabelText(5), QString());
}

TEST(FigurePlotViewAxes, TitleDragsAreRelativeAndHeld)
{
    XYPlotBench bench;
    FigurePlotView &view = *bench.view;
    bench.appearance.xAxisLabelXOffset = 10;
    view.axisLabelDragChanged(ui::AxisLabelDragAxis::x, QPointF(500, -20));
    EXPECT_EQ(bench.appearance.xAxisLabelXOffset, 180);
    EXPECT_EQ(bench.appearance.xAxisLabelYOffset, -20);
    // Later changes measure from where the drag began, not from the written offsets.
    view.axisLabelDragChanged(ui::AxisLabelDragAxis::x, QPointF(30, -300));
    EXPECT_EQ(bench.appearance.xAxisLabelXOffset, 40);
    EXPECT_EQ(bench.appearance.xAxisLabelYOffset, -180);
    view.axisLabelDragEnded();
    EXPECT_FALSE(view.xAxisLabelDragStartOffsets);
    view.axisLabelDragChanged(ui::AxisLabelDragAxis::y, QPointF(-5, 5));
    EXPECT_EQ(bench.appearance.yAxisLabelXOffset, -5);
    EXPECT_EQ(bench.appearance.xAxisLabelXOffset, 40);
    // An export view never moves a title.
    view.axisLabelDragEnded();
    view.isExport = true;
    view.axisLabelDragChanged(ui::AxisLabelDragAxis::y, QPointF(50, 50));
    EXPECT_EQ(bench.appearance.yAxisLabelXOffset, -5);
}

TEST(FigurePlotViewAxes, TitlesUseTheMonospacedFontAndTextTheNamedOne)
{
    XYPlotBench bench;
    bench.appearance.fontName = QStringLiteral("Helvetica");
    bench.appearance.isBold = true;
    const QFont title = bench.view->getAxisTitleFont(13);
    EXPECT_EQ(title.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    EXPECT_EQ(title.pixelSize(), 13);
    EXPECT_TRUE(title.bold());
    EXPECT_EQ(bench.view->getChartFont(12).family(), QStringLiteral("Helvetica"));
    bench.appearance.fontName.clear();
    bench.appearance.isItalic = true;
    const QFont chart = bench.view->getChartFont(12);
    EXPECT_EQ(chart.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_TRUE(chart.italic());
}

TEST(FigurePlotViewAxes, TheTimeLabelComesFromTheFirstCardShowingOne)
{
    XYPlotBench bench;
    model::AnimatedLineCard hidden;
    hidden.timeAnnotation->isVisible = false;
    model::AnimatedLineCard plain;
    plain.timeAnnotation.reset(); // the default label
    bench.appState.animatedLineCards.set({hidden, plain});
    state::AnimatedLinePlayer hiddenPlayer;
    state::AnimatedLinePlayer plainPlayer;
    hiddenPlayer.setRenderState(state::ResolvedAnimatedLineRenderState {hidden.id, {QUuid::createUuid(), 1.0}});
    plainPlayer.setRenderState(state::ResolvedAnimatedLineRenderState {plain.id, {QUuid::createUuid(), 2.5}});
    for (const auto &[card, player] : {std::pair {hidden.id, &hiddenPlayer}, std::pair {plain.id, &plainPlayer}}) {
        bench.attach(model::FigureCardKind::animatedLine, card);
        bench.view->animatedLinePlayers.insert(card, player);
    }
    bench.appearance.tickLabelFontSize = 8;
    std::optional<ui::AnimatedLineTimeLabel> label = bench.view->animatedLineTimeAnnotation();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->label, QStringLiteral("t = 2.5"));
    EXPECT_EQ(label->fontSize, 10);
    // A figure-wide time wins unless it is not finite.
    bench.view->synchronizedAnimationTime = 0.125;
    EXPECT_EQ(bench.view->animatedLineTimeAnnotation()->label, QStringLiteral("t = 0.125"));
    bench.view->synchronizedAnimationTime = std::numeric_limits<double>::infinity();
    EXPECT_EQ(bench.view->animatedLineTimeAnnotation()->label, QStringLiteral("t = 2.5"));
    // No player with a frame: no card is drawn, no label.
    plainPlayer.setRenderState(std::nullopt);
    EXPECT_FALSE(bench.view->animatedLineTimeAnnotation());
}

TEST(FigurePlotViewAxes, ExportTitlesStandOffThePlot)
{
    XYPlotBench bench;
    FigurePlotView &view = *bench.view;
    const ui::FigurePlotChartLayout live = view.chartLayout(QSizeF(640, 480));
    model::ExportConfig config;
    view.isExport = true;
    view.exportLegendRenderConfig = config;
    const ui::FigurePlotChartLayout exported = view.chartLayout(QSizeF(640, 480));
    EXPECT_GT(exported.plotArea.left(), live.plotArea.left());
    EXPECT_LT(exported.plotArea.bottom(), live.plotArea.bottom());
    EXPECT_DOUBLE_EQ(exported.plotArea.left() - exported.titles.leadingTitle.right(),
        live.plotArea.left() - live.titles.leadingTitle.right() + 10);
}
