// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>

#include <optional>

namespace korvane::model {

/// Where a correlation card's colour-bar legend stands on its canvas, in points (y grows
/// downwards): the top-left corner of the legend box and its size, and the bar height drawn
/// instead of the card's when the automatic placement had to shorten the bar.
struct CorrelationLegendResolution
{
    QPointF origin;
    QSizeF size;
    std::optional<double> barHeightOverride;

    friend bool operator==(const CorrelationLegendResolution &, const CorrelationLegendResolution &) = default;
};

/// The legend as the live correlation view of a card shows it on its natural canvas.
struct CorrelationLiveLegendLayout
{
    CorrelationLegendResolution resolution;
    QSizeF canvasSize;
};

} // namespace korvane::model
