// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/xy/XYPointTransforms.h"

#include "model/workspace/AnalysisCardRef.h"

#include <algorithm>
#include <cmath>

namespace korvane::render::XYPointTransforms {

QList<std::optional<QPointF>> projected(const model::PlotPoints &points, const PlotViewportProjector &projector)
{
    QList<std::optional<QPointF>> result;
    result.reserve(points.size());
    for (const model::PlotPoint &point : points)
        result.append(projector.project(point.x, point.y));
    return result;
}

model::PlotPoints paired(const QList<double> &xs, const QList<double> &ys)
{
    const qsizetype count = std::min(xs.size(), ys.size());
    model::PlotPoints points;
    points.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        points.append({xs.at(i), ys.at(i)});
    return points;
}

model::PlotPoints pairedNonNegative(const QList<double> &xs, const QList<double> &ys)
{
    model::PlotPoints points = paired(xs, ys);
    points.removeIf([](const model::PlotPoint &point) { return !(point.y >= 0); });
    return points;
}

std::pair<QList<model::PlotPoints>, model::PlotPoints> segmentData(const QList<Segment> &segments)
{
    QList<model::PlotPoints> lists;
    model::PlotPoints joined;
    lists.reserve(segments.size());
    for (const Segment &segment : segments) {
        lists.append(segment.first);
        joined.append(segment.first);
    }
    return {lists, joined};
}

QList<XYBandPoint> strided(const QList<XYBandPoint> &band, qsizetype start, qsizetype end, qsizetype step)
{
    QList<XYBandPoint> result;
    if (step == 0)
        return result;
    const auto inRange = [&](qsizetype i) { return i >= 0 && i < band.size(); };
    for (qsizetype i = start; step > 0 ? i < end : i > end; i += step) {
        if (!inRange(i))
            break;
        result.append(band.at(i));
    }
    return result;
}

QList<WorkspaceXYSeries> trendOverlaysLast(const QList<WorkspaceXYSeries> &series)
{
    QList<WorkspaceXYSeries> ordered = series;
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const WorkspaceXYSeries &a, const WorkspaceXYSeries &b) { return !a.isTrendOverlay && b.isTrendOverlay; });
    return ordered;
}

model::PlotPoints sortedByX(const model::PlotPoints &points)
{
    // Points without an x number go last, so the order stays a strict weak one.
    const auto before = [](const model::PlotPoint &a, const model::PlotPoint &b) {
        return !std::isnan(a.x) && (std::isnan(b.x) || a.x < b.x);
    };
    // Most series arrive in x order already: they are shared, not copied and sorted again.
    if (std::is_sorted(points.cbegin(), points.cend(), before))
        return points;
    model::PlotPoints sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(), before);
    return sorted;
}

QList<model::AnalysisCardKind> cardKinds(const QSet<model::FigureCardRef> &refs)
{
    QList<model::AnalysisCardKind> kinds;
    kinds.reserve(refs.size());
    for (const model::FigureCardRef &ref : refs)
        kinds.append(ref.analysisRef().kind);
    return kinds;
}

} // namespace korvane::render::XYPointTransforms
