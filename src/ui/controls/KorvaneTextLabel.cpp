// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneTextLabel.h"

#include "ui/theme/KorvaneAppearance.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <cmath>

namespace korvane::ui {

void drawShrinkingText(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
    double minimumScale, Qt::Alignment alignment)
{
    QFont drawn = font;
    const double ideal = QFontMetricsF(font).horizontalAdvance(text);
    if (ideal > rect.width() && ideal > 0.0) {
        const double scale = std::max(minimumScale, rect.width() / ideal);
        if (font.pixelSize() > 0)
            drawn.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * scale))));
        else
            drawn.setPointSizeF(font.pointSizeF() * scale);
    }
    const QFontMetricsF metrics(drawn);
    painter.save();
    painter.setFont(drawn);
    painter.drawText(rect, alignment | Qt::TextSingleLine, metrics.elidedText(text, Qt::ElideRight, rect.width()));
    painter.restore();
}

KorvaneTextLabel::KorvaneTextLabel(
    const QString &text, const QFont &font, const KorvaneDynamicColor &color, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_color(&color)
    , m_disabledColor(&KorvaneColor::textMuted())
{
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void KorvaneTextLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void KorvaneTextLabel::setColors(const KorvaneDynamicColor &enabled, const KorvaneDynamicColor &disabled)
{
    m_color = &enabled;
    m_disabledColor = &disabled;
    update();
}

void KorvaneTextLabel::setWraps(bool wraps)
{
    m_wraps = wraps;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wraps);
    setSizePolicy(policy);
    updateGeometry();
}

void KorvaneTextLabel::setMinimumScale(double minimumScale)
{
    m_minimumScale = minimumScale;
    update();
}

void KorvaneTextLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QColor KorvaneTextLabel::currentColor() const
{
    return (isEnabled() ? m_color : m_disabledColor)->resolved(korvaneEffectiveAppearance(this));
}

QSize KorvaneTextLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {
        static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text))), static_cast<int>(std::ceil(metrics.height()))};
}

QSize KorvaneTextLabel::minimumSizeHint() const
{
    if (m_wraps)
        return {0, static_cast<int>(std::ceil(QFontMetricsF(font()).height()))};
    const QSize ideal = sizeHint();
    return {static_cast<int>(std::floor(ideal.width() * m_minimumScale)), ideal.height()};
}

int KorvaneTextLabel::heightForWidth(int width) const
{
    const QRectF bounds = QFontMetricsF(font()).boundingRect(
        QRectF(0, 0, std::max(1, width), 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_text);
    return static_cast<int>(std::ceil(bounds.height()));
}

void KorvaneTextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(currentColor());
    if (m_wraps) {
        painter.setFont(font());
        painter.drawText(rect(), m_alignment | Qt::TextWordWrap, m_text);
    } else {
        drawShrinkingText(painter, rect(), m_text, font(), m_minimumScale, m_alignment);
    }
}

} // namespace korvane::ui
