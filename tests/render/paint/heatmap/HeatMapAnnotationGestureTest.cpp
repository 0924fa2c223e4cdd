// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapAnnotationGesture.h"

#include "model/annotation/AnnotationManager.h"

#include "common/AnnotationTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace korvane;
using model::AnnotationInteractionMode;
using model::PlotAnnotation;
using model::PlotAnnotationType;

namespace {

using korvane::test::annotationShape;

const QString workspaceKey = QStringLiteral("heatMap:5E1D0C3B-0000-4000-8000-000000000063");
const model::CodableColor accent {0.0, 0.48, 1.0, 1.0};
const QSizeF plotSize(100, 100);
const QDateTime t0 = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000);

/// 0...10 on both axes: one data unit is 10 points, data (x, y) at (10x, 100 - 10y).
model::HeatMapData grid()
{
    model::HeatMapData made;
    made.xMin = 0;
    made.xMax = 10;
    made.yMin = 0;
    made.yMax = 10;
    return made;
}

/// A real store and the workspace's side of the bindings.
struct Fixture
{
    model::AnnotationManager store;
    AnnotationInteractionMode mode = AnnotationInteractionMode::pointer;
    std::optional<QUuid> selected;
    bool showTextPrompt = false;
    std::optional<QPointF> pendingText;
    std::optional<QUuid> editing;
    render::HeatMapAnnotationGesture gesture {&store, workspaceKey, bindings(), accent};

    render::HeatMapAnnotationGesture::Bindings bindings()
    {
        render::HeatMapAnnotationGesture::Bindings made;
        made.interactionMode = {[this] { return mode; }, [this](const auto &v) { mode = v; }};
        made.selectedAnnotationID = {[this] { return selected; }, [this](const auto &v) { selected = v; }};
        made.showTextPrompt = {[this] { return showTextPrompt; }, [this](const auto &v) { showTextPrompt = v; }};
        made.pendingTextPosition = {[this] { return pendingText; }, [this](const auto &v) { pendingText = v; }};
        made.editingAnnotationID = {[this] { return editing; }, [this](const auto &v) { editing = v; }};
        return made;
    }

    /// Press at @p from, report each point of @p path, release at its last point.
    void drag(QPointF from, QList<QPointF> path, bool shift = false, QDateTime at = t0,
        const model::HeatMapData &data = grid(), QSizeF size = plotSize)
    {
        if (path.isEmpty())
            path = {from};
        gesture.change(size, data, from, from);
        for (const QPointF &p : path)
            gesture.change(size, data, from, p);
        gesture.end(size, data, from, path.last(), shift, at);
    }
    void click(QPointF at, QDateTime when = t0) { drag(at, {}, false, when); }
    QList<PlotAnnotation> stored() const { return store.annotations(workspaceKey); }
    PlotAnnotation seed(const PlotAnnotation &a)
    {
        store.add(a, workspaceKey);
        return a;
    }
};

} // namespace

TEST(HeatMapAnnotationGesture, ClickWithLineToolMakesLineAndReturnsToPointer)
{
    struct Case
    {
        AnnotationInteractionMode tool;
        PlotAnnotationType type;
        double x1, y1;
    };
    for (const Case &c : {Case {AnnotationInteractionMode::addHLine, PlotAnnotationType::horizontalLine, 0, 7},
             Case {AnnotationInteractionMode::addVLine, PlotAnnotationType::verticalLine, 5, 0}}) {
        Fixture f;
        f.mode = c.tool;
        f.click({50, 30});
        ASSERT_EQ(f.stored().size(), 1);
        const PlotAnnotation made = f.stored().first();
        EXPECT_EQ(made.type, c.type);
        EXPECT_DOUBLE_EQ(made.x1, c.x1);
        EXPECT_DOUBLE_EQ(made.y1, c.y1);
        EXPECT_EQ(made.colorData, accent);
        EXPECT_EQ(made.opacity, 1.0);
        EXPECT_EQ(made.lineWidth, 0.75);
        EXPECT_FALSE(made.isLockedAspectRatio);
        EXPECT_EQ(f.selected, made.id);
        EXPECT_EQ(f.mode, AnnotationInteractionMode::pointer);
        EXPECT_TRUE(f.store.canUndo(workspaceKey));
        f.store.undo(workspaceKey);
        EXPECT_TRUE(f.stored().isEmpty());
    }
}

