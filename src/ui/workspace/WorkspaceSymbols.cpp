// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/WorkspaceSymbols.h"

#include <QtCore/QHash>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <functional>

namespace korvane::ui {

namespace {

/// Draws in a 16 × 16 box; the caller scales it into the frame.
using Drawing = std::function<void(QPainter &, const QColor &)>;

QPen outline(const QColor &tint, double width = 1.3)
{
    QPen pen(tint, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void stroke(QPainter &painter, const QPainterPath &path, const QColor &tint, double width = 1.3)
{
    painter.strokePath(path, outline(tint, width));
}

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    return path;
}

/// Axes at the left and bottom, as the chart symbols have them.
void axes(QPainter &painter, const QColor &tint)
{
    stroke(painter, polyline({{2, 1.5}, {2, 14}, {14.5, 14}}), tint);
}

void sidebar(QPainter &painter, const QColor &tint, bool left)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(1.5, 2.5, 13, 11), 2, 2);
    stroke(painter, frame, tint);
    const double x = left ? 5.5 : 10.5;
    stroke(painter, polyline({{x, 2.5}, {x, 13.5}}), tint);
    const double bar = left ? 3.5 : 12.5;
    for (double y : {5.0, 7.0, 9.0})
        stroke(painter, polyline({{bar - 0.6, y}, {bar + 0.6, y}}), tint, 1.0);
}

/// An open eye; struck through from top left to bottom right when @p slashed.
void eye(QPainter &painter, const QColor &tint, bool slashed)
{
    QPainterPath lids;
    lids.moveTo(1, 8);
    lids.quadTo(8, 0.5, 15, 8);
    lids.quadTo(8, 15.5, 1, 8);
    stroke(painter, lids, tint);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawEllipse(QPointF(8, 8), 2.4, 2.4);
    if (slashed)
        stroke(painter, polyline({{2.5, 2}, {13.5, 14}}), tint, 1.5);
}

/// Two arrows on the diagonal: pointing out to the corners when @p outwards, else in to the centre.
void diagonalArrows(QPainter &painter, const QColor &tint, bool outwards)
{
    const double width = 2.2;
    stroke(painter, polyline({{3, 3}, {6.5, 6.5}}), tint, width);
    stroke(painter, polyline({{13, 13}, {9.5, 9.5}}), tint, width);
    if (outwards) {
        stroke(painter, polyline({{3, 7.5}, {3, 3}, {7.5, 3}}), tint, width);
        stroke(painter, polyline({{13, 8.5}, {13, 13}, {8.5, 13}}), tint, width);
    } else {
        stroke(painter, polyline({{6.5, 2.5}, {6.5, 6.5}, {2.5, 6.5}}), tint, width);
        stroke(painter, polyline({{9.5, 13.5}, {9.5, 9.5}, {13.5, 9.5}}), tint, width);
    }
}

const QHash<QString, Drawing> &drawings()
{
    static const QHash<QString, Drawing> table {
        {QStringLiteral("sidebar.left"), [](QPainter &p, const QColor &c) { sidebar(p, c, true); }},
        {QStringLiteral("sidebar.right"), [](QPainter &p, const QColor &c) { sidebar(p, c, false); }},
        {QStringLiteral("tablecells"),
            [](QPainter &p, const QColor &c) {
                QPainterPath grid;
                grid.addRoundedRect(QRectF(1.5, 2.5, 13, 11), 1.5, 1.5);
                grid.moveTo(1.5, 6.2);
                grid.lineTo(14.5, 6.2);
                grid.moveTo(1.5, 9.8);
                grid.lineTo(14.5, 9.8);
                grid.moveTo(6, 2.5);
                grid.lineTo(6, 13.5);
                grid.moveTo(10.3, 2.5);
                grid.lineTo(10.3, 13.5);
                stroke(p, grid, c, 1.1);
            }},
        {QStringLiteral("function"),
            [](QPainter &p, const QColor &c) {
                QPainterPath f;
                f.moveTo(11.5, 2.5);
                f.cubicTo(8.5, 1.5, 8, 4, 7.5, 7);
                f.lineTo(6.5, 12);
                f.cubicTo(6, 14.5, 4.5, 14.5, 3, 13.5);
                f.moveTo(4.5, 6.5);
                f.lineTo(11, 6.5);
                stroke(p, f, c);
            }},
        {QStringLiteral("slider.horizontal.3"),
            [](QPainter &p, const QColor &c) {
                const double knobs[] = {10, 5, 8.5};
                for (int row = 0; row < 3; ++row) {
                    const double y = 3.5 + row * 4.5;
                    stroke(p, polyline({{1.5, y}, {14.5, y}}), c, 1.1);
                    p.setPen(Qt::NoPen);
                    p.setBrush(c);
                    p.drawEllipse(QPointF(knobs[row], y), 1.8, 1.8);
                }
            }},
        {QStringLiteral("pencil.and.outline"),
            [](QPainter &p, const QColor &c) {
                stroke(p, polyline({{4, 12}, {12, 4}, {13.5, 5.5}, {5.5, 13.5}, {3.5, 14}, {4, 12}}), c);
                stroke(p, polyline({{1.5, 15}, {14.5, 15}}), c, 1.0);
            }},
        {QStringLiteral("chevron.right"),
            [](QPainter &p, const QColor &c) {
                stroke(p, polyline({{6, 3}, {11, 8}, {6, 13}}), c, 1.6);
            }},
        {QStringLiteral("square.and.arrow.up"),
            [](QPainter &p, const QColor &c) {
                stroke(p, polyline({{5, 6.5}, {3, 6.5}, {3, 14.5}, {13, 14.5}, {13, 6.5}, {11, 6.5}}), c);
                stroke(p, polyline({{8, 10}, {8, 1.5}}), c);
                stroke(p, polyline({{5.5, 4}, {8, 1.5}, {10.5, 4}}), c);
            }},
        {QStringLiteral("chart.xyaxis.line"),
            [](QPainter &p, const QColor &c) {
                axes(p, c);
                stroke(p, polyline({{3.5, 11}, {6.5, 7}, {9, 9.5}, {13.5, 3.5}}), c);
            }},
        {QStringLiteral("square.grid.3x3.fill"),
            [](QPainter &p, const QColor &c) {
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                for (int row = 0; row < 3; ++row) {
                    for (int column = 0; column < 3; ++column)
                        p.drawRoundedRect(QRectF(1.5 + column * 4.5, 1.5 + row * 4.5, 3.8, 3.8), 0.8, 0.8);
                }
            }},
        {QStringLiteral("cube"),
            [](QPainter &p, const QColor &c) {
                QPainterPath cube
                    = polyline({{8, 1.5}, {14, 4.5}, {14, 11.5}, {8, 14.5}, {2, 11.5}, {2, 4.5}, {8, 1.5}});
                cube.moveTo(2, 4.5);
                cube.lineTo(8, 7.5);
                cube.lineTo(14, 4.5);
                cube.moveTo(8, 7.5);
                cube.lineTo(8, 14.5);
                stroke(p, cube, c);
            }},
        {QStringLiteral("chart.pie"),
            [](QPainter &p, const QColor &c) {
                QPainterPath pie;
                pie.addEllipse(QRectF(1.5, 1.5, 13, 13));
                pie.moveTo(8, 8);
                pie.lineTo(8, 1.5);
                pie.moveTo(8, 8);
                pie.lineTo(13.6, 11.2);
                stroke(p, pie, c);
            }},
        {QStringLiteral("exclamationmark.triangle.fill"),
            [](QPainter &p, const QColor &c) {
                QPainterPath triangle = polyline({{8, 1.5}, {15, 14}, {1, 14}});
                triangle.closeSubpath();
                // The mark is cut out, so whatever lies beneath shows through it.
                QPainterPath mark;
                mark.addRect(QRectF(7.3, 5.5, 1.4, 4.8));
                mark.addEllipse(QPointF(8, 12), 0.9, 0.9);
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                p.drawPath(triangle.subtracted(mark));
            }},
        {QStringLiteral("play.rectangle"),
            [](QPainter &p, const QColor &c) {
                QPainterPath frame;
                frame.addRoundedRect(QRectF(1.5, 3, 13, 10), 2, 2);
                stroke(p, frame, c);
                QPainterPath play = polyline({{6.5, 5.5}, {10.5, 8}, {6.5, 10.5}});
                play.closeSubpath();
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                p.drawPath(play);
            }},
        {QStringLiteral("chart.bar.fill"),
            [](QPainter &p, const QColor &c) {
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                p.drawRoundedRect(QRectF(2, 8, 3, 6.5), 0.6, 0.6);
                p.drawRoundedRect(QRectF(6.5, 3, 3, 11.5), 0.6, 0.6);
                p.drawRoundedRect(QRectF(11, 6, 3, 8.5), 0.6, 0.6);
            }},
        {QStringLiteral("chart.line.uptrend.xyaxis"),
            [](QPainter &p, const QColor &c) {
                axes(p, c);
                stroke(p, polyline({{3.5, 12}, {7, 8.5}, {9.5, 10}, {14, 4}}), c);
            }},
        {QStringLiteral("chart.line.downtrend.xyaxis"),
            [](QPainter &p, const QColor &c) {
                axes(p, c);
                stroke(p, polyline({{3.5, 3.5}, {7, 7.5}, {9.5, 6.5}, {14, 12}}), c);
            }},
        {QStringLiteral("sum"),
            [](QPainter &p, const QColor &c) {
                stroke(p, polyline({{12.5, 3}, {3.5, 3}, {8.5, 8}, {3.5, 13}, {12.5, 13}}), c, 1.5);
            }},
        {QStringLiteral("point.3.connected.trianglepath.dotted"),
            [](QPainter &p, const QColor &c) {
                QPen dotted = outline(c, 1.1);
                dotted.setStyle(Qt::DotLine);
                p.strokePath(polyline({{3, 12.5}, {8, 3.5}, {13, 12.5}, {3, 12.5}}), dotted);
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                for (const QPointF &point : {QPointF(3, 12.5), QPointF(8, 3.5), QPointF(13, 12.5)})
                    p.drawEllipse(point, 1.9, 1.9);
            }},
        {QStringLiteral("link"),
            [](QPainter &p, const QColor &c) {
                QPainterPath chain;
                chain.addRoundedRect(QRectF(1.5, 6, 7.5, 4), 2, 2);
                chain.addRoundedRect(QRectF(7, 6, 7.5, 4), 2, 2);
                p.save();
                p.translate(8, 8);
                p.rotate(-45);
                p.translate(-8, -8);
                stroke(p, chain, c);
                p.restore();
            }},
        {QStringLiteral("waveform.path.ecg"),
            [](QPainter &p, const QColor &c) {
                stroke(p, polyline({{1, 8.5}, {4.5, 8.5}, {6, 5}, {8, 13}, {10, 2.5}, {11.5, 8.5}, {15, 8.5}}), c);
            }},
        {QStringLiteral("waveform.path"),
            [](QPainter &p, const QColor &c) {
                QPainterPath wave;
                wave.moveTo(1, 8);
                for (int i = 0; i < 4; ++i) {
                    const double x = 1 + i * 3.5;
                    const double height = i % 2 == 0 ? -5.5 : 5.5;
                    wave.cubicTo(x + 1, 8 + height, x + 2.5, 8 + height, x + 3.5, 8);
                }
                stroke(p, wave, c);
            }},
        {QStringLiteral("eye"), [](QPainter &p, const QColor &c) { eye(p, c, false); }},
        {QStringLiteral("eye.slash"), [](QPainter &p, const QColor &c) { eye(p, c, true); }},
        {QStringLiteral("xmark"),
            [](QPainter &p, const QColor &c) {
                stroke(p, polyline({{3.5, 3.5}, {12.5, 12.5}}), c, 1.6);
                stroke(p, polyline({{12.5, 3.5}, {3.5, 12.5}}), c, 1.6);
            }},
        {QStringLiteral("minus"),
            [](QPainter &p, const QColor &c) {
                stroke(p, polyline({{3, 8}, {13, 8}}), c, 2.2);
            }},
        {QStringLiteral("trash"),
            [](QPainter &p, const QColor &c) {
                stroke(p, polyline({{2, 4}, {14, 4}}), c, 1.6);
                stroke(p, polyline({{6, 4}, {6, 2}, {10, 2}, {10, 4}}), c, 1.4);
                stroke(p, polyline({{3.5, 4}, {4.5, 14.5}, {11.5, 14.5}, {12.5, 4}}), c, 1.6);
            }},
        {QStringLiteral("arrow.up.left.and.arrow.down.right"),
            [](QPainter &p, const QColor &c) { diagonalArrows(p, c, true); }},
        {QStringLiteral("arrow.down.right.and.arrow.up.left"),
            [](QPainter &p, const QColor &c) { diagonalArrows(p, c, false); }},
        {QStringLiteral("square.and.pencil"),
            [](QPainter &p, const QColor &c) {
                stroke(p, polyline({{8, 2.5}, {2.5, 2.5}, {2.5, 13.5}, {13.5, 13.5}, {13.5, 8}}), c);
                stroke(p, polyline({{7, 9}, {13.5, 2.5}}), c, 1.6);
            }},
        {QStringLiteral("square.dashed"),
            [](QPainter &p, const QColor &c) {
                QPen dashed = outline(c, 1.2);
                dashed.setDashPattern({2.0, 1.6});
                dashed.setCapStyle(Qt::FlatCap);
                QPainterPath square;
                square.addRoundedRect(QRectF(2, 2, 12, 12), 2, 2);
                p.strokePath(square, dashed);
            }},
    };
    return table;
}

} // namespace

bool hasWorkspaceSymbol(const QString &name)
{
    return drawings().contains(name);
}

void paintWorkspaceSymbol(QPainter &painter, const QString &name, const QRectF &frame, const QColor &tint)
{
    const auto drawing = drawings().constFind(name);
    if (drawing == drawings().cend()) {
        // Not one of ours: the icon theme's image of that name, if it has one.
        const QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull())
            icon.paint(&painter, frame.toRect());
        return;
    }
    const double side = std::min(frame.width(), frame.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(frame.center().x() - side / 2, frame.center().y() - side / 2);
    painter.scale(side / 16.0, side / 16.0);
    (*drawing)(painter, tint);
    painter.restore();
}

} // namespace korvane::ui
