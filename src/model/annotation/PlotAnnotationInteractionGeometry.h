// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/annotation/PlotAnnotation.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>

#include <array>

namespace korvane::model {

/// Where an annotation's handles lie on screen and how far a point is from it, for the plots
/// that let the user pick and reshape annotations.
namespace PlotAnnotationInteractionGeometry {

/// Axis ranges (lower end not above upper end) shown in a plot rectangle, y pointing up.
struct Viewport
{
    double xLower = 0.0;
    double xUpper = 1.0;
    double yLower = 0.0;
    double yUpper = 1.0;
    QRectF plot;

    /// A zero-width range divides by the smallest positive double instead.
    QPointF screenPoint(double x, double y) const;
};

/// One handle for a horizontal or vertical line, both anchors for segments, rectangles and
/// circles, the four box corners for a text label.
QList<QPointF> handlePoints(const PlotAnnotation &annotation, const Viewport &viewport);
/// Points from @p point to the drawn annotation; 0 inside a rectangle or circle.
double distance(const QPointF &point, const PlotAnnotation &annotation, const Viewport &viewport);

} // namespace PlotAnnotationInteractionGeometry

/// The corners of a text label's box around its centre: top-left, top-right, bottom-left,
/// bottom-right.
std::array<QPointF, 4> textLabelCornerPixels(double cx, double cy, double fontSize, const QString &label);

} // namespace korvane::model
