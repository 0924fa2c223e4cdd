// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/ScrollWheelFocusBridge.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <cmath>

namespace korvane::ui {

namespace ScrollWheelFocusRoutingPolicy {

namespace {

// Shown, with no ancestor hidden or faded out entirely.
bool isVisibleInWindow(const QWidget *view)
{
    if (!view->isVisible())
        return false;
    for (const QWidget *each = view; each; each = each->parentWidget()) {
        if (const auto *fade = qobject_cast<const QGraphicsOpacityEffect *>(each->graphicsEffect());
            fade && fade->isEnabled() && fade->opacity() <= 0.0)
            return false;
        if (each->isWindow())
            break;
    }
    return true;
}

// The part of @p view's rectangle that its ancestors do not clip away, in its own coordinates.
// Siblings drawn over it (such as the bridge itself) do not count.
QRect visibleRect(const QWidget *view)
{
    QRect visible = view->rect();
    QPoint offset;
    for (const QWidget *each = view; each && !each->isWindow(); each = each->parentWidget()) {
        offset += each->pos();
        const QWidget *parent = each->parentWidget();
        if (!parent)
            break;
        visible &= parent->rect().translated(-offset);
    }
    return visible;
}

// The extent of the content beyond the viewport, per axis.
QSizeF overflow(const QAbstractScrollArea *scrollView)
{
    if (const auto *area = qobject_cast<const QScrollArea *>(scrollView); area && area->widget()) {
        const QSizeF content = area->widget()->size();
        const QSizeF visible = area->viewport()->size();
        return content - visible;
    }
    const QScrollBar *horizontal = scrollView->horizontalScrollBar();
    const QScrollBar *vertical = scrollView->verticalScrollBar();
    return {double(horizontal->maximum() - horizontal->minimum()), double(vertical->maximum() - vertical->minimum())};
}

} // namespace

bool canScroll(const QAbstractScrollArea *scrollView, double deltaX, double deltaY)
{
    const bool horizontal = std::abs(deltaX) > 0.01;
    const bool vertical = std::abs(deltaY) > 0.01;
    if (!horizontal && !vertical)
        return false;
    const QSizeF beyond = overflow(scrollView);
    if (horizontal && beyond.width() > 0.5)
        return true;
    return vertical && beyond.height() > 0.5;
}

QList<QAbstractScrollArea *> scrollViewCandidates(QWidget *view)
{
    QList<QAbstractScrollArea *> candidates;
    QSet<QAbstractScrollArea *> met;
    // A viewport's parent is its scroll area, so walking up meets every enclosing one.
    for (QWidget *each = view; each; each = each->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(each); area && !met.contains(area)) {
            met.insert(area);
            candidates.append(area);
        }
    }
    return candidates;
}

QAbstractScrollArea *targetScrollView(QWidget *window, QPoint locationInWindow, double deltaX, double deltaY)
{
    if (!window)
        return nullptr;
    QWidget *deepest = window->childAt(locationInWindow);
    if (!deepest)
        deepest = window;
    for (QAbstractScrollArea *candidate : scrollViewCandidates(deepest)) {
        if (candidate->window() != window || !isVisibleInWindow(candidate))
            continue;
        const QPoint local = candidate->mapFrom(window, locationInWindow);
        if (!candidate->rect().contains(local) || !visibleRect(candidate).contains(local))
            continue;
        if (canScroll(candidate, deltaX, deltaY))
            return candidate;
    }
    return nullptr;
}

} // namespace ScrollWheelFocusRoutingPolicy

ScrollWheelFocusBridge::ScrollWheelFocusBridge(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("scroll-wheel-focus-bridge"));
    // Never the target of a click or a hit test: the views under it get them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

ScrollWheelFocusBridge::~ScrollWheelFocusBridge()
{
    removeScrollWheelMonitor();
}

void ScrollWheelFocusBridge::updateScrollWheelMonitor()
{
    if (!isVisible()) {
        removeScrollWheelMonitor();
        return;
    }
    if (m_monitoring)
        return;
    QCoreApplication::instance()->installEventFilter(this);
    m_monitoring = true;
}

void ScrollWheelFocusBridge::removeScrollWheelMonitor()
{
    if (!m_monitoring)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    m_monitoring = false;
}

void ScrollWheelFocusBridge::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateScrollWheelMonitor();
}

void ScrollWheelFocusBridge::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateScrollWheelMonitor();
}

bool ScrollWheelFocusBridge::shouldCapture(QWidget *receiver, QPointF globalPosition) const
{
    if (!receiver || !isVisible() || receiver->window() != window())
        return false;
    if (const auto *fade = qobject_cast<const QGraphicsOpacityEffect *>(graphicsEffect());
        fade && fade->isEnabled() && fade->opacity() <= 0.0)
        return false;
    const QPoint local = mapFromGlobal(globalPosition).toPoint();
    return rect().contains(local) && ScrollWheelFocusRoutingPolicy::visibleRect(this).contains(local);
}

bool ScrollWheelFocusBridge::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || m_delivering)
        return false;
    auto *receiver = qobject_cast<QWidget *>(watched);
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!shouldCapture(receiver, wheel->globalPosition()))
        return false;
    // Pixel deltas as reported, else the wheel's angle.
    const QPointF delta = wheel->pixelDelta().isNull() ? QPointF(wheel->angleDelta()) : QPointF(wheel->pixelDelta());
    QWidget *host = window();
    QAbstractScrollArea *target = ScrollWheelFocusRoutingPolicy::targetScrollView(
        host, host->mapFromGlobal(wheel->globalPosition()).toPoint(), delta.x(), delta.y());
    if (!target)
        return false;
    QWheelEvent forwarded(target->viewport()->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
        wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
        wheel->inverted(), Qt::MouseEventNotSynthesized, wheel->pointingDevice());
    m_delivering = true;
    QCoreApplication::sendEvent(target->viewport(), &forwarded);
    m_delivering = false;
    return true;
}

} // namespace korvane::ui
