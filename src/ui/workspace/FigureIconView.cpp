// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureIconView.h"

#include "ui/theme/KorvaneFont.h"
#include "ui/workspace/WorkspaceSymbols.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace korvane::ui {

FigureIconView::FigureIconView(const QString &icon, const QColor &color, double size, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_color(color)
    , m_size(size)
{ }

bool FigureIconView::drawsAsText(const QString &icon)
{
    return icon.contains(u'(');
}

double FigureIconView::textSize(double size)
{
    return std::max(size * 0.72, 10.0);
}

void FigureIconView::paint(
    QPainter &painter, const QRectF &frame, const QString &icon, const QColor &color, double size)
{
    if (drawsAsText(icon)) {
        // Shown as written, never looked up for translation.
        painter.save();
        painter.setFont(KorvaneFont::systemFont(qRound(textSize(size)), QFont::DemiBold));
        painter.setPen(color);
        painter.drawText(frame, Qt::AlignCenter, icon);
        painter.restore();
        return;
    }
    const QRectF square(frame.center() - QPointF(size, size) / 2, QSizeF(size, size));
    paintWorkspaceSymbol(painter, icon, square, color);
}

QSize FigureIconView::sizeHint() const
{
    const int side = qCeil(m_size);
    return {side, side};
}

void FigureIconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, rect(), m_icon, m_color, m_size);
}

} // namespace korvane::ui
