// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "render/xy/PlotViewportProjector.h"
#include "model/annotation/AnnotationManager.h"
#include "state/core/AppState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane::ui {

namespace {

// Series and band rows above this are reduced to one vertical extent per pixel column.
constexpr qsizetype exactOutlineLimit = 4096;

bool isFinitePoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

void widen(HitColumnBucket &bucket, double y)
{
    if (!std::isfinite(y))
        return;
    bucket.minY = std::min(bucket.minY, y);
    bucket.maxY = std::max(bucket.maxY, y);
}

// The column of x, when it is one: the floored value is clamped first, so a far-away or NaN x
// is never converted to an integer.
std::optional<qsizetype> columnOf(double x, const QRectF &plotArea, qsizetype count)
{
    const double column = std::floor(x - plotArea.left());
    if (!(column >= 0) || column >= double(count))
        return std::nullopt;
    return qsizetype(column);
}

} // namespace

void FigurePlotView::recordPoint(const QPointF &point, QList<HitColumnBucket> &buckets, const QRectF &plotArea,
    double edgePad, std::optional<double> baseline)
{
    if (buckets.isEmpty())
        return;
    std::optional<qsizetype> column = columnOf(point.x(), plotArea, buckets.size());
    if (!column) {
        if (point.x() < plotArea.left() && point.x() >= plotArea.left() - edgePad)
            column = 0;
        else if (point.x() >= plotArea.right() && point.x() <= plotArea.right() + edgePad)
            column = buckets.size() - 1;
        else
            return;
    }
    HitColumnBucket &bucket = buckets[*column];
    widen(bucket, point.y());
    if (baseline)
        widen(bucket, *baseline);
}

void FigurePlotView::recordLinearSegment(const QPointF &from, const QPointF &to, QList<HitColumnBucket> &buckets,
    const QRectF &plotArea, std::optional<double> baseline, qint64 &budget)
{
    if (buckets.isEmpty() || budget <= 0)
        return;
    const double minX = plotArea.left();
    const double lowX = std::min(from.x(), to.x());
    const double highX = std::max(from.x(), to.x());
    const double first = std::max(std::floor(lowX - minX), 0.0);
    const double last = std::min(double(buckets.size() - 1), std::floor(highX - minX));
    if (!(first <= last))
        return;
    const bool vertical = std::abs(to.x() - from.x()) < 1e-6;
    const auto yAt = [&](double x) {
        const double t = (x - from.x()) / (to.x() - from.x());
        return from.y() + t * (to.y() - from.y());
    };
    for (qsizetype column = qsizetype(first); column <= qsizetype(last) && budget > 0; ++column, --budget) {
        HitColumnBucket &bucket = buckets[column];
        if (vertical) {
            widen(bucket, from.y());
            widen(bucket, to.y());
        } else {
            widen(bucket, yAt(std::clamp(minX + double(column), lowX, highX)));
            widen(bucket, yAt(std::clamp(minX + double(column) + 1, lowX, highX)));
        }
        if (baseline)
            widen(bucket, *baseline);
    }
}

void FigurePlotView::recordRibbonFillSpan(const QPointF &a0, const QPointF &b0, const QPointF &a1, const QPointF &b1,
    QList<HitColumnBucket> &buckets, const QRectF &plotArea, qint64 &budget)
{
    if (buckets.isEmpty() || budget <= 0)
        return;
    recordLinearSegment(a0, b0, buckets, plotArea, std::nullopt, budget);
    recordLinearSegment(a1, b1, buckets, plotArea, std::nullopt, budget);
    const double dx = b0.x() - a0.x();
    if (!(std::abs(dx) >= 1e-6))
        return;
    const double minX = plotArea.left();
    const double lowX = std::min({a0.x(), b0.x(), a1.x(), b1.x()});
    const double highX = std::max({a0.x(), b0.x(), a1.x(), b1.x()});
    const double first = std::max(std::floor(lowX - minX), 0.0);
    const double last = std::min(double(buckets.size() - 1), std::floor(highX - minX));
    if (!(first <= last))
        return;
    for (qsizetype column = qsizetype(first); column <= qsizetype(last); ++column) {
        const double t = std::clamp((minX + double(column) + 0.5 - a0.x()) / dx, 0.0, 1.0);
        widen(buckets[column], a0.y() + t * (b0.y() - a0.y()));
        widen(buckets[column], a1.y() + t * (b1.y() - a1.y()));
    }
}

