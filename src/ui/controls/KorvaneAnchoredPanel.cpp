// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneAnchoredPanel.h"

#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>

namespace korvane::ui {

KorvanePanelDismissalMonitor::EventKinds KorvanePanelDismissalMonitor::nameTooltipEvents()
{
    return EventKind::leftMouseDown | EventKind::rightMouseDown | EventKind::keyDown | EventKind::scrollWheel
        | EventKind::otherMouseDown;
}

KorvanePanelDismissalMonitor::EventKinds KorvanePanelDismissalMonitor::contextualHelpEvents()
{
    return EventKind::leftMouseDown | EventKind::rightMouseDown | EventKind::keyDown;
}

KorvanePanelDismissalMonitor::KorvanePanelDismissalMonitor(
    EventKinds events, std::function<bool(QEvent *)> onEvent, std::function<void()> onAppResign, QObject *parent)
    : QObject(parent)
    , m_events(events)
    , m_onEvent(std::move(onEvent))
    , m_onAppResign(std::move(onAppResign))
{
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    qApp->installEventFilter(this);
    m_wasActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    m_deactivateObserver
        = connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
              const bool resigned = m_wasActive && state != Qt::ApplicationActive;
              m_wasActive = state == Qt::ApplicationActive;
              if (!resigned)
                  return;
              // Not inside the notification itself: on a later turn of the event loop.
              QMetaObject::invokeMethod(
                  this,
                  [this] {
                      if (m_installed && m_onAppResign)
                          m_onAppResign();
                  },
                  Qt::QueuedConnection);
          });
    m_installed = true;
}

KorvanePanelDismissalMonitor::~KorvanePanelDismissalMonitor()
{
    invalidate();
}

void KorvanePanelDismissalMonitor::invalidate()
{
    if (!m_installed)
        return;
    m_installed = false;
    qApp->removeEventFilter(this);
    disconnect(m_deactivateObserver);
}

bool KorvanePanelDismissalMonitor::matches(EventKinds events, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const Qt::MouseButton button = static_cast<const QMouseEvent *>(event)->button();
        if (button == Qt::LeftButton)
            return events.testFlag(EventKind::leftMouseDown);
        if (button == Qt::RightButton)
            return events.testFlag(EventKind::rightMouseDown);
        return events.testFlag(EventKind::otherMouseDown);
    }
    case QEvent::KeyPress:
        return events.testFlag(EventKind::keyDown);
    case QEvent::Wheel:
        return events.testFlag(EventKind::scrollWheel);
    default:
        return false;
    }
}

bool KorvanePanelDismissalMonitor::eventFilter(QObject *watched, QEvent *event)
{
    // Every input event reaches a window before the widget it is meant for, so watching
    // windows sees each event once, before its target.
    if (m_installed && watched->isWindowType() && matches(m_events, event) && m_onEvent) {
        Q_ASSERT(QThread::currentThread() == qApp->thread());
        return !m_onEvent(event);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace korvane::ui
