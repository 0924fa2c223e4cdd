// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The README's gallery: one package of every figure kind, written with the real engine and
// drawn by running its script, saved 800 pixels wide. Runs only when KORVANE_GALLERY_DIR names
// the folder for the pictures (docs/images), run from the checkout:
//   KORVANE_GALLERY_DIR=$PWD/docs/images build/tests/export/package/engine/korvane_export_package_tests
//   --gtest_filter='MatplotlibGallery*'
#include "export/package/MatplotlibChartsTestSupport.h"
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"
#include "python/PythonTestSupport.h"

#include "MatplotlibFigureFacts.h"

#include <cmath>

namespace korvane::test {
namespace {

using namespace exporting;

QList<double> gallerySpaced(double first, double last, int count)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values.append(first + (last - first) * i / (count - 1));
    return values;
}

/// A histogram of 30 bins of 0.25 under a fitted normal curve, with the sample's mean.
MatplotlibStaticXYSnapshot galleryXY()
{
    MatplotlibStaticXYSnapshot xy = std::get<MatplotlibStaticXYSnapshot>(xyFigure({}).payload);
    xy.title = QStringLiteral("Pulse heights");
    xy.xLabel = QStringLiteral("$E$ (keV)");
    xy.yLabel = QStringLiteral("Density");
    xy.legendPosition = QStringLiteral("top right");
    auto bars = xySeries(MatplotlibStaticSeriesKind::bars, {}, {}, "Pulses");
    auto curve = xySeries(MatplotlibStaticSeriesKind::line, {}, {}, "Gaussian fit");
    for (int i = 0; i < 30; ++i) {
        const double x = 0.125 + 0.25 * i;
        bars.x.append(x);
        bars.y.append(std::exp(-0.5 * std::pow((x - 3.7) / 1.1, 2)) * 0.36 * (1 + 0.15 * std::sin(i * 2.3)));
    }
    bars.barWidth = 0.25;
    bars.opacity = 0.6;
    bars.source = QStringLiteral("Pulses");
    for (const double x : gallerySpaced(0, 7.5, 200)) {
        curve.x.append(x);
        curve.y.append(std::exp(-0.5 * std::pow((x - 3.7) / 1.1, 2)) * 0.36);
    }
    curve.colorHex = QStringLiteral("#D62728");
    curve.lineStyle = QStringLiteral("korvane-fine-dotted");
    curve.lineWidth = 2;
    xy.series = {bars, curve};
    return xy;
}

/// A field of two bumps in 40 x 30 cells, a track of markers over it and a fitted Gaussian
/// drawn as contours with its centre.
MatplotlibStaticHeatMapSnapshot galleryHeatMap()
{
    MatplotlibStaticHeatMapSnapshot map = heatMapOfFourCells();
    map.title = QStringLiteral("Detector occupancy");
    map.xLabel = QStringLiteral("$x$ (mm)");
    map.yLabel = QStringLiteral("$y$ (mm)");
    map.colorbarLabel = QStringLiteral("Hits");
    map.cells.clear();
    const auto field = [](double x, double y) {
        return 80 * std::exp(-((x - 12) * (x - 12) + (y - 9) * (y - 9)) / 30)
            + 35 * std::exp(-((x - 28) * (x - 28) + (y - 20) * (y - 20)) / 60) + 5;
    };
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column < 40; ++column)
            map.cells.append(
                {column + 0.5, row + 0.5, 1, 1, field(column + 0.5, row + 0.5), MatplotlibHeatMapCellShape::rectangle});
    }
    map.overlays.first().label = QStringLiteral("Beam track");
    map.overlays.first().x = {3, 10, 18, 26, 34};
    map.overlays.first().y = {4, 8, 13, 18, 24};
    map.overlays.first().markerStyle = QStringLiteral("o");
    map.overlays.first().markerSize = 12;
    map.overlays.first().colorHex = map.overlays.first().lineColorHex = QStringLiteral("#FFFFFF");
    map.overlays.first().labelColorHex = QStringLiteral("#000000");
    MatplotlibHeatMapFitLayerSnapshot &fit = map.fitLayers.first();
    fit.xAxis = gallerySpaced(0, 40, 64);
    fit.yAxis = gallerySpaced(0, 30, 64);
    fit.z.clear();
    for (const double y : std::as_const(fit.yAxis)) {
        for (const double x : std::as_const(fit.xAxis))
            fit.z.append(80 * std::exp(-((x - 12) * (x - 12) + (y - 9) * (y - 9)) / 30) + 5);
    }
    fit.colorRange = {5, 85};
    fit.showsSurface = fit.showsColorbar = false;
    fit.contourLevels = {5 + 80 * std::exp(-2.0), 5 + 80 * std::exp(-0.5)};
    fit.contourColorHex = fit.centerColorHex = QStringLiteral("#FFD60A");
    fit.centers = {{12, 9}};
    fit.centerSize = 120;
    map.xRange = {0, 40};
    map.yRange = {0, 30};
    map.colorRange = {5, 85};
    map.showsContours = false;
    map.colorMap = QStringLiteral("inferno");
    map.backgroundHex.reset();
    map.canvasWidth = 460;
    return map;
}