void FigurePlotView::appendColumnEnvelopes(const QList<HitColumnBucket> &buckets, const QRectF &plotArea,
    double radius, QList<XYDataHitPrimitive> &primitives)
{
    for (qsizetype i = 0; i < buckets.size(); ++i) {
        const HitColumnBucket &bucket = buckets.at(i);
        if (bucket.minY > bucket.maxY)
            continue;
        const double x = plotArea.left() + double(i) + 0.5;
        primitives.append({QPointF(x, bucket.minY), QPointF(x, bucket.maxY), radius, {}, 0, {}});
    }
}

QList<XYDataHitPrimitive> FigurePlotView::histogramCurveBoundaries(
    const QList<std::optional<QPointF>> &points, double width)
{
    const double radius = std::max(width * 0.5, 0.0);
    QList<XYDataHitPrimitive> result;
    const auto length = [](const QPointF &a, const QPointF &b) { return std::hypot(b.x() - a.x(), b.y() - a.y()); };
    const auto addRun = [&](const QList<QPointF> &run) {
        const qsizetype n = run.size();
        for (qsizetype i = 0; i + 1 < n; ++i) {
            const QPointF a = run.at(std::max<qsizetype>(i - 1, 0));
            const QPointF b = run.at(i);
            const QPointF c = run.at(i + 1);
            const QPointF d = run.at(std::min<qsizetype>(i + 2, n - 1));
            const double ab = length(a, b);
            const double bc = length(b, c);
            const double cd = length(c, d);
            const double s1 = std::sqrt(ab);
            const double s2 = std::sqrt(bc);
            const double s3 = std::sqrt(cd);
            // Centripetal Catmull-Rom control points; a degenerate neighbour leaves the end as is.
            const QPointF c1 = ab > 0 && bc > 0
                ? (c * (s1 * s1) - a * (s2 * s2) + b * (2 * s1 * s1 + 3 * s1 * s2 + s2 * s2)) / (3 * s1 * (s1 + s2))
                : b;
            const QPointF c2 = cd > 0 && bc > 0
                ? (b * (s3 * s3) - d * (s2 * s2) + c * (2 * s3 * s3 + 3 * s3 * s2 + s2 * s2)) / (3 * s3 * (s3 + s2))
                : c;
            QPointF previous = b;
            for (int j = 1; j <= 12; ++j) {
                const double t = j / 12.0;
                const double u = 1 - t;
                const QPointF sample
                    = b * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + c * (t * t * t);
                result.append({previous, sample, radius, {}, 0, {}});
                previous = sample;
            }
        }
    };
    QList<QPointF> run;
    for (const std::optional<QPointF> &point : points) {
        if (point && isFinitePoint(*point)) {
            run.append(*point);
            continue;
        }
        addRun(run);
        run.clear();
    }
    addRun(run);
    return result;
}

