// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shared/VariablesPanelScopeSwitch.h"

#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/help/ContextualHelpIcon.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>

namespace korvane::ui {

using model::VariablesPanelScope;

VariablesPanelScopeToggle::VariablesPanelScopeToggle(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFixedSize(sizeHint());
    setAccessibleName(QStringLiteral("Variables scope"));
}

void VariablesPanelScopeToggle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2.0;
    fillRoundedRect(painter, track, radius,
        (isChecked() ? KorvaneColor::accent() : KorvaneColor::controlFill()).resolved(appearance));
    strokeRoundedRect(painter, track, radius, KorvaneColor::fieldStroke().resolved(appearance));
    const double knob = track.height() - 3.0;
    const double x = isChecked() ? track.right() - knob - 1.5 : track.left() + 1.5;
    painter.setBrush(Qt::white);
    painter.setPen(QPen(KorvaneColor::fieldStroke().resolved(appearance), 0.5));
    painter.drawEllipse(QRectF(x, track.top() + 1.5, knob, knob));
}

VariablesPanelScopeSwitch::VariablesPanelScopeSwitch(
    const KorvaneBinding<VariablesPanelScope> &scope, bool canEditScope, const std::optional<QString> &lockedTooltip,
    QWidget *parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_canEdit(canEditScope)
    , m_all(new KorvaneTextLabel(QStringLiteral("All"), KorvaneFont::caption(), KorvaneColor::text()))
    , m_figure(new KorvaneTextLabel(QStringLiteral("Figure"), KorvaneFont::caption(), KorvaneColor::text()))
    , m_toggle(new VariablesPanelScopeToggle)
{
    setObjectName(QStringLiteral("variables-panel-scope-switch"));
    setAccessibleName(QStringLiteral("Variables scope"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->setSizeConstraint(QLayout::SetNoConstraint);
    row->addWidget(m_all);
    row->addWidget(m_toggle);
    row->addWidget(m_figure);
    m_toggle->setEnabled(canEditScope);
    if (!canEditScope && lockedTooltip && !lockedTooltip->trimmed().isEmpty()) {
        row->addSpacing(-2);
        row->addWidget(new ContextualHelpIcon(QStringLiteral("Variables scope"), *lockedTooltip));
        m_hasHelp = true;
    }
    if (!canEditScope) {
        auto *dim = new QGraphicsOpacityEffect(this);
        dim->setOpacity(drawnOpacity());
        setGraphicsEffect(dim);
    }
    connect(m_toggle, &QAbstractButton::toggled, this, [this](bool figureOnly) {
        if (m_canEdit && m_scope.set)
            m_scope.set(figureOnly ? VariablesPanelScope::figureOnly : VariablesPanelScope::all);
        refresh();
    });
    refresh();
}

void VariablesPanelScopeSwitch::refresh()
{
    const bool figureOnly = m_scope() == VariablesPanelScope::figureOnly;
    {
        const QSignalBlocker quiet(m_toggle);
        m_toggle->setChecked(figureOnly);
    }
    m_toggle->setAccessibleDescription(figureOnly ? QStringLiteral("Figure") : QStringLiteral("All"));
    m_all->setColors(figureOnly ? KorvaneColor::textMuted() : KorvaneColor::text(), KorvaneColor::textMuted());
    m_figure->setColors(figureOnly ? KorvaneColor::text() : KorvaneColor::textMuted(), KorvaneColor::textMuted());
}

QSize VariablesPanelScopeSwitch::minimumSizeHint() const
{
    return {m_toggle->sizeHint().width() + (m_hasHelp ? 26 : 0), m_toggle->sizeHint().height()};
}

bool VariablesPanelScopeSwitch::showsCaptions() const
{
    return !m_all->isHidden();
}

void VariablesPanelScopeSwitch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateCaptions();
}

void VariablesPanelScopeSwitch::updateCaptions()
{
    const int captions = m_all->sizeHint().width() + m_figure->sizeHint().width() + 12;
    const int needed = m_toggle->width() + captions + (m_hasHelp ? 26 : 0);
    const bool fits = width() >= needed;
    m_all->setVisible(fits);
    m_figure->setVisible(fits);
}

} // namespace korvane::ui
