// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/XYLiveDisplayDecimator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace korvane::model {

namespace {

using Points = std::span<const PlotPoint>;

bool isFinite(const PlotPoint &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

PlotPoints copyOf(Points points)
{
    return PlotPoints(points.begin(), points.end());
}

// The output of an envelope, allocated once: a spare slot at the front so that the first
// input point can be put there without moving the rest, every bucket's two points and the end.
class EnvelopeOutput
{
public:
    explicit EnvelopeOutput(int maxPoints)
    {
        m_points.reserve(qsizetype(maxPoints) + 2);
        m_points.push_back({});
    }

    void emitPair(Points points, qsizetype low, qsizetype high)
    {
        if (low == high) {
            m_points.push_back(points[low]);
        } else {
            m_points.push_back(points[std::min(low, high)]);
            m_points.push_back(points[std::max(low, high)]);
        }
    }

    // The first and the last input point always stand at the ends.
    PlotPoints finish(Points points)
    {
        if (m_points.size() == 1 || !(m_points[1] == points.front()))
            m_points[0] = points.front();
        else
            m_points.removeFirst(); // moves the start of the list, no copy
        if (!(m_points.back() == points.back()))
            m_points.push_back(points.back());
        return std::move(m_points);
    }

private:
    PlotPoints m_points;
};

qsizetype bucketCount(int maxPoints)
{
    return std::max<qsizetype>(1, maxPoints / 2);
}

// Maps x to its bucket: the truncation of ((x - xMin) * buckets) / (xMax - xMin), clamped.
// Every step is monotone, so the bucket never decreases as x grows.
class XBuckets
{
public:
    XBuckets(qsizetype buckets, double xMin, double xMax)
        : m_buckets(buckets)
        , m_xMin(xMin)
        , m_span(xMax - xMin)
    { }

    qsizetype of(double x) const
    {
        const double position = ((x - m_xMin) * double(m_buckets)) / m_span;
        if (position >= double(m_buckets))
            return m_buckets - 1;
        if (position >= 1.0)
            return qsizetype(position);
        return 0; // also for NaN, from a degenerate range
    }

    // An x up to which ascending data stay in @p bucket: any L whose bucket is not above it
    // will do, and the closer to the true edge the fewer points take the exact path.
    double lastXIn(qsizetype bucket) const
    {
        if (bucket >= m_buckets - 1)
            return std::numeric_limits<double>::infinity();
        double edge = m_xMin + m_span * (double(bucket + 1) / double(m_buckets));
        const double nudge = std::max(std::fabs(edge), std::fabs(m_span)) * 4 * std::numeric_limits<double>::epsilon();
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (of(edge) <= bucket)
                return edge;
            edge -= nudge;
        }
        return -std::numeric_limits<double>::infinity();
    }

private:
    qsizetype m_buckets;
    double m_xMin;
    double m_span;
};

// The x-value envelope. With @p Ascending it gives up (none) at the first x that is smaller
// than the one before (or not a number), so sortedness is checked in the same pass; x values
// that ascend from a finite first to a finite last x are all finite. While x ascends, points
// below the current bucket's edge skip the division, and a point that is not finite can only
// lose the comparisons that make a new extreme.
template <bool Ascending> std::optional<PlotPoints> envelopeByX(Points points, int maxPoints, double xMin, double xMax)
{
    const XBuckets buckets(bucketCount(maxPoints), xMin, xMax);
    EnvelopeOutput out(maxPoints);

    qsizetype group = -1;
    qsizetype low = 0;
    qsizetype high = 0;
    double lowY = 0.0;
    double highY = 0.0;
    double groupEnd = -std::numeric_limits<double>::infinity();
    double previousX = -std::numeric_limits<double>::infinity();
    const qsizetype count = qsizetype(points.size());
    for (qsizetype i = 0; i < count; ++i) {
        const double x = points[i].x;
        const double y = points[i].y;
        if constexpr (Ascending) {
            if (!(x >= previousX))
                return std::nullopt;
            previousX = x;
        }
        if (Ascending && x <= groupEnd) {
            if (y < lowY && std::isfinite(y)) {
                low = i;
                lowY = y;
            }
            if (y > highY && std::isfinite(y)) {
                high = i;
                highY = y;
            }
            continue;
        }
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        const qsizetype bucket = buckets.of(x);
        if (bucket != group) {
            if (group >= 0)
                out.emitPair(points, low, high);
            group = bucket;
            low = high = i;
            lowY = highY = y;
            if constexpr (Ascending)
                groupEnd = buckets.lastXIn(bucket);
        } else {
            if (y < lowY) {
                low = i;
                lowY = y;
            }
            if (y > highY) {
                high = i;
                highY = y;
            }
        }
    }
    if (group >= 0)
        out.emitPair(points, low, high);
    return out.finish(points);
}

PlotPoints envelopeByCount(Points points, int maxPoints)
{
    const qsizetype buckets = bucketCount(maxPoints);
    const qsizetype count = qsizetype(points.size());
    const qsizetype size = count / buckets;
    EnvelopeOutput out(maxPoints);
    for (qsizetype b = 0; b < buckets; ++b) {
        const qsizetype end = b == buckets - 1 ? count : (b + 1) * size;
        qsizetype i = b * size;
        // Not-a-number values never win a comparison, so once a number starts the search they
        // drop out by themselves.
        while (i < end && std::isnan(points[i].y))
            ++i;
        if (i == end)
            continue;
        qsizetype low = i;
        qsizetype high = i;
        double lowY = points[i].y;
        double highY = lowY;
        for (++i; i < end; ++i) {
            const double y = points[i].y;
            if (y < lowY) {
                low = i;
                lowY = y;
            }
            if (y > highY) {
                high = i;
                highY = y;
            }
        }
        out.emitPair(points, low, high);
    }
    return out.finish(points);
}

PlotPoints strided(Points points, int maxPoints)
{
    const qsizetype count = qsizetype(points.size());
    const qsizetype step = std::max<qsizetype>(1, qsizetype(std::ceil(double(count) / double(maxPoints))));
    PlotPoints out;
    out.reserve(maxPoints + 1);
    for (qsizetype i = 0; i < count; i += step)
        out.push_back(points[i]);
    if (!out.isEmpty() && !(out.back() == points.back()))
        out.push_back(points.back());
    return out;
}

// stride() for a part of a list: the part itself when it needs no thinning.
PlotPoints strideOf(Points points, int maxPoints)
{
    if (maxPoints <= 3 || qsizetype(points.size()) <= maxPoints)
        return copyOf(points);
    return strided(points, maxPoints);
}

// What one pass finds out about the points that pass @p keep: how many, where the first and
// the last stand, and their bounds.
struct Survey
{
    qsizetype count = 0;
    qsizetype first = -1;
    qsizetype last = -1;
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();
};

template <typename Keep>
Survey survey(const PlotPoints &points, Keep keep)
{
    Survey s;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const PlotPoint &p = points[i];
        if (!keep(p))
            continue;
        ++s.count;
        if (s.first < 0)
            s.first = i;
        s.last = i;
        s.minX = std::min(s.minX, p.x);
        s.maxX = std::max(s.maxX, p.x);
        s.minY = std::min(s.minY, p.y);
        s.maxY = std::max(s.maxY, p.y);
    }
    return s;
}