const XYDataHitIndex &FigurePlotView::dataHitIndex(const QRectF &plotArea)
{
    using Style = model::XYPlotSeriesStyle;
    const model::ChartAppearanceSettings appearance = ui();
    const std::optional<render::XYRightBounds> rightBounds = xyRightBounds();
    DataHitCacheKey key;
    key.trackerRevision = trackerSeriesPassCache.revision;
    key.plotArea = plotArea;
    key.scale = liveFitScale;
    key.xDomain = xDomain();
    key.yDomain = yDomain();
    key.canUseLogX = canUseLogX();
    key.canUseLogY = canUseLogY();
    key.leftMin = appearance.yMin;
    key.leftMax = appearance.yMax;
    if (rightBounds) {
        key.rightMin = rightBounds->min;
        key.rightMax = rightBounds->max;
    }
    if (dataHitCache.key == key)
        return dataHitCache.index;

    render::PlotViewportProjector projector
        = render::PlotViewportProjector::make(key.xDomain, key.yDomain, key.canUseLogX, key.canUseLogY, plotArea.size());
    projector.origin = plotArea.topLeft();
    const qsizetype columns = std::max<qsizetype>(qsizetype(std::ceil(std::clamp(plotArea.width(), 0.0, 1e7))), 1);
    const double tol = 8.0 / std::max(liveFitScale, 0.01);
    const qint64 seriesBudget = std::max<qint64>(4 * qint64(columns), 8192);
    const bool logY = key.canUseLogY;
    const auto projectY = [&](double y) -> std::optional<double> {
        if (!projector.isValid || !std::isfinite(y))
            return std::nullopt;
        if (logY) {
            if (!(y > 0))
                return std::nullopt;
            y = std::log10(y);
        }
        const double fy = (y - projector.yBase) * projector.yInvSpan;
        const double viewY = plotArea.top() + (1 - fy) * plotArea.height();
        return std::isfinite(viewY) ? std::optional(viewY) : std::nullopt;
    };
    const auto valid = [](const std::optional<QPointF> &p) { return p && isFinitePoint(*p); };

    QList<XYDataHitPrimitive> primitives;
    const QList<model::XYPlotCard> &cards = appState.xyPlotCards();

    // The drawn XY series the tracker reads.
    for (const render::WorkspaceXYSeries &series : liveSeriesPassCache.series) {
        std::optional<model::FigureLayerID> layer;
        for (const model::XYPlotCard &card : cards) {
            if (const std::optional<model::FigureOutputKey> output = xyOutputKey(series.id, card)) {
                layer = model::FigureLayerID {workspaceId, {model::AnalysisCardKind::xy, card.id}, *output};
                break;
            }
        }
        if (!layer || !trackerSeriesPassCache.indexProviders.contains(*layer))
            continue;
        const auto point = [&](double x, double y) {
            return projector.project(x, render::leftAxisY(y, series, rightBounds, key.leftMin, key.leftMax));
        };
        const double rawBaseline = logY ? std::max(series.baselineY, appearance.yMin) : series.baselineY;
        const std::optional<double> baseline
            = projectY(render::leftAxisY(rawBaseline, series, rightBounds, key.leftMin, key.leftMax));
        const double strokeWidth = series.lineWidth > 0
            ? model::strokeStyle(series.lineStyle, std::max(series.lineWidth - 0.5, 0.5)).lineWidth
            : 0.0;
        const double lineRadius = 0.5 * strokeWidth;
        const double symbolRadius = std::sqrt(std::max(series.symbolSize, 0.0) / std::numbers::pi);
        const bool fill = series.fillOpacity > 0;
        const Style style = series.seriesStyle;

        if (style == Style::ribbon && series.band && series.band->size() > exactOutlineLimit) {
            if (!fill && !series.showLine)
                continue;
            qint64 budget = seriesBudget;
            QList<HitColumnBucket> envelope(columns);
            if (fill) {
                std::optional<QPointF> previousLower;
                std::optional<QPointF> previousUpper;
                for (const render::XYBandPoint &row : *series.band) {
                    const std::optional<QPointF> lower = point(row.x, row.y0);
                    const std::optional<QPointF> upper = point(row.x, row.y1);
                    if (!valid(lower) || !valid(upper)) {
                        previousLower.reset();
                        previousUpper.reset();
                        continue;
                    }
                    recordPoint(*lower, envelope, plotArea, tol, std::nullopt);
                    recordPoint(*upper, envelope, plotArea, tol, std::nullopt);
                    if (previousLower)
                        recordRibbonFillSpan(*previousLower, *lower, *previousUpper, *upper, envelope, plotArea, budget);
                    previousLower = lower;
                    previousUpper = upper;
                }
                appendColumnEnvelopes(envelope, plotArea, lineRadius, primitives);
            } else {
                QList<HitColumnBucket> upperEnvelope(columns);
                for (const bool isUpper : {false, true}) {
                    QList<HitColumnBucket> &edge = isUpper ? upperEnvelope : envelope;
                    std::optional<QPointF> previous;
                    for (const render::XYBandPoint &row : *series.band) {
                        const std::optional<QPointF> p = point(row.x, isUpper ? row.y1 : row.y0);
                        if (!valid(p)) {
                            previous.reset();
                            continue;
                        }
                        recordPoint(*p, edge, plotArea, tol, std::nullopt);
                        if (previous)
                            recordLinearSegment(*previous, *p, edge, plotArea, std::nullopt, budget);
                        previous = p;
                    }
                }
                appendColumnEnvelopes(envelope, plotArea, lineRadius, primitives);
                appendColumnEnvelopes(upperEnvelope, plotArea, lineRadius, primitives);
            }
            continue;
        }

        if (style != Style::ribbon && series.data.size() > exactOutlineLimit) {
            const bool symbolsOn = series.showSymbol && style != Style::bars && style != Style::stem;
            const bool fillBase = fill && (style == Style::area || style == Style::bars || style == Style::stem);
            const bool stemLine = series.showLine && (style == Style::stem || style == Style::lollipop);
            const bool connect = (style == Style::line || style == Style::step) ? series.showLine
                : style == Style::area                                       ? (series.showLine || fill)
                                                                             : false;
            if (!symbolsOn && !fillBase && !stemLine && !connect)
                continue;
            double stroke = 0;
            if (style == Style::line || style == Style::step || style == Style::stem || style == Style::lollipop)
                stroke = series.showLine ? lineRadius : 0;
            else if (style == Style::area)
                stroke = (fill || series.showLine) ? lineRadius : 0;
            const double radius = std::max(stroke, symbolsOn ? symbolRadius : 0.0);
            const std::optional<double> pointBaseline = (fillBase || stemLine) ? baseline : std::nullopt;
            QList<HitColumnBucket> envelope(columns);
            qint64 budget = seriesBudget;
            std::optional<QPointF> previous;
            for (const model::PlotPoint &value : series.data) {
                const std::optional<QPointF> p = point(value.x, value.y);
                if (!valid(p)) {
                    previous.reset();
                    continue;
                }
                recordPoint(*p, envelope, plotArea, std::max(radius, tol), pointBaseline);
                if (connect && previous) {
                    const QPointF q = *previous;
                    if (style == Style::step) {
                        const double sx = series.stepPosition == model::XYPlotStepPosition::start ? q.x()
                            : series.stepPosition == model::XYPlotStepPosition::end              ? p->x()
                                                                                   : (q.x() + p->x()) * 0.5;
                        recordLinearSegment(q, QPointF(sx, q.y()), envelope, plotArea, std::nullopt, budget);
                        recordLinearSegment(
                            QPointF(sx, q.y()), QPointF(sx, p->y()), envelope, plotArea, std::nullopt, budget);
                        recordLinearSegment(QPointF(sx, p->y()), *p, envelope, plotArea, std::nullopt, budget);
                    } else {
                        recordLinearSegment(
                            q, *p, envelope, plotArea, fillBase ? baseline : std::nullopt, budget);
                    }
                }
                previous = p;
            }
            appendColumnEnvelopes(envelope, plotArea, radius, primitives);
            continue;
        }

        const auto boundaries = [&](const QList<std::optional<QPointF>> &points, Style drawnStyle) {
            primitives.append(XYDataHitGeometry::boundaries(points, drawnStyle, series.stepPosition,
                series.showLine, false, symbolRadius, lineRadius, baseline, fill));
        };
        if (series.showSymbol
            && (style == Style::line || style == Style::step || style == Style::lollipop || style == Style::area)) {
            const double side = std::sqrt(std::max(series.symbolSize, 0.0));
            for (const model::PlotPoint &value : series.data) {
                if (const std::optional<QPointF> p = point(value.x, value.y))
                    primitives.append({*p, *p, 0, series.symbolType, side, {}});
            }
        }
        if (style == Style::ribbon && series.band) {
            QList<std::optional<QPointF>> lower;
            QList<std::optional<QPointF>> upper;
            for (const render::XYBandPoint &row : *series.band) {
                lower.append(point(row.x, row.y0));
                upper.append(point(row.x, row.y1));
            }
            boundaries(lower, Style::ribbon);
            boundaries(upper, Style::ribbon);
            if (fill) {
                // The run's two ends are closed by a cap from its lower to its upper edge.
                const auto cap = [&](qsizetype row) { primitives.append({*lower[row], *upper[row], 0, {}, 0, {}}); };
                std::optional<qsizetype> runEnd;
                for (qsizetype row = 0; row < lower.size(); ++row) {
                    if (!valid(lower[row]) || !valid(upper[row])) {
                        if (runEnd)
                            cap(*runEnd);
                        runEnd.reset();
                        continue;
                    }
                    if (!runEnd)
                        cap(row);
                    runEnd = row;
                }
                if (runEnd)
                    cap(*runEnd);
            }
            continue;
        }
        QList<std::optional<QPointF>> projected;
        projected.reserve(series.data.size());
        for (const model::PlotPoint &value : series.data)
            projected.append(point(value.x, value.y));
        boundaries(projected, style);
    }

    // The analysis layers, in their own plot coordinates.
    const double barBase = logY ? appearance.yMin : 0.0;
    for (const AnalysisTrackerSeries &series : trackerSeriesPassCache.analysisSeries) {
        const auto point = [&](double x, double y) { return projector.project(x, y); };
        const auto projectAll = [&](const model::PlotPoints &values) {
            QList<std::optional<QPointF>> projected;
            projected.reserve(values.size());
            for (const model::PlotPoint &value : values)
                projected.append(point(value.x, value.y));
            return projected;
        };
        const model::PlotPoints &outline = series.geometryData ? *series.geometryData : series.data;
        if (series.binEdges) {
            const QList<double> &edges = *series.binEdges;
            for (qsizetype k = 0; k < series.data.size() && k + 1 < edges.size(); ++k) {
                const double y = series.data.at(k).y;
                const std::optional<QPointF> topLeft = point(edges.at(k), y);
                const std::optional<QPointF> topRight = point(edges.at(k + 1), y);
                if (!topLeft || !topRight)
                    continue;
                primitives.append({*topLeft, *topRight, series.lineWidth * 0.5, {}, 0, {}});
                if (!series.bars)
                    continue;
                const std::optional<QPointF> bottomLeft = point(edges.at(k), barBase);
                const std::optional<QPointF> bottomRight = point(edges.at(k + 1), barBase);
                if (bottomLeft && bottomRight) {
                    primitives.append({*bottomLeft, *topLeft, 0, {}, 0, {}});
                    primitives.append({*bottomRight, *topRight, 0, {}, 0, {}});
                }
            }
        } else if (series.data.size() <= exactOutlineLimit || series.smoothGeometry) {
            using Step = model::XYPlotStepPosition;
            if (series.bars) {
                primitives.append(XYDataHitGeometry::boundaries(
                    projectAll(series.data), Style::bars, Step::center, false, false, 0, 0, std::nullopt, true));
            } else if (series.smoothGeometry) {
                primitives.append(histogramCurveBoundaries(projectAll(series.data), series.lineWidth));
            } else if (series.lineWidth > 0) {
                primitives.append(XYDataHitGeometry::boundaries(projectAll(outline),
                    series.stepGeometry ? Style::step : Style::line, Step::center, true, false, 0,
                    series.lineWidth * 0.5, std::nullopt, false));
            }
        } else {
            const double symbolRadius
                = series.symbol && series.symbolArea > 0 ? std::sqrt(series.symbolArea / std::numbers::pi) : 0.0;
            const double radius = std::max(symbolRadius, series.lineWidth > 0 ? series.lineWidth * 0.5 : 0.0);
            QList<HitColumnBucket> envelope(columns);
            qint64 budget = seriesBudget;
            std::optional<QPointF> previous;
            for (const model::PlotPoint &value : outline) {
                const std::optional<QPointF> p = point(value.x, value.y);
                if (!valid(p)) {
                    previous.reset();
                    continue;
                }
                recordPoint(*p, envelope, plotArea, std::max(radius, tol), std::nullopt);
                if (series.lineWidth > 0 && !series.bars && previous) {
                    const QPointF q = *previous;
                    if (series.stepGeometry) {
                        const double sx = (q.x() + p->x()) * 0.5;
                        recordLinearSegment(q, QPointF(sx, q.y()), envelope, plotArea, std::nullopt, budget);
                        recordLinearSegment(
                            QPointF(sx, q.y()), QPointF(sx, p->y()), envelope, plotArea, std::nullopt, budget);
                        recordLinearSegment(QPointF(sx, p->y()), *p, envelope, plotArea, std::nullopt, budget);
                    } else {
                        recordLinearSegment(q, *p, envelope, plotArea, std::nullopt, budget);
                    }
                }
                previous = p;
            }
            appendColumnEnvelopes(envelope, plotArea, radius, primitives);
            continue;
        }
        if (series.symbol && series.symbolArea > 0) {
            const double side = std::sqrt(series.symbolArea);
            for (const model::PlotPoint &value : series.data) {
                if (const std::optional<QPointF> p = point(value.x, value.y))
                    primitives.append({*p, *p, 0, *series.symbol, side, {}});
            }
        }
    }

    dataHitCache.index = XYDataHitIndex(primitives, plotArea, liveFitScale);
    if (performanceDiagnostics) {
        ++performanceDiagnostics->hitIndexBuildCount;
        performanceDiagnostics->lastHitIndexSymbolCGPathCount = dataHitCache.index.customPathEntryCount();
    }
    dataHitCache.key = std::move(key);
    return dataHitCache.index;
}

