// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/WindowFullScreenObserver.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

namespace korvane::ui {

WindowFullScreenObserver::WindowFullScreenObserver(QObject *parent)
    : QObject(parent)
{ }

void WindowFullScreenObserver::attach(QWidget *window)
{
    if (window == m_window) {
        sync();
        return;
    }
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, &QObject::destroyed, this, nullptr);
    }
    m_window = window;
    if (!window) {
        setFullScreen(false);
        return;
    }
    // A widget tells of a state change while it is being asked for it, before the window
    // system has moved the window: the content changes first.
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this] { setFullScreen(false); });
    sync();
}

void WindowFullScreenObserver::sync()
{
    setFullScreen(m_window && m_window->windowState().testFlag(Qt::WindowFullScreen));
}

bool WindowFullScreenObserver::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowStateChange)
        sync();
    return QObject::eventFilter(watched, event);
}

void WindowFullScreenObserver::setFullScreen(bool fullScreen)
{
    if (m_isFullScreen == fullScreen)
        return;
    m_isFullScreen = fullScreen;
    Q_EMIT isFullScreenChanged(fullScreen);
}

} // namespace korvane::ui
