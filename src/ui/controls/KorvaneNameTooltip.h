// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>

#include <chrono>
#include <memory>
#include <optional>

class QWidget;

namespace korvane::ui {

class ContextualHelpScheduling;
struct ContextualHelpScheduledAction;
class KorvanePanelDismissalMonitor;

/// Shows the full name of a compact chip or tab in a small bubble beside it while the pointer
/// rests on it: after a short cold delay for the first bubble, at once while the user moves
/// from element to element (the warm state). Any click, key press or scroll hides the bubble;
/// the application losing its active state dismisses it.
class KorvaneNameTooltipPresenter : public QObject
{
    Q_OBJECT

public:
    /// The application's one presenter, made on first use.
    static KorvaneNameTooltipPresenter &shared();

    /// @p scheduler runs the delays and must outlive the presenter.
    explicit KorvaneNameTooltipPresenter(ContextualHelpScheduling &scheduler, QObject *parent = nullptr);
    ~KorvaneNameTooltipPresenter() override;

    std::chrono::milliseconds coldDelay {120};
    std::chrono::milliseconds warmWindow {500};

    void hoverBegan(const QString &text, QWidget *anchor);
    void hoverEnded(QWidget *anchor);
    /// Back to idle from any state, with no warm window.
    void dismiss();

    /// The text of the bubble on screen; none when no bubble is shown.
    std::optional<QString> visibleText() const { return m_visibleText; }
    bool isWarm() const { return m_isWarm; }
    /// The floating bubble window, made on the first show and reused.
    QWidget *panel() const { return m_panel; }

    /// The bubble's size for @p text: wrapped at 400 points, 22 wider (at most 420) and 10
    /// taller than the text.
    static QSizeF bubbleSize(const QString &text);
    /// The bubble's frame in screen coordinates: centred 4 points below @p anchor, or above it
    /// when there is no room, kept 8 points inside @p visibleArea.
    static QRectF bubbleFrame(const QRectF &anchor, const QRectF &visibleArea, const QSizeF &size);

private:
    void show(const QString &text, QWidget *anchor);
    void hide();
    void removePanel();
    bool handleMonitoredEvent();

    ContextualHelpScheduling &m_scheduler;
    std::optional<QString> m_visibleText;
    QPointer<QWidget> m_activeAnchor;
    std::shared_ptr<ContextualHelpScheduledAction> m_pendingShow;
    std::shared_ptr<ContextualHelpScheduledAction> m_warmExpiry;
    bool m_isWarm = false;
    QPointer<QWidget> m_panel;
    std::unique_ptr<KorvanePanelDismissalMonitor> m_dismissalMonitor;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

/// Gives @p element a name tooltip showing @p text (again: replaces the text). Hover is
/// tracked without taking any click from the element.
void korvaneNameTooltip(QWidget *element, const QString &text,
    KorvaneNameTooltipPresenter &presenter = KorvaneNameTooltipPresenter::shared());

} // namespace korvane::ui
