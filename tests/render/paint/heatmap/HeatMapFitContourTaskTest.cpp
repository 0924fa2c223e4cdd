// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapChart.h"
#include "render/heatmap/HeatMapFitContourTask.h"

#include "common/LocaleTestSupport.h"

#include <QtCore/QMap>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace korvane;
namespace Task = render::HeatMapFitContourTask;

namespace {

const QUuid heatMapId = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000001}"));
const QUuid fitId = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000002}"));
const QUuid mixtureId = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000003}"));
const QUuid customId = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000004}"));

/// An engine that writes down every call and holds its answer until the test gives one.
struct RecordingEngine
{
    struct Call
    {
        QString name;
        QList<double> levels;
        qint64 n = 0;
        QList<double> xFlat;
        QList<double> yFlat;
        QList<double> zFlat;
    };
    QList<Call> calls;
    std::function<void(std::optional<python::Gaussian2DContours>)> pendingContours;
    std::function<void(std::optional<QList<double>>)> pendingSurface;

    Task::Calls bind()
    {
        Task::Calls made;
        made.gaussian2DContours = [this](const auto &, const Task::Bounds &, const QList<double> &levels, qint64 n,
                                      Task::ContoursDone done) {
            calls.append({QStringLiteral("gaussian2DContours"), levels, n, {}, {}, {}});
            pendingContours = std::move(done);
        };
        made.gaussian2DMixtureContours = [this](const auto &, const Task::Bounds &, const QList<double> &levels,
                                             qint64 n, Task::ContoursDone done) {
            calls.append({QStringLiteral("gaussian2DMixtureContours"), levels, n, {}, {}, {}});
            pendingContours = std::move(done);
        };
        made.evaluateCustomSurface2DGrid = [this](const auto &, const Task::Bounds &, qint64 n, Task::SurfaceDone done) {
            calls.append({QStringLiteral("evaluateCustomSurface2DGrid"), {}, n, {}, {}, {}});
            pendingSurface = std::move(done);
        };
        made.gridContours = [this](const QList<double> &x, const QList<double> &y, const QList<double> &z, qint64 n,
                                const QList<double> &levels, Task::ContoursDone done) {
            calls.append({QStringLiteral("gridContours"), levels, n, x, y, z});
            pendingContours = std::move(done);
        };
        return made;
    }

    void answer(std::optional<python::Gaussian2DContours> result)
    {
        auto done = std::exchange(pendingContours, {});
        ASSERT_TRUE(done);
        done(std::move(result));
    }
    void answerSurface(std::optional<QList<double>> z)
    {
        auto done = std::exchange(pendingSurface, {});
        ASSERT_TRUE(done);
        done(std::move(z));
    }
};

python::Gaussian2DContours lines(const QList<double> &levels, int pathsPerLevel = 1)
{
    python::Gaussian2DContours made;
    made.levels = levels;
    for (qsizetype i = 0; i < levels.size(); ++i)
        made.segments.append(QList<QList<double>>(pathsPerLevel, QList<double> {1, 1, 9, 9}));
    return made;
}

/// A chart over a 0...10 grid with a single-Gaussian fit, a mixture fit and a custom fit,
/// recording what it writes to the application.
struct Fixture
{
    QMap<QUuid, QString> statuses;
    QList<state::PythonExecutionTraceEntry> trace;
    render::HeatMapChart::Inputs inputs;