bool validSize(double length)
{
    return length > 0.0 && std::isfinite(length);
}

// The display-coordinate bounds of one axis, replaced by a valid two-value domain.
void applyDomain(const QList<double> &domain, bool logarithmic, double &low, double &high)
{
    if (domain.size() != 2)
        return;
    const double a = domain[0];
    const double b = domain[1];
    if (!std::isfinite(a) || !std::isfinite(b) || !(a < b))
        return;
    if (!logarithmic) {
        low = a;
        high = b;
    } else if (a > 0.0) {
        low = std::log10(a);
        high = std::log10(b);
    }
}

} // namespace

PlotPoints XYLiveDisplayDecimator::envelope(const PlotPoints &points, int maxPoints)
{
    if (maxPoints <= 3 || points.size() <= maxPoints)
        return points;
    const Points all(points.constData(), std::size_t(points.size()));
    const double first = points.front().x;
    const double last = points.back().x;
    if (std::isfinite(first) && std::isfinite(last) && first < last) {
        if (std::optional<PlotPoints> byX = envelopeByX<true>(all, maxPoints, first, last))
            return std::move(*byX);
    }
    return envelopeByCount(all, maxPoints);
}

PlotPoints XYLiveDisplayDecimator::envelopeByXValue(const PlotPoints &points, int maxPoints, double xMin, double xMax)
{
    if (points.isEmpty())
        return points;
    return *envelopeByX<false>(Points(points.constData(), std::size_t(points.size())), maxPoints, xMin, xMax);
}

PlotPoints XYLiveDisplayDecimator::envelopeByIndex(const PlotPoints &points, int maxPoints)
{
    if (points.isEmpty())
        return points;
    return envelopeByCount(Points(points.constData(), std::size_t(points.size())), maxPoints);
}

PlotPoints XYLiveDisplayDecimator::stride(const PlotPoints &points, int maxPoints)
{
    if (maxPoints <= 3 || points.size() <= maxPoints)
        return points;
    return strided(Points(points.constData(), std::size_t(points.size())), maxPoints);
}

