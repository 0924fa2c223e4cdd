// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/XYDataHitIndex.h"

#include <QtCore/QSet>
#include <QtGui/QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace korvane::ui {

namespace {

using Symbol = model::PlotSymbolType;

// The integer of a rounded or floored coordinate; none where it cannot be one, so a NaN or a
// value beyond the 64-bit range never becomes an arbitrary cell or key.
std::optional<qint64> toInt64(double value)
{
    if (!std::isfinite(value) || value < -9.2e18 || value > 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(value);
}

std::optional<qint64> roundedHalfAway(double value)
{
    return toInt64(std::round(value));
}

struct PointDedupKey
{
    qint64 qx = 0;
    qint64 qy = 0;
    quint8 kind = 0;
    qint64 qSize = 0;
    friend bool operator==(const PointDedupKey &, const PointDedupKey &) = default;
    friend size_t qHash(const PointDedupKey &key, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, key.qx, key.qy, key.kind, key.qSize);
    }
};

std::optional<PointDedupKey> dedupKey(QPointF center, quint8 kind, double size)
{
    const auto qx = roundedHalfAway(center.x() * 2);
    const auto qy = roundedHalfAway(center.y() * 2);
    const auto qSize = roundedHalfAway(size * 4);
    if (!qx || !qy || !qSize)
        return std::nullopt;
    return PointDedupKey {*qx, *qy, kind, *qSize};
}

// Offsets of the marker's bounding box from its centre: half width, top and bottom.
struct MarkerBox
{
    double halfWidth = 0;
    double top = 0;
    double bottom = 0;
};

MarkerBox markerBox(Symbol symbol, double h)
{
    switch (symbol) {
    case Symbol::square:
        return {0.886 * h, -0.886 * h, 0.886 * h};
    case Symbol::triangle:
        return {h * 1.1 * 0.866, -h, 0.65 * h};
    case Symbol::cross: {
        const double half = 1.3 * 0.7071067811865476 * h;
        return {half, -half, half};
    }
    case Symbol::circle:
    case Symbol::diamond:
    case Symbol::plus:
        break;
    }
    return {h, -h, h};
}

float outerRadiusFactor(Symbol symbol)
{
    switch (symbol) {
    case Symbol::square:
        return 1.253f;
    case Symbol::triangle:
        return 1.154f;
    case Symbol::plus:
    case Symbol::cross:
        return 1.045f;
    case Symbol::circle:
    case Symbol::diamond:
        break;
    }
    return 1.0f;
}

// The intersection of two rectangles; none when they do not meet (touching edges meet).
std::optional<QRectF> intersection(const QRectF &a, const QRectF &b)
{
    const double left = std::max(a.left(), b.left());
    const double right = std::min(a.right(), b.right());
    const double top = std::max(a.top(), b.top());
    const double bottom = std::min(a.bottom(), b.bottom());
    if (!(left <= right) || !(top <= bottom))
        return std::nullopt;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF grown(const QRectF &rect, double by)
{
    return rect.adjusted(-by, -by, by, by);
}

float squared(float x, float y)
{
    return x * x + y * y;
}

// Squared distance from (px, py) to the segment a→b, a degenerate one measuring to a.
float segmentDistanceSq(float px, float py, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax;
    const float dy = by - ay;
    const float lenSq = squared(dx, dy);
    float t = 0;
    if (lenSq > 0)
        t = std::clamp(((px - ax) * dx + (py - ay) * dy) / lenSq, 0.0f, 1.0f);
    return squared(px - (ax + t * dx), py - (ay + t * dy));
}

// Whether the part of (x, y) beyond zero lies within the tolerance.
bool near(float x, float y, float toleranceSq)
{
    return squared(std::max(x, 0.0f), std::max(y, 0.0f)) <= toleranceSq;
}

} // namespace

bool XYDataHitSymbolGeometry::contains(
    QPointF point, QPointF center, float halfSide, float tolerance, model::PlotSymbolType symbol)
{
    const float ax = float(point.x()) - float(center.x());
    const float ay = float(point.y()) - float(center.y());
    const float h = halfSide;
    const float toleranceSq = tolerance * tolerance;
    if (h <= 0)
        return squared(ax, ay) <= toleranceSq;
    const float absX = std::abs(ax);
    const float absY = std::abs(ay);
    switch (symbol) {
    case Symbol::circle:
        return squared(ax, ay) <= (h + tolerance) * (h + tolerance);
    case Symbol::square:
        return near(absX - 0.886f * h, absY - 0.886f * h, toleranceSq);
    case Symbol::diamond: {
        if (absX + absY <= h)
            return true;
        const float t = std::clamp((h + absX - absY) / (2 * h), 0.0f, 1.0f);
        return squared(absX - t * h, absY - (1 - t) * h) <= toleranceSq;
    }
    case Symbol::triangle: {
        const float c = 0.65f * h;
        const float u = (h * 1.1f) * 0.866f;
        if (ay <= c && u * (h + ay) - (h + c) * absX >= 0)
            return true;
        const float slanted = segmentDistanceSq(absX, ay, 0, -h, u, c);
        const float base = segmentDistanceSq(absX, ay, 0, c, u, c);
        return std::min(slanted, base) <= toleranceSq;
    }
    case Symbol::plus:
        return near(absX - 0.3f * h, absY - h, toleranceSq) || near(absX - h, absY - 0.3f * h, toleranceSq);
    case Symbol::cross:
        break;
    }
    const float qx = std::abs(ay - ax) * 0.70710677f;
    const float qy = std::abs(ay + ax) * 0.70710677f;
    return near(qx - h, qy - 0.3f * h, toleranceSq) || near(qx - 0.3f * h, qy - h, toleranceSq);
}

XYDataHitIndex::XYDataHitIndex() = default;

XYDataHitIndex::XYDataHitIndex(const QList<XYDataHitPrimitive> &primitives, const QRectF &plotArea, double liveScale)
    : m_plotArea(plotArea)
{
    const double tol = 8.0 / std::max(liveScale, 0.01);
    m_cellSize = std::max(3 * tol, 32.0);
    QSet<PointDedupKey> seen;
    const auto firstOf = [&seen](const std::optional<PointDedupKey> &key) {
        // A key that cannot be formed is not merged with anything.
        if (!key)
            return true;
        if (seen.contains(*key))
            return false;
        seen.insert(*key);
        return true;
    };

    for (const XYDataHitPrimitive &primitive : primitives) {
        if (primitive.symbolPath) {
            const QRectF bounds = primitive.symbolPath->boundingRect();
            if (!intersection(bounds, plotArea))
                continue;
            QPainterPathStroker stroker;
            stroker.setWidth(2 * tol);
            stroker.setCapStyle(Qt::RoundCap);
            stroker.setJoinStyle(Qt::RoundJoin);
            stroker.setMiterLimit(1);
            QPainterPath path = *primitive.symbolPath;
            path.setFillRule(Qt::WindingFill);
            QPainterPath stroked = stroker.createStroke(path);
            stroked.setFillRule(Qt::WindingFill);
            m_customPaths.append({path, stroked});
            insert(grown(bounds, tol), {RefKind::customPath, m_customPaths.size() - 1});
            continue;
        }
        if (!primitive.symbolType) {
            const std::optional<XYDataHitPrimitive> clip = clipped(primitive, grown(plotArea, primitive.radius));
            if (!clip)
                continue;
            const double r = std::max(clip->radius, 0.0);
            const double g = tol + r;
            const float gf = float(g);
            if (clip->start != clip->end) {
                SegmentEntry entry;
                entry.sx = float(clip->start.x());
                entry.sy = float(clip->start.y());
                entry.dx = float(clip->end.x()) - entry.sx;
                entry.dy = float(clip->end.y()) - entry.sy;
                const float lenSq = squared(entry.dx, entry.dy);
                entry.invLenSq = lenSq > 0 ? 1.0f / lenSq : 0.0f;
                entry.radiusSq = gf * gf;
                m_segments.append(entry);
                const QRectF span(std::min(clip->start.x(), clip->end.x()), std::min(clip->start.y(), clip->end.y()),
                    std::abs(clip->end.x() - clip->start.x()), std::abs(clip->end.y() - clip->start.y()));
                insert(grown(span, g), {RefKind::segment, m_segments.size() - 1});
            } else {
                if (!firstOf(dedupKey(clip->start, 0, r)))
                    continue;
                m_points.append({float(clip->start.x()), float(clip->start.y()), gf * gf, float(r), float(tol), {}});
                insert(QRectF(clip->start.x() - g, clip->start.y() - g, 2 * g, 2 * g),
                    {RefKind::point, m_points.size() - 1});
            }
            continue;
        }
        const QPointF center = primitive.start;
        if (!std::isfinite(center.x()) || !std::isfinite(center.y()))
            continue;
        double h = primitive.symbolSide * 0.5;
        if (!(h >= 0))
            h = 0;
        const Symbol symbol = *primitive.symbolType;
        const MarkerBox box = markerBox(symbol, h);
        const QRectF bounds(QPointF(center.x() - box.halfWidth, center.y() + box.top),
            QPointF(center.x() + box.halfWidth, center.y() + box.bottom));
        if (!intersection(bounds, plotArea))
            continue;
        if (!firstOf(dedupKey(center, quint8(int(symbol) + 1), h)))
            continue;
        const float outer = outerRadiusFactor(symbol) * float(h) + float(tol);
        m_points.append({float(center.x()), float(center.y()), outer * outer, float(h), float(tol), symbol});
        insert(grown(bounds, tol), {RefKind::point, m_points.size() - 1});
    }
}

void XYDataHitIndex::insert(const QRectF &bounds, BucketRef ref)
{
    if (!(m_plotArea.width() > 0) || !(m_plotArea.height() > 0))
        return;
    const std::optional<QRectF> area = intersection(bounds, m_plotArea);
    if (!area)
        return;
    const auto minI = toInt64(std::floor(area->left() / m_cellSize));
    const auto maxI = toInt64(std::floor(area->right() / m_cellSize));
    const auto minJ = toInt64(std::floor(area->top() / m_cellSize));
    const auto maxJ = toInt64(std::floor(area->bottom() / m_cellSize));
    if (!minI || !maxI || !minJ || !maxJ)
        return;
    for (qint64 i = *minI; i <= *maxI; ++i) {
        for (qint64 j = *minJ; j <= *maxJ; ++j)
            m_cells[Cell {i, j}].append(ref);
    }
}

std::optional<XYDataHitPrimitive> XYDataHitIndex::clipped(const XYDataHitPrimitive &primitive, const QRectF &rect)
{
    const QPointF s = primitive.start;
    const QPointF e = primitive.end;
    if (!std::isfinite(s.x()) || !std::isfinite(s.y()) || !std::isfinite(e.x()) || !std::isfinite(e.y()))
        return std::nullopt;
    const double dx = e.x() - s.x();
    const double dy = e.y() - s.y();
    double t0 = 0;
    double t1 = 1;
    const double edges[4][2] = {{-dx, s.x() - rect.left()}, {dx, rect.right() - s.x()}, {-dy, s.y() - rect.top()},
        {dy, rect.bottom() - s.y()}};
    for (const auto &[p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double r = q / p;
        if (p < 0) {
            if (r > t1)
                return std::nullopt;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return std::nullopt;
            t1 = std::min(t1, r);
        }
    }
    XYDataHitPrimitive result;
    result.radius = primitive.radius;
    result.start = QPointF(s.x() + t0 * dx, s.y() + t0 * dy);
    result.end = QPointF(s.x() + t1 * dx, s.y() + t1 * dy);
    return result;
}

bool XYDataHitIndex::contains(const QPointF &point) const
{
    const double x = point.x();
    const double y = point.y();
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    if (!(x >= m_plotArea.left() && x < m_plotArea.right() && y >= m_plotArea.top() && y < m_plotArea.bottom()))
        return false;
    if (m_cells.isEmpty())
        return false;
    const auto i = toInt64(std::floor(x / m_cellSize));
    const auto j = toInt64(std::floor(y / m_cellSize));
    if (!i || !j)
        return false;
    const auto bucket = m_cells.constFind(Cell {*i, *j});
    if (bucket == m_cells.cend())
        return false;
    const float px = float(x);
    const float py = float(y);
    for (const BucketRef &ref : *bucket) {
        if (hits(ref, px, py, point))
            return true;
    }
    return false;
}

bool XYDataHitIndex::hits(const BucketRef &ref, float px, float py, const QPointF &point) const
{
    switch (ref.kind) {
    case RefKind::point: {
        const PointEntry &entry = m_points.at(ref.index);
        if (!(entry.outerRadiusSq >= squared(px - entry.cx, py - entry.cy)))
            return false;
        return !entry.symbol
            || XYDataHitSymbolGeometry::contains(
                QPointF(px, py), QPointF(entry.cx, entry.cy), entry.halfSide, entry.tolerance, *entry.symbol);
    }
    case RefKind::segment: {
        const SegmentEntry &entry = m_segments.at(ref.index);
        const float u = entry.invLenSq * ((px - entry.sx) * entry.dx + (py - entry.sy) * entry.dy);
        const float t = entry.invLenSq > 0 && u >= 0 ? std::min(u, 1.0f) : 0.0f;
        return entry.radiusSq >= squared(px - (entry.sx + t * entry.dx), py - (entry.sy + t * entry.dy));
    }
    case RefKind::customPath: {
        const CustomPathEntry &entry = m_customPaths.at(ref.index);
        return entry.path.contains(point) || (entry.strokedPath && entry.strokedPath->contains(point));
    }
    }
    return false;
}

QList<XYDataHitPrimitive> XYDataHitGeometry::boundaries(const QList<std::optional<QPointF>> &points,
    model::XYPlotSeriesStyle style, model::XYPlotStepPosition step, bool showLine, bool showSymbol,
    double symbolRadius, double lineWidth, std::optional<double> baselineY, bool fillVisible)
{
    using Style = model::XYPlotSeriesStyle;
    QList<XYDataHitPrimitive> result;
    const auto segment = [&](QPointF a, QPointF b) { result.append({a, b, lineWidth, {}, 0, {}}); };
    const auto dot = [&](QPointF p, double r) { result.append({p, p, r, {}, 0, {}}); };
    const bool areaFill = style == Style::area && fillVisible && baselineY;
    std::optional<QPointF> previous;
    for (const std::optional<QPointF> &point : points) {
        if (!point || !std::isfinite(point->x()) || !std::isfinite(point->y())) {
            // A gap closes the filled run down to the baseline.
            if (areaFill && previous)
                segment(*previous, QPointF(previous->x(), *baselineY));
            previous.reset();
            continue;
        }
        const QPointF p = *point;
        if (showSymbol
            && (style == Style::line || style == Style::step || style == Style::lollipop || style == Style::area))
            dot(p, symbolRadius);
        else if (style == Style::bars && fillVisible)
            dot(p, 0);
        switch (style) {
        case Style::bars:
            break;
        case Style::stem:
        case Style::lollipop:
            if (showLine && baselineY)
                segment(QPointF(p.x(), *baselineY), p);
            break;
        case Style::line:
        case Style::step:
        case Style::area:
        case Style::ribbon:
            if (!previous) {
                if (areaFill)
                    segment(QPointF(p.x(), *baselineY), p);
                break;
            }
            const QPointF q = *previous;
            if (showLine && style == Style::step) {
                const double sx = step == model::XYPlotStepPosition::start ? q.x()
                    : step == model::XYPlotStepPosition::end               ? p.x()
                                                                           : (q.x() + p.x()) * 0.5;
                segment(q, QPointF(sx, q.y()));
                segment(QPointF(sx, q.y()), QPointF(sx, p.y()));
                segment(QPointF(sx, p.y()), p);
                break;
            }
            if (showLine || ((style == Style::area || style == Style::ribbon) && fillVisible))
                segment(q, p);
            if (areaFill)
                segment(QPointF(q.x(), *baselineY), QPointF(p.x(), *baselineY));
            break;
        }
        previous = p;
    }
    if (areaFill && previous)
        segment(*previous, QPointF(previous->x(), *baselineY));
    return result;
}

} // namespace korvane::ui
