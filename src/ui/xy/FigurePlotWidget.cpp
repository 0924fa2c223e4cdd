// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotWidget.h"

#include "model/figure/FigureState.h"
#include "render/xy/XYLiveLayerPainter.h"
#include "state/core/AppState.h"
#include "ui/xy/FigurePlotPainter.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QToolTip>

namespace korvane::ui {

FigurePlotWidget::FigurePlotWidget(state::AppState &appState, QWidget *parent)
    : QWidget(parent)
    , m_view(appState)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_view.mainScreenBackingScale = screen->devicePixelRatio();
    m_view.renderBackgroundImage = [this](const render::WorkspaceBackgroundSnapshot &snapshot, const QSizeF &size) {
        // A debounced render arrives outside a paint: show its image.
        QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
        return render::XYLiveLayerPainter::image(
            snapshot.payload, size, m_view.mainScreenBackingScale.value_or(2.0), m_view.performanceDiagnostics);
    };
    const auto redraw = [this] { update(); };
    connect(&appState, &state::AppState::fieldChanged, this, redraw);
    connect(&appState.figure(), &model::FigureState::figuresChanged, this, redraw);
    setFocusPolicy(Qt::ClickFocus);
}

bool FigurePlotWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        QString text;
        if (m_lastLayout.titles.bottomTitle.contains(help->pos()))
            text = QStringLiteral("Drag to move X axis label");
        else if (m_lastLayout.titles.leadingTitle.contains(help->pos()))
            text = QStringLiteral("Drag to move Y axis label");
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void FigurePlotWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier
        && m_view.hasDeleteSelectedAnnotationButton()) {
        m_view.deleteSelectedAnnotation();
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FigurePlotWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_lastLayout = FigurePlotPainter::paint(painter, m_view, size());
}

void FigurePlotWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_view.reportHostWindow(window()->windowHandle() != nullptr);
}

void FigurePlotWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_view.disappear();
}

void FigurePlotWidget::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (m_lastLayout.titles.bottomTitle.contains(at))
        m_draggedTitle = AxisLabelDragAxis::x;
    else if (m_lastLayout.titles.leadingTitle.contains(at))
        m_draggedTitle = AxisLabelDragAxis::y;
    else
        m_draggedTitle.reset();
    m_dragOrigin = at;
    QWidget::mousePressEvent(event);
}

void FigurePlotWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A title moves once the pointer has gone a point from where it was pressed.
    const QPointF translation = event->position() - m_dragOrigin;
    if (m_draggedTitle && translation.manhattanLength() >= 1) {
        m_view.axisLabelDragChanged(*m_draggedTitle, translation);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void FigurePlotWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_draggedTitle) {
        m_view.axisLabelDragEnded();
        m_draggedTitle.reset();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace korvane::ui
