// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapChart.h"
#include "render/heatmap/HeatMapFitSurfaceTask.h"

#include "model/heatmap/HeatMapFitSurfaceImages.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace korvane;
namespace Task = render::HeatMapFitSurfaceTask;

namespace {

const QUuid surfaceMapId = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000011}"));
const QUuid surfaceFitId = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000012}"));
const QUuid failingCustomId = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000013}"));
const QUuid surfaceCustomId = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000014}"));

/// A chart over a 0...10 grid with a Gaussian fit and two custom fits, each showing a surface.
struct SurfaceFixture
{
    QList<state::PythonExecutionTraceEntry> trace;
    render::HeatMapChart::Inputs inputs;

    SurfaceFixture()
    {
        model::HeatMapCard card;
        card.id = surfaceMapId;
        card.showBorder = false;
        card.showTicks = false;
        card.xAxisLabel.clear();
        card.yAxisLabel.clear();
        inputs.card = render::HeatMapBinding<model::HeatMapCard>::constant(card);
        model::HeatMapFitCard fit;
        fit.id = surfaceFitId;
        fit.overlayHeatMapCardId = surfaceMapId;
        fit.showSurface = true;
        fit.showContours = false;
        fit.showCenter = false;
        inputs.fitCards = {fit};
        model::HeatMapGaussian2DFitResult single;
        single.amplitude = 1;
        single.x0 = single.y0 = 5;
        single.sigmaX = single.sigmaY = 2;
        inputs.gaussianFitResults.insert(surfaceFitId, single);
        model::HeatMapCustomFitCard custom;
        custom.overlayHeatMapCardId = surfaceMapId;
        custom.showSurface = true;
        custom.showContours = false;
        custom.showCenter = false;
        custom.id = failingCustomId;
        model::HeatMapCustomFitCard second = custom;
        second.id = surfaceCustomId;
        inputs.customFitCards = {custom, second};
        inputs.customFitResults.insert(failingCustomId, {});
        inputs.customFitResults.insert(surfaceCustomId, {});
        inputs.recordPythonExecutionTrace = [this](const state::PythonExecutionTraceEntry &e) { trace.append(e); };
    }

    render::HeatMapChart chart() const
    {
        render::HeatMapChart::State state;
        model::HeatMapData grid;
        grid.xMax = grid.yMax = 10;
        grid.zMax = 1;
        state.gridData = grid;
        return render::HeatMapChart(inputs, state);
    }
};

/// Images built at once; the first custom evaluation fails, later ones give a ramp with one hole.
Task::Calls scriptedCalls(QList<qint64> &sizes)
{
    Task::Calls calls;
    calls.computeFitImages = [](const Task::Work &work, Task::ImagesDone done) {
        done(Task::fitImages(work.gaussians, work.grid));
    };
    calls.evaluateCustomSurface2DGrid = [&sizes](const model::HeatMapCustomFitResult &, const model::HeatMapData &,
                                            qint64 n, Task::SurfaceDone done) {
        sizes.append(n);
        if (sizes.size() == 1) {
            done(std::nullopt);
            return;
        }
        QList<double> z(n * n);
        for (qint64 k = 0; k < n * n; ++k)
            z[k] = double(k);
        z[0] = std::nan("");
        done(z);
    };
    return calls;
}

} // namespace

TEST(HeatMapFitSurfaceTask, ImagesRangesAndOneTraceEntryPerEvaluatedCustomSurface)
{
    SurfaceFixture fixture;
    render::HeatMapChart chart = fixture.chart();
    QList<qint64> sizes;
    Task::run(chart.beginFitSurfaceRun(), scriptedCalls(sizes), [] { return false; },
        [&chart](Task::Outcome outcome) { chart.commitFitSurfaceRun(std::move(outcome)); });

    EXPECT_EQ(sizes, QList<qint64>({256, 256}));
    ASSERT_TRUE(chart.state().fitSurfaceImages.contains(surfaceFitId));
    EXPECT_EQ(chart.state().fitSurfaceImages.value(surfaceFitId).width, 256);
    // The failed evaluation leaves its card out, the other card goes on.
    EXPECT_EQ(chart.state().customSurfaceImages.keys(), QList<QUuid>({surfaceCustomId}));
    EXPECT_EQ(chart.state().customSurfaceRanges.value(surfaceCustomId), (model::HeatMapColorbarRange {1, 65535}));
    ASSERT_EQ(fixture.trace.size(), 1);
    const state::PythonExecutionTraceEntry &entry = fixture.trace.first();
    EXPECT_EQ(entry.kind, state::PythonExecutionTraceKind::heatMapSurface);
    EXPECT_EQ(entry.replacementKey, QStringLiteral("card:00000000-0000-4000-8000-000000000014:heatmap-custom-surface"));
    EXPECT_EQ(entry.title, QStringLiteral("Heat map custom fit surface grid"));
    EXPECT_EQ(entry.outputSummary->summary,
        QStringLiteral("Evaluated 65536 custom surface grid point(s); 65535 finite value(s)."));

    // An export builds the same images and ranges and records nothing.
    fixture.inputs.isExport = true;
    fixture.trace.clear();
    render::HeatMapChart exported = fixture.chart();
    sizes.clear();
    Task::run(exported.beginFitSurfaceRun(), scriptedCalls(sizes), [] { return false; },
        [&exported](Task::Outcome outcome) { exported.commitFitSurfaceRun(std::move(outcome)); });
    EXPECT_EQ(exported.state().customSurfaceRanges, chart.state().customSurfaceRanges);
    EXPECT_TRUE(fixture.trace.isEmpty());

    // A run that stops being current writes nothing.
    render::HeatMapChart stopped = fixture.chart();
    sizes.clear();
    Task::run(stopped.beginFitSurfaceRun(), scriptedCalls(sizes), [&sizes] { return !sizes.isEmpty(); },
        [&stopped](Task::Outcome outcome) { stopped.commitFitSurfaceRun(std::move(outcome)); });
    EXPECT_EQ(sizes.size(), 1);
    EXPECT_TRUE(stopped.state().fitSurfaceImages.isEmpty());
}

