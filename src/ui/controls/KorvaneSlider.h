// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/automation/AutomationIdentifier.h"
#include "ui/controls/KorvaneBinding.h"
#include "ui/theme/KorvaneColor.h"

#include <QtCore/QPointer>
#include <QtWidgets/QSlider>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace korvane::ui {

class ContextualHelpScheduling;
struct ContextualHelpScheduledAction;

/// A slider's model value with its range and its grid step (none: continuous).
struct KorvaneSliderValue
{
    KorvaneBinding<double> value;
    double lower = 0.0;
    double upper = 1.0;
    std::optional<double> step;
};

/// A horizontal slider over a double range. The knob sits on a fine integer grid, but the
/// value set on the slider is kept exactly. Drags set `isTracking`; their end calls
/// `onTrackingEnded` once.
class KorvaneNativeSlider : public QSlider
{
    Q_OBJECT

public:
    explicit KorvaneNativeSlider(QWidget *parent = nullptr);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    void setBounds(double minimum, double maximum);
    double doubleValue() const { return m_value; }
    void setDoubleValue(double value);

    /// The grid step last applied from the view; the accessibility step when there is one.
    std::optional<double> step;
    bool isTracking = false;
    std::function<void()> onTrackingEnded;

    /// One step up or down (a twentieth of the range without a step), clamped to the range
    /// and reported as a user change; false, doing nothing, while disabled. The arrow keys
    /// do the same.
    bool accessibilityPerformIncrement();
    bool accessibilityPerformDecrement();

    /// A drag begins or ends (the mouse handlers call these).
    void beginTracking();
    void endTracking();

Q_SIGNALS:
    /// The user moved the knob (or stepped it); doubleValue() is the new value.
    void userChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    /// The style's groove and fill, and a round knob in the fill's colour (the palette's
    /// highlight: the tint or the accent).
    void paintEvent(QPaintEvent *event) override;

private:
    bool performStep(int direction);
    int position(double value) const;

    double m_minimum = 0.0;
    double m_maximum = 1.0;
    double m_value = 0.0;
    bool m_settingPosition = false;
};

/// Decides who wins when the model and the slider disagree. A model that applies writes only
/// later (an animation seeking asynchronously) gets a pending write: the knob stays where the
/// user left it until the model shows the written value, another value, or 2 seconds pass.
class KorvaneSliderCoordinator
{
public:
    /// The newest values of the view that hosts the slider.
    struct Parent : KorvaneSliderValue
    {
        bool appliesAsynchronously = false;
    };

    KorvaneSliderCoordinator(Parent parent, ContextualHelpScheduling &scheduler);
    ~KorvaneSliderCoordinator();

    std::chrono::milliseconds pendingWriteTimeout {2000};

    /// Takes the slider over: its changes come here, and its drags' ends reconcile.
    void attach(KorvaneNativeSlider *slider);
    /// Pushes the newest view into the slider: range (a change forgets the shown value and
    /// any pending write), step, then, unless the user is dragging, reconciles.
    void apply(const Parent &parent);
    /// The slider's action: snaps the slider to the grid and writes the model.
    void changed();
    /// Brings the slider to the model's value unless a pending write is still waiting for it.
    void reconcile();
    void clearPendingWrite();

    bool hasPendingWrite() const { return m_pending.has_value(); }
    bool hasPendingTimeout() const { return m_pendingTimeout != nullptr; }
    double shownValue() const { return m_shownValue; }

private:
    struct PendingWrite
    {
        double written;
        double stale;
    };

    void armPendingTimeout();
    void pendingWriteExpired();

    Parent m_parent;
    ContextualHelpScheduling &m_scheduler;
    double m_shownValue;
    QPointer<KorvaneNativeSlider> m_slider;
    std::optional<PendingWrite> m_pending;
    std::shared_ptr<ContextualHelpScheduledAction> m_pendingTimeout;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

/// The application's one horizontal slider, bound to a double.
class KorvaneSlider : public QWidget
{
    Q_OBJECT

public:
    struct Configuration : KorvaneSliderValue
    {
        std::optional<QString> accessibilityLabel;
        std::optional<QString> accessibilityValueText;
        std::optional<QString> help;
        std::optional<model::AutomationIdentifier> automationIdentifier;
        /// The track's fill up to the knob; none keeps the style's.
        const KorvaneDynamicColor *tint = nullptr;
        bool appliesAsynchronously = false;
    };

    /// @p scheduler (the application's task scheduler, or a test's) must outlive the slider.
    KorvaneSlider(Configuration configuration, ContextualHelpScheduling &scheduler, QWidget *parent = nullptr);
    ~KorvaneSlider() override;

    /// The parent's newest values; also brings the slider to the model.
    void setConfiguration(Configuration configuration);
    /// The model may have changed.
    void refresh();

    KorvaneNativeSlider *nativeSlider() const { return m_slider; }
    KorvaneSliderCoordinator &coordinator() { return m_coordinator; }

    /// The width for a proposed one: 100 without a proposal, 200 for an infinite or NaN one,
    /// 0 for none or less, else the proposal.
    static double fittingWidth(std::optional<double> proposedWidth);
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void apply();
    KorvaneSliderCoordinator::Parent coordinatorParent() const;

    Configuration m_configuration;
    KorvaneNativeSlider *m_slider;
    KorvaneSliderCoordinator m_coordinator;
};

} // namespace korvane::ui