    Fixture()
    {
        model::HeatMapCard card;
        card.id = heatMapId;
        card.showHeatmap = false;
        card.showBorder = false;
        card.showTicks = false;
        card.xAxisLabel.clear();
        card.yAxisLabel.clear();
        card.backgroundColorData = {1, 1, 1, 1};
        inputs.card = render::HeatMapBinding<model::HeatMapCard>::constant(card);
        model::HeatMapFitCard fit;
        fit.id = fitId;
        fit.overlayHeatMapCardId = heatMapId;
        model::HeatMapFitCard mixture = fit;
        mixture.id = mixtureId;
        inputs.fitCards = {fit, mixture};
        model::HeatMapGaussian2DFitResult single;
        single.amplitude = 4;
        single.offset = 1;
        inputs.gaussianFitResults.insert(fitId, single);
        model::HeatMapGaussianMixture2DFitResult both;
        both.offset = 0;
        both.components = {{}, {}};
        both.components[0].amplitude = 2;
        both.components[1].amplitude = 3;
        inputs.gaussianMixtureFitResults.insert(mixtureId, both);
        model::HeatMapCustomFitCard custom;
        custom.id = customId;
        custom.overlayHeatMapCardId = heatMapId;
        custom.contourMode = model::HeatMapFitContourMode::fraction;
        custom.contourLevelsText = QStringLiteral("0.5");
        custom.contourGridResolution = 10;
        inputs.customFitCards = {custom};
        model::HeatMapCustomFitResult result;
        result.formula = QStringLiteral("a*x");
        inputs.customFitResults.insert(customId, result);
        inputs.setHeatMapContourStatus = [this](const QUuid &id, const QString &text) { statuses.insert(id, text); };
        inputs.recordPythonExecutionTrace = [this](const state::PythonExecutionTraceEntry &e) { trace.append(e); };
    }

    render::HeatMapChart chart() const
    {
        render::HeatMapChart::State state;
        model::HeatMapData grid;
        grid.xMin = 0;
        grid.xMax = 10;
        grid.yMin = 0;
        grid.yMax = 10;
        state.gridData = grid;
        return render::HeatMapChart(inputs, state);
    }
};

/// Runs the chart's task against @p engine; the commit happens once the engine has answered.
void start(render::HeatMapChart &chart, RecordingEngine &engine, const std::shared_ptr<bool> &cancelled)
{
    Task::run(chart.beginFitContourRun(), engine.bind(), [cancelled] { return *cancelled; },
        [&chart](Task::Outcome outcome) { chart.commitFitContourRun(std::move(outcome)); });
}

QImage paintedChart(const render::HeatMapChart &chart)
{
    QImage image(500, 500, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    chart.paint(painter, QSizeF(image.size()));
    return image;
}

QList<double> rampOf(qint64 n)
{
    QList<double> z(n * n);
    for (qint64 k = 0; k < n * n; ++k)
        z[k] = double(k);
    return z;
}

} // namespace

