// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/ChartsCategoricalDataResolver.h"
#include "model/text/TextMeasurer.h"

#include <QtCore/QHash>
#include <QtCore/QRectF>

namespace korvane::model {

/// The drawable segments of a stacked bar chart and the thinning of its bucket labels.
namespace ChartsStackedBarSegments {

struct Segment
{
    QString bucketKey;
    QString category;
    double value = 0.0;
    /// The topmost segment of its bar.
    bool isTop = false;

    QString id() const { return bucketKey + QLatin1Char('|') + category; }
    friend bool operator==(const Segment &, const Segment &) = default;
};

/// One segment per point; each bar's last positive point is its top.
QList<Segment> make(const ChartsPreparedStackedBarData &prepared);
/// The keys whose labels are shown: every stride-th from the first, the stride keeping the
/// widest label plus 8 points within its slots.
QStringList thinnedKeys(const QStringList &keys, const QHash<QString, QString> &labels, double plotWidth,
    double fontSize, const TextMeasurer &measurer = TextMeasurer::shared());

/// The clip of one segment: its rectangle lowered by the seam (never below a quarter point of
/// height) with the top corners rounded by the radius it allows.
struct SegmentOutline
{
    QRectF rect;
    double topRadius = 0.0;

    friend bool operator==(const SegmentOutline &, const SegmentOutline &) = default;
};
SegmentOutline segmentOutline(const QRectF &rect, double topRadius, double topSeam);

/// The automatic legend width of a chart area @p areaWidth wide; a stored width unchanged.
double legendWidth(const std::optional<double> &storedWidth, const QStringList &categories, double legendFontSize,
    double areaWidth, const TextMeasurer &measurer = TextMeasurer::shared());

} // namespace ChartsStackedBarSegments

} // namespace korvane::model