TEST(HeatMapAnnotationGesture, ShortShapeDragsMakeNothingAndKeepTheTool)
{
    for (const auto tool : {AnnotationInteractionMode::addSegment, AnnotationInteractionMode::addRect,
             AnnotationInteractionMode::addCircle, AnnotationInteractionMode::zoom}) {
        Fixture f;
        f.mode = tool;
        f.drag({10, 10}, {{13, 14}}); // exactly 5 points
        EXPECT_TRUE(f.stored().isEmpty());
        EXPECT_FALSE(f.store.canUndo(workspaceKey));
        EXPECT_EQ(f.mode, tool);
        EXPECT_FALSE(f.gesture.state().annDragStartPoint);
    }
}

TEST(HeatMapAnnotationGesture, ShapesTakeShiftAtReleaseAsLockedAspect)
{
    struct Case
    {
        AnnotationInteractionMode tool;
        bool shift;
        PlotAnnotationType type;
        double opacity;
        bool locked;
    };
    const Case cases[] = {
        {AnnotationInteractionMode::addRect, true, PlotAnnotationType::rectangle, 0.3, true},
        {AnnotationInteractionMode::addRect, false, PlotAnnotationType::rectangle, 0.3, false},
        {AnnotationInteractionMode::addCircle, false, PlotAnnotationType::circle, 0.3, false},
        {AnnotationInteractionMode::addCircle, true, PlotAnnotationType::circle, 0.3, true},
        {AnnotationInteractionMode::addSegment, true, PlotAnnotationType::lineSegment, 1.0, false},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.mode = c.tool;
        f.drag({10, 90}, {{20, 80}, {40, 60}}, c.shift);
        EXPECT_EQ(f.gesture.state().annCurrentDragPoint, std::nullopt);
        ASSERT_EQ(f.stored().size(), 1);
        const PlotAnnotation made = f.stored().first();
        EXPECT_EQ(made.type, c.type);
        EXPECT_DOUBLE_EQ(made.x1, 1);
        EXPECT_DOUBLE_EQ(made.y1, 1);
        EXPECT_DOUBLE_EQ(made.x2, 4);
        EXPECT_DOUBLE_EQ(made.y2, 4);
        EXPECT_EQ(made.opacity, c.opacity);
        EXPECT_EQ(made.isLockedAspectRatio, c.locked);
        EXPECT_EQ(made.colorData, accent);
    }
}

TEST(HeatMapAnnotationGesture, TextToolAsksForTextAndStoresNothing)
{
    Fixture f;
    f.mode = AnnotationInteractionMode::addText;
    f.click({25, 75});
    EXPECT_TRUE(f.stored().isEmpty());
    EXPECT_EQ(f.pendingText, QPointF(2.5, 2.5));
    EXPECT_TRUE(f.showTextPrompt);
    EXPECT_EQ(f.mode, AnnotationInteractionMode::pointer);
    EXPECT_TRUE(f.gesture.isInteractionActive());
}

TEST(HeatMapAnnotationGesture, MoveCommitsOnceAndUndoesInOneStep)
{
    Fixture f;
    const PlotAnnotation segment = f.seed(annotationShape(PlotAnnotationType::lineSegment, 2, 5, 8, 5));
    f.gesture.change(plotSize, grid(), {50, 50}, {50, 50});
    f.gesture.change(plotSize, grid(), {50, 50}, {60, 40});
    // Only the preview moves while the drag lasts.
    EXPECT_EQ(f.stored().first(), segment);
    ASSERT_TRUE(f.gesture.state().annIntermediateDrag);
    EXPECT_TRUE(f.gesture.isInteractionActive());
    f.gesture.end(plotSize, grid(), {50, 50}, {60, 40}, false, t0);
    const PlotAnnotation moved = f.stored().first();
    EXPECT_DOUBLE_EQ(moved.x1, 3);
    EXPECT_DOUBLE_EQ(moved.y1, 6);
    EXPECT_DOUBLE_EQ(moved.x2, 9);
    EXPECT_DOUBLE_EQ(moved.y2, 6);
    EXPECT_EQ(f.selected, segment.id);
    EXPECT_FALSE(f.gesture.state().annIntermediateDrag);
    f.store.undo(workspaceKey);
    EXPECT_EQ(f.stored().first(), segment);
    EXPECT_FALSE(f.store.canUndo(workspaceKey));
}

