// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportSymbol.h"

#include "ui/shell/titlebar/TitlebarSymbol.h"
#include "ui/theme/KorvaneAppearance.h"

#include <QtCore/QHash>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace korvane::ui {

namespace {

// The hand-drawn forms of the symbols the controls and tabs need, scaled to the frame.
bool paintFallback(QPainter &painter, const QString &symbol, const QRectF &frame, const QColor &tint)
{
    const double side = std::min(frame.width(), frame.height()) * 0.7;
    const QPointF centre = frame.center();
    const auto at = [&](double x, double y) { return centre + QPointF(x * side, y * side); };
    QPen pen(tint, std::max(1.2, side / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    bool drawn = true;
    if (symbol == u"xmark") {
        painter.drawLine(at(-0.35, -0.35), at(0.35, 0.35));
        painter.drawLine(at(-0.35, 0.35), at(0.35, -0.35));
    } else if (symbol == u"chevron.down") {
        painter.drawPolyline(QPolygonF({at(-0.35, -0.15), at(0, 0.2), at(0.35, -0.15)}));
    } else if (symbol == u"plus") {
        painter.drawLine(at(-0.4, 0), at(0.4, 0));
        painter.drawLine(at(0, -0.4), at(0, 0.4));
    } else if (symbol == u"square" || symbol == u"checkmark.square.fill") {
        const QRectF box(at(-0.5, -0.5), at(0.5, 0.5));
        pen.setWidthF(1.0);
        painter.setPen(pen);
        if (symbol == u"square") {
            painter.drawRoundedRect(box, side * 0.18, side * 0.18);
        } else {
            painter.setBrush(tint);
            painter.drawRoundedRect(box, side * 0.18, side * 0.18);
            pen.setColor(Qt::white);
            pen.setWidthF(std::max(1.2, side / 7.0));
            painter.setPen(pen);
            painter.drawPolyline(QPolygonF({at(-0.25, 0), at(-0.05, 0.2), at(0.28, -0.2)}));
        }
    } else if (symbol == u"doc.text") {
        QPainterPath page;
        page.moveTo(at(-0.35, -0.5));
        page.lineTo(at(0.15, -0.5));
        page.lineTo(at(0.35, -0.3));
        page.lineTo(at(0.35, 0.5));
        page.lineTo(at(-0.35, 0.5));
        page.closeSubpath();
        pen.setWidthF(1.0);
        painter.setPen(pen);
        painter.drawPath(page);
        for (const double y : {-0.1, 0.1, 0.3})
            painter.drawLine(at(-0.18, y), at(0.18, y));
    } else if (symbol == u"square.stack") {
        pen.setWidthF(1.0);
        painter.setPen(pen);
        painter.drawRoundedRect(QRectF(at(-0.5, -0.2), at(0.2, 0.5)), side * 0.08, side * 0.08);
        painter.drawPolyline(QPolygonF({at(-0.3, -0.3), at(-0.3, -0.4), at(0.4, -0.4), at(0.4, 0.3), at(0.3, 0.3)}));
    } else if (symbol == u"checkmark") {
        painter.drawPolyline(QPolygonF({at(-0.35, 0), at(-0.1, 0.28), at(0.38, -0.3)}));
    } else {
        drawn = false;
    }
    painter.restore();
    return drawn;
}

} // namespace

QString dataImportThemeIconName(const QString &symbol)
{
    static const QHash<QString, QString> names {
        {QStringLiteral("doc.text"), QStringLiteral("text-x-generic-symbolic")},
        {QStringLiteral("square.stack"), QStringLiteral("edit-copy-symbolic")},
        {QStringLiteral("link"), QStringLiteral("insert-link-symbolic")},
        {QStringLiteral("bolt.fill"), QStringLiteral("media-flash-symbolic")},
        {QStringLiteral("tray.and.arrow.down"), QStringLiteral("folder-download-symbolic")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("emblem-ok-symbolic")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("dialog-warning-symbolic")},
        {QStringLiteral("desktopcomputer"), QStringLiteral("computer-symbolic")},
        {QStringLiteral("doc.on.clipboard"), QStringLiteral("edit-paste-symbolic")},
        {QStringLiteral("server.rack"), QStringLiteral("network-server-symbolic")},
        {QStringLiteral("folder"), QStringLiteral("folder-symbolic")},
        {QStringLiteral("trash"), QStringLiteral("user-trash-symbolic")},
    };
    return names.value(symbol);
}

void paintDataImportSymbol(QPainter &painter, const QString &symbol, const QRectF &frame, const QColor &tint)
{
    if (paintFallback(painter, symbol, frame, tint))
        return;
    const QString name = dataImportThemeIconName(symbol);
    if (!name.isEmpty())
        paintTitlebarSymbol(painter, name, frame, tint);
}

DataImportSymbolView::DataImportSymbolView(
    const QString &symbol, const KorvaneDynamicColor &tint, int size, QWidget *parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_tint(&tint)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DataImportSymbolView::setSymbol(const QString &symbol, const KorvaneDynamicColor &tint)
{
    if (symbol == m_symbol && &tint == m_tint)
        return;
    m_symbol = symbol;
    m_tint = &tint;
    update();
}

void DataImportSymbolView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintDataImportSymbol(painter, m_symbol, rect(), m_tint->resolved(korvaneEffectiveAppearance(this)));
}

} // namespace korvane::ui