PlotPoints XYLiveDisplayDecimator::ccdfLiveDisplay(
    const PlotPoints &points, int maxPoints, QSizeF plotSize, double scale)
{
    if (points.size() < 3 || maxPoints < 4)
        return points;

    const Survey finite = survey(points, [](const PlotPoint &p) { return isFinite(p); });
    const qsizetype finiteCount = finite.count;
    const qsizetype firstFinite = finite.first;
    const qsizetype lastFinite = finite.last;
    if (finiteCount <= 2)
        return points;

    const double s = (scale > 0.0 && std::isfinite(scale)) ? std::max(scale, 1.0) : 2.0;
    const double width = (validSize(plotSize.width()) ? plotSize.width() : 900.0) * s * 1.25;
    const double height = (validSize(plotSize.height()) ? plotSize.height() : 600.0) * s * 1.25;
    const double xStep = std::max(0.0, finite.maxX - finite.minX) / std::max(width, 64.0);
    const double yStep = std::max(0.0, finite.maxY - finite.minY) / std::max(height, 64.0);

    // Walk backwards from the last finite point, keeping each point that moved a step away
    // from the last one kept; the result is reversed into input order at the end.
    PlotPoints kept;
    kept.reserve(std::min<qsizetype>(std::max(maxPoints, 1024), finiteCount));
    PlotPoint reference = points[lastFinite];
    kept.push_back(reference);
    for (qsizetype i = lastFinite - 1; i > firstFinite; --i) {
        const PlotPoint &p = points[i];
        if (!isFinite(p))
            continue;
        if (std::fabs(p.x - reference.x) >= xStep || std::fabs(p.y - reference.y) >= yStep) {
            kept.push_back(p);
            reference = p;
        }
    }
    if (!(points[firstFinite] == reference))
        kept.push_back(points[firstFinite]);
    std::reverse(kept.begin(), kept.end());

    const qsizetype keptCount = kept.size();
    if (keptCount <= maxPoints)
        return kept;
    if (maxPoints <= 32)
        return strided(Points(kept.constData(), std::size_t(keptCount)), maxPoints);

    // The tail of a CCDF is where the eye looks: its last points stay exactly.
    const qsizetype tail = std::min<qsizetype>(std::max(maxPoints, 64) / 4, keptCount / 2);
    const Points head(kept.constData(), std::size_t(keptCount - tail));
    PlotPoints out = strideOf(head, std::max<int>(maxPoints - int(tail), 4));
    out.reserve(out.size() + tail);
    for (qsizetype i = keptCount - tail; i < keptCount; ++i) {
        if (out.isEmpty() || !(out.back() == kept[i]))
            out.push_back(kept[i]);
    }
    return out;
}

