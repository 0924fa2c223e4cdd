// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/ValidatedNumericTextField.h"

#include "io/NumberReading.h"
#include "model/text/NumberText.h"
#include "ui/theme/KorvaneFont.h"

#include <cmath>

namespace korvane::ui {

ValidatedNumericTextField::ValidatedNumericTextField(
    const QString &placeholder, const KorvaneBinding<double> &value, QWidget *parent)
    : QLineEdit(parent)
    , m_value(value)
{
    setPlaceholderText(placeholder);
    setFont(KorvaneFont::monoValue());
    connect(this, &QLineEdit::textEdited, this, [this](const QString &typed) {
        if (!hasFocus())
            return;
        if (const std::optional<double> number = readValue(typed))
            m_value.set(*number);
    });
    connect(this, &QLineEdit::returnPressed, this, &ValidatedNumericTextField::commitOrReset);
    showValue(m_value());
}

std::optional<double> ValidatedNumericTextField::readValue(const QString &text)
{
    QString trimmed = text.trimmed();
    trimmed.replace(u',', u'.');
    const std::optional<double> number = io::readCLocaleNumber(trimmed.toStdString());
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

QString ValidatedNumericTextField::displayText(double value)
{
    return model::formatNumber(value, 'g', 6);
}

void ValidatedNumericTextField::showValue(double value)
{
    m_shownText = displayText(value);
    setText(m_shownText);
}

void ValidatedNumericTextField::refresh()
{
    if (!hasFocus())
        showValue(m_value());
}

void ValidatedNumericTextField::setValueBinding(const KorvaneBinding<double> &value)
{
    m_value = value;
    refresh();
}

void ValidatedNumericTextField::focusInEvent(QFocusEvent *event)
{
    showValue(m_value());
    QLineEdit::focusInEvent(event);
}

void ValidatedNumericTextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    commitOrReset();
}

void ValidatedNumericTextField::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    if (!hasFocus())
        showValue(m_value());
}

void ValidatedNumericTextField::commitOrReset()
{
    // The text as it was shown stands for the value itself, not for its six-digit rounding.
    if (text() == m_shownText) {
        showValue(m_value());
        return;
    }
    if (const std::optional<double> number = readValue(text())) {
        m_value.set(*number);
        showValue(*number);
        return;
    }
    showValue(m_value());
}

} // namespace korvane::ui
