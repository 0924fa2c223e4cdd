// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapColorbarLayout.h"

#include <algorithm>

namespace korvane::model {

HeatMapColorbarMetrics HeatMapColorbarResolvedGeometry::metrics(bool isVertical) const
{
    const double s = scale;
    const double p = padding;
    if (isVertical)
        return {std::max(barWidth + 56.0 * s, 84.0 * s) + 2.0 * p, 20.0 * s + barHeight + 4.0 * fontSize + 2.0 * p, p,
            220.0};
    return {
        barHeight + 112.0 * s + 2.0 * p, std::max(20.0 * s + barWidth + 3.0 * fontSize, 60.0 * s) + 2.0 * p, p, 220.0};
}

namespace {

// The allowed centre fractions along one axis of length @p length.
struct Interval
{
    double low = 0.0;
    double high = 1.0;

    double clamp(double value) const { return std::min(std::max(value, low), high); }
};

Interval allowedFractions(double length, double otherLength, double allowance)
{
    if (!(length > 0.0 && otherLength > 0.0))
        return {};
    const double outside = allowance < 0.0 ? 0.0 : std::min(allowance, length);
    const double low = -outside / length;
    return {low, std::max(low, (length + outside) / length)};
}

} // namespace

namespace HeatMapColorbarLayout {

QPointF position(
    const HeatMapColorbarPlacement &placement, const QSizeF &plotSize, const HeatMapColorbarMetrics &metrics)
{
    const double w = plotSize.width();
    const double h = plotSize.height();
    const Interval xs = allowedFractions(w, h, metrics.outsideAllowance);
    const Interval ys = allowedFractions(h, w, metrics.outsideAllowance);
    return {xs.clamp(placement.x) * std::max(w, 1.0), ys.clamp(placement.y) * std::max(h, 1.0)};
}

QRectF centerBounds(const QSizeF &plotSize, const HeatMapColorbarMetrics &metrics)
{
    const double w = plotSize.width();
    const double h = plotSize.height();
    const Interval xs = allowedFractions(w, h, metrics.outsideAllowance);
    const Interval ys = allowedFractions(h, w, metrics.outsideAllowance);
    const double sw = std::max(w, 1.0);
    const double sh = std::max(h, 1.0);
    return {xs.low * sw, ys.low * sh, (xs.high - xs.low) * sw, (ys.high - ys.low) * sh};
}

} // namespace HeatMapColorbarLayout

namespace HeatMapOverlayLegendLayout {

QPointF center(const QPointF &storedPosition, const QSizeF &naturalPlotSize, const QSizeF &plotSize)
{
    const auto clamped = [](double position, double natural) {
        if (position > 0.0)
            return std::min(position, natural);
        return natural < 0.0 ? natural : 0.0;
    };
    const double nw = naturalPlotSize.width();
    const double nh = naturalPlotSize.height();
    const double cx = clamped(storedPosition.x(), nw);
    const double cy = clamped(storedPosition.y(), nh);
    return {nw > 0.0 ? plotSize.width() * cx / nw : 0.0, nh > 0.0 ? plotSize.height() * cy / nh : 0.0};
}

} // namespace HeatMapOverlayLegendLayout

} // namespace korvane::model
