// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneInspectorControls.h"

#include "ui/controls/KorvaneSurfaces.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>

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

void KorvaneInspectorCheckbox::paintEvent(QPaintEvent *)
{
    // The style draws the box and the title; the mark is drawn here, since Fusion draws it in the
    // text colour whatever the palette's highlight says.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool checked = option.state.testFlag(QStyle::State_On);
    option.state = (option.state & ~QStyle::State_On) | QStyle::State_Off;
    painter.drawControl(QStyle::CE_CheckBox, option);
    if (!checked)
        return;
    const QRectF box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    QPainterPath mark;
    mark.moveTo(box.left() + 0.24 * box.width(), box.top() + 0.52 * box.height());
    mark.lineTo(box.left() + 0.43 * box.width(), box.top() + 0.72 * box.height());
    mark.lineTo(box.left() + 0.78 * box.width(), box.top() + 0.28 * box.height());
    const QColor ink = isEnabled() ? palette().color(QPalette::Highlight)
                                   : palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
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
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) + buttonSymbolExtent(icon()))) + 18,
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
    drawButtonSymbolAndTitle(painter, QRectF(rect()).adjusted(9, 0, -9, 0), icon(), this->text(), font(),
        text.resolved(appearance), devicePixelRatioF());
}

} // namespace korvane::ui
