// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneSlider.h"

#include "model/results/SteppedValueGrid.h"
#include "ui/controls/KorvaneAccessibility.h"
#include "ui/help/ContextualHelpScheduling.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneAppearance.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QStylePainter>

#include <cmath>
#include <limits>

namespace korvane::ui {

namespace {

// The knob's integer grid; the value itself is kept as a double.
constexpr int positions = 10000;

// Plain equality, spelled out where it matters that NaN differs from everything.
bool sameValue(double a, double b)
{
    return a == b;
}

} // namespace

KorvaneNativeSlider::KorvaneNativeSlider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setRange(0, positions);
    setTickPosition(QSlider::NoTicks);
    setTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QSlider::valueChanged, this, [this](int position) {
        if (m_settingPosition)
            return;
        m_value = m_minimum + (m_maximum - m_minimum) * position / positions;
        Q_EMIT userChanged();
    });
}

void KorvaneNativeSlider::setBounds(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    setDoubleValue(m_value);
}

void KorvaneNativeSlider::setDoubleValue(double value)
{
    m_value = value;
    m_settingPosition = true;
    setValue(position(value));
    m_settingPosition = false;
}

int KorvaneNativeSlider::position(double value) const
{
    const double span = m_maximum - m_minimum;
    if (!(span > 0.0) || !std::isfinite(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp((value - m_minimum) / span, 0.0, 1.0) * positions));
}

bool KorvaneNativeSlider::accessibilityPerformIncrement()
{
    return performStep(1);
}

bool KorvaneNativeSlider::accessibilityPerformDecrement()
{
    return performStep(-1);
}

bool KorvaneNativeSlider::performStep(int direction)
{
    if (!isEnabled())
        return false;
    const double amount = step.value_or((m_maximum - m_minimum) / 20.0);
    setDoubleValue(std::clamp(m_value + direction * amount, m_minimum, m_maximum));
    Q_EMIT userChanged();
    return true;
}

void KorvaneNativeSlider::beginTracking()
{
    isTracking = true;
}

void KorvaneNativeSlider::endTracking()
{
    isTracking = false;
    if (onTrackingEnded)
        onTrackingEnded();
}

void KorvaneNativeSlider::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove;
    painter.drawComplexControl(QStyle::CC_Slider, option);

    // Fusion would draw the knob as a grey button; it takes the fill's colour instead.
    const QRectF handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const double side = std::min(handle.width(), handle.height()) - 1.0;
    QRectF knob(0.0, 0.0, side, side);
    knob.moveCenter(handle.center());
    QColor fill = palette().color(QPalette::Highlight);
    if (!isEnabled())
        fill.setAlphaF(0.45);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fill.darker(125), 1.0));
    painter.setBrush(fill);
    painter.drawEllipse(knob.adjusted(0.5, 0.5, -0.5, -0.5));
}

void KorvaneNativeSlider::mousePressEvent(QMouseEvent *event)
{
    beginTracking();
    QSlider::mousePressEvent(event);
}

void KorvaneNativeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (isTracking)
        endTracking();
}

void KorvaneNativeSlider::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        accessibilityPerformIncrement();
        return;
    case Qt::Key_Left:
    case Qt::Key_Down:
        accessibilityPerformDecrement();
        return;
    default:
        QSlider::keyPressEvent(event);
    }
}

KorvaneSliderCoordinator::KorvaneSliderCoordinator(Parent parent, ContextualHelpScheduling &scheduler)
    : m_parent(std::move(parent))
    , m_scheduler(scheduler)
    , m_shownValue(std::numeric_limits<double>::quiet_NaN())
{ }

KorvaneSliderCoordinator::~KorvaneSliderCoordinator()
{
    clearPendingWrite();
    if (m_slider)
        m_slider->onTrackingEnded = nullptr;
}

void KorvaneSliderCoordinator::attach(KorvaneNativeSlider *slider)
{
    m_slider = slider;
    QObject::connect(slider, &KorvaneNativeSlider::userChanged, slider, [this, alive = std::weak_ptr<int>(m_alive)] {
        if (!alive.expired())
            changed();
    });
    slider->onTrackingEnded = [this, alive = std::weak_ptr<int>(m_alive)] {
        if (!alive.expired() && m_slider)
            reconcile();
    };
}

void KorvaneSliderCoordinator::apply(const Parent &parent)
{
    m_parent = parent;
    if (!m_slider)
        return;
    if (!sameValue(m_slider->minimum(), parent.lower) || !sameValue(m_slider->maximum(), parent.upper)) {
        m_slider->setBounds(parent.lower, parent.upper);
        m_shownValue = std::numeric_limits<double>::quiet_NaN();
        clearPendingWrite();
    }
    if (m_slider->step != parent.step)
        m_slider->step = parent.step;
    // While the user drags, the model never moves the knob.
    if (!m_slider->isTracking)
        reconcile();
}

