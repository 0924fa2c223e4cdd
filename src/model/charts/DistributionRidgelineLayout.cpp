// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionRidgelineLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::model {

std::optional<DistributionValueDomain> DistributionRidgelineLayout::valueDomainFor(
    const DistributionChartCard &card, const PreparedDistributionChart &prepared)
{
    if (const std::optional<DistributionValueDomain> custom = card.resolvedCustomValueDomain())
        return custom;
    std::optional<DistributionValueDomain> domain = prepared.valueDomain;
    if (!domain)
        return std::nullopt;
    if (card.displayMode == DistributionDisplayMode::ridgeline && card.showReferenceLine
        && card.includeReferenceInRange && card.referenceLineValue && std::isfinite(*card.referenceLineValue)) {
        domain->lowerBound = std::min(domain->lowerBound, *card.referenceLineValue);
        domain->upperBound = std::max(domain->upperBound, *card.referenceLineValue);
    }
    return domain;
}

double DistributionRidgelineLayout::ridgeAmplitude(
    double at, const QList<QPointF> &points, double baselineCoordinate, DistributionRidgelineOrientation orientation)
{
    const bool horizontal = orientation == DistributionRidgelineOrientation::horizontal;
    const auto position = [&](const QPointF &p) { return horizontal ? p.x() : p.y(); };
    const auto amplitude
        = [&](const QPointF &p) { return horizontal ? baselineCoordinate - p.y() : p.x() - baselineCoordinate; };
    if (points.isEmpty())
        return 0.0;
    if (points.size() == 1)
        return amplitude(points.front());
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const double p0 = position(points.at(i));
        const double p1 = position(points.at(i + 1));
        if (at < std::min(p0, p1) || at > std::max(p0, p1))
            continue;
        const double a0 = amplitude(points.at(i));
        const double a1 = amplitude(points.at(i + 1));
        if (std::fabs(p1 - p0) > 0x1p-52)
            return a0 + (a1 - a0) * (at - p0) / (p1 - p0);
        return std::max(a0, a1);
    }
    return 0.0;
}

