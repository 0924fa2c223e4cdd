// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/DistributionChartCard.h"
#include "model/charts/PreparedDistributionChart.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>

#include <optional>

namespace korvane::model {

/// The geometry of a ridgeline chart in canvas points (y down): one lane per group with a ridge
/// per subgroup, markers, rug ticks, label frames and the reference line.
struct DistributionRidgelineLayout
{
    struct Segment
    {
        QPointF start;
        QPointF end;
        friend bool operator==(const Segment &, const Segment &) = default;
    };

    struct Curve
    {
        std::optional<QString> splitID;
        /// The density outline, one point per sample.
        QList<QPointF> points;
        /// The outline closed down to the baseline at both ends; empty without points.
        QList<QPointF> polygon;
        double maximumAmplitude = 0.0;
        std::optional<QPointF> meanAnchor;
        std::optional<Segment> medianSegment;
        QList<Segment> rugSegments;
        friend bool operator==(const Curve &, const Curve &) = default;
    };

    struct Lane
    {
        QString id;
        QString label;
        Segment baseline;
        QRectF labelFrame;
        QList<Curve> curves;
        friend bool operator==(const Lane &, const Lane &) = default;
    };

    DistributionRidgelineOrientation orientation = DistributionRidgelineOrientation::horizontal;
    QString horizontalAxisTitle;
    QString verticalAxisTitle;
    DistributionValueDomain valueDomain {0.0, 1.0};
    QList<Lane> lanes;
    std::optional<Segment> referenceLine;

    /// The value range of every distribution chart: the custom range, else the prepared one,
    /// widened in ridgeline mode to take in a reference value when the card asks for it.
    static std::optional<DistributionValueDomain> valueDomainFor(
        const DistributionChartCard &card, const PreparedDistributionChart &prepared);
    /// The ridge's distance from its baseline at a position along the value axis.
    static double ridgeAmplitude(double at, const QList<QPointF> &points, double baselineCoordinate,
        DistributionRidgelineOrientation orientation);
    static DistributionRidgelineLayout resolve(const DistributionChartCard &card,
        const PreparedDistributionChart &prepared, const QRectF &plot, double horizontalLabelLeadingInset);

    friend bool operator==(const DistributionRidgelineLayout &, const DistributionRidgelineLayout &) = default;
};

} // namespace korvane::model