bool FigurePlotView::trackerExcludes(
    const QPointF &location, const render::PlotViewportProjector &proxy, const QRectF &plotArea) const
{
    if (showsLiveLegend && liveLegendBounds.contains(location))
        return true;
    // Hidden annotations draw nothing, so they never hide the data under them.
    for (const model::PlotAnnotation &annotation : appState.annotationManager().annotations(figureAnnotationKey())) {
        if (!annotation.isVisible || annotation.type != model::PlotAnnotationType::textLabel)
            continue;
        const std::optional<QPointF> anchor = proxy.project(annotation.x1, annotation.y1);
        if (!anchor)
            continue;
        const QPointF center = plotArea.topLeft() + *anchor;
        QPointF turned = location;
        if (annotation.rotation != 0) {
            const double theta = -annotation.rotation * std::numbers::pi / 180;
            const double dx = location.x() - center.x();
            const double dy = location.y() - center.y();
            turned = QPointF(center.x() + dx * std::cos(theta) - dy * std::sin(theta),
                center.y() + dy * std::cos(theta) + dx * std::sin(theta));
        }
        const double characters = double(annotation.label.toUcs4().size());
        const double halfWidth = std::max(annotation.fontSize * characters * 0.28 + 4, 20.0);
        const double halfHeight = annotation.fontSize * 0.8 + 4;
        const double pad = std::max(annotation.lineWidth * 4, 10.0);
        const QRectF box(center.x() - halfWidth - pad, center.y() - halfHeight - pad, 2 * (halfWidth + pad),
            2 * (halfHeight + pad));
        if (box.contains(turned))
            return true;
    }
    return false;
}

} // namespace korvane::ui
