// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneBinding.h"

#include <QtWidgets/QLineEdit>

#include <optional>

namespace korvane::ui {

/// A text field bound to one double. A typed text that reads as a finite number (blanks around
/// it ignored, a comma read as a point) is applied at once while the field has the focus; on
/// Return or when the focus leaves, the text is committed or reset to the last valid value,
/// always shown as "%.6g" in the C locale. A text left as it was shown writes nothing back,
/// so merely passing through the field never rounds the value to six digits.
class ValidatedNumericTextField : public QLineEdit
{
    Q_OBJECT

public:
    ValidatedNumericTextField(const QString &placeholder, const KorvaneBinding<double> &value, QWidget *parent = nullptr);

    /// The value may have changed elsewhere: shown again unless the field has the focus.
    void refresh();
    /// The parent's newest binding; refreshes.
    void setValueBinding(const KorvaneBinding<double> &value);

    /// The reading rule: trimmed, commas read as points, the whole rest a finite number.
    static std::optional<double> readValue(const QString &text);
    /// The display format: "%.6g" without locale.
    static QString displayText(double value);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void commitOrReset();
    void showValue(double value);

    KorvaneBinding<double> m_value;
    /// The text last put into the field from the value.
    QString m_shownText;
};

} // namespace korvane::ui