void KorvaneSliderCoordinator::reconcile()
{
    if (!m_slider)
        return;
    const double model = m_parent.value();
    if (m_pending) {
        if (sameValue(model, m_pending->stale)) {
            // The model has not caught up yet: the slider keeps the written value.
            if (!m_pendingTimeout)
                armPendingTimeout();
            return;
        }
        const double written = m_pending->written;
        clearPendingWrite();
        if (sameValue(model, written))
            return;
    }
    if (!sameValue(model, m_shownValue)) {
        m_shownValue = model;
        m_slider->setDoubleValue(model);
    }
}

void KorvaneSliderCoordinator::changed()
{
    if (!m_slider)
        return;
    const double value = m_slider->doubleValue();
    const double snapped = model::SteppedValueGrid::snapped(value, m_parent.lower, m_parent.upper, m_parent.step);
    if (!sameValue(value, snapped))
        m_slider->setDoubleValue(snapped);
    // Moving within one step writes nothing.
    if (sameValue(snapped, m_shownValue))
        return;
    m_shownValue = snapped;
    const double before = m_parent.value();
    m_parent.value.set(snapped);
    clearPendingWrite();
    if (!m_parent.appliesAsynchronously)
        return;
    const double after = m_parent.value();
    if (!sameValue(after, before) || sameValue(before, snapped))
        return;
    m_pending = PendingWrite {snapped, before};
    armPendingTimeout();
}

void KorvaneSliderCoordinator::clearPendingWrite()
{
    m_pending.reset();
    cancelScheduledAction(m_pendingTimeout);
}

void KorvaneSliderCoordinator::armPendingTimeout()
{
    cancelScheduledAction(m_pendingTimeout);
    m_pendingTimeout = m_scheduler.schedule(pendingWriteTimeout, [this, alive = std::weak_ptr<int>(m_alive)] {
        if (!alive.expired())
            pendingWriteExpired();
    });
}

void KorvaneSliderCoordinator::pendingWriteExpired()
{
    m_pendingTimeout.reset();
    if (!m_pending || !m_slider)
        return;
    // A drag still going on keeps the pending write; its end reconciles and arms a new wait.
    if (m_slider->isTracking)
        return;
    clearPendingWrite();
    reconcile();
}

KorvaneSlider::KorvaneSlider(Configuration configuration, ContextualHelpScheduling &scheduler, QWidget *parent)
    : QWidget(parent)
    , m_configuration(std::move(configuration))
    , m_slider(new KorvaneNativeSlider)
    , m_coordinator(coordinatorParent(), scheduler)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_slider);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_coordinator.attach(m_slider);
    apply();
}

KorvaneSlider::~KorvaneSlider()
{
    m_coordinator.clearPendingWrite();
    m_slider->onTrackingEnded = nullptr;
}

void KorvaneSlider::setConfiguration(Configuration configuration)
{
    m_configuration = std::move(configuration);
    apply();
}

void KorvaneSlider::refresh()
{
    apply();
}

double KorvaneSlider::fittingWidth(std::optional<double> proposedWidth)
{
    if (!proposedWidth)
        return 100.0;
    if (std::isinf(*proposedWidth) || std::isnan(*proposedWidth))
        return 200.0;
    if (*proposedWidth <= 0.0)
        return 0.0;
    return *proposedWidth;
}

QSize KorvaneSlider::sizeHint() const
{
    return {static_cast<int>(fittingWidth(std::nullopt)), m_slider->sizeHint().height()};
}

void KorvaneSlider::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        apply();
    QWidget::changeEvent(event);
}

KorvaneSliderCoordinator::Parent KorvaneSlider::coordinatorParent() const
{
    return {m_configuration, m_configuration.appliesAsynchronously};
}

void KorvaneSlider::apply()
{
    m_coordinator.apply(coordinatorParent());
    const QString tooltip = m_configuration.help.value_or(QString());
    if (m_slider->toolTip() != tooltip)
        m_slider->setToolTip(tooltip);
    m_slider->setAccessibleName(m_configuration.accessibilityLabel.value_or(QString()));
    m_slider->setAccessibleDescription(m_configuration.help.value_or(QString()));
    setAutomationIdentifier(*m_slider, m_configuration.automationIdentifier);
    setKorvaneAccessibilityValue(m_slider, m_configuration.accessibilityValueText.value_or(QString()));
    // The fill up to the knob; without a tint the palette's highlight stays.
    QPalette palette = m_slider->palette();
    if (m_configuration.tint)
        palette.setColor(QPalette::Highlight, m_configuration.tint->resolved(korvaneEffectiveAppearance(this)));
    else
        palette.setColor(QPalette::Highlight, this->palette().color(QPalette::Highlight));
    if (palette != m_slider->palette())
        m_slider->setPalette(palette);
}

} // namespace korvane::ui
