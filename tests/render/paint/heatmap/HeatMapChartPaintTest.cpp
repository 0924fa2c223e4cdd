// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapChart.h"
#include "render/heatmap/KeyedTask.h"
#include "render/style/PlatformColor.h"

#include "model/annotation/AnnotationManager.h"
#include "model/results/HeatMapChart.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <memory>

using namespace korvane;

namespace {

model::Variable series(const QList<double> &values)
{
    model::Variable made;
    made.setData(values);
    return made;
}

/// A chart over a card kept in a shared cell, so drags write back where the test can see them.
struct ChartFixture
{
    std::shared_ptr<model::HeatMapCard> card = std::make_shared<model::HeatMapCard>();
    QList<model::Variable> variables;

    ChartFixture()
    {
        const model::Variable x = series({0.5, 9.5});
        const model::Variable y = series({0.5, 9.5});
        const model::Variable z = series({0.0, 10.0});
        variables = {x, y, z};
        *card = model::HeatMapCard(x.id, y.id, z.id, std::nullopt, model::HeatMapCardPurpose::scalarField);
        card->colorScheme = QStringLiteral("grayscale");
        card->autoBinResolution = false;
        card->binsX = card->binsY = 10;
        card->useManualXYRange = true;
        card->manualXMin = card->manualYMin = 0.0;
        card->manualXMax = card->manualYMax = 10.0;
        card->backgroundColorData = {0, 0, 1, 1};
        card->showBorder = false;
        card->showTicks = false;
        card->xAxisLabel.clear();
        card->yAxisLabel.clear();
    }

    render::HeatMapChart chart(bool isExport = false) const
    {
        render::HeatMapChart::Inputs inputs;
        auto cell = card;
        inputs.card = {[cell] { return *cell; }, [cell](const model::HeatMapCard &value) { *cell = value; }};
        inputs.variables = variables;
        inputs.isExport = isExport;
        inputs.allowsAnnotationEditing = true;
        render::HeatMapChart::State state;
        state.gridData = model::HeatMapChart::generateGridData(*card, variables);
        return render::HeatMapChart(inputs, state);
    }
};

QImage painted(const render::HeatMapChart &chart, QSize size = QSize(700, 640))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    chart.paint(painter, QSizeF(size));
    return image;
}

/// The colour at a fraction of the plot (y from the bottom).
QColor plotColour(const QImage &image, const QRectF &plot, double fx, double fy)
{
    return image.pixelColor(int(plot.left() + fx * plot.width()), int(plot.bottom() - fy * plot.height()));
}

bool near(const QColor &actual, const QColor &expected, int allowance = 12)
{
    return std::abs(actual.red() - expected.red()) <= allowance
        && std::abs(actual.green() - expected.green()) <= allowance
        && std::abs(actual.blue() - expected.blue()) <= allowance;
}

} // namespace

TEST(HeatMapChartPaintTest, TheGridImageIsStretchedOverThePlot)
{
    const ChartFixture fixture;
    const render::HeatMapChart chart = fixture.chart();
    const QImage image = painted(chart);
    const QRectF plot = chart.layout(QSizeF(image.size())).plot;
    EXPECT_TRUE(near(plotColour(image, plot, 0.05, 0.05), Qt::black)); // value 0, bottom left
    EXPECT_TRUE(near(plotColour(image, plot, 0.95, 0.95), Qt::white)); // value 10, top right
    EXPECT_TRUE(near(plotColour(image, plot, 0.5, 0.5), Qt::blue)); // empty: the card background
    // The cells reach the plot's edges and no further.
    EXPECT_TRUE(near(plotColour(image, plot, 0.995, 0.995), Qt::white));
    // Live, an opaque card background is also the chart's background.
    EXPECT_TRUE(near(image.pixelColor(int(plot.right()) + 3, int(plot.top()) + 3), Qt::blue, 2));
}

