// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "render/heatmap/HeatMapChart.h"
#include "render/heatmap/KeyedTask.h"

#include <QtWidgets/QWidget>

#include <memory>
#include <optional>

namespace korvane::ui {

/// The live heat-map chart: shows a placeholder until the card's grid arrives, prepares the grid
/// off the main thread whenever the grid task's key changes (only while shown), paints the chart
/// and lets the user drag the axis labels.
class HeatMapChartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HeatMapChartWidget(render::HeatMapChart::Inputs inputs, QWidget *parent = nullptr);
    ~HeatMapChartWidget() override;

    render::HeatMapChart &chart() { return m_chart; }
    const render::HeatMapChart &chart() const { return m_chart; }

    /// Call after changing the chart's inputs (or the data they read): restarts the grid task
    /// when its key changed, and repaints.
    void inputsChanged();

Q_SIGNALS:
    /// A new grid is shown.
    void gridDataChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void runGridTask(const render::KeyedTask::Run &run);
    /// Runs the grid-contour, fit-contour and fit-surface tasks while the chart is shown with a grid.
    void syncGridContourTask();
    void runGridContourTask(const render::KeyedTask::Run &run);
    void runFitContourTask(const render::KeyedTask::Run &run);
    void runFitSurfaceTask(const render::KeyedTask::Run &run);

    render::HeatMapChart m_chart;
    std::unique_ptr<render::KeyedTask> m_gridTask;
    std::unique_ptr<render::KeyedTask> m_gridContourTask;
    std::unique_ptr<render::KeyedTask> m_fitContourTask;
    std::unique_ptr<render::KeyedTask> m_fitSurfaceTask;
    std::optional<render::HeatMapChart::AxisLabelDragAxis> m_draggedLabel;
    QPointF m_dragOrigin;
    bool m_dragMoved = false;
};

} // namespace korvane::ui
