// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/automation/AutomationIdentifier.h"
#include "model/text/ScientificNumberFormat.h"
#include "ui/controls/KorvaneBinding.h"
#include "ui/controls/KorvaneFormField.h"

#include <QtWidgets/QWidget>

#include <optional>

class QLineEdit;
class QToolButton;

namespace korvane::ui {

class KorvaneTextLabel;

/// Reads a typed whole number for a field with a closed range.
namespace KorvaneInspectorIntegerParser {

/// The digits of @p text (trimmed, every "," dropped), clamped down to @p upper when above it;
/// none when the text is empty, holds anything but the ASCII digits 0-9 (so no sign) or reads
/// below @p lower. Never overflows, however many digits there are.
std::optional<qint64> parse(const QString &text, qint64 lower, qint64 upper);

} // namespace KorvaneInspectorIntegerParser

/// The small word in front of a field ("from", "to"): `label` in `textMuted`.
KorvaneTextLabel *korvaneInspectorControlPrefix(const QString &text);

/// The two arrows of a stepper; each press moves a value by one step within its range.
class KorvaneStepper : public QWidget
{
    Q_OBJECT

public:
    explicit KorvaneStepper(const QString &title, QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

    /// @p value moved one step up (@p direction > 0) or down, kept inside [@p lower, @p upper].
    template <typename V, typename S> static V stepped(V value, int direction, V lower, V upper, S step)
    {
        if (direction > 0)
            return value >= upper || upper - value <= step ? upper : static_cast<V>(value + step);
        return value <= lower || value - lower <= step ? lower : static_cast<V>(value - step);
    }

Q_SIGNALS:
    /// +1 for up, -1 for down.
    void stepRequested(int direction);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

/// The text, focus and commit rules of the integer field.
class KorvaneInspectorIntegerFieldState
{
public:
    KorvaneInspectorIntegerFieldState(const KorvaneBinding<qint64> &value, qint64 lower, qint64 upper);

    /// @p value as the field shows it: plain ASCII digits, a leading "-" when negative.
    static QString formattedValue(qint64 value);

    QString text() const { return m_text; }
    bool isFocused() const { return m_isFocused; }
    /// The user edits the text.
    void setText(const QString &text) { m_text = text; }
    /// Focus arrives or leaves; leaving commits.
    void setFocused(bool focused);
    /// Return: parses the text, writes the model when the result differs, and shows the
    /// result (or, for refused text, the model's value) again.
    void commitText();
    /// The model may have changed: the text follows it unless the field is being edited.
    void modelChanged();

private:
    KorvaneBinding<qint64> m_value;
    qint64 m_lower;
    qint64 m_upper;
    QString m_text;
    bool m_isFocused = false;
};

/// An inspector row that edits a whole number within a range: its own text committed on Return
/// or when focus leaves, numbers above the range clamped to its upper bound, anything else
/// refused.
class KorvaneInspectorIntegerControl : public QWidget
{
    Q_OBJECT

public:
    KorvaneInspectorIntegerControl(const QString &title, const KorvaneBinding<qint64> &value, qint64 lower,
        qint64 upper, const std::optional<model::AutomationIdentifier> &automationIdentifier = std::nullopt,
        QWidget *parent = nullptr);

    /// The model may have changed.
    void refresh();
    QLineEdit *field() const { return m_field; }
    const KorvaneInspectorIntegerFieldState &state() const { return m_state; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showState();

    KorvaneInspectorIntegerFieldState m_state;
    QLineEdit *m_field;
};

/// The value part of an inspector row that edits a double: an optional prefix, a field that
/// shows the value through @p format and writes what it reads leniently when the edit is
/// committed (never clamped), an optional unit and an optional stepper.
class KorvaneInspectorNumberControl : public KorvaneInspectorControl
{
    Q_OBJECT

public:
    struct Stepper
    {
        double lower = 0.0;
        double upper = 0.0;
        double step = 1.0;
    };

    KorvaneInspectorNumberControl(const QString &title, const KorvaneBinding<double> &value,
        model::ScientificNumberFormat format = {}, std::optional<QString> prefix = std::nullopt,
        std::optional<QString> unit = std::nullopt, std::optional<Stepper> stepper = std::nullopt,
        const std::optional<model::AutomationIdentifier> &automationIdentifier = std::nullopt,
        QWidget *parent = nullptr);

    /// Shows the model's value, unless the user is typing.
    void refresh();
    QLineEdit *field() const { return m_field; }
    KorvaneStepper *stepper() const { return m_stepper; }

private:
    void commit();

    KorvaneBinding<double> m_value;
    model::ScientificNumberFormat m_format;
    std::optional<Stepper> m_range;
    QLineEdit *m_field;
    KorvaneStepper *m_stepper = nullptr;
};

} // namespace korvane::ui