/// Five variables, correlated in a ring.
MatplotlibStaticCorrelationSnapshot galleryCorrelation(MatplotlibCorrelationMode mode)
{
    MatplotlibStaticCorrelationSnapshot snapshot = correlationSnapshot(MatplotlibCorrelationMode::correlogram);
    snapshot.title = QStringLiteral("Weather station");
    snapshot.mode = mode;
    snapshot.labels = {QStringLiteral("Temperature"), QStringLiteral("Humidity"), QStringLiteral("Pressure"),
        QStringLiteral("Wind"), QStringLiteral("Rain")};
    snapshot.matrix = {1, -0.62, 0.35, -0.18, -0.41, -0.62, 1, -0.48, 0.22, 0.74, 0.35, -0.48, 1, -0.55, -0.66, -0.18,
        0.22, -0.55, 1, 0.39, -0.41, 0.74, -0.66, 0.39, 1};
    snapshot.threshold = 0.4;
    snapshot.canvasWidth = 640;
    snapshot.canvasHeight = 520;
    if (mode == MatplotlibCorrelationMode::network) {
        const double xs[] = {150, 330, 500, 430, 230};
        const double ys[] = {130, 90, 200, 400, 380};
        const double radii[] = {44, 40, 46, 36, 48};
        for (int i = 0; i < 5; ++i)
            snapshot.nodes.append({snapshot.labels[i], xs[i], ys[i], radii[i], {0.2, 0.45, 0.75, 1}});
        snapshot.labelFontSize = 9;
        snapshot.labelColorHex = QStringLiteral("#FFFFFF");
        snapshot.showValues = false;
        for (int i = 0; i < 5; ++i) {
            for (int j = i + 1; j < 5; ++j) {
                const double value = snapshot.matrix[i * 5 + j];
                if (std::abs(value) < snapshot.threshold)
                    continue;
                const QList<double> color
                    = value > 0 ? QList<double> {0.7, 0.1, 0.15, 0.8} : QList<double> {0.13, 0.4, 0.67, 0.8};
                snapshot.edges.append({i, j, value, color, 1 + 6 * std::abs(value)});
            }
        }
    }
    return snapshot;
}

