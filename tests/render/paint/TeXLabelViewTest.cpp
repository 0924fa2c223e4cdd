// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/tex/TeXLabelView.h"
#include "render/tex/TeXRenderer.h"

#include "common/TestSupport.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>

using namespace korvane::render::TeXRenderer;
using korvane::test::near;
using namespace Qt::StringLiterals;

namespace {

QFont pixelFont(int size)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(size);
    return font;
}

QSizeF measure(const QString &tex, qreal b = 10, qreal g = 1, bool legend = false)
{
    return layoutSize(tex, b, QFont::Normal, pixelFont(qRound(b)), g, legend, true);
}

QSizeF measurePart(const ViewPart &part, qreal b = 10, qreal g = 1)
{
    return layoutSize(part, b, QFont::Normal, pixelFont(qRound(b)), g, false, true);
}

// Draws @p view in black on white and gives the longest run of dark pixels in any row.
int longestDarkRun(const TeXLabelView &view)
{
    QImage image(QSize(qCeil(view.size().width()) + 4, qCeil(view.size().height()) + 4), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        view.paint(painter, QPointF(2, 2));
    }
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

} // namespace

TEST(TeXLabelView, PlainLabelMeasuresAsItsTextRoundedUpPlusOne)
{
    const QFontMetricsF metrics(pixelFont(10));
    const QSizeF size = measure(u"Energy (J)"_s);
    EXPECT_EQ(size.width(), std::ceil(metrics.horizontalAdvance(u"Energy (J)"_s)) + 1);
    EXPECT_EQ(size.height(), std::ceil(metrics.height()) + 1);
}

TEST(TeXLabelView, ScriptsFractionsAndOperatorsUseTheSizeFactors)
{
    // A superscript adds 0.5 b to its height, a subscript 0.15 b.
    const QSizeF raised = measurePart(ViewPart::textRun(u"2"_s, true, true));
    const QSizeF lowered = measurePart(ViewPart::textRun(u"2"_s, true, false));
    EXPECT_TRUE(near(raised.height() - lowered.height(), 3.5));
    EXPECT_EQ(raised.width(), lowered.width());
    // The empty script of x^{} is measured as an empty text raised by 0.5 b.
    EXPECT_TRUE(near(measurePart(ViewPart::textRun({}, true, true)).height()
            - measurePart(ViewPart::textRun({}, true, false)).height(),
        3.5));

    // One-character entries: the bar is at least 16 g wide, and 0.7 b is added.
    EXPECT_GE(measurePart(ViewPart::fraction(u"a"_s, u"b"_s)).width(), 7 + 16);
    EXPECT_TRUE(near(measure(u"\\frac{a}{b}"_s).height() - measure(u"\\frac{a}{b}"_s, 10, 1, true).height(), 6));
    // A fraction inside a numerator is measured at 0.72 × 0.72 b.
    const QSizeF inner = layoutSize(u"\\frac{a}{b}"_s, 7.2, QFont::Normal, pixelFont(7), 1, false, true);
    const QSizeF denominator = layoutSize(u"c"_s, 7.2, QFont::Normal, pixelFont(7), 1, false, true);
    EXPECT_TRUE(near(measurePart(ViewPart::fraction(u"\\frac{a}{b}"_s, u"c"_s)).height(),
        inner.height() + denominator.height() + 3 + 6));

    // An operator with an upper limit aligns 1.35 s + g + 0.78 b below its top; without one on
    // its own baseline.
    const QFont font = pixelFont(10);
    EXPECT_TRUE(near(TeXLabelView(u"\\sum^{N}_{i}"_s, font, 10).baseline(), 1.35 * 6.5 + 1 + 7.8));
    EXPECT_TRUE(near(TeXLabelView(u"\\sum_{i}"_s, font, 10).baseline(), QFontMetricsF(font).ascent()));
    // Stacked scripts declare 0.75 s + 0.5 b.
    EXPECT_TRUE(
        near(TeXLabelView(u"x^2_i"_s, font, 10).baseline(), std::max(0.75 * 6.5 + 5, QFontMetricsF(font).ascent())));
}

TEST(TeXLabelView, FractionBarIsAtLeastOnePointThickAndSixteenGeometryUnitsWide)
{
    const QFont font = pixelFont(10);
    EXPECT_GE(longestDarkRun(TeXLabelView(u"\\frac{a}{b}"_s, font, 10, 1)), 16);
    const int half = longestDarkRun(TeXLabelView(u"\\frac{a}{b}"_s, font, 10, 0.5));
    EXPECT_GE(half, 8);
    EXPECT_LT(half, 16);
    // The same label drawn and measured at the same size.
    const TeXLabelView view(u"\\frac{a}{b} + x^2"_s, font, 10);
    EXPECT_GT(view.size().width(), 16);
    EXPECT_LE(view.size().width(), measure(u"\\frac{a}{b} + x^2"_s).width());
}

TEST(TeXLabelView, DeepAndHugeLabelsDrawWithoutExhaustingAnything)
{
    const int depth = 10000;
    QString deep;
    for (int i = 0; i < depth; ++i)
        deep += u"\\frac{"_s;
    deep += u"x"_s;
    for (int i = 0; i < depth; ++i)
        deep += u"}{y}"_s;
    QString huge;
    while (huge.size() < 100000)
        huge += u"x^{2}_i + \\frac{\\alpha}{\\beta} \\sum_{k}^{n} {{"_s;

    const QFont font = pixelFont(10);
    for (const QString &label : {deep, huge, deep + u"{"_s.repeated(depth)}) {
        EXPECT_FALSE(render(label).isEmpty());
        EXPECT_TRUE(usesStructuredLayout(label));
        const QSizeF measured = layoutSize(label, 10, QFont::Normal, font);
        EXPECT_TRUE(std::isfinite(measured.width()) && measured.width() > 0);
        const TeXLabelView view(label, font, 10);
        QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view.paint(painter, QPointF(0, 0));
        EXPECT_GT(view.size().height(), 0);
    }
}
