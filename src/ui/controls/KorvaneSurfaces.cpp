// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneSurfaces.h"

#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QStyleOptionButton>

#include <cmath>

namespace korvane::ui {

namespace {

QPainterPath roundedRectPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    const double r = std::min(radius, std::min(rect.width(), rect.height()) / 2.0);
    if (r > 0.0)
        path.addRoundedRect(rect, r, r);
    else
        path.addRect(rect);
    return path;
}

// One horizontal and one vertical pass of a running-sum box blur over the alpha channel.
void boxBlurAlpha(QImage &image, int radius)
{
    if (radius <= 0)
        return;
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line(std::max(w, h));
    const int window = 2 * radius + 1;
    const auto pass = [&](int count, int length, auto pixel) {
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < length; ++j)
                line[j] = qAlpha(*pixel(i, j));
            int sum = 0;
            for (int j = -radius; j <= radius; ++j)
                sum += line[std::clamp(j, 0, length - 1)];
            for (int j = 0; j < length; ++j) {
                *pixel(i, j) = qRgba(0, 0, 0, sum / window);
                sum += line[std::min(j + radius + 1, length - 1)] - line[std::max(j - radius, 0)];
            }
        }
    };
    pass(h, w, [&](int y, int x) { return reinterpret_cast<QRgb *>(image.scanLine(y)) + x; });
    pass(w, h, [&](int x, int y) { return reinterpret_cast<QRgb *>(image.scanLine(y)) + x; });
}

// A black shadow of the shape, blurred by three box passes (close to a Gaussian of the given
// blur radius) and drawn with its offset.
void paintShadowLayer(QPainter &painter, const QRectF &rect, double radius, double alpha, double blur, double dy)
{
    const int pad = static_cast<int>(std::ceil(blur)) + 1;
    QImage image(static_cast<int>(std::ceil(rect.width())) + 2 * pad,
        static_cast<int>(std::ceil(rect.height())) + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter shape(&image);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.fillPath(roundedRectPath(QRectF(pad, pad, rect.width(), rect.height()), radius), Qt::black);
    }
    const int boxRadius = std::max(0, static_cast<int>(std::lround(blur / 3.0)));
    for (int i = 0; i < 3; ++i)
        boxBlurAlpha(image, boxRadius);
    painter.save();
    painter.setOpacity(painter.opacity() * alpha);
    painter.drawImage(QPointF(rect.x() - pad, rect.y() - pad + dy), image);
    painter.restore();
}

} // namespace

void fillRoundedRect(QPainter &painter, const QRectF &rect, double radius, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedRectPath(rect, radius), color);
    painter.restore();
}

void strokeRoundedRect(QPainter &painter, const QRectF &rect, double radius, const QColor &color, double width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedRectPath(rect, radius));
    painter.restore();
}

void strokeRoundedRectInside(QPainter &painter, const QRectF &rect, double radius, const QColor &color, double width)
{
    const double inset = width / 2.0;
    strokeRoundedRect(
        painter, rect.adjusted(inset, inset, -inset, -inset), std::max(0.0, radius - inset), color, width);
}

const KorvaneDynamicColor &korvaneSurfaceColor(KorvaneSurfaceLevel level)
{
    switch (level) {
    case KorvaneSurfaceLevel::elevated:
        return KorvaneColor::surfaceElevated();
    case KorvaneSurfaceLevel::inset:
        return KorvaneColor::surfaceInset();
    case KorvaneSurfaceLevel::flat:
        break;
    }
    return KorvaneColor::surface();
}

const KorvaneDynamicColor &korvaneSurfaceRuleColor()
{
    static const KorvaneDynamicColor color = KorvaneColor::rule().withOpacity(0.72);
    return color;
}

void paintKorvaneSurface(QPainter &painter, const QRectF &rect, KorvaneSurfaceLevel level, double radius,
    bool showsRule, const KorvaneColorAppearance &appearance)
{
    fillRoundedRect(painter, rect, radius, korvaneSurfaceColor(level).resolved(appearance));
    if (showsRule)
        strokeRoundedRect(painter, rect, radius, korvaneSurfaceRuleColor().resolved(appearance));
}

void paintKorvaneFloatingShadow(QPainter &painter, const QRectF &rect, double radius)
{
    paintShadowLayer(painter, rect, radius, 0.05, 2.0, 1.0);
    paintShadowLayer(painter, rect, radius, 0.12, 16.0, 8.0);
}

KorvaneSurface::KorvaneSurface(KorvaneSurfaceLevel level, double radius, bool showsRule, QWidget *parent)
    : QWidget(parent)
    , m_level(level)
    , m_radius(radius)
    , m_showsRule(showsRule)
{ }

KorvaneSurface *KorvaneSurface::floatingPanel(QWidget *parent)
{
    auto *panel = new KorvaneSurface(KorvaneSurfaceLevel::elevated, 8.0, true, parent);
    panel->m_floating = true;
    panel->setContentsMargins(floatingShadowMargins());
    return panel;
}

QMargins KorvaneSurface::floatingShadowMargins()
{
    // The far layer blurs 16 points and drops 8.
    return {17, 9, 17, 25};
}

QRectF KorvaneSurface::surfaceRect() const
{
    const QRectF all = rect();
    return m_floating ? all.marginsRemoved(floatingShadowMargins()) : all;
}

void KorvaneSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF shape = surfaceRect();
    if (m_floating)
        paintKorvaneFloatingShadow(painter, shape, m_radius);
    paintKorvaneSurface(painter, shape, m_level, m_radius, m_showsRule, korvaneEffectiveAppearance(this));
}

KorvanePanelHeader::KorvanePanelHeader(Kind kind, bool showsTopRule, bool showsBottomRule, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_showsTopRule(showsTopRule)
    , m_showsBottomRule(showsBottomRule)
{ }

void KorvanePanelHeader::paint(QPainter &painter, const QRectF &rect, Kind kind, bool showsTopRule,
    bool showsBottomRule, const KorvaneColorAppearance &appearance)
{
    const KorvaneDynamicColor &fill = kind == Kind::panel ? KorvaneColor::surfaceElevated() : KorvaneColor::surface();
    painter.fillRect(rect, fill.resolved(appearance));
    const QColor rule = korvaneSurfaceRuleColor().resolved(appearance);
    if (showsTopRule)
        painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1.0), rule);
    if (showsBottomRule)
        painter.fillRect(QRectF(rect.left(), rect.bottom() - 1.0, rect.width(), 1.0), rule);
}

void KorvanePanelHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), m_kind, m_showsTopRule, m_showsBottomRule, korvaneEffectiveAppearance(this));
}

KorvanePaperBackground::KorvanePaperBackground(QWidget *parent)
    : QWidget(parent)
{ }

QList<QRectF> KorvanePaperBackground::dotRects(const QSizeF &size)
{
    constexpr double pitch = 22.0;
    constexpr double dot = 1.15;
    QList<QRectF> dots;
    for (int row = 0; row * pitch <= size.height() + pitch; ++row) {
        for (int column = 0; column * pitch <= size.width() + pitch; ++column)
            dots.append(QRectF(column * pitch, row * pitch, dot, dot));
    }
    return dots;
}

void KorvanePaperBackground::paint(QPainter &painter, const QSizeF &size, const KorvaneColorAppearance &appearance)
{
    painter.fillRect(QRectF(QPointF(0, 0), size), KorvaneColor::page().resolved(appearance));
    QPainterPath dots;
    for (const QRectF &rect : dotRects(size))
        dots.addEllipse(rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(dots, KorvaneColor::paperDot().resolved(appearance));
    painter.restore();
}

void KorvanePaperBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, size(), korvaneEffectiveAppearance(this));
}

namespace {

constexpr double buttonSymbolSide = 12;
constexpr double buttonSymbolSpacing = 5;

} // namespace

double buttonSymbolExtent(const QIcon &icon)
{
    return icon.isNull() ? 0.0 : buttonSymbolSide + buttonSymbolSpacing;
}

void drawButtonSymbolAndTitle(QPainter &painter, const QRectF &inside, const QIcon &icon, const QString &title,
    const QFont &font, const QColor &ink, double devicePixelRatio)
{
    painter.save();
    painter.setPen(ink);
    painter.setFont(font);
    if (icon.isNull()) {
        painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, title);
        painter.restore();
        return;
    }
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(title, Qt::ElideRight, std::max(0.0, inside.width() - buttonSymbolExtent(icon)));
    const double titleWidth = metrics.horizontalAdvance(shown);
    const double x = inside.center().x() - (buttonSymbolExtent(icon) + titleWidth) / 2.0;
    const int side = static_cast<int>(buttonSymbolSide);
    QPixmap glyph = icon.pixmap(QSize(side, side), devicePixelRatio);
    {
        QPainter tint(&glyph);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(QRect(QPoint(0, 0), glyph.size()), ink);
    }
    painter.drawPixmap(QRectF(x, inside.center().y() - buttonSymbolSide / 2.0, buttonSymbolSide, buttonSymbolSide),
        glyph, QRectF(QPointF(0, 0), glyph.size()));
    painter.drawText(QRectF(x + buttonSymbolExtent(icon), inside.top(), titleWidth + 1, inside.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.restore();
}

KorvaneActionButton::KorvaneActionButton(const QString &text, bool isPrimary, QWidget *parent)
    : QPushButton(text, parent)
    , m_isPrimary(isPrimary)
{
    setFont(KorvaneFont::label());
    setCursor(Qt::PointingHandCursor);
}

KorvaneActionButton::Look KorvaneActionButton::look(bool isPrimary, bool isPressed)
{
    if (isPrimary) {
        return {&KorvaneColor::actionPrimaryText(),
            isPressed ? &KorvaneColor::actionPrimaryPressed() : &KorvaneColor::actionPrimary(),
            &KorvaneColor::hairline()};
    }
    return {&KorvaneColor::actionSecondaryText(),
        isPressed ? &KorvaneColor::actionPrimarySoft() : &KorvaneColor::controlFill(), &KorvaneColor::actionPrimary()};
}

QSize KorvaneActionButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) + buttonSymbolExtent(icon()))) + 18,
        std::max(26, metrics.height())};
}

void KorvaneActionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    const Look colors = look(m_isPrimary, isDown());
    painter.setOpacity(opacity(isEnabled()));
    const QRectF face = rect();
    fillRoundedRect(painter, face, 5.0, colors.fill->resolved(appearance));
    strokeRoundedRect(painter, face, 5.0, colors.stroke->resolved(appearance));
    drawButtonSymbolAndTitle(painter, face.adjusted(9, 0, -9, 0), icon(), text(), font(),
        colors.text->resolved(appearance), devicePixelRatioF());
}

} // namespace korvane::ui