MatplotlibStaticChartsSnapshot galleryBoard()
{
    auto pie = categoricalChart(MatplotlibCategoricalChartKind::pie);
    pie.labels = {QStringLiteral("Protons"), QStringLiteral("Neutrons"), QStringLiteral("Electrons")};
    pie.values = {45, 35, 20};
    pie.total = 100;
    pie.paletteHex = {QStringLiteral("#4E79A7"), QStringLiteral("#F28E2B"), QStringLiteral("#59A14F")};
    auto donut = pie;
    donut.kind = MatplotlibCategoricalChartKind::donut;
    auto bars = categoricalChart(MatplotlibCategoricalChartKind::stackedBar);
    bars.labels = {QStringLiteral("Run A 2024"), QStringLiteral("Run B 2025"), QStringLiteral("Run C 2026")};
    bars.categories = {QStringLiteral("Accepted"), QStringLiteral("Rejected")};
    bars.values = {42, 8, 61, 12, 38, 5};
    bars.total = 43;
    bars.totalLabel = QStringLiteral("latest");
    bars.centerValueFontSize = 14;
    auto violins = distributionChart(true);
    violins.card.showLegend = true;
    violins.card.xAxisTitle = QStringLiteral("Cohort");
    violins.card.yAxisTitle = QStringLiteral("Response (mV)");
    violins.prepared.groups[0].label = QStringLiteral("Control");
    violins.prepared.groups[1].label = QStringLiteral("Treated");
    auto ridges = distributionChart(false);
    ridges.card.displayMode = model::DistributionDisplayMode::ridgeline;
    ridges.card.ridgelineOrientation = model::DistributionRidgelineOrientation::horizontal;
    ridges.card.ridgeColorMode = model::DistributionRidgeColorMode::paletteByGroup;
    ridges.card.xAxisTitle = QStringLiteral("Site");
    ridges.card.yAxisTitle = QStringLiteral("Dose ($\\mu$Sv)");
    ridges.prepared.groups[0].label = QStringLiteral("North");
    ridges.prepared.groups[1].label = QStringLiteral("South");

    MatplotlibStaticChartsSnapshot board;
    board.panels = {chartPanel(pie, {0, 0, 400, 300, 1}), chartPanel(donut, {420, 0, 400, 300, 2}),
        chartPanel(bars, {840, 0, 400, 300, 3}), chartPanel(violins, {0, 320, 610, 320, 4}),
        chartPanel(ridges, {630, 320, 610, 320, 5})};
    const char *titles[] = {"Beam composition", "Share of particles", "Events per run", "Responses", "Dose by site"};
    for (int p = 0; p < 5; ++p)
        board.panels[p].title = QString::fromUtf8(titles[p]);
    board.panels[2].subtitle = QStringLiteral("accepted and rejected");
    return board;
}

/// A travelling, decaying wave over 40 frames.
MatplotlibAnimatedLineSnapshot galleryAnimatedLine()
{
    MatplotlibAnimatedLineSnapshot line;
    line.title = QStringLiteral("String");
    line.xLabel = QStringLiteral("$x$ (m)");
    line.yLabel = QStringLiteral("Displacement");
    line.label = QStringLiteral("u(x, t)");
    line.colorHex = QStringLiteral("#007AFF");
    line.lineWidth = 2;
    line.timeAnnotation.prefix = QStringLiteral("t =");
    for (int frame = 0; frame < 40; ++frame) {
        const double t = frame * 0.05;
        line.times.append(t);
        QList<double> xs = gallerySpaced(0, 10, 120);
        QList<double> ys;
        for (const double x : std::as_const(xs))
            ys.append(std::exp(-0.15 * t) * std::sin(2 * x - 6 * t) * std::exp(-0.05 * x));
        line.xFrames.append(xs);
        line.yFrames.append(ys);
    }
    return line;
}

/// Two spreading rings over 30 frames on a 60 x 50 grid.
MatplotlibAnimatedFieldSnapshot galleryAnimatedField()
{
    MatplotlibAnimatedFieldSnapshot field;
    field.title = QStringLiteral("Ripple tank");
    field.subtitle = QStringLiteral("u(x, y, t)");
    field.xLabel = QStringLiteral("x");
    field.yLabel = QStringLiteral("y");
    field.colorbarLabel = QStringLiteral("Height");
    field.colorMap = QStringLiteral("coolwarm");
    field.showsColorbar = field.showsContours = true;
    field.contourCount = 6;
    field.contourLineWidth = 0.8;
    field.contourLineStyle = QStringLiteral("-");
    field.borderWidth = 1;
    field.timeAnnotation.prefix = QStringLiteral("t =");
    field.xAxis = gallerySpaced(-3, 3, 60);
    field.yAxis = gallerySpaced(-2.5, 2.5, 50);
    for (int frame = 0; frame < 30; ++frame) {
        const double t = frame * 0.1;
        field.times.append(t);
        QList<double> z;
        for (const double y : std::as_const(field.yAxis)) {
            for (const double x : std::as_const(field.xAxis)) {
                const double a = std::hypot(x + 1, y), b = std::hypot(x - 1.2, y - 0.5);
                z.append(std::cos(4 * a - 3 * t) * std::exp(-0.6 * a) + std::cos(4 * b - 3 * t) * std::exp(-0.6 * b));
            }
        }
        field.zFrames.append(z);
    }
    return field;
}