DistributionRidgelineLayout DistributionRidgelineLayout::resolve(const DistributionChartCard &card,
    const PreparedDistributionChart &prepared, const QRectF &plot, double horizontalLabelLeadingInset)
{
    DistributionRidgelineLayout layout;
    const bool horizontal = card.ridgelineOrientation == DistributionRidgelineOrientation::horizontal;
    layout.orientation = card.ridgelineOrientation;
    layout.horizontalAxisTitle = horizontal ? card.yAxisTitle : card.xAxisTitle;
    layout.verticalAxisTitle = horizontal ? card.xAxisTitle : card.yAxisTitle;

    const DistributionValueDomain domain = valueDomainFor(card, prepared).value_or(DistributionValueDomain {0.0, 1.0});
    layout.valueDomain = domain;
    const double lower = domain.lowerBound;
    const double upper = domain.upperBound;
    const double span = std::max(upper - lower, std::numeric_limits<double>::denorm_min());
    const auto t = [&](double v) { return (v - lower) / span; };
    const auto along = [&](double v) { return horizontal ? plot.left() + t(v) * plot.width() : plot.bottom() - t(v) * plot.height(); };
    // A point at value v and distance h from the baseline b.
    const auto at = [&](double v, double b, double h) {
        return horizontal ? QPointF(along(v), b - h) : QPointF(b + h, along(v));
    };

    const double extent = horizontal ? plot.height() : plot.width();
    const double overlap = std::clamp(std::isnan(card.ridgelineOverlap) ? 0.0 : card.ridgelineOverlap, 0.0, 1.0);
    const double heightFactor = 0.48 + 0.52 * overlap;
    const double headroom = std::max(heightFactor - 0.5, 0.0);
    const double outline = card.violinOutlineWidth;
    const double allowance = outline > 0.0 && std::isfinite(outline)
        ? overlap * (std::max(outline - 0.5, 0.5) / 2.0 + 1.0)
        : overlap * 1.0;
    const double usable = extent - std::min(allowance, std::max(extent - 1.0, 0.0));
    const double laneCount = double(std::max<qsizetype>(prepared.groups.size(), 1));
    const double pitch = std::max(usable, 1.0) / (headroom + laneCount);
    const double maximumHeight = heightFactor * pitch;

    double commonMaximum = 0.0;
    bool anySample = false;
    for (const PreparedDistributionGroup &group : prepared.groups) {
        for (const PreparedDistributionSubgroup &subgroup : group.subgroups) {
            for (const DistributionDensitySample &sample : subgroup.density) {
                commonMaximum = anySample ? std::max(commonMaximum, sample.density) : sample.density;
                anySample = true;
            }
        }
    }
    if (!anySample)
        commonMaximum = 1.0;

    for (qsizetype k = 0; k < prepared.groups.size(); ++k) {
        const PreparedDistributionGroup &group = prepared.groups.at(k);
        const double c = pitch * (double(k) + 0.5);
        Lane lane;
        lane.id = group.id;
        lane.label = group.label;
        double b = 0.0;
        if (horizontal) {
            b = plot.bottom() - c;
            lane.baseline = {{plot.left(), b}, {plot.right(), b}};
            lane.labelFrame = QRectF(horizontalLabelLeadingInset, b - pitch / 2.0,
                std::max(plot.left() - 6.0 - horizontalLabelLeadingInset, 1.0), pitch);
        } else {
            b = plot.left() + c;
            lane.baseline = {{b, plot.top()}, {b, plot.bottom()}};
            lane.labelFrame = QRectF(b - pitch / 2.0, plot.bottom() + 4.0, pitch, 24.0);
        }
        for (const PreparedDistributionSubgroup &subgroup : group.subgroups) {
            Curve curve;
            curve.splitID = subgroup.splitID;
            double normaliser = commonMaximum;
            if (card.densityNormalization != DistributionDensityNormalization::common) {
                normaliser = 0.0;
                for (const DistributionDensitySample &sample : subgroup.density)
                    normaliser = std::max(normaliser, sample.density);
            }
            const double scale = card.widthScale == DistributionWidthScale::count ? subgroup.maximumHalfWidth : 1.0;
            for (const DistributionDensitySample &sample : subgroup.density) {
                const double h = maximumHeight * scale * (normaliser > 0.0 ? sample.density / normaliser : 0.0);
                curve.points.append(at(sample.value, b, h));
                curve.maximumAmplitude = std::max(curve.maximumAmplitude, h);
            }
            if (!curve.points.isEmpty()) {
                const QPointF first = curve.points.front();
                const QPointF last = curve.points.back();
                curve.polygon.append(horizontal ? QPointF(first.x(), b) : QPointF(b, first.y()));
                curve.polygon.append(curve.points);
                curve.polygon.append(horizontal ? QPointF(last.x(), b) : QPointF(b, last.y()));
            }
            if (showsMean(card.ridgelineMarkerMode))
                curve.meanAnchor = at(subgroup.summary.mean, b, 0.0);
            if (showsMedian(card.ridgelineMarkerMode)) {
                const double position = along(subgroup.summary.median);
                const double length = std::max(ridgeAmplitude(position, curve.points, b, card.ridgelineOrientation), 3.0);
                curve.medianSegment = Segment {at(subgroup.summary.median, b, 0.0), at(subgroup.summary.median, b, length)};
            }
            if (card.showRidgelineRug) {
                for (const DistributionDisplayedPoint &point : subgroup.points)
                    curve.rugSegments.append({at(point.value, b, 0.0), at(point.value, b, 5.0)});
            }
            lane.curves.append(curve);
        }
        layout.lanes.append(lane);
    }

    if (card.showReferenceLine && card.referenceLineValue && std::isfinite(*card.referenceLineValue)
        && lower <= *card.referenceLineValue && *card.referenceLineValue <= upper) {
        const double position = along(*card.referenceLineValue);
        layout.referenceLine = horizontal ? Segment {{position, plot.top()}, {position, plot.bottom()}}
                                          : Segment {{plot.left(), position}, {plot.right(), position}};
    }
    return layout;
}

} // namespace korvane::model