TEST(HeatMapAnnotationGesture, FivePointDragNeitherMovesNorClicks)
{
    Fixture f;
    PlotAnnotation label = annotationShape(PlotAnnotationType::textLabel, 5, 5);
    label.label = QStringLiteral("ab");
    f.seed(label);
    f.drag({50, 50}, {{53, 54}});
    EXPECT_EQ(f.stored().first(), label);
    EXPECT_FALSE(f.store.canUndo(workspaceKey));
    EXPECT_EQ(f.selected, label.id);
    EXPECT_FALSE(f.gesture.state().lastPointerClickTime.isValid());
}

TEST(HeatMapAnnotationGesture, HandleRadiusIsTwelvePoints)
{
    // Segment (0, 0)-(5, 5): its second handle is at (50, 50).
    {
        Fixture f;
        const PlotAnnotation segment = f.seed(annotationShape(PlotAnnotationType::lineSegment, 0, 0, 5, 5));
        f.selected = segment.id;
        f.click({61, 50}); // 11 points: the handle jumps to the press and is committed
        EXPECT_DOUBLE_EQ(f.stored().first().x2, 6.1);
        EXPECT_DOUBLE_EQ(f.stored().first().y2, 5);
        EXPECT_TRUE(f.store.canUndo(workspaceKey));
    }
    {
        Fixture f;
        const PlotAnnotation segment = f.seed(annotationShape(PlotAnnotationType::lineSegment, 0, 0, 5, 5));
        f.selected = segment.id;
        f.click({62, 50}); // 12 points: a click on the segment's body
        EXPECT_EQ(f.stored().first(), segment);
        EXPECT_FALSE(f.store.canUndo(workspaceKey));
        EXPECT_EQ(f.selected, segment.id);
    }
}

TEST(HeatMapAnnotationGesture, LockedRectangleKeepsEqualSides)
{
    struct Case
    {
        const char *name;
        QPointF handle;
        QPointF to;
        double x1, y1, x2, y2;
    };
    // (0, 0)-(2, 1): first handle at (0, 100), second at (20, 90).
    const Case cases[] = {
        {"second corner out", {20, 90}, {30, 90}, 0, 0, 3, 3},
        {"second corner across the first", {20, 90}, {-10, 100}, 0, 0, -1, -1},
        {"first corner", {0, 100}, {-10, 110}, -1, -2, 2, 1},
    };
    for (const Case &c : cases) {
        Fixture f;
        PlotAnnotation rect = annotationShape(PlotAnnotationType::rectangle, 0, 0, 2, 1);
        rect.isLockedAspectRatio = true;
        f.seed(rect);
        f.selected = rect.id;
        f.drag(c.handle, {c.to});
        const PlotAnnotation got = f.stored().first();
        EXPECT_DOUBLE_EQ(got.x1, c.x1) << c.name;
        EXPECT_DOUBLE_EQ(got.y1, c.y1) << c.name;
        EXPECT_DOUBLE_EQ(got.x2, c.x2) << c.name;
        EXPECT_DOUBLE_EQ(got.y2, c.y2) << c.name;
    }
}

TEST(HeatMapAnnotationGesture, LabelCornerScalesFontSizeDownToSix)
{
    // "ab" at 12 points centred at (50, 50): its top-right corner is at (70, 36.4).
    struct Case
    {
        QPointF to;
        double fontSize;
    };
    for (const Case &c : {Case {{90, 22.8}, 24}, Case {{52, 50}, 6}, Case {{50, 50}, 6}}) {
        Fixture f;
        PlotAnnotation label = annotationShape(PlotAnnotationType::textLabel, 5, 5);
        label.label = QStringLiteral("ab");
        f.seed(label);
        f.selected = label.id;
        f.drag({70, 36.4}, {c.to});
        EXPECT_NEAR(f.stored().first().fontSize, c.fontSize, 1e-9);
        EXPECT_DOUBLE_EQ(f.stored().first().x1, 5);
        EXPECT_EQ(f.gesture.state().annTextResizeInitialPixelDist, 0);
        EXPECT_EQ(f.gesture.state().annTextResizeInitialFontSize, 12);
    }
}

