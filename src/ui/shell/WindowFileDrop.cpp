// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/WindowFileDrop.h"

#include "ui/controls/KorvaneSurfaces.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QMimeData>
#include <QtGui/QFontMetricsF>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

namespace korvane::ui {

bool WindowFileDropPolicy::isAnySheetOrModalPresented()
{
    if (QApplication::activeModalWidget())
        return true;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return window->isVisible() && (window->windowModality() != Qt::NonModal || window->windowType() == Qt::Sheet);
    });
}

QList<QUrl> droppedFileURLs(const QMimeData *data)
{
    QList<QUrl> files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url);
    }
    return files;
}

const QString WindowFileDropOverlay::title = QStringLiteral("Drop to import");
const QString WindowFileDropOverlay::message
    = QStringLiteral("Files open in Import & Assign. Korvane workspaces open directly.");

WindowFileDropOverlay::WindowFileDropOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("window-file-drop-overlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WindowFileDropOverlay::paintEvent(QPaintEvent *)
{
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), KorvaneColor::fileDropScrim().resolved(appearance));

    // The card: symbol, title and message stacked, padded 32 across and 20 down, at most 320
    // wide and 20 inside the window's edges.
    const QFontMetricsF titleMetrics(KorvaneFont::title());
    const QFontMetricsF messageMetrics(KorvaneFont::caption());
    const double textWidth = std::min(320.0, width() - 40.0) - 64.0;
    const QRectF messageBounds
        = messageMetrics.boundingRect(QRectF(0, 0, textWidth, 1000), Qt::AlignHCenter | Qt::TextWordWrap, message);
    const double symbolSize = 28.0;
    const double contentHeight = symbolSize + 12.0 + titleMetrics.height() + 4.0 + messageBounds.height();
    const double cardWidth = std::min(320.0, std::max(0.0, width() - 40.0));
    QRectF card(0, 0, cardWidth, contentHeight + 40.0);
    card.moveCenter(QRectF(rect()).center());

    painter.save();
    painter.translate(0, 10);
    fillRoundedRect(painter, card.adjusted(-4, -4, 4, 4), 10, QColor(0, 0, 0, 40));
    painter.restore();
    paintKorvaneSurface(painter, card, KorvaneSurfaceLevel::elevated, 6, true, appearance);

    double y = card.top() + 20.0;
    const QIcon symbol = QIcon::fromTheme(QStringLiteral("document-import"));
    const QRectF symbolRect(card.center().x() - symbolSize / 2, y, symbolSize, symbolSize);
    if (!symbol.isNull()) {
        symbol.paint(&painter, symbolRect.toRect());
    } else {
        // A tray with a downward arrow, in the accent colour.
        QPen pen(KorvaneColor::accent().resolved(appearance), 2.0);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        const QPointF c = symbolRect.center();
        painter.drawLine(QPointF(c.x(), symbolRect.top() + 2), QPointF(c.x(), c.y() + 4));
        painter.drawLine(QPointF(c.x() - 6, c.y() - 2), QPointF(c.x(), c.y() + 4));
        painter.drawLine(QPointF(c.x() + 6, c.y() - 2), QPointF(c.x(), c.y() + 4));
        painter.drawPolyline(QList<QPointF> {QPointF(symbolRect.left() + 2, c.y() + 2),
            QPointF(symbolRect.left() + 2, symbolRect.bottom() - 2),
            QPointF(symbolRect.right() - 2, symbolRect.bottom() - 2), QPointF(symbolRect.right() - 2, c.y() + 2)});
    }
    y += symbolSize + 12.0;

    painter.setFont(KorvaneFont::title());
    painter.setPen(KorvaneColor::text().resolved(appearance));
    painter.drawText(QRectF(card.left() + 32, y, card.width() - 64, titleMetrics.height()), Qt::AlignHCenter, title);
    y += titleMetrics.height() + 4.0;
    painter.setFont(KorvaneFont::caption());
    painter.setPen(KorvaneColor::textSecondary().resolved(appearance));
    painter.drawText(QRectF(card.left() + 32, y, card.width() - 64, messageBounds.height()),
        Qt::AlignHCenter | Qt::TextWordWrap, message);
}

} // namespace korvane::ui
