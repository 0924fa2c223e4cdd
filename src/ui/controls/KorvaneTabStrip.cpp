// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneTabStrip.h"

#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTabSelector.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <cmath>

namespace korvane::ui {

namespace {

constexpr double padding = 6.0;
constexpr double spacing = 4.0;

// The accessory's own size: its hint within its fixed limits.
QSize accessorySize(const QWidget *accessory)
{
    return accessory->sizeHint().boundedTo(accessory->maximumSize()).expandedTo(accessory->minimumSize());
}

} // namespace

KorvaneTabChip::KorvaneTabChip(const QString &title, QWidget *accessory, bool isSelected, std::optional<double> width,
    double height, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_accessory(accessory)
    , m_isSelected(isSelected)
    , m_width(width)
{
    setAttribute(Qt::WA_Hover);
    setFont(KorvaneFont::control());
    if (m_accessory)
        m_accessory->setParent(this);
    const int fixedHeight = static_cast<int>(std::round(height));
    if (width)
        setFixedSize(static_cast<int>(std::round(*width)), fixedHeight);
    else {
        setFixedHeight(fixedHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    applyForeground();
}

void KorvaneTabChip::setSelected(bool selected)
{
    if (selected == m_isSelected)
        return;
    m_isSelected = selected;
    applyForeground();
    update();
}

const KorvaneDynamicColor &KorvaneTabChip::foreground() const
{
    return m_isSelected ? KorvaneColor::selectionText() : KorvaneColor::textSecondary();
}

QRectF KorvaneTabChip::titleRect() const
{
    double right = width() - padding;
    if (m_accessory && m_accessory->isVisibleTo(this))
        right = m_accessory->geometry().left() - spacing;
    return {padding, 0.0, std::max(0.0, right - padding), static_cast<double>(height())};
}

QSize KorvaneTabChip::sizeHint() const
{
    const double titleWidth = QFontMetricsF(font()).horizontalAdvance(m_title);
    const double accessoryWidth = m_accessory ? accessorySize(m_accessory).width() + spacing : 0.0;
    return {static_cast<int>(m_width.value_or(std::ceil(titleWidth + accessoryWidth + 2 * padding))), height()};
}

void KorvaneTabChip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_accessory)
        return;
    // The accessory always keeps its size at the trailing edge.
    const QSize size = accessorySize(m_accessory);
    m_accessory->setGeometry(static_cast<int>(width() - padding - size.width()), (height() - size.height()) / 2,
        size.width(), size.height());
}

void KorvaneTabChip::enterEvent(QEnterEvent *event)
{
    m_isHovered = true;
    update();
    QWidget::enterEvent(event);
}

void KorvaneTabChip::leaveEvent(QEvent *event)
{
    m_isHovered = false;
    update();
    QWidget::leaveEvent(event);
}

void KorvaneTabChip::applyForeground()
{
    // Accessories that draw with the palette follow the chip's text colour.
    QPalette palette = this->palette();
    const QColor color = foreground().resolved(korvaneEffectiveAppearance(this));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, color);
    setPalette(palette);
}

void KorvaneTabChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    if (m_isSelected)
        paintKorvaneSelectionChrome(painter, rect(), appearance);
    else if (m_isHovered)
        fillRoundedRect(painter, rect(), 5.0, KorvaneColor::hairline().resolved(appearance));
    const QRectF titleArea = titleRect();
    painter.setPen(foreground().resolved(appearance));
    painter.setFont(font());
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        QFontMetricsF(font()).elidedText(m_title, Qt::ElideRight, titleArea.width()));
}

} // namespace korvane::ui