TEST(HeatMapChartPaintTest, HexagonsAreDrawnOneByOne)
{
    ChartFixture fixture;
    fixture.card->binShape = model::HeatMapBinShape::hexagonal;
    fixture.card->hexDensity = 12;
    const render::HeatMapChart chart = fixture.chart();
    ASSERT_FALSE(chart.state().gridData->renderedImage);
    const QImage image = painted(chart);
    const QRectF plot = chart.layout(QSizeF(image.size())).plot;
    for (const model::HeatMapData::DataPoint &cell : chart.state().gridData->cells) {
        const QColor expected = cell.value == 0.0 ? QColor(Qt::black) : QColor(Qt::white);
        EXPECT_TRUE(near(plotColour(image, plot, cell.x, cell.y), expected));
    }
    EXPECT_TRUE(near(plotColour(image, plot, 0.5, 0.5), Qt::blue));
}

TEST(HeatMapChartPaintTest, OverlaySeriesDrawTheirMarkersAndLines)
{
    ChartFixture fixture;
    fixture.card->showHeatmap = false;
    const model::Variable ox = series({2.0, 8.0});
    const model::Variable oy = series({5.0, 5.0});
    fixture.variables << ox << oy;
    model::HeatMapOverlaySeries overlay;
    overlay.xVariableId = ox.id;
    overlay.yVariableId = oy.id;
    overlay.setLineColorData({0, 1, 0, 1});
    overlay.colorData = {1, 0, 0, 1};
    overlay.showSymbols = true;
    overlay.symbolSize = 14;
    overlay.showLine = true;
    overlay.lineWidth = 4;
    fixture.card->overlaySeries = {overlay};
    QImage image = painted(fixture.chart());
    QRectF plot = fixture.chart().layout(QSizeF(image.size())).plot;
    EXPECT_GT(plotColour(image, plot, 0.2, 0.5).red(), 150); // the marker
    EXPECT_LT(plotColour(image, plot, 0.2, 0.5).green(), 120);
    EXPECT_TRUE(near(plotColour(image, plot, 0.5, 0.5), Qt::green, 40)); // the line between

    // Width 0 draws no line at all (a zero-width pen would draw a hairline).
    fixture.card->overlaySeries[0].lineWidth = 0;
    fixture.card->overlaySeries[0].showSymbols = false;
    image = painted(fixture.chart());
    for (int dy = -2; dy <= 2; ++dy) {
        const QColor colour = image.pixelColor(int(plot.center().x()), int(plot.center().y()) + dy);
        EXPECT_TRUE(near(colour, Qt::blue, 2));
    }
}

TEST(HeatMapChartPaintTest, ABorderOfWidthZeroDrawsNothing)
{
    ChartFixture fixture;
    fixture.card->showHeatmap = false;
    fixture.card->showBorder = true;
    fixture.card->borderColorData = {1, 1, 0, 1}; // readable on blue, so drawn as requested
    fixture.card->borderThickness = 0;
    QImage image = painted(fixture.chart());
    const QRectF plot = fixture.chart().layout(QSizeF(image.size())).plot;
    const QPoint edge(int(plot.center().x()), int(plot.top()));
    EXPECT_TRUE(near(image.pixelColor(edge), Qt::blue, 2));

    fixture.card->borderThickness = 4.5; // drawn 4 wide, inside the frame
    image = painted(fixture.chart());
    EXPECT_TRUE(near(image.pixelColor(edge + QPoint(0, 2)), Qt::yellow, 2));
}

TEST(HeatMapChartPaintTest, TicksAndTheirLabelsFollowTheStructuralColour)
{
    ChartFixture fixture;
    fixture.card->showHeatmap = false;
    fixture.card->showTicks = true;
    fixture.card->tickColorData = {1, 1, 1, 1}; // white on paper: too faint, drawn dark instead
    const render::HeatMapChart chart = fixture.chart();
    const QImage image = painted(chart);
    const QRectF plot = chart.layout(QSizeF(image.size())).plot;
    // A label sits 12 points below the bottom edge, under the middle tick.
    bool inked = false;
    for (int dx = -6; dx <= 6; ++dx)
        for (int dy = 8; dy <= 16; ++dy)
            inked = inked || qGray(image.pixel(int(plot.center().x()) + dx, int(plot.bottom()) + dy)) < 128;
    EXPECT_TRUE(inked);
}