TEST(HeatMapFitContourTask, EachCardInTurnWithLevelsStatusesAndReplaceableTraceEntries)
{
    Fixture fixture;
    render::HeatMapChart chart = fixture.chart();
    RecordingEngine engine;
    auto cancelled = std::make_shared<bool>(false);
    start(chart, engine, cancelled);

    // Sigma mode, three levels above the offset 1 in units of the amplitude 4, one call at a time.
    ASSERT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(engine.calls[0].name, QStringLiteral("gaussian2DContours"));
    ASSERT_EQ(engine.calls[0].levels.size(), 3);
    EXPECT_DOUBLE_EQ(engine.calls[0].levels[2], 1 + 4 * 0.6065306597126334);
    EXPECT_EQ(engine.calls[0].n, 256);
    engine.answer(lines({1.5, 2.0}, 2));

    // The mixture's peak is its largest component.
    ASSERT_EQ(engine.calls.size(), 2);
    EXPECT_EQ(engine.calls[1].name, QStringLiteral("gaussian2DMixtureContours"));
    EXPECT_DOUBLE_EQ(engine.calls[1].levels[2], 3 * 0.6065306597126334);
    engine.answer(std::nullopt);

    // The custom surface on the smallest grid, then contoured at its cell centres.
    ASSERT_EQ(engine.calls.size(), 3);
    EXPECT_EQ(engine.calls[2].name, QStringLiteral("evaluateCustomSurface2DGrid"));
    EXPECT_EQ(engine.calls[2].n, 64);
    engine.answerSurface(rampOf(64));
    ASSERT_EQ(engine.calls.size(), 4);
    const RecordingEngine::Call &contour = engine.calls[3];
    EXPECT_EQ(contour.name, QStringLiteral("gridContours"));
    EXPECT_EQ(contour.levels, QList<double>({0.5 * (64 * 64 - 1)}));
    ASSERT_EQ(contour.xFlat.size(), 64 * 64);
    EXPECT_DOUBLE_EQ(contour.xFlat[1], 1.5 / 64 * 10);
    EXPECT_DOUBLE_EQ(contour.yFlat[64], 1.5 / 64 * 10); // the second row is the second from the bottom
    EXPECT_EQ(contour.zFlat, rampOf(64));
    // Nothing is written before the whole run is done.
    EXPECT_TRUE(fixture.statuses.isEmpty());
    engine.answer(lines({2047.5}, 3));

    EXPECT_EQ(fixture.statuses.value(fitId), QStringLiteral("Matplotlib: OK (2 levels, 4 paths)"));
    EXPECT_EQ(fixture.statuses.value(mixtureId), QStringLiteral("Matplotlib: failed (install matplotlib) → fallback"));
    EXPECT_EQ(fixture.statuses.value(customId), QStringLiteral("Grid contour: OK (1 levels)"));
    EXPECT_EQ(chart.state().fitMatplotlibContours.keys(), QList<QUuid>({fitId}));
    EXPECT_EQ(chart.state().customMatplotlibContours.keys(), QList<QUuid>({customId}));

    // Failures record nothing; each success one entry that a later run of the same card replaces.
    ASSERT_EQ(fixture.trace.size(), 2);
    EXPECT_EQ(fixture.trace[0].kind, state::PythonExecutionTraceKind::heatMapContour);
    EXPECT_EQ(fixture.trace[0].replacementKey,
        QStringLiteral("card:00000000-0000-4000-8000-000000000002:heatmap-contours"));
    EXPECT_EQ(fixture.trace[0].title, QStringLiteral("Heat map fit contours"));
    EXPECT_TRUE(fixture.trace[0].pythonCode.contains(QStringLiteral("gaussian2DContours")));
    EXPECT_EQ(fixture.trace[0].outputSummary->summary,
        QStringLiteral("Generated 2 contour level(s) and 4 path(s)."));
    EXPECT_EQ(fixture.trace[1].replacementKey,
        QStringLiteral("card:00000000-0000-4000-8000-000000000004:heatmap-custom-contours"));
    EXPECT_EQ(fixture.trace[1].title, QStringLiteral("Heat map custom fit contours"));
    EXPECT_EQ(fixture.trace[1].outputSummary->summary,
        QStringLiteral("Generated 1 custom contour level(s) and 3 path(s)."));
}