TEST(HeatMapAnnotationGesture, DoubleClickOnLabelOpensItOnce)
{
    Fixture f;
    PlotAnnotation label = annotationShape(PlotAnnotationType::textLabel, 5, 5);
    label.label = QStringLiteral("ab");
    f.seed(label);
    f.click({50, 50}, t0);
    EXPECT_FALSE(f.editing);
    f.click({55, 52}, t0.addMSecs(300));
    EXPECT_EQ(f.editing, label.id);
    EXPECT_TRUE(f.showTextPrompt);
    f.editing.reset();
    f.showTextPrompt = false;
    f.click({55, 52}, t0.addMSecs(400));
    EXPECT_FALSE(f.editing);
    // Too late, or too far, is a new first click.
    f.click({55, 52}, t0.addMSecs(1000));
    EXPECT_FALSE(f.editing);
    f.click({80, 52}, t0.addMSecs(1100));
    EXPECT_FALSE(f.editing);
    EXPECT_FALSE(f.store.canUndo(workspaceKey));
}

TEST(HeatMapAnnotationGesture, ClickSelectsOrClearsWithoutWriting)
{
    Fixture f;
    const PlotAnnotation line = f.seed(annotationShape(PlotAnnotationType::horizontalLine, 0, 5));
    f.click({40, 30}); // 20 points off the line
    EXPECT_EQ(f.selected, line.id);
    f.click({40, 79}); // 29 points
    EXPECT_EQ(f.selected, line.id);
    f.click({40, 80}); // 30 points: nothing
    EXPECT_EQ(f.selected, std::nullopt);
    EXPECT_EQ(f.stored(), QList<PlotAnnotation>({line}));
    EXPECT_FALSE(f.store.canUndo(workspaceKey));
}

TEST(HeatMapAnnotationGesture, TopmostWithinToleranceWinsAndHiddenNeverHits)
{
    QList<PlotAnnotation> list {annotationShape(PlotAnnotationType::horizontalLine, 0, 5),
        annotationShape(PlotAnnotationType::horizontalLine, 0, 7)};
    // (50, 45) is 5 points from the first line, 15 from the second, which lies on top.
    auto hit = render::HeatMapAnnotationGesture::findClosestAnnotation(list, {50, 45}, plotSize, grid());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->index, 1);
    EXPECT_DOUBLE_EQ(hit->distance, 15);
    list[1].isVisible = false;
    hit = render::HeatMapAnnotationGesture::findClosestAnnotation(list, {50, 45}, plotSize, grid());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->index, 0);

    // A selected hidden annotation offers no handle either.
    Fixture f;
    PlotAnnotation hidden = annotationShape(PlotAnnotationType::lineSegment, 0, 0, 5, 5);
    hidden.isVisible = false;
    f.seed(hidden);
    f.selected = hidden.id;
    f.drag({50, 50}, {{70, 70}});
    EXPECT_EQ(f.stored().first(), hidden);
    EXPECT_EQ(f.selected, std::nullopt);
}

TEST(HeatMapAnnotationGesture, UnmappablePlotIgnoresTheGesture)
{
    model::HeatMapData nanRange = grid();
    nanRange.xMax = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char *name;
        model::HeatMapData data;
        QSizeF size;
    };
    for (const Case &c : {Case {"zero width", grid(), QSizeF(0, 100)}, Case {"NaN range", nanRange, plotSize}}) {
        Fixture f;
        f.mode = AnnotationInteractionMode::addHLine;
        f.drag({50, 30}, {{60, 30}}, false, t0, c.data, c.size);
        EXPECT_TRUE(f.stored().isEmpty()) << c.name;
        EXPECT_EQ(f.mode, AnnotationInteractionMode::addHLine) << c.name;
        EXPECT_FALSE(f.gesture.state().annDragStartPoint) << c.name;
    }
}