PlotPoints XYLiveDisplayDecimator::ccdfExportDisplay(const PlotPoints &points, QSizeF plotSize,
    const QList<double> &xDomain, const QList<double> &yDomain, bool canUseLogX, bool canUseLogY, double symbolArea,
    double minPointSpacing, int tailExactCount, int maxPoints)
{
    const qsizetype exactLimit = std::max(tailExactCount, 1024);
    if (points.size() <= exactLimit || maxPoints < 32)
        return points;

    // The drawable points: finite, and positive on a logarithmic axis. They are found again
    // where needed rather than copied, since exported series can be long.
    auto drawable
        = [&](const PlotPoint &p) { return isFinite(p) && (!canUseLogX || p.x > 0.0) && (!canUseLogY || p.y > 0.0); };
    const Survey drawn = survey(points, drawable);
    const qsizetype count = drawn.count;
    const qsizetype firstDrawable = drawn.first;
    if (count <= exactLimit)
        return points;

    // Display coordinates: log10 on a logarithmic axis, which keeps the order of the bounds.
    auto displayX = [&](double x) { return canUseLogX ? std::log10(x) : x; };
    auto displayY = [&](double y) { return canUseLogY ? std::log10(y) : y; };
    double lowX = displayX(drawn.minX);
    double highX = displayX(drawn.maxX);
    double lowY = displayY(drawn.minY);
    double highY = displayY(drawn.maxY);
    applyDomain(xDomain, canUseLogX, lowX, highX);
    applyDomain(yDomain, canUseLogY, lowY, highY);
    const double xRange = std::max(highX - lowX, 1e-12);
    const double yRange = std::max(highY - lowY, 1e-12);
    const double width = validSize(plotSize.width()) ? std::max(plotSize.width(), 64.0) : 800.0;
    const double height = validSize(plotSize.height()) ? std::max(plotSize.height(), 64.0) : 600.0;
    const double kx = width / xRange;
    const double ky = height / yRange;
    const double pad = std::max(2.5 * std::sqrt(std::max(symbolArea, 0.0)), 16.0);
    const double boxLeft = lowX - pad * xRange / width;
    const double boxRight = highX + pad * xRange / width;
    const double boxBottom = lowY - pad * yRange / height;
    const double boxTop = highY + pad * yRange / height;
    const double minSpacingSquared = minPointSpacing > 0.05 ? minPointSpacing * minPointSpacing : 0.0025;

    const qsizetype tail = std::min<qsizetype>(std::max<qsizetype>(std::min(tailExactCount, maxPoints / 2), 16), count);
    const qsizetype headCount = count - tail;
    if (headCount < 2) {
        PlotPoints all;
        all.reserve(count);
        for (const PlotPoint &p : points) {
            if (drawable(p))
                all.push_back(p);
        }
        return all;
    }

    // The first of the last `tail` drawable points.
    qsizetype firstTail = points.size();
    for (qsizetype found = 0; found < tail;) {
        if (drawable(points[--firstTail]))
            ++found;
    }

    // Walk the head backwards from the first tail point, keeping points that move far enough:
    // a symbol's spacing on the page where either end is near the plot, a quarter of the
    // range where both are far outside it.
    struct Display
    {
        double x;
        double y;
        bool inside;
    };
    auto display = [&](const PlotPoint &p) {
        const double x = displayX(p.x);
        const double y = displayY(p.y);
        return Display {x, y, x >= boxLeft && x <= boxRight && y >= boxBottom && y <= boxTop};
    };
    //
    // Most points of a long CCDF lie within a pixel of the last one kept. Those are told apart
    // without logarithms: a point within a per-axis half spacing (in data units, with a margin
    // far above rounding) of a reference inside the box cannot reach the full spacing.
    auto safeSpan = [](double span, double low, double high) {
        const double margin = span * 1e-9 + 1e-13 * (1.0 + std::max(std::fabs(low), std::fabs(high)));
        return std::max(span - margin, 0.0);
    };
    const double halfSpacing = std::sqrt(minSpacingSquared / 2.0);
    const double spanX = safeSpan(halfSpacing / kx, lowX, highX);
    const double spanY = safeSpan(halfSpacing / ky, lowY, highY);
    auto nearRange = [](double value, double span, bool logarithmic) {
        return logarithmic ? std::pair {value * std::pow(10.0, -span), value * std::pow(10.0, span)}
                           : std::pair {value - span, value + span};
    };
    std::pair<double, double> nearX;
    std::pair<double, double> nearY;
    auto setReference = [&](const PlotPoint &p) {
        nearX = nearRange(p.x, spanX, canUseLogX);
        nearY = nearRange(p.y, spanY, canUseLogY);
    };

    std::vector<qsizetype> headKept;
    qsizetype referenceIndex = firstTail;
    Display reference = display(points[firstTail]);
    setReference(points[firstTail]);
    for (qsizetype i = firstTail - 1; i > firstDrawable; --i) {
        const PlotPoint &p = points[i];
        if (!drawable(p))
            continue;
        if (reference.inside && p.x > nearX.first && p.x < nearX.second && p.y > nearY.first && p.y < nearY.second)
            continue;
        const Display d = display(p);
        const double dx = d.x - reference.x;
        const double dy = d.y - reference.y;
        const bool keep = (reference.inside || d.inside)
            ? (kx * dx) * (kx * dx) + (ky * dy) * (ky * dy) >= minSpacingSquared
            : std::fabs(dx) >= xRange / 4.0 || std::fabs(dy) >= yRange / 4.0;
        if (keep) {
            headKept.push_back(i);
            referenceIndex = i;
            reference = d;
            setReference(p);
        }
    }
    if (!(points[firstDrawable] == points[referenceIndex]))
        headKept.push_back(firstDrawable);

    PlotPoints out;
    out.reserve(qsizetype(headKept.size()) + tail);
    for (auto it = headKept.rbegin(); it != headKept.rend(); ++it)
        out.push_back(points[*it]);
    if (out.size() + tail > maxPoints) {
        out = strideOf(Points(out.constData(), std::size_t(out.size())), std::max<int>(maxPoints - int(tail), 4));
        if (!out.isEmpty() && out.back() == points[firstTail])
            out.removeLast();
        out.reserve(out.size() + tail);
    }
    for (qsizetype i = firstTail; i < points.size(); ++i) {
        if (drawable(points[i]))
            out.push_back(points[i]);
    }
    return out;
}

} // namespace korvane::model