TEST(HeatMapChartPaintTest, LiveAndExportLayouts)
{
    ChartFixture fixture;
    fixture.card->xAxisLabel = QStringLiteral("X");
    fixture.card->yAxisLabel = QStringLiteral("Y");
    render::HeatMapChart live = fixture.chart();
    render::HeatMapChartLayout layout = live.layout(QSizeF(1000, 800));
    EXPECT_EQ(layout.plot.size(), QSizeF(460, 460));
    EXPECT_EQ(layout.yAxisLabelGutter, 30.0);
    EXPECT_EQ(layout.padding.left(), 40.0);
    EXPECT_NEAR(layout.padding.top(), 75.2, 1e-9); // the default colourbar reaches above the plot
    EXPECT_DOUBLE_EQ(layout.yAxisLabel.right() + 12.0, layout.plot.left());
    EXPECT_DOUBLE_EQ(layout.xAxisLabel.top(), layout.plot.bottom() + 8.0);
    EXPECT_EQ(layout.xAxisLabel.height(), 30.0);

    fixture.card->plotWidth = 200;
    fixture.card->yAxisLabelFontSize = 40;
    layout = fixture.chart().layout(QSizeF(1000, 800));
    EXPECT_EQ(layout.plot.size(), QSizeF(240, 200));
    EXPECT_EQ(layout.yAxisLabelGutter, 52.0);

    // Export: the largest square that fits, whatever the card's plot size.
    ChartFixture exported;
    render::HeatMapChart chart = exported.chart(true);
    model::ExportConfig config;
    chart.inputs().exportRenderConfig = config;
    layout = chart.layout(QSizeF(600, 500));
    EXPECT_EQ(layout.plot.size(), QSizeF(382, 382)); // 500 − 2 × 40 − 38
    EXPECT_TRUE(layout.showsColorbars);
    config.legendPlacement = model::ExportLegendPlacement::hidden;
    config.chartScale = 2.0;
    config.heatmapYLabelGutter = 50.0;
    chart.inputs().exportRenderConfig = config;
    chart.inputs().reservesExteriorAxisLabelSpace = true;
    layout = chart.layout(QSizeF(900, 900));
    EXPECT_FALSE(layout.showsColorbars);
    EXPECT_EQ(layout.padding.top(), 80.0);
    EXPECT_EQ(layout.yAxisLabelGutter, 50.0);
    EXPECT_EQ(layout.rowSpacing, 24.0 + 24.0);
    EXPECT_EQ(layout.plot.width(), 900.0 - 160.0 - 50.0 - 48.0);
    EXPECT_DOUBLE_EQ(layout.xAxisLabel.top(), layout.plot.bottom() + 24.0 + 8.0);
}

TEST(HeatMapChartPaintTest, AxisLabelDragsAreClampedAndOnlyLive)
{
    ChartFixture fixture;
    render::HeatMapChart chart = fixture.chart();
    chart.dragAxisLabel(render::HeatMapChart::AxisLabelDragAxis::x, QPointF(500, -20));
    EXPECT_EQ(fixture.card->xAxisLabelXOffset, 180.0);
    EXPECT_EQ(fixture.card->xAxisLabelYOffset, -20.0);
    // Translations are measured from where the drag began.
    chart.dragAxisLabel(render::HeatMapChart::AxisLabelDragAxis::x, QPointF(10, -400));
    EXPECT_EQ(fixture.card->xAxisLabelXOffset, 10.0);
    EXPECT_EQ(fixture.card->xAxisLabelYOffset, -180.0);
    chart.endAxisLabelDrag();
    EXPECT_FALSE(chart.state().xAxisLabelDragStartOffsets);
    chart.dragAxisLabel(render::HeatMapChart::AxisLabelDragAxis::y, QPointF(-5, 5));
    EXPECT_EQ(fixture.card->yAxisLabelXOffset, -5.0);

    render::HeatMapChart exported = fixture.chart(true);
    exported.dragAxisLabel(render::HeatMapChart::AxisLabelDragAxis::y, QPointF(50, 50));
    EXPECT_EQ(fixture.card->yAxisLabelXOffset, -5.0);
    render::HeatMapChart locked = fixture.chart();
    locked.inputs().allowsAnnotationEditing = false;
    locked.dragAxisLabel(render::HeatMapChart::AxisLabelDragAxis::y, QPointF(50, 50));
    EXPECT_EQ(fixture.card->yAxisLabelXOffset, -5.0);
}

