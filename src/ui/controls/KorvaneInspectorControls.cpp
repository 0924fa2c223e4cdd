// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneInspectorControls.h"

#include "ui/controls/KorvaneSurfaces.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <cmath>

namespace korvane::ui {

KorvaneInspectorCheckbox::KorvaneInspectorCheckbox(
    const QString &title, const KorvaneBinding<bool> &isOn, std::optional<QString> accessibilityTitle, QWidget *parent)
    : QCheckBox(title, parent)
    , m_isOn(isOn)
{
    setFont(KorvaneFont::monoValue());
    setAccessibleName(accessibilityTitle.value_or(title));
    connect(this, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_isOn() != checked)
            m_isOn.set(checked);
    });
    applyColors();
    refresh();
}

void KorvaneInspectorCheckbox::refresh()
{
    const bool on = m_isOn();
    if (isChecked() != on)
        setChecked(on);
}

void KorvaneInspectorCheckbox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::PaletteChange)
        applyColors();
    QCheckBox::changeEvent(event);
}

void KorvaneInspectorCheckbox::applyColors()
{
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    QPalette palette = this->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, KorvaneColor::text().resolved(appearance));
        palette.setColor(group, QPalette::Highlight, KorvaneColor::accent().resolved(appearance));
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, KorvaneColor::textMuted().resolved(appearance));
    if (palette != this->palette())
        setPalette(palette);
}

KorvaneInspectorToggleField::KorvaneInspectorToggleField(const QString &title, const QString &toggleTitle,
    const KorvaneBinding<bool> &isOn, const QString &help, QWidget *parent)
    : KorvaneInspectorField(title, new KorvaneInspectorCheckbox(toggleTitle, isOn), help, {}, std::nullopt, parent)
{ }

KorvaneInspectorNote::KorvaneInspectorNote(const QString &text, QWidget *parent)
    : KorvaneTextLabel(text, KorvaneFont::caption(), KorvaneColor::textMuted(), parent)
{
    setWraps(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

KorvaneInspectorButton::KorvaneInspectorButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setFont(KorvaneFont::control());
}

QSize KorvaneInspectorButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))) + 18,
        std::max(26, static_cast<int>(std::ceil(metrics.height())))};
}

void KorvaneInspectorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    const KorvaneDynamicColor &fill = isDown() ? KorvaneColor::selectionSoft() : KorvaneColor::controlFill();
    fillRoundedRect(painter, rect(), 5.0, fill.resolved(appearance));
    strokeRoundedRectInside(painter, rect(), 5.0, KorvaneColor::fieldStroke().resolved(appearance));
    const KorvaneDynamicColor &text = isEnabled() ? KorvaneColor::text() : KorvaneColor::textMuted();
    painter.setPen(text.resolved(appearance));
    painter.setFont(font());
    painter.drawText(QRectF(rect()).adjusted(9, 0, -9, 0), Qt::AlignCenter | Qt::TextSingleLine, this->text());
}

} // namespace korvane::ui
