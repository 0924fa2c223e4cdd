// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneGlyphs.h"

#include "common/TestSupport.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace korvane::ui;
using korvane::model::LineStyle;
using korvane::model::Plot3DPointSymbol;
using korvane::model::PlotSymbolType;

namespace {

QImage drawn(const QSizeF &size, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), size));
    return image;
}

int paintedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(KorvaneGlyphs, MarkerShapesFillTheirFrame)
{
    const QRectF frame(QPointF(0, 0), KorvaneGlyphs::markerSize);
    const QRectF circle = KorvaneGlyphs::markerPath(PlotSymbolType::circle, frame).boundingRect();
    EXPECT_EQ(circle, QRectF(0, 0, 11, 11));
    const QRectF square = KorvaneGlyphs::markerPath(PlotSymbolType::square, frame).boundingRect();
    EXPECT_TRUE(korvane::test::near(square.width() / 2, 0.886 * 5.5));
    EXPECT_TRUE(korvane::test::near(square.center().x(), 5.5));
    EXPECT_TRUE(korvane::test::near(square.center().y(), 5.5));
    EXPECT_TRUE(KorvaneGlyphs::markerPath(PlotSymbolType::circle, QRectF(0, 0, 0, 4)).isEmpty());
    EXPECT_TRUE(KorvaneGlyphs::markerPath(PlotSymbolType::plus, QRectF(0, 0, 0, 4)).isEmpty());
}

TEST(KorvaneGlyphs, StrokesDrawDotsForTheDottedStyles)
{
    struct Case
    {
        LineStyle style;
        double width;
        QList<qreal> dashes; // in pen widths, and in points for pens thinner than one
    };
    const Case cases[] = {
        {LineStyle::solid, 1.5, {}},
        {LineStyle::dashed, 0.75, {0.01, 1.5}},
        {LineStyle::dotted, 1.5, {0.01 / 1.5, 3.0 / 1.5}},
    };
    for (const Case &c : cases) {
        const QPen pen = KorvaneGlyphs::strokePen(c.style, Qt::black);
        EXPECT_EQ(pen.widthF(), c.width);
        EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
        if (c.dashes.isEmpty()) {
            EXPECT_EQ(pen.style(), Qt::SolidLine);
            continue;
        }
        ASSERT_EQ(pen.dashPattern().size(), 2);
        EXPECT_TRUE(korvane::test::near(pen.dashPattern()[0], c.dashes[0]));
        EXPECT_TRUE(korvane::test::near(pen.dashPattern()[1], c.dashes[1]));
    }
    const QPainterPath line = KorvaneGlyphs::strokePath(QRectF(QPointF(0, 0), KorvaneGlyphs::strokeSize));
    EXPECT_EQ(line.elementAt(0).x, 0.0);
    EXPECT_EQ(line.elementAt(1).x, 20.0);
    EXPECT_EQ(line.elementAt(1).y, 3.0);
}

TEST(KorvaneGlyphs, PlacementMarksAndLegendPositions)
{
    const QRectF frame(QPointF(0, 0), KorvaneGlyphs::placementSize);
    const std::pair<KorvanePlacementMark, QRectF> marks[] = {
        {KorvanePlacementMark::top, QRectF(1.5, 1.5, 13, 3)},
        {KorvanePlacementMark::bottom, QRectF(1.5, 7.5, 13, 3)},
        {KorvanePlacementMark::leading, QRectF(1.5, 1.5, 4, 9)},
        {KorvanePlacementMark::trailing, QRectF(10.5, 1.5, 4, 9)},
        {KorvanePlacementMark::topLeading, QRectF(1.5, 1.5, 6, 4)},
        {KorvanePlacementMark::topTrailing, QRectF(8.5, 1.5, 6, 4)},
        {KorvanePlacementMark::bottomLeading, QRectF(1.5, 6.5, 6, 4)},
        {KorvanePlacementMark::bottomTrailing, QRectF(8.5, 6.5, 6, 4)},
        {KorvanePlacementMark::inside, QRectF(4, 4.5, 8, 3)},
    };
    for (const auto &[mark, rect] : marks)
        EXPECT_EQ(KorvaneGlyphs::placementMarkRect(mark, frame), rect) << static_cast<int>(mark);

    const std::pair<const char *, std::optional<KorvanePlacementMark>> positions[] = {
        {"Top", KorvanePlacementMark::top},
        {"Bottom", KorvanePlacementMark::bottom},
        {"Leading", KorvanePlacementMark::leading},
        {"Trailing", KorvanePlacementMark::trailing},
        {"topLeft", KorvanePlacementMark::topLeading},
        {"topRight", KorvanePlacementMark::topTrailing},
        {"bottomLeft", KorvanePlacementMark::bottomLeading},
        {"bottomRight", KorvanePlacementMark::bottomTrailing},
        {"top", std::nullopt},
        {"TopLeft", std::nullopt},
        {"inside", std::nullopt},
    };
    for (const auto &[text, mark] : positions)
        EXPECT_EQ(korvanePlacementMark(QString::fromUtf8(text)), mark) << text;
}

TEST(KorvaneGlyphs, AColourMapWithoutStopsIsASolidStripOfTheTint)
{
    const QColor tint(16, 163, 114);
    const QImage strip = drawn(KorvaneGlyphs::colormapSize,
        [&](QPainter &painter, const QRectF &frame) { KorvaneGlyphs::paintColormap(painter, frame, {}, tint); });
    EXPECT_EQ(strip.pixelColor(12, 5), tint);
    EXPECT_EQ(strip.pixelColor(4, 5), tint);
    const QImage gradient = drawn(KorvaneGlyphs::colormapSize, [&](QPainter &painter, const QRectF &frame) {
        KorvaneGlyphs::paintColormap(painter, frame, {Qt::black, Qt::white}, tint);
    });
    EXPECT_LT(gradient.pixelColor(3, 5).lightness(), gradient.pixelColor(20, 5).lightness());
}

TEST(KorvaneGlyphs, EveryPointSymbolDrawsInsideItsFrame)
{
    for (const Plot3DPointSymbol symbol : korvane::model::storedCases<Plot3DPointSymbol>()) {
        const QImage image = drawn(KorvaneGlyphs::pointSymbol3DSize, [&](QPainter &painter, const QRectF &frame) {
            KorvaneGlyphs::paintPointSymbol3D(painter, frame, symbol, Qt::black);
        });
        EXPECT_GT(paintedPixels(image), 40) << static_cast<int>(symbol);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << static_cast<int>(symbol);
    }
}
