// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneSurfaces.h"

#include "common/TestSupport.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace korvane::ui;

namespace {

const KorvaneColorAppearance light {};

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

TEST(KorvanePaperBackground, DotsEvery22PointsUpToOnePitchPastTheEdges)
{
    const QList<QRectF> empty = KorvanePaperBackground::dotRects(QSizeF(0, 0));
    EXPECT_EQ(empty,
        (QList<QRectF> {QRectF(0, 0, 1.15, 1.15), QRectF(22, 0, 1.15, 1.15), QRectF(0, 22, 1.15, 1.15),
            QRectF(22, 22, 1.15, 1.15)}));
    const QList<QRectF> dots = KorvanePaperBackground::dotRects(QSizeF(100, 50));
    EXPECT_EQ(dots.size(), 24);
    QList<double> xs;
    QList<double> ys;
    for (const QRectF &dot : dots) {
        if (!xs.contains(dot.x()))
            xs.append(dot.x());
        if (!ys.contains(dot.y()))
            ys.append(dot.y());
    }
    EXPECT_EQ(xs, (QList<double> {0, 22, 44, 66, 88, 110}));
    EXPECT_EQ(ys, (QList<double> {0, 22, 44, 66}));
}

TEST(KorvaneSurfaces, SurfacesAndHeadersFillWithTheirLevelsAndRules)
{
    {
        // An inset surface without radius or outline is a plain rectangle, corners included.
        QImage image = canvas(20, 10);
        QPainter painter(&image);
        paintKorvaneSurface(painter, QRectF(0, 0, 20, 10), KorvaneSurfaceLevel::inset, 0.0, false, light);
        painter.end();
        EXPECT_EQ(image.pixelColor(0, 0), KorvaneColor::surfaceInset().resolved(light));
        EXPECT_EQ(image.pixelColor(19, 9), KorvaneColor::surfaceInset().resolved(light));
    }
    {
        QImage image = canvas(20, 10);
        QPainter painter(&image);
        KorvanePanelHeader::paint(
            painter, QRectF(0, 0, 20, 10), KorvanePanelHeader::Kind::section, false, false, light);
        painter.end();
        EXPECT_EQ(image.pixelColor(5, 0), KorvaneColor::surface().resolved(light));
        EXPECT_EQ(image.pixelColor(5, 9), KorvaneColor::surface().resolved(light));
    }
    {
        QImage image = canvas(20, 10);
        QPainter painter(&image);
        KorvanePanelHeader::paint(painter, QRectF(0, 0, 20, 10), KorvanePanelHeader::Kind::panel, false, true, light);
        painter.end();
        const QColor fill = KorvaneColor::surfaceElevated().resolved(light);
        EXPECT_EQ(image.pixelColor(5, 0), fill);
        EXPECT_NE(image.pixelColor(5, 9), fill);
        EXPECT_LT(image.pixelColor(5, 9).lightness(), fill.lightness());
    }
}

TEST(KorvaneActionButton, PrimaryAndSecondaryLooks)
{
    struct Case
    {
        bool primary;
        bool pressed;
        const KorvaneDynamicColor *text;
        const KorvaneDynamicColor *fill;
        const KorvaneDynamicColor *stroke;
    };
    const Case cases[] = {
        {true, false, &KorvaneColor::actionPrimaryText(), &KorvaneColor::actionPrimary(), &KorvaneColor::hairline()},
        {true, true, &KorvaneColor::actionPrimaryText(), &KorvaneColor::actionPrimaryPressed(),
            &KorvaneColor::hairline()},
        {false, false, &KorvaneColor::actionSecondaryText(), &KorvaneColor::controlFill(),
            &KorvaneColor::actionPrimary()},
        {false, true, &KorvaneColor::actionSecondaryText(), &KorvaneColor::actionPrimarySoft(),
            &KorvaneColor::actionPrimary()},
    };
    for (const Case &c : cases) {
        const KorvaneActionButton::Look look = KorvaneActionButton::look(c.primary, c.pressed);
        EXPECT_EQ(look.text, c.text) << c.primary << c.pressed;
        EXPECT_EQ(look.fill, c.fill) << c.primary << c.pressed;
        EXPECT_EQ(look.stroke, c.stroke) << c.primary << c.pressed;
    }
    EXPECT_EQ(KorvaneActionButton::opacity(true), 1.0);
    EXPECT_EQ(KorvaneActionButton::opacity(false), 0.45);
    KorvaneActionButton button(QStringLiteral("Export"), true);
    EXPECT_GE(button.sizeHint().height(), 26);
}