class MatplotlibGalleryEngineTest : public MatplotlibSnapshotTest
{
protected:
    void SetUp() override
    {
        gallery = qEnvironmentVariable("KORVANE_GALLERY_DIR");
        if (gallery.isEmpty())
            GTEST_SKIP() << "KORVANE_GALLERY_DIR names no folder for the pictures";
        ASSERT_TRUE(engine.isInitialized());
        ASSERT_TRUE(folder.isValid());
    }

    /// Writes @p payload as the package @p name and saves its picture as <name>.png in the
    /// gallery's folder.
    void picture(const char *name, const MatplotlibFigurePayload &payload, bool animated = false)
    {
        const QString stem = QString::fromUtf8(name);
        const auto written = writePackage({stem, payload}, stem, folder.path(), &engine);
        ASSERT_TRUE(written.isSuccess()) << written.failure().description.toStdString();
        QStringList options {QStringLiteral("--picture"), QDir(gallery).filePath(stem + QStringLiteral(".png"))};
        if (animated)
            options.append(QStringLiteral("--animated"));
        EXPECT_FALSE(figureFacts(folder.path(), written.value().script, options).is_null()) << name;
    }

    python::PythonEngine &engine = sharedPythonEngine();
    QTemporaryDir folder;
    QString gallery;
};

TEST_F(MatplotlibGalleryEngineTest, PicturesOfEveryFigureKind)
{
    picture("matplotlib-xy", galleryXY());
    picture("matplotlib-heat-map", galleryHeatMap());
    picture("matplotlib-correlogram", galleryCorrelation(MatplotlibCorrelationMode::correlogram));
    picture("matplotlib-correlation-network", galleryCorrelation(MatplotlibCorrelationMode::network));
    picture("matplotlib-charts-board", galleryBoard());
    picture("matplotlib-animated-line", galleryAnimatedLine(), true);
    picture("matplotlib-animated-field", galleryAnimatedField(), true);

    // The 3D scene comes from the state: z(x, y) on a 30 x 30 lattice.
    const QUuid sceneFigure = figures.addFigure(QStringLiteral("Saddle"), {}).id;
    appState.analysisWorkspaceModes.edit(
        [&](auto &modes) { modes.insert(sceneFigure, model::AnalysisWorkspaceMode::plot3D); });
    QList<double> xs, ys, zs;
    for (const double y : gallerySpaced(-2, 2, 30)) {
        for (const double x : gallerySpaced(-2, 2, 30)) {
            xs.append(x);
            ys.append(y);
            zs.append(x * x - y * y + 0.5 * std::sin(3 * x));
        }
    }
    model::Plot3DCard scene(addVariable("x", xs), addVariable("y", ys), addVariable("z", zs));
    scene.title = QStringLiteral("Saddle");
    scene.xAxisLabel = QStringLiteral("x");
    scene.yAxisLabel = QStringLiteral("y");
    scene.zAxisLabel = QStringLiteral("z");
    scene.axisLabelsVisible = true;
    scene.surfaceMeshVisible = true;
    scene.surfaceStyle = model::Plot3DSurfaceStyle::viridis;
    appState.plot3DCards.set({scene});
    appState.addCardToFigure(sceneFigure, {model::FigureCardKind::plot3d, scene.id});
    const auto snapshot = exportFigure(sceneFigure);
    ASSERT_TRUE(snapshot.isSuccess()) << snapshot.failure().description.toStdString();
    picture("matplotlib-surface-3d", snapshot.value().payload);
}

} // namespace
} // namespace korvane::test
