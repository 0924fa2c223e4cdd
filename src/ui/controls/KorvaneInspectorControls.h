// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneBinding.h"
#include "ui/controls/KorvaneFormField.h"
#include "ui/controls/KorvaneTextLabel.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <optional>

namespace korvane::ui {

/// A check box with a one-line title in `monoValue`: `text`, or `textMuted` while disabled.
/// Its mark is drawn in the accent. A screen reader announces @p accessibilityTitle when given.
class KorvaneInspectorCheckbox : public QCheckBox
{
    Q_OBJECT

public:
    KorvaneInspectorCheckbox(const QString &title, const KorvaneBinding<bool> &isOn,
        std::optional<QString> accessibilityTitle = std::nullopt, QWidget *parent = nullptr);

    void refresh();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyColors();

    KorvaneBinding<bool> m_isOn;
};

/// An inspector row whose title names the setting and whose content is a check box with its
/// own clickable title.
class KorvaneInspectorToggleField : public KorvaneInspectorField
{
    Q_OBJECT

public:
    KorvaneInspectorToggleField(const QString &title, const QString &toggleTitle, const KorvaneBinding<bool> &isOn,
        const QString &help = {}, QWidget *parent = nullptr);

    KorvaneInspectorCheckbox *checkbox() const { return static_cast<KorvaneInspectorCheckbox *>(content()); }
};

/// A muted explanatory paragraph that wraps over as many lines as it needs.
class KorvaneInspectorNote : public KorvaneTextLabel
{
    Q_OBJECT

public:
    explicit KorvaneInspectorNote(const QString &text, QWidget *parent = nullptr);
};

/// A small button inside an inspector: a one-line label on a `controlFill` rounded rectangle
/// with a `fieldStroke` outline, tinted `selectionSoft` while pressed; a disabled one mutes
/// only its text. An icon, when set, is drawn in the text's colour before the label.
class KorvaneInspectorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KorvaneInspectorButton(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace korvane::ui
