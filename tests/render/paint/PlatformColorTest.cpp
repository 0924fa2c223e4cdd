// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/style/PlatformColor.h"

#include "common/TestSupport.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <limits>

using namespace korvane;

TEST(PlatformColor, ConvertsBothWaysInSrgb)
{
    const model::CodableColor stored{0.25, 0.5, 1.0, 0.75};
    const QColor color = render::toQColor(stored);
    EXPECT_TRUE(test::near(color.redF(), 0.25, 1e-4));
    EXPECT_TRUE(test::near(color.alphaF(), 0.75, 1e-4));
    const model::CodableColor back = render::codableColor(color);
    EXPECT_TRUE(test::near(back.g, 0.5, 1e-4));
    EXPECT_TRUE(test::near(back.a, 0.75, 1e-4));

    EXPECT_EQ(render::codableColor(QColor()), (model::CodableColor{0, 0, 0, 0}));
    const model::CodableColor fromHsv = render::codableColor(QColor::fromHsvF(0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(test::near(fromHsv.r, 1.0, 1e-4));
    EXPECT_TRUE(test::near(fromHsv.g, 0.0, 1e-4));
}

TEST(PlatformColor, DottedPenDrawsSeparateDots)
{
    const QPen pen = render::toPen(model::strokeStyle(model::LineStyle::dotted, 2), Qt::black);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.widthF(), 2.0);

    QImage image(200, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(pen);
    painter.drawLine(QPointF(10, 10), QPointF(190, 10));
    painter.end();

    // Dots two points wide, 3.01 points apart: along the line dark dots alternate with white gaps: count the transitions.
    int transitions = 0;
    bool dark = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool isDark = qGray(image.pixel(x, 10)) < 128;
        transitions += isDark != dark;
        dark = isDark;
    }
    EXPECT_GT(transitions, 40);
}

TEST(PlatformColor, ZeroWidthDrawsNothingAndDashesCountInPenWidths)
{
    for (const double width : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        model::StrokeStyle stroke;
        stroke.lineWidth = width;
        stroke.dash = {4, 2};
        const QPen pen = render::toPen(stroke, Qt::black);
        EXPECT_EQ(pen.style(), Qt::NoPen) << width;
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, 10), QPointF(20, 10));
        painter.end();
        EXPECT_EQ(image.pixel(10, 10), QColor(Qt::white).rgb()) << width;
    }
    model::StrokeStyle wide;
    wide.lineWidth = 4;
    wide.dash = {8, 2};
    wide.dashPhase = 4;
    EXPECT_EQ(render::toPen(wide, Qt::black).dashPattern(), (QList<qreal> {2, 0.5}));
    EXPECT_EQ(render::toPen(wide, Qt::black).dashOffset(), 1.0);
    model::StrokeStyle thin = wide;
    thin.lineWidth = 0.5;
    EXPECT_EQ(render::toPen(thin, Qt::black).dashPattern(), (QList<qreal> {8, 2}));
}
