// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportNewBadge.h"

#include "ui/theme/KorvaneAppearance.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

namespace korvane::ui {

namespace {

const QString newText = QStringLiteral("New");

} // namespace

DataImportNewBadge::DataImportNewBadge(const QFont &font, QWidget *parent)
    : QWidget(parent)
{
    setFont(font);
    setAccessibleName(newText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DataImportNewBadge::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(newText) + 8)), int(std::ceil(metrics.height() + 2))};
}

void DataImportNewBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    const QRectF capsule = rect();
    QPainterPath shape;
    shape.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.fillPath(shape, KorvaneColor::selectionSoft().resolved(appearance));
    painter.setPen(KorvaneColor::selectionText().resolved(appearance));
    painter.setFont(font());
    painter.drawText(capsule, Qt::AlignCenter, newText);
}

DataImportMiddleElidedLabel::DataImportMiddleElidedLabel(
    const QString &text, const QFont &font, const KorvaneDynamicColor &color, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_color(&color)
{
    setFont(font);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString DataImportMiddleElidedLabel::shownText() const
{
    return QFontMetricsF(font()).elidedText(m_text, Qt::ElideMiddle, width());
}

QSize DataImportMiddleElidedLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(m_text))), int(std::ceil(metrics.height()))};
}

QSize DataImportMiddleElidedLabel::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void DataImportMiddleElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(m_color->resolved(korvaneEffectiveAppearance(this)));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

} // namespace korvane::ui
