// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/heatmap/HeatMapChartWidget.h"

#include "python/PythonEngine.h"
#include "render/heatmap/KeyedTask.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLineF>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QThreadPool>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QToolTip>

namespace korvane::ui {

namespace {

// A drag starts once the pointer has moved this far.
constexpr double minimumDragDistance = 1.0;

bool isDarkSurface(const QWidget &widget)
{
    return widget.palette().color(QPalette::Window).lightnessF() < 0.5;
}

/// The "play.circle" symbol: a ring around a right-pointing triangle.
void drawPlayCircle(QPainter &painter, const QPointF &centre, double radius, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, std::max(1.0, radius / 8.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    QPainterPath triangle;
    triangle.moveTo(centre + QPointF(-radius * 0.3, -radius * 0.45));
    triangle.lineTo(centre + QPointF(radius * 0.5, 0));
    triangle.lineTo(centre + QPointF(-radius * 0.3, radius * 0.45));
    triangle.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(triangle);
    painter.restore();
}

} // namespace

HeatMapChartWidget::HeatMapChartWidget(render::HeatMapChart::Inputs inputs, QWidget *parent)
    : QWidget(parent)
    , m_chart(std::move(inputs))
    , m_gridTask(std::make_unique<render::KeyedTask>([this](const render::KeyedTask::Run &run) { runGridTask(run); }))
    , m_gridContourTask(
          std::make_unique<render::KeyedTask>([this](const render::KeyedTask::Run &run) { runGridContourTask(run); }))
    , m_fitContourTask(
          std::make_unique<render::KeyedTask>([this](const render::KeyedTask::Run &run) { runFitContourTask(run); }))
    , m_fitSurfaceTask(
          std::make_unique<render::KeyedTask>([this](const render::KeyedTask::Run &run) { runFitSurfaceTask(run); }))
{
    setObjectName(QStringLiteral("heatMapChart"));
    setMouseTracking(false);
}

HeatMapChartWidget::~HeatMapChartWidget() = default;

void HeatMapChartWidget::inputsChanged()
{
    m_chart.inputs().colorScheme = isDarkSurface(*this) ? model::ColorScheme::dark : model::ColorScheme::light;
    m_gridTask->setKey(m_chart.gridTaskKey());
    syncGridContourTask();
    update();
}

void HeatMapChartWidget::syncGridContourTask()
{
    if (!isVisible() || !m_chart.state().gridData) {
        m_gridContourTask->stop();
        m_fitContourTask->stop();
        m_fitSurfaceTask->stop();
        return;
    }
    const auto sync = [](render::KeyedTask &task, const QString &key) {
        if (task.isActive())
            task.setKey(key);
        else
            task.start(key);
    };
    sync(*m_gridContourTask, m_chart.gridContourTaskKey());
    sync(*m_fitContourTask, m_chart.fitContourTaskKey());
    sync(*m_fitSurfaceTask, m_chart.surfaceTaskKey());
}

void HeatMapChartWidget::runFitSurfaceTask(const render::KeyedTask::Run &run)
{
    namespace Task = render::HeatMapFitSurfaceTask;
    python::PythonEngine *engine = m_chart.inputs().pythonEngine;
    const auto current = [this, run] { return m_fitSurfaceTask->isCurrent(run); };
    Task::Calls calls;
    calls.computeFitImages = [this, current](const Task::Work &work, Task::ImagesDone done) {
        const QPointer<QObject> receiver(this);
        QThreadPool::globalInstance()->start([receiver, current, done = std::move(done), gaussians = work.gaussians,
                                                 grid = work.grid] {
            QHash<QUuid, model::HeatMapImage> images = Task::fitImages(gaussians, grid);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [receiver, current, done, images = std::move(images)] {
                    if (receiver && current())
                        done(images);
                },
                Qt::QueuedConnection);
        });
    };
    calls.evaluateCustomSurface2DGrid = [this, engine, current](const model::HeatMapCustomFitResult &r,
                                            const model::HeatMapData &grid, qint64 n, Task::SurfaceDone done) {
        if (!engine) {
            done(std::nullopt);
            return;
        }
        engine->evaluateCustomSurface2DGrid(r.formula, r.paramNames, r.paramValues, grid.xMin, grid.xMax, grid.yMin,
            grid.yMax, n, n, this, [current, done = std::move(done)](python::PythonOutcome<QList<double>> outcome) {
                if (current())
                    done(outcome.isSuccess() ? std::optional(std::move(outcome.value())) : std::nullopt);
            });
    };
    Task::run(m_chart.beginFitSurfaceRun(), std::move(calls), [current] { return !current(); },
        [this](Task::Outcome outcome) {
            m_chart.commitFitSurfaceRun(std::move(outcome));
            update();
        });
}

void HeatMapChartWidget::runFitContourTask(const render::KeyedTask::Run &run)
{
    namespace Task = render::HeatMapFitContourTask;
    python::PythonEngine *engine = m_chart.inputs().pythonEngine;
    // Each answer goes on only while the run is current: a superseded run writes nothing.
    const auto current = [this, run] { return m_fitContourTask->isCurrent(run); };
    const auto contoursDone = [current](Task::ContoursDone done) {
        return [current, done = std::move(done)](python::PythonOutcome<python::Gaussian2DContours> outcome) {
            if (current())
                done(outcome.isSuccess() ? std::optional(std::move(outcome.value())) : std::nullopt);
        };
    };
    Task::Calls calls;
    if (engine) {
        calls.gaussian2DContours = [=, this](const model::HeatMapGaussian2DFitResult &r, const Task::Bounds &b,
                                       const QList<double> &levels, qint64 n, Task::ContoursDone done) {
            engine->gaussian2DContours(r.amplitude, r.x0, r.y0, r.sigmaX, r.sigmaY, r.theta, r.offset, b.xMin, b.xMax,
                b.yMin, b.yMax, levels, n, n, this, contoursDone(std::move(done)));
        };
        calls.gaussian2DMixtureContours = [=, this](const model::HeatMapGaussianMixture2DFitResult &r,
                                              const Task::Bounds &b, const QList<double> &levels, qint64 n,
                                              Task::ContoursDone done) {
            QList<double> amplitudes, x0s, y0s, sigmaXs, sigmaYs, thetas;
            for (const auto &c : r.components) {
                amplitudes << c.amplitude;
                x0s << c.x0;
                y0s << c.y0;
                sigmaXs << c.sigmaX;
                sigmaYs << c.sigmaY;
                thetas << c.theta;
            }
            engine->gaussian2DMixtureContours(amplitudes, x0s, y0s, sigmaXs, sigmaYs, thetas, r.offset, b.xMin, b.xMax,
                b.yMin, b.yMax, levels, n, n, this, contoursDone(std::move(done)));
        };
        calls.evaluateCustomSurface2DGrid = [=, this](const model::HeatMapCustomFitResult &r, const Task::Bounds &b,
                                                qint64 n, Task::SurfaceDone done) {
            engine->evaluateCustomSurface2DGrid(r.formula, r.paramNames, r.paramValues, b.xMin, b.xMax, b.yMin, b.yMax,
                n, n, this, [current, done = std::move(done)](python::PythonOutcome<QList<double>> outcome) {
                    if (current())
                        done(outcome.isSuccess() ? std::optional(std::move(outcome.value())) : std::nullopt);
                });
        };
        calls.gridContours = [=, this](const QList<double> &x, const QList<double> &y, const QList<double> &z, qint64 n,
                                 const QList<double> &levels, Task::ContoursDone done) {
            engine->gridContours(x, y, z, n, n, levels, this, contoursDone(std::move(done)));
        };
    } else {
        // Without an engine every call fails at once, as an engine that is not ready does.
        const auto fail = [](const auto &, const auto &, const auto &, qint64, Task::ContoursDone done) {
            done(std::nullopt);
        };
        calls.gaussian2DContours = fail;
        calls.gaussian2DMixtureContours = fail;
        calls.evaluateCustomSurface2DGrid = [](const auto &, const auto &, qint64, Task::SurfaceDone done) {
            done(std::nullopt);
        };
        calls.gridContours = [](const auto &, const auto &, const auto &, qint64, const auto &, Task::ContoursDone done) {
            done(std::nullopt);
        };
    }
    Task::run(m_chart.beginFitContourRun(), std::move(calls), [current] { return !current(); },
        [this](Task::Outcome outcome) {
            m_chart.commitFitContourRun(std::move(outcome));
            update();
        });
}

void HeatMapChartWidget::runGridContourTask(const render::KeyedTask::Run &run)
{
    const std::optional<render::HeatMapChart::GridContourRequest> request = m_chart.beginGridContourRun();
    if (!request) {
        update();
        return;
    }
    python::PythonEngine *engine = m_chart.inputs().pythonEngine;
    if (!engine) {
        m_chart.commitGridContourRun(*request, std::nullopt);
        update();
        return;
    }
    engine->gridContours(request->grid.x, request->grid.y, request->grid.z, request->grid.nx, request->grid.ny,
        request->levels, this, [this, run, request](python::PythonOutcome<python::Gaussian2DContours> outcome) {
            // A superseded or stopped run writes nothing: no lines, status or trace entry.
            if (!m_gridContourTask->isCurrent(run))
                return;
            m_chart.commitGridContourRun(
                *request, outcome.isSuccess() ? std::optional(std::move(outcome.value())) : std::nullopt);
            update();
        });
}

void HeatMapChartWidget::runGridTask(const render::KeyedTask::Run &run)
{
    std::optional<render::HeatMapChart::GridRequest> request = m_chart.beginGridRun();
    if (!request) {
        update();
        return;
    }
    render::HeatMapChart::prepareGridData(request->card, request->variables, request->derivedFunctions,
        request->frozenFunctionRequest, request->spectrogramResult, run.key, this,
        [this, run](model::HeatMapData grid) {
            // A result for inputs that have changed since, or after the task stopped, is dropped.
            if (!m_gridTask->isCurrent(run) || !m_chart.commitGridRun(run.key, std::move(grid)))
                return;
            syncGridContourTask();
            update();
            Q_EMIT gridDataChanged();
        });
}

bool HeatMapChartWidget::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip || m_chart.body() != render::HeatMapChart::Body::chart)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const render::HeatMapChartLayout layout = m_chart.layout(size());
    if (m_chart.axisLabelHitRect(layout, render::HeatMapChart::AxisLabelDragAxis::x).contains(help->pos()))
        QToolTip::showText(help->globalPos(), QStringLiteral("Drag to move X axis label"), this);
    else if (m_chart.axisLabelHitRect(layout, render::HeatMapChart::AxisLabelDragAxis::y).contains(help->pos()))
        QToolTip::showText(help->globalPos(), QStringLiteral("Drag to move Y axis label"), this);
    else
        QToolTip::hideText();
    return true;
}

void HeatMapChartWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_chart.inputs().colorScheme = isDarkSurface(*this) ? model::ColorScheme::dark : model::ColorScheme::light;
    m_gridTask->start(m_chart.gridTaskKey());
    syncGridContourTask();
}

void HeatMapChartWidget::hideEvent(QHideEvent *event)
{
    m_gridTask->stop();
    m_gridContourTask->stop();
    m_fitContourTask->stop();
    m_fitSurfaceTask->stop();
    QWidget::hideEvent(event);
}

void HeatMapChartWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_chart.body() == render::HeatMapChart::Body::chart) {
        m_chart.paint(painter, size());
        return;
    }
    const QColor secondary = KorvaneColor::textSecondary().resolved({isDarkSurface(*this), false});
    const QString text = m_chart.placeholderText();
    const QFontMetricsF captionMetrics(KorvaneFont::caption());
    QPointF textCentre = rect().center();
    if (m_chart.body() == render::HeatMapChart::Body::runPlaceholder) {
        // The symbol above the text, 8 points apart, the pair centred.
        const double iconSize = QFontMetricsF(KorvaneFont::title()).height();
        const double total = iconSize + 8.0 + captionMetrics.height();
        const double top = rect().center().y() - total / 2.0;
        drawPlayCircle(painter, QPointF(rect().center().x(), top + iconSize / 2.0), iconSize / 2.0, secondary);
        textCentre.setY(top + iconSize + 8.0 + captionMetrics.height() / 2.0);
    }
    painter.setFont(KorvaneFont::caption());
    painter.setPen(secondary);
    const double width = captionMetrics.horizontalAdvance(text) + 2.0;
    painter.drawText(QRectF(textCentre.x() - width / 2.0, textCentre.y() - captionMetrics.height() / 2.0, width,
                         captionMetrics.height()),
        Qt::AlignCenter, text);
}

void HeatMapChartWidget::mousePressEvent(QMouseEvent *event)
{
    m_draggedLabel.reset();
    if (event->button() == Qt::LeftButton && m_chart.body() == render::HeatMapChart::Body::chart) {
        const render::HeatMapChartLayout layout = m_chart.layout(size());
        for (const auto axis : {render::HeatMapChart::AxisLabelDragAxis::x, render::HeatMapChart::AxisLabelDragAxis::y}) {
            if (m_chart.axisLabelHitRect(layout, axis).contains(event->position())) {
                m_draggedLabel = axis;
                m_dragOrigin = event->position();
                m_dragMoved = false;
                event->accept();
                return;
            }
        }
    }
    QWidget::mousePressEvent(event);
}

void HeatMapChartWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_draggedLabel) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF translation = event->position() - m_dragOrigin;
    if (!m_dragMoved && QLineF(QPointF(), translation).length() < minimumDragDistance)
        return;
    m_dragMoved = true;
    m_chart.dragAxisLabel(*m_draggedLabel, translation);
    update();
}

void HeatMapChartWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_draggedLabel) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_draggedLabel.reset();
    m_chart.endAxisLabelDrag();
    update();
}

} // namespace korvane::ui
