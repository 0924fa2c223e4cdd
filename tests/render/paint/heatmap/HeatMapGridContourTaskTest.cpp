// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapChart.h"

#include <QtCore/QMap>

#include <gtest/gtest.h>

#include <memory>

using namespace korvane;

namespace {

const QUuid cardId = QUuid::fromString(QStringLiteral("{5e1d0c3b-0000-4000-8000-000000000108}"));

/// A chart over a 2 × 2 grid that records what it writes to the application.
struct Recorder
{
    std::shared_ptr<model::HeatMapCard> card = std::make_shared<model::HeatMapCard>();
    QMap<QUuid, QString> statuses;
    QList<state::PythonExecutionTraceEntry> trace;

    render::HeatMapChart chart(bool isExport = false)
    {
        card->id = cardId;
        card->showGridContours = true;
        card->gridContourLevelCount = 3;
        render::HeatMapChart::Inputs inputs;
        auto held = card;
        inputs.card = {[held] { return *held; }, [held](const model::HeatMapCard &value) { *held = value; }};
        inputs.isExport = isExport;
        inputs.setGridContourStatus = [this](const QUuid &id, const std::optional<QString> &status) {
            if (status)
                statuses.insert(id, *status);
            else
                statuses.remove(id);
        };
        inputs.recordPythonExecutionTrace = [this](const state::PythonExecutionTraceEntry &e) { trace.append(e); };
        render::HeatMapChart::State initial;
        model::HeatMapData grid;
        grid.xStep = 0.5;
        grid.yStep = 0.5;
        grid.zMin = 0;
        grid.zMax = 1;
        grid.cells = {{0.25, 0.25, 0.0}, {0.75, 0.25, 1.0}, {0.25, 0.75, 1.0}, {0.75, 0.75, 0.0}};
        initial.gridData = grid;
        return render::HeatMapChart(std::move(inputs), std::move(initial));
    }
};

python::Gaussian2DContours twoLevels()
{
    python::Gaussian2DContours made;
    made.levels = {0.25, 0.5};
    made.segments = {{{0, 0, 1, 1}, {2, 2, 3, 3}}, {{0, 1, 1, 0}}};
    made.nx = 2;
    made.ny = 2;
    return made;
}

} // namespace

TEST(HeatMapGridContourTask, SuccessSetsLinesStatusAndOneReplaceableTraceEntry)
{
    Recorder recorder;
    render::HeatMapChart chart = recorder.chart();
    const auto request = chart.beginGridContourRun();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->levels, QList<double>({0.25, 0.5, 0.75}));
    EXPECT_EQ(request->grid.nx, 2);
    EXPECT_EQ(request->grid.z, QList<double>({0, 1, 1, 0}));

    chart.commitGridContourRun(*request, twoLevels());
    ASSERT_TRUE(chart.state().cardGridContours);
    EXPECT_EQ(chart.state().cardGridContours->levels, QList<double>({0.25, 0.5}));
    // The status counts the levels of the result, not the ones asked for.
    EXPECT_EQ(recorder.statuses.value(cardId), QStringLiteral("OK (2 levels)"));
    ASSERT_EQ(recorder.trace.size(), 1);
    const state::PythonExecutionTraceEntry &entry = recorder.trace.first();
    EXPECT_EQ(entry.kind, state::PythonExecutionTraceKind::heatMapContour);
    EXPECT_EQ(entry.replacementKey, QStringLiteral("card:5E1D0C3B-0000-4000-8000-000000000108:heatmap-grid-contours"));
    EXPECT_EQ(entry.title, QStringLiteral("Heat map grid contours"));
    ASSERT_TRUE(entry.outputSummary);
    EXPECT_EQ(entry.outputSummary->summary, QStringLiteral("Generated 2 grid contour level(s) and 3 path(s)."));
}

TEST(HeatMapGridContourTask, ExportChartRecordsNothingButKeepsLinesAndStatus)
{
    Recorder recorder;
    render::HeatMapChart chart = recorder.chart(true);
    const auto request = chart.beginGridContourRun();
    ASSERT_TRUE(request);
    chart.commitGridContourRun(*request, twoLevels());
    EXPECT_TRUE(chart.state().cardGridContours);
    EXPECT_EQ(recorder.statuses.value(cardId), QStringLiteral("OK (2 levels)"));
    EXPECT_TRUE(recorder.trace.isEmpty());
}

TEST(HeatMapGridContourTask, FailureOffAndNoGrid)
{
    Recorder recorder;
    render::HeatMapChart chart = recorder.chart();
    auto request = chart.beginGridContourRun();
    chart.commitGridContourRun(*request, twoLevels());
    chart.commitGridContourRun(*request, std::nullopt);
    EXPECT_FALSE(chart.state().cardGridContours);
    EXPECT_EQ(recorder.statuses.value(cardId), QStringLiteral("Failed"));
    EXPECT_EQ(recorder.trace.size(), 1);

    chart.commitGridContourRun(*request, twoLevels());
    recorder.card->showGridContours = false;
    EXPECT_EQ(chart.gridContourTaskKey(), QStringLiteral("off"));
    EXPECT_FALSE(chart.beginGridContourRun());
    EXPECT_FALSE(chart.state().cardGridContours);
    EXPECT_FALSE(recorder.statuses.contains(cardId));

    recorder.card->showGridContours = true;
    chart.state().gridData->xStep = 0;
    EXPECT_FALSE(chart.beginGridContourRun());
    EXPECT_EQ(recorder.statuses.value(cardId), QStringLiteral("No grid"));
}

TEST(HeatMapGridContourTask, StyleChangesKeepTheKey)
{
    Recorder recorder;
    render::HeatMapChart chart = recorder.chart();
    const QString key = chart.gridContourTaskKey();
    recorder.card->gridContourColor = model::CodableColor {0, 1, 0, 1};
    recorder.card->gridContourLineWidth = 3;
    EXPECT_EQ(chart.gridContourTaskKey(), key);
    recorder.card->gridContourLevelCount = 4;
    EXPECT_NE(chart.gridContourTaskKey(), key);
}
