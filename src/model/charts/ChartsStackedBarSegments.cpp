// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsStackedBarSegments.h"

#include "model/charts/ChartsPieGeometry.h"
#include "model/charts/ChartsTextMeasure.h"

#include <algorithm>
#include <cmath>

namespace korvane::model::ChartsStackedBarSegments {

QList<Segment> make(const ChartsPreparedStackedBarData &prepared)
{
    QHash<QString, QString> top;
    for (const ChartsPreparedStackedBarPoint &point : prepared.points) {
        if (point.value > 0.0)
            top.insert(point.bucketKey, point.category);
    }
    QList<Segment> segments;
    segments.reserve(prepared.points.size());
    for (const ChartsPreparedStackedBarPoint &point : prepared.points) {
        const auto found = top.constFind(point.bucketKey);
        segments.append({point.bucketKey, point.category, point.value, found != top.cend() && *found == point.category});
    }
    return segments;
}

QStringList thinnedKeys(const QStringList &keys, const QHash<QString, QString> &labels, double plotWidth,
    double fontSize, const TextMeasurer &measurer)
{
    const qsizetype n = keys.size();
    if (n < 2)
        return keys;
    double widest = 0.0;
    for (const QString &key : keys)
        widest = std::max(
            widest, ChartsTextMeasure::size(labels.value(key, key), fontSize, TextWeight::regular, measurer).width());
    double slot = plotWidth / double(n);
    if (slot <= 1.0)
        slot = 1.0;
    const qsizetype stride = std::max<qsizetype>(qsizetype(std::ceil((widest + 8.0) / slot)), 1);
    QStringList shown;
    for (qsizetype i = 0; i < n; i += stride)
        shown.append(keys.at(i));
    return shown;
}

SegmentOutline segmentOutline(const QRectF &rect, double topRadius, double topSeam)
{
    const double seam = std::min(topSeam, std::max(rect.height() - 0.25, 0.0));
    const QRectF drawn(rect.left(), rect.top() + seam, rect.width(), std::max(rect.height() - seam, 0.0));
    return {drawn, std::min({rect.width() * 0.5, topRadius, drawn.height()})};
}

double legendWidth(const std::optional<double> &storedWidth, const QStringList &categories, double legendFontSize,
    double areaWidth, const TextMeasurer &measurer)
{
    if (storedWidth)
        return *storedWidth;
    double names = 0.0;
    for (const QString &category : categories)
        names = std::max(names, ChartsTextMeasure::size(category, legendFontSize, TextWeight::regular, measurer).width());
    const double content = std::max(names, 0.0) + ChartsPieGeometry::legendSwatchSize(legendFontSize) + 7.0 + 2.0;
    return std::min(std::max(0.42 * areaWidth, 120.0), std::max(std::ceil(content), 120.0));
}

} // namespace korvane::model::ChartsStackedBarSegments
