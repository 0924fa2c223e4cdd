// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/TitlebarSymbol.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace korvane::ui {

void paintTitlebarSymbol(QPainter &painter, const QString &name, const QRectF &frame, const QColor &tint)
{
    const QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QPixmap image = icon.pixmap(frame.size().toSize(), ratio);
    if (image.isNull())
        return;
    // The theme's own colours give way to the tint; only the image's shape stays.
    QPainter tinting(&image);
    tinting.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tinting.fillRect(image.rect(), tint);
    tinting.end();
    const QSizeF size = image.deviceIndependentSize();
    painter.drawPixmap(QRectF(frame.center() - QPointF(size.width(), size.height()) / 2, size), image, image.rect());
}

} // namespace korvane::ui
