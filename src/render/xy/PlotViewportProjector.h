// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>

#include <optional>

namespace korvane::render {

/// The mapping from data values to points of a drawing area for one frame. Unlike a chart
/// scale it refuses an upside-down or zero-span domain (it is then invalid and places nothing).
struct PlotViewportProjector
{
    QList<double> xDomain;
    QList<double> yDomain;
    bool canUseLogX = false;
    bool canUseLogY = false;
    QSizeF plotSize;
    QPointF origin;
    bool isValid = false;
    /// Lower bound in axis space (its logarithm on a log axis) and 1 / span; 0 when invalid.
    double xBase = 0;
    double xInvSpan = 0;
    double yBase = 0;
    double yInvSpan = 0;

    /// A projector for the domains over a drawing area of @p size at (0, 0).
    static PlotViewportProjector make(const QList<double> &xDomain, const QList<double> &yDomain, bool canUseLogX,
        bool canUseLogY, const QSizeF &size);

    /// The drawing-area point of (x, y): x grows to the right, y downwards; none (a gap) for
    /// an invalid projector or a value it cannot place. Nothing is clamped.
    std::optional<QPointF> project(double x, double y) const;
};

} // namespace korvane::render