TEST(HeatMapFitContourTask, CardsThatNeedNoCallAndCustomFailures)
{
    struct Case
    {
        const char *name;
        model::HeatMapFitContourMode mode;
        QString levelsText;
        std::optional<QList<double>> surface;
        QString status;
    };
    const QList<Case> cases {
        {"evaluation failed", model::HeatMapFitContourMode::sigma, {}, std::nullopt,
            QStringLiteral("Grid contour: failed")},
        {"wrong count", model::HeatMapFitContourMode::sigma, {}, QList<double> {1, 2, 3},
            QStringLiteral("Grid contour: failed")},
        {"constant", model::HeatMapFitContourMode::sigma, {}, QList<double>(64 * 64, 2.0),
            QStringLiteral("Grid contour: invalid z-range")},
        {"value without text", model::HeatMapFitContourMode::value, {}, rampOf(64),
            QStringLiteral("Grid contour: no valid levels")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture fixture;
        // Fraction 2 gives the Gaussian card no level: it is settled without a call.
        fixture.inputs.fitCards[0].contourMode = model::HeatMapFitContourMode::fraction;
        fixture.inputs.fitCards[0].contourLevelsText = QStringLiteral("2");
        fixture.inputs.fitCards.removeLast();
        fixture.inputs.customFitCards[0].contourMode = c.mode;
        fixture.inputs.customFitCards[0].contourLevelsText = c.levelsText;
        render::HeatMapChart chart = fixture.chart();
        RecordingEngine engine;
        start(chart, engine, std::make_shared<bool>(false));
        ASSERT_EQ(engine.calls.size(), 1);
        EXPECT_EQ(engine.calls[0].name, QStringLiteral("evaluateCustomSurface2DGrid"));
        engine.answerSurface(c.surface);
        EXPECT_EQ(engine.calls.size(), 1);
        EXPECT_EQ(fixture.statuses.value(fitId), QStringLiteral("Matplotlib: no valid levels → fallback"));
        EXPECT_EQ(fixture.statuses.value(customId), c.status);
        EXPECT_TRUE(chart.state().customMatplotlibContours.isEmpty());
        EXPECT_TRUE(fixture.trace.isEmpty());
    }
}

TEST(HeatMapFitContourTask, ACancelledRunWritesNothing)
{
    Fixture fixture;
    render::HeatMapChart chart = fixture.chart();
    RecordingEngine engine;
    start(chart, engine, std::make_shared<bool>(false));
    engine.answer(lines({1.5}));
    engine.answer(lines({1.0}));
    engine.answerSurface(rampOf(64));
    engine.answer(lines({3.0}));
    const auto statuses = fixture.statuses;
    const auto trace = fixture.trace;
    const auto gaussians = chart.state().fitMatplotlibContours.keys();

    // Cancelled while the second of three cards runs: its answer ends the run.
    fixture.inputs.gaussianFitResults[fitId].amplitude = 8;
    chart.inputs() = fixture.inputs;
    auto cancelled = std::make_shared<bool>(false);
    RecordingEngine second;
    start(chart, second, cancelled);
    second.answer(lines({9.0, 10.0}));
    *cancelled = true;
    second.answer(lines({9.0}));
    EXPECT_EQ(second.calls.size(), 2);
    EXPECT_EQ(fixture.statuses, statuses);
    EXPECT_EQ(fixture.trace, trace);
    EXPECT_EQ(chart.state().fitMatplotlibContours.keys(), gaussians);
    EXPECT_EQ(chart.state().fitMatplotlibContours.value(fitId).levels, QList<double>({1.5}));
}

TEST(HeatMapFitContourTask, AnExportWritesStatusesButNoTraceAndNoFitEmptiesTheStates)
{
    Fixture fixture;
    fixture.inputs.isExport = true;
    fixture.inputs.customFitCards.clear();
    fixture.inputs.fitCards.removeLast();
    render::HeatMapChart chart = fixture.chart();
    RecordingEngine engine;
    start(chart, engine, std::make_shared<bool>(false));
    engine.answer(lines({1.5}));
    EXPECT_EQ(fixture.statuses.value(fitId), QStringLiteral("Matplotlib: OK (1 levels, 1 paths)"));
    EXPECT_TRUE(fixture.trace.isEmpty());
    EXPECT_EQ(chart.state().fitMatplotlibContours.size(), 1);

    // The card stops taking part: the next run empties the states and keeps its last status.
    chart.inputs().fitCards[0].showContours = false;
    fixture.statuses.clear();
    start(chart, engine, std::make_shared<bool>(false));
    EXPECT_TRUE(chart.state().fitMatplotlibContours.isEmpty());
    EXPECT_TRUE(fixture.statuses.isEmpty());
}

TEST(HeatMapFitContourTask, FitLinesAreDrawnInTheFitColourFadingWithTheLevel)
{
    Fixture fixture;
    fixture.inputs.fitCards.removeLast();
    fixture.inputs.fitCards[0].overlayColorData = {1, 0, 0, 1};
    fixture.inputs.fitCards[0].lineWidth = 6;
    fixture.inputs.customFitCards[0].customFitColorData = {0, 0, 1, 1};
    fixture.inputs.customFitCards[0].lineWidth = 6;
    render::HeatMapChart chart = fixture.chart();
    python::Gaussian2DContours fit;
    fit.levels = {1, 2, 3};
    fit.segments = {{{0, 2, 10, 2}}, {{0, 5, 10, 5}}, {{0, 8, 10, 8}, {1, 1, 2}}};
    chart.state().fitMatplotlibContours.insert(fitId, fit);
    python::Gaussian2DContours custom;
    custom.levels = {1};
    custom.segments = {{{5, 0, 5, 10}}};
    chart.state().customMatplotlibContours.insert(customId, custom);

    QImage image = paintedChart(chart);
    const QRectF plot = chart.layout(QSizeF(image.size())).plot;
    const auto at = [&](double x, double y) {
        return image.pixelColor(int(plot.left() + x / 10 * plot.width()), int(plot.bottom() - y / 10 * plot.height()));
    };
    // Levels at opacity 1, 0.725 and 0.45 over white.
    EXPECT_EQ(at(2, 2), QColor(255, 0, 0));
    EXPECT_NEAR(at(2, 5).green(), 255 * (1 - 0.725), 4);
    EXPECT_NEAR(at(2, 8).green(), 255 * (1 - 0.45), 4);
    EXPECT_EQ(at(5, 3), QColor(0, 0, 255)); // the custom fit's single level, on top
    EXPECT_EQ(at(3, 3), QColor(255, 255, 255));

    // Without its result, or with contours hidden, a fit draws no lines.
    chart.inputs().gaussianFitResults.clear();
    chart.inputs().customFitCards[0].showContours = false;
    image = paintedChart(chart);
    EXPECT_EQ(at(2, 2), QColor(255, 255, 255));
    EXPECT_EQ(at(5, 3), QColor(255, 255, 255));
}

TEST(HeatMapFitContourTask, NumbersReadAndWriteTheSameUnderAGermanLocale)
{
    const test::GermanDefaultLocale german;
    Fixture fixture;
    fixture.inputs.fitCards.removeLast();
    fixture.inputs.customFitCards.clear();
    fixture.inputs.fitCards[0].contourMode = model::HeatMapFitContourMode::fraction;
    fixture.inputs.fitCards[0].contourLevelsText = QStringLiteral("0.75\n0.25");
    fixture.inputs.fitCards[0].lineWidth = 2.5;
    render::HeatMapChart chart = fixture.chart();
    EXPECT_TRUE(chart.fitContourTaskKey().contains(QStringLiteral("|0.75\n0.25|3|256|2.5000|Solid|")));
    EXPECT_TRUE(chart.surfaceTaskKey().contains(QStringLiteral("|0.3500|turbo|2D Gaussian|1|0|0|0|0|0|4|1")));

    RecordingEngine engine;
    start(chart, engine, std::make_shared<bool>(false));
    ASSERT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(engine.calls[0].levels, QList<double>({2.0, 4.0})); // 1 + 4 × 0.25 and 1 + 4 × 0.75
    engine.answer(lines({2.0, 4.0}));
    ASSERT_EQ(fixture.trace.size(), 1);
    EXPECT_EQ(fixture.trace[0].outputSummary->summary, QStringLiteral("Generated 2 contour level(s) and 2 path(s)."));
}

TEST(HeatMapFitContourTask, AWidthOfZeroDrawsNoLineButTheLevelLabelStillShows)
{
    Fixture fixture;
    fixture.inputs.fitCards.removeLast();
    fixture.inputs.customFitCards.clear();
    fixture.inputs.fitCards[0].overlayColorData = {0, 0, 0, 1};
    fixture.inputs.fitCards[0].lineWidth = 0;
    fixture.inputs.fitCards[0].showCenter = false;
    fixture.inputs.fitCards[0].showContourValues = true;
    render::HeatMapChart chart = fixture.chart();
    python::Gaussian2DContours fit;
    fit.levels = {0.5};
    fit.segments = {{{0, 2, 10, 2}, {0, 8, 2, 8, 4, 8, 6, 8, 8, 8}}};
    chart.state().fitMatplotlibContours.insert(fitId, fit);

    QImage image = paintedChart(chart);
    const QRectF plot = chart.layout(QSizeF(image.size())).plot;
    const auto inkNear = [&](double x, double y) {
        const QPoint centre(int(plot.left() + x / 10 * plot.width()), int(plot.bottom() - y / 10 * plot.height()));
        int inked = 0;
        for (int dx = -12; dx <= 12; ++dx)
            for (int dy = -8; dy <= 8; ++dy)
                inked += qGray(image.pixel(centre + QPoint(dx, dy))) < 128 ? 1 : 0;
        return inked;
    };
    EXPECT_EQ(inkNear(1, 2), 0); // no line
    EXPECT_GT(inkNear(4, 8), 0); // "0.5" at the middle point of the longest path
}
