// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QObject>

#include <functional>

class QEvent;

namespace korvane::ui {

/// Watches, for the owner of a small anchored panel, the moments it should go away: chosen
/// kinds of input anywhere in the application, and the application losing its active state.
/// It decides nothing itself: the owner's closures do. Installed from construction until
/// invalidate().
class KorvanePanelDismissalMonitor : public QObject
{
    Q_OBJECT

public:
    enum class EventKind {
        leftMouseDown = 0x1,
        rightMouseDown = 0x2,
        otherMouseDown = 0x4,
        keyDown = 0x8,
        scrollWheel = 0x10,
    };
    Q_DECLARE_FLAGS(EventKinds, EventKind)

    /// What the name tooltips watch: every mouse button down, key down and scroll wheel.
    static EventKinds nameTooltipEvents();
    /// What the contextual help bubbles watch: left and right mouse down and key down.
    static EventKinds contextualHelpEvents();

    /// @p onEvent gets each watched input event before its target and returns whether the
    /// event goes on to it (false swallows it); @p onAppResign runs on a later turn of the
    /// event loop after the application stops being active.
    KorvanePanelDismissalMonitor(EventKinds events, std::function<bool(QEvent *)> onEvent,
        std::function<void()> onAppResign, QObject *parent = nullptr);
    ~KorvanePanelDismissalMonitor() override;

    /// Stops watching; safe to call more than once.
    void invalidate();
    bool isInstalled() const { return m_installed; }

    /// Whether @p event is one of @p events.
    static bool matches(EventKinds events, const QEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EventKinds m_events;
    std::function<bool(QEvent *)> m_onEvent;
    std::function<void()> m_onAppResign;
    QMetaObject::Connection m_deactivateObserver;
    bool m_installed = false;
    bool m_wasActive = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KorvanePanelDismissalMonitor::EventKinds)

} // namespace korvane::ui