TEST(HeatMapChartPaintTest, GridRunsCommitOnlyForTheCurrentKey)
{
    ChartFixture fixture;
    render::HeatMapChart chart = fixture.chart();
    const QString key = chart.gridTaskKey();
    fixture.card->colorScheme = QStringLiteral("viridis");
    EXPECT_FALSE(chart.commitGridRun(key, model::HeatMapData {}));
    EXPECT_TRUE(chart.commitGridRun(chart.gridTaskKey(), model::HeatMapData {}));

    fixture.card->purpose = model::HeatMapCardPurpose::jointDensity;
    fixture.card->hasRun = false;
    EXPECT_FALSE(chart.beginGridRun());
    EXPECT_FALSE(chart.state().gridData);
    EXPECT_EQ(chart.body(), render::HeatMapChart::Body::runPlaceholder);
    EXPECT_EQ(chart.placeholderText(), "Press Run to compute the joint map");
    chart.inputs().variables.clear();
    EXPECT_EQ(chart.placeholderText(), "Select X and Y variables");
}

TEST(HeatMapChartPaintTest, KeyedTaskRestartsOnANewKeyAndOnlyWhileShown)
{
    QList<render::KeyedTask::Run> runs;
    render::KeyedTask task([&](const render::KeyedTask::Run &run) { runs.append(run); });
    task.setKey(QStringLiteral("a"));
    EXPECT_TRUE(runs.isEmpty()); // not shown yet
    task.start(QStringLiteral("a"));
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(task.isCurrent(runs[0]));
    task.setKey(QStringLiteral("a"));
    EXPECT_EQ(runs.size(), 1);
    task.setKey(QStringLiteral("b"));
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[1].key, "b");
    EXPECT_FALSE(task.isCurrent(runs[0]));
    EXPECT_TRUE(runs[0].isCancelled());
    EXPECT_TRUE(task.isCurrent(runs[1]));
    task.stop();
    EXPECT_FALSE(task.isCurrent(runs[1]));
    task.setKey(QStringLiteral("c"));
    EXPECT_EQ(runs.size(), 2);
    task.start(QStringLiteral("c"));
    EXPECT_EQ(runs.size(), 3);
}

TEST(HeatMapChartPaintTest, ModelImagesWrapAsPremultipliedQImages)
{
    model::HeatMapImage image = model::HeatMapImage::transparent(2, 1);
    image.setPixel(1, 0, {10, 20, 30, 255});
    const QImage wrapped = render::HeatMapChart::toQImage(image);
    ASSERT_EQ(wrapped.size(), QSize(2, 1));
    EXPECT_EQ(wrapped.pixelColor(1, 0), QColor(10, 20, 30));
    EXPECT_EQ(wrapped.pixelColor(0, 0).alpha(), 0);
}

TEST(HeatMapChartPaintTest, StrokesOfWidthZeroGetNoPen)
{
    EXPECT_EQ(render::toPen(model::strokeStyle(model::LineStyle::solid, 0), Qt::black).style(), Qt::NoPen);
    EXPECT_EQ(render::toPen(model::strokeStyle(model::LineStyle::solid, -1), Qt::black).style(), Qt::NoPen);
    // Dashes are counted in pen widths, and in points for pens thinner than one.
    const QPen dotted = render::toPen(model::strokeStyle(model::LineStyle::dotted, 2), Qt::black);
    EXPECT_EQ(dotted.dashPattern(), (QList<qreal> {0.005, 1.5}));
    const QPen thin = render::toPen(model::strokeStyle(model::LineStyle::dotted, 0.5), Qt::black);
    EXPECT_EQ(thin.dashPattern(), (QList<qreal> {0.01, 3.0}));
}

