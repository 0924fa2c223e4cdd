// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneViewSwitch.h"

#include "ui/controls/KorvaneAccessibility.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>

#include <cmath>

namespace korvane::ui {

KorvaneViewSwitchButton::KorvaneViewSwitchButton(const KorvaneTabOptionLook &option, QWidget *parent)
    : QAbstractButton(parent)
    , m_option(option)
{
    setFont(KorvaneFont::control());
    setText(option.title);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(22);
    applyKorvaneTabOptionAnnotations(this, option, option.help);
}

void KorvaneViewSwitchButton::setSelected(bool selected)
{
    if (selected == m_isSelected)
        return;
    m_isSelected = selected;
    setKorvaneAccessibilitySelected(this, selected);
    update();
}

const KorvaneDynamicColor &KorvaneViewSwitchButton::labelColor() const
{
    if (!isEnabled())
        return KorvaneColor::textMuted();
    return m_isSelected ? KorvaneColor::selectionText() : KorvaneColor::textSecondary();
}

QSize KorvaneViewSwitchButton::sizeHint() const
{
    return {static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))), 22};
}

void KorvaneViewSwitchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    if (m_isSelected) {
        fillRoundedRect(painter, rect(), 4.0, KorvaneColor::selectionSoft().resolved(appearance));
        strokeRoundedRectInside(painter, rect(), 4.0, KorvaneColor::accentRule().resolved(appearance));
    }
    painter.setPen(labelColor().resolved(appearance));
    drawShrinkingText(painter, rect(), text(), font(), 0.85, Qt::AlignCenter);
}

KorvaneViewSwitchView::KorvaneViewSwitchView(const QList<KorvaneTabOptionLook> &options, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    for (qsizetype i = 0; i < options.size(); ++i) {
        const KorvaneTabOptionLook &option = options[i];
        auto *button = new KorvaneViewSwitchButton(option);
        connect(button, &QAbstractButton::clicked, this, [this, i] { Q_EMIT optionClicked(static_cast<int>(i)); });
        m_buttons.append(button);
        QWidget *unit = option.contextualHelp
            ? contextualHelpIfPresent(button, option.contextualHelp->title, option.contextualHelp->detail)
            : button;
        unit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Options share the width equally, whatever their titles.
        row->addWidget(unit, 1);
    }
    setFixedHeight(26);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void KorvaneViewSwitchView::setSelectedOptions(const QList<bool> &selected)
{
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setSelected(selected.value(i, false));
}

void KorvaneViewSwitchView::setOptionEnabled(int index, bool enabled)
{
    if (KorvaneViewSwitchButton *button = m_buttons.value(index))
        button->setEnabled(enabled);
}

void KorvaneViewSwitchView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    fillRoundedRect(painter, rect(), 5.0, KorvaneColor::surfaceInset().resolved(appearance));
    strokeRoundedRectInside(painter, rect(), 5.0, KorvaneColor::hairline().resolved(appearance));
}

} // namespace korvane::ui