TEST(HeatMapFitSurfaceTask, TheKeyFollowsTheSurfaceLookButNotAGaussianGridResolution)
{
    SurfaceFixture fixture;
    const QString key = fixture.chart().surfaceTaskKey();
    const QString custom = QStringLiteral(
        "|Predefined|offset + amp * exp(-(((x-x0)**2)/(2*sx**2) + ((y-y0)**2)/(2*sy**2)))||0.2800|viridis|256|0");
    EXPECT_EQ(key,
        QStringLiteral("00000000-0000-4000-8000-000000000011|0|10|0|10|"
                       "00000000-0000-4000-8000-000000000012|1.0000|0.2314|0.1882|0.3500|turbo|2D Gaussian|1|5|5|2|2|0|1|0|"
                       "00000000-0000-4000-8000-000000000013")
            + custom + QStringLiteral("|00000000-0000-4000-8000-000000000014") + custom);
    fixture.inputs.fitCards[0].contourGridResolution = 512;
    fixture.inputs.fitCards[0].overlayColorData.a = 0.5;
    EXPECT_EQ(fixture.chart().surfaceTaskKey(), key);
    fixture.inputs.customFitCards[1].contourGridResolution = 512;
    EXPECT_NE(fixture.chart().surfaceTaskKey(), key);
}

TEST(HeatMapFitSurfaceTask, ACustomSurfaceIsDrawnWithItsLargestYOnTopAndCentresAsCrosses)
{
    SurfaceFixture fixture;
    fixture.inputs.fitCards[0].showSurface = false;
    fixture.inputs.fitCards[0].showCenter = true;
    fixture.inputs.fitCards[0].overlayColorData = {1, 0, 0, 1};
    fixture.inputs.fitCards[0].lineWidth = 4;
    fixture.inputs.customFitCards[1].surfaceColorScheme = QStringLiteral("grayscale");
    render::HeatMapChart chart = fixture.chart();
    // Evaluated rows from the smallest y: dark at the bottom, light at the top.
    chart.state().customSurfaceImages.insert(
        surfaceCustomId, *model::HeatMapFitSurfaceImages::customFitImage(fixture.inputs.customFitCards[1], {0, 0, 1, 1}, 2));

    QImage image(500, 500, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        chart.paint(painter, QSizeF(image.size()));
    }
    const QRectF plot = chart.layout(QSizeF(image.size())).plot;
    const auto at = [&](double x, double y) {
        return image.pixelColor(int(plot.left() + x / 10 * plot.width()), int(plot.bottom() - y / 10 * plot.height()));
    };
    EXPECT_EQ(at(1, 9), QColor(Qt::white));
    EXPECT_EQ(at(1, 1), QColor(Qt::black));
    // The cross of the Gaussian fit at (5, 5), its arms 0.4 × 36 long on the diagonals.
    const QPointF centre(plot.left() + plot.width() / 2, plot.top() + plot.height() / 2);
    EXPECT_EQ(image.pixelColor((centre + QPointF(10, 10)).toPoint()), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor((centre + QPointF(10, -10)).toPoint()), QColor(Qt::red));
    EXPECT_NE(image.pixelColor((centre + QPointF(0, 10)).toPoint()), QColor(Qt::red));
}

TEST(HeatMapFitSurfaceTask, FitLayersPaintInCardOrderOrByTheStoredOrder)
{
    SurfaceFixture fixture;
    model::HeatMapFitCard second = fixture.inputs.fitCards[0];
    second.id = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000015}"));
    fixture.inputs.fitCards.append(second);
    const model::AnalysisCardRef g1 {model::AnalysisCardKind::heatMapFit, surfaceFitId};
    const model::AnalysisCardRef g2 {model::AnalysisCardKind::heatMapFit, second.id};
    const model::AnalysisCardRef c1 {model::AnalysisCardKind::heatMapCustomFit, failingCustomId};
    const model::AnalysisCardRef c2 {model::AnalysisCardKind::heatMapCustomFit, surfaceCustomId};
    EXPECT_EQ(fixture.chart().fitPaintOrder(), QList<model::AnalysisCardRef>({g1, g2, c1, c2}));
    fixture.inputs.fitParentOrder = QList<model::AnalysisCardRef> {c1, g1};
    EXPECT_EQ(fixture.chart().fitPaintOrder(), QList<model::AnalysisCardRef>({g2, c2, g1, c1}));
}
