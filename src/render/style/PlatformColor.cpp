// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/style/PlatformColor.h"

#include <algorithm>

namespace korvane::render {

QColor toQColor(const model::CodableColor &color)
{
    // Extended-range components are kept rather than clamped, as the stored form keeps them.
    return QColor::fromRgbF(static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b),
        static_cast<float>(color.a));
}

model::CodableColor codableColor(const QColor &color)
{
    if (!color.isValid())
        return {};
    const QColor rgb = color.spec() == QColor::ExtendedRgb ? color : color.toRgb();
    if (!rgb.isValid())
        return {};
    return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

QPen toPen(const model::StrokeStyle &stroke, const QColor &color)
{
    // Qt draws a pen of width 0 as a one-pixel cosmetic line; a stroke of width 0 (or a width
    // that is not a number) draws nothing.
    if (!(stroke.lineWidth > 0))
        return QPen(Qt::NoPen);
    QPen pen(color);
    pen.setWidthF(stroke.lineWidth);
    switch (stroke.cap) {
    case model::StrokeStyle::Cap::butt:
        pen.setCapStyle(Qt::FlatCap);
        break;
    case model::StrokeStyle::Cap::round:
        pen.setCapStyle(Qt::RoundCap);
        break;
    case model::StrokeStyle::Cap::square:
        pen.setCapStyle(Qt::SquareCap);
        break;
    }
    switch (stroke.join) {
    case model::StrokeStyle::Join::miter:
        pen.setJoinStyle(Qt::MiterJoin);
        break;
    case model::StrokeStyle::Join::round:
        pen.setJoinStyle(Qt::RoundJoin);
        break;
    case model::StrokeStyle::Join::bevel:
        pen.setJoinStyle(Qt::BevelJoin);
        break;
    }
    pen.setMiterLimit(stroke.miterLimit);
    if (!stroke.dash.isEmpty()) {
        // QPen dash lengths are in units of the pen width, and of one point for pens thinner
        // than that; the stroke's are in points.
        const double unit = std::max(stroke.lineWidth, 1.0);
        QList<qreal> pattern;
        pattern.reserve(stroke.dash.size());
        for (const double length : stroke.dash)
            pattern.append(length / unit);
        pen.setDashPattern(pattern);
        pen.setDashOffset(stroke.dashPhase / unit);
    }
    return pen;
}

} // namespace korvane::render
