// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/WorkspaceSymbolButton.h"

#include "ui/theme/KorvaneAppearance.h"
#include "ui/workspace/WorkspaceSymbols.h"

#include <QtGui/QPainter>

namespace korvane::ui {

QColor chromeColor(const KorvaneDynamicColor &color, const QWidget *widget)
{
    return color.resolved(korvaneEffectiveAppearance(widget));
}

WorkspaceSymbolButton::WorkspaceSymbolButton(const QString &symbol, const QString &label, QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
{
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setLabel(label);
}

void WorkspaceSymbolButton::setSymbol(const QString &symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    update();
}

void WorkspaceSymbolButton::setLabel(const QString &label)
{
    setToolTip(label);
    setAccessibleName(label);
}

void WorkspaceSymbolButton::setTint(const KorvaneDynamicColor &tint)
{
    if (m_tint == &tint)
        return;
    m_tint = &tint;
    update();
}

void WorkspaceSymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(drawnOpacity());
    // The control font's 11 points, drawn as a 13-point symbol.
    const QRectF frame(QPointF(0, 0), QSizeF(13, 13));
    paintWorkspaceSymbol(
        painter, m_symbol, frame.translated(QRectF(rect()).center() - frame.center()), chromeColor(*m_tint, this));
}

} // namespace korvane::ui
