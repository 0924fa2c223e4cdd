// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QPointF>
#include <QtWidgets/QWidget>

class QAbstractScrollArea;

namespace korvane::ui {

/// The rule that picks the scroll area a wheel gesture goes to: the innermost one under the
/// pointer that is shown and has content to scroll along the gesture's axis.
namespace ScrollWheelFocusRoutingPolicy {

/// The target for a gesture at @p locationInWindow (in @p window's coordinates) with the
/// unscaled deltas @p deltaX and @p deltaY; none when no scroll area qualifies.
QAbstractScrollArea *targetScrollView(QWidget *window, QPoint locationInWindow, double deltaX, double deltaY);
/// The scroll areas that contain @p view (itself included), innermost first, each once.
QList<QAbstractScrollArea *> scrollViewCandidates(QWidget *view);
/// Whether the content of @p scrollView is larger than its viewport by more than half a point
/// along an axis the gesture moves in (a delta above 0.01 in magnitude).
bool canScroll(const QAbstractScrollArea *scrollView, double deltaX, double deltaY);

} // namespace ScrollWheelFocusRoutingPolicy

/// An overlay that sends each wheel gesture over its area to the innermost scroll area under
/// the pointer that can move along the gesture's axis, so that nested scroll areas scroll where
/// the pointer is. It takes no mouse events itself; while it is shown it watches the
/// application's wheel events.
class ScrollWheelFocusBridge : public QWidget
{
    Q_OBJECT

public:
    explicit ScrollWheelFocusBridge(QWidget *parent = nullptr);
    ~ScrollWheelFocusBridge() override;

    /// Installs the watch while the bridge is shown in a window, removes it otherwise.
    void updateScrollWheelMonitor();
    bool hasScrollWheelMonitor() const { return m_monitoring; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void removeScrollWheelMonitor();
    bool shouldCapture(QWidget *receiver, QPointF globalPosition) const;

    bool m_monitoring = false;
    bool m_delivering = false;
};

} // namespace korvane::ui