TEST(HeatMapChartPaintTest, FitCardsBelongByOwnershipOverlaySourceOrVariables)
{
    ChartFixture fixture;
    const render::HeatMapChart chart = fixture.chart();
    model::HeatMapFitCard fit;
    fit.sourceHeatMapCardId = fixture.card->id;
    EXPECT_TRUE(chart.matchesDisplayedCard(fit));
    // Shown over another heat map, it belongs there only, whatever its source.
    fit.overlayHeatMapCardId = QUuid::createUuid();
    EXPECT_FALSE(chart.matchesDisplayedCard(fit));
    fixture.card->ownedByAnalysisCardId = fit.id;
    EXPECT_TRUE(chart.matchesDisplayedCard(fit));
    fixture.card->ownedByAnalysisCardId.reset();

    // Linked to none: the same X, Y and Z variables, z from a variable.
    model::HeatMapFitCard loose;
    loose.xVariableId = fixture.card->xVariableId;
    loose.yVariableId = fixture.card->yVariableId;
    loose.zVariableId = fixture.card->zVariableId;
    EXPECT_TRUE(chart.matchesDisplayedCard(loose));
    fixture.card->zFunctionId = QUuid::createUuid();
    EXPECT_FALSE(chart.matchesDisplayedCard(loose));
}

TEST(HeatMapChartPaintTest, AnnotationsComeFromTheResolvedWorkspaceOrTheExport)
{
    ChartFixture fixture;
    render::HeatMapChart chart = fixture.chart();
    model::AnnotationManager store;
    const QUuid given = QUuid::createUuid(), containing = QUuid::createUuid(), active = QUuid::createUuid();
    model::PlotAnnotation note(model::PlotAnnotationType::textLabel);
    store.add(note, "heatMap:" + containing.toString(QUuid::WithoutBraces).toUpper());
    chart.inputs().annotationManager = &store;
    chart.inputs().activeHeatMapWorkspaceId = [active] { return std::optional(active); };
    EXPECT_EQ(chart.resolvedAnnotationWorkspaceId(), active);
    EXPECT_TRUE(chart.heatMapAnnotations().isEmpty());
    chart.inputs().heatMapWorkspaceIdContainingCard = [containing](const QUuid &) { return std::optional(containing); };
    EXPECT_EQ(chart.resolvedAnnotationWorkspaceId(), containing);
    ASSERT_EQ(chart.heatMapAnnotations().size(), 1);
    chart.inputs().annotationWorkspaceId = given;
    EXPECT_EQ(chart.resolvedAnnotationWorkspaceId(), given);

    // An export shows its captured list, even an empty one; without one, the live store.
    chart.inputs().annotationWorkspaceId.reset();
    chart.inputs().isExport = true;
    EXPECT_EQ(chart.heatMapAnnotations().size(), 1);
    chart.inputs().exportAnnotations = QList<model::PlotAnnotation> {};
    EXPECT_TRUE(chart.heatMapAnnotations().isEmpty());
}

TEST(HeatMapChartPaintTest, TraceVariablesListEachReferencedVariableOnce)
{
    ChartFixture fixture;
    fixture.card->yVariableId = fixture.card->xVariableId;
    fixture.card->zVariableId = QUuid::createUuid(); // in no list
    render::HeatMapChart chart = fixture.chart();
    const QList<model::Variable> application = fixture.variables;
    chart.inputs().applicationVariables = [application] { return application; };
    const QList<model::Variable> traced = chart.traceVariables(*fixture.card);
    ASSERT_EQ(traced.size(), 1);
    EXPECT_EQ(traced[0].id, fixture.card->xVariableId);
}
