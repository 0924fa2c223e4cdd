// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/CardHeaderActionButton.h"

#include "ui/controls/KorvaneIntervalTextField.h"
#include "ui/workspace/WorkspaceSymbolButton.h"
#include "ui/workspace/WorkspaceSymbols.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLineEdit>

namespace korvane::ui {

CardHeaderActionButton::CardHeaderActionButton(
    const QString &title, const QString &systemImage, bool isDisabled, std::function<void()> action, QWidget *parent)
    : QAbstractButton(parent)
    , m_systemImage(systemImage)
    , m_action(std::move(action))
    , m_editingWindow(std::make_shared<KorvaneEditingWindowReference>())
{
    setFixedSize(24, 20);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setEnabled(!isDisabled);
    setToolTip(title);
    setAccessibleName(title);
    new KorvaneEditingWindowAnchor(m_editingWindow, this);
    connect(this, &QAbstractButton::clicked, this, &CardHeaderActionButton::run);
}

CardHeaderActionButton::~CardHeaderActionButton() = default;

QWidget *CardHeaderActionButton::editingWindow() const
{
    // A button on its own is no window that edits anything.
    QWidget *window = m_editingWindow->window;
    return window == this ? nullptr : window;
}

void CardHeaderActionButton::run()
{
    if (QWidget *window = editingWindow()) {
        // A field that does not accept its text keeps the focus: the click does nothing.
        if (const auto *field = qobject_cast<const QLineEdit *>(window->focusWidget());
            field && !field->hasAcceptableInput())
            return;
        m_editingWindow->endEditing();
    }
    if (m_action)
        m_action();
}

void CardHeaderActionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool disabled = !isEnabled();
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = capsule.height() / 2;
    QColor fill = chromeColor(disabled ? KorvaneColor::surfaceInset() : KorvaneColor::actionPrimarySoft(), this);
    if (disabled)
        fill.setAlphaF(fill.alphaF() * 0.72);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(capsule, radius, radius);
    painter.setPen(QPen(chromeColor(disabled ? KorvaneColor::rule() : KorvaneColor::actionPrimary(), this), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(capsule, radius, radius);
    // An 11-point semibold symbol.
    const QRectF glyph(QRectF(rect()).center() - QPointF(5.5, 5.5), QSizeF(11, 11));
    paintWorkspaceSymbol(painter, m_systemImage, glyph,
        chromeColor(disabled ? KorvaneColor::textMuted() : KorvaneColor::actionSecondaryText(), this));
}

} // namespace korvane::ui
