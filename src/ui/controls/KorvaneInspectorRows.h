// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneBinding.h"
#include "ui/controls/KorvaneFormField.h"
#include "ui/controls/KorvaneInspectorNumberControls.h"
#include "ui/controls/KorvaneSlider.h"

#include <optional>

class QLineEdit;

namespace korvane::ui {

class KorvaneTextLabel;

/// The value part of a stepped row: an optional prefix, the caller's readout on one line and a
/// stepper at the trailing end. The readout is the caller's; set it again after each change.
class KorvaneInspectorStepperControlBase : public KorvaneInspectorControl
{
    Q_OBJECT

public:
    KorvaneInspectorStepperControlBase(
        const QString &title, const QString &readout, std::optional<QString> prefix, QWidget *parent = nullptr);

    void setReadout(const QString &readout);
    KorvaneTextLabel *readoutLabel() const { return m_readout; }
    KorvaneStepper *stepper() const { return m_stepper; }

private:
    KorvaneTextLabel *m_readout;
    KorvaneStepper *m_stepper;
};

/// A stepper control over values of type @p V moved by steps of type @p S; every click writes
/// the model at once, kept inside the range.
template <typename V, typename S = V> class KorvaneInspectorStepperControl : public KorvaneInspectorStepperControlBase
{
public:
    KorvaneInspectorStepperControl(const QString &title, const KorvaneBinding<V> &value, V lower, V upper, S step,
        const QString &readout, std::optional<QString> prefix = std::nullopt, QWidget *parent = nullptr)
        : KorvaneInspectorStepperControlBase(title, readout, std::move(prefix), parent)
    {
        QObject::connect(stepper(), &KorvaneStepper::stepRequested, this, [value, lower, upper, step](int direction) {
            value.set(KorvaneStepper::stepped(value(), direction, lower, upper, step));
        });
    }
};

/// An inspector row around a stepper control; the stepper is announced by
/// @p accessibilityTitle when given, while the title column shows @p title.
template <typename V, typename S = V> class KorvaneInspectorStepper : public KorvaneInspectorField
{
public:
    KorvaneInspectorStepper(const QString &title, const KorvaneBinding<V> &value, V lower, V upper, S step,
        const QString &readout, std::optional<QString> accessibilityTitle = std::nullopt, QWidget *parent = nullptr)
        : KorvaneInspectorField(title,
            new KorvaneInspectorStepperControl<V, S>(
                accessibilityTitle.value_or(title), value, lower, upper, step, readout),
            {}, {}, std::nullopt, parent)
    { }

    KorvaneInspectorStepperControlBase *control() const
    {
        return static_cast<KorvaneInspectorStepperControlBase *>(content());
    }
};

/// An inspector row with the application's slider and the caller's readout, at least 36
/// points wide and aligned to the trailing edge so the readouts of successive rows line up.
class KorvaneInspectorSlider : public KorvaneInspectorField
{
    Q_OBJECT

public:
    struct Configuration : KorvaneSliderValue
    {
        QString readout;
        std::optional<QString> accessibilityTitle;
        std::optional<QString> help;
        std::optional<model::AutomationIdentifier> automationIdentifier;
    };

    KorvaneInspectorSlider(const QString &title, Configuration configuration, ContextualHelpScheduling &scheduler,
        QWidget *parent = nullptr);

    void setReadout(const QString &readout);
    void refresh();
    KorvaneSlider *slider() const { return m_slider; }
    KorvaneTextLabel *readoutLabel() const { return m_readout; }

private:
    KorvaneSlider *m_slider;
    KorvaneTextLabel *m_readout;
};

/// The value part of a row that edits a text: an optional prefix and a field whose every edit
/// goes straight into the binding. With a focus binding the caller can move focus into the
/// field (set it and refresh) and learns when focus leaves.
class KorvaneInspectorTextControl : public KorvaneInspectorControl
{
    Q_OBJECT

public:
    KorvaneInspectorTextControl(const QString &title, const KorvaneBinding<QString> &text,
        std::optional<QString> prompt = std::nullopt, std::optional<QString> prefix = std::nullopt,
        const std::optional<model::AutomationIdentifier> &automationIdentifier = std::nullopt,
        std::optional<KorvaneBinding<bool>> isFocused = std::nullopt, QWidget *parent = nullptr);

    void refresh();
    QLineEdit *field() const { return m_field; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KorvaneBinding<QString> m_text;
    std::optional<KorvaneBinding<bool>> m_isFocused;
    QLineEdit *m_field;
};

} // namespace korvane::ui
