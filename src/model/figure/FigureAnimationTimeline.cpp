// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureAnimationTimeline.h"

#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::model {

namespace {

// Relative near-equality without an absolute floor: at 0 it is exactly 0.
double tolerance(double a, double b)
{
    return std::max(std::fabs(a), std::fabs(b)) * 1e-12;
}

bool contains(const FigureAnimationTimeline::TimeRange &range, double value)
{
    return value >= range.lower && value <= range.upper;
}

} // namespace

FigureAnimationTimeline::FigureAnimationTimeline(const QHash<QUuid, QList<double>> &cardFrameTimes)
{
    double minimum = std::numeric_limits<double>::infinity();
    double maximum = -std::numeric_limits<double>::infinity();
    for (auto card = cardFrameTimes.cbegin(); card != cardFrameTimes.cend(); ++card) {
        QList<IndexedTime> times;
        for (qsizetype index = 0; index < card->size(); ++index) {
            if (std::isfinite(card->at(index)))
                times.append({static_cast<int>(index), card->at(index)});
        }
        // Stable, so equal times keep their frame order.
        std::stable_sort(
            times.begin(), times.end(), [](const IndexedTime &a, const IndexedTime &b) { return a.time < b.time; });
        if (times.isEmpty())
            continue;
        for (const IndexedTime &time : std::as_const(times))
            m_eventTimes.append(time.time);
        m_maxFrameCount = std::max(m_maxFrameCount, static_cast<int>(times.size()));
        minimum = std::min(minimum, times.first().time);
        maximum = std::max(maximum, times.last().time);
        m_sortedCardTimes.insert(card.key(), std::move(times));
    }
    std::sort(m_eventTimes.begin(), m_eventTimes.end());
    m_eventTimes.erase(std::unique(m_eventTimes.begin(), m_eventTimes.end()), m_eventTimes.end());
    if (std::isfinite(minimum) && std::isfinite(maximum) && minimum <= maximum)
        m_timeRange = TimeRange {minimum, maximum};
}

std::optional<int> FigureAnimationTimeline::frameIndex(const QUuid &cardId, double time) const
{
    const auto card = m_sortedCardTimes.constFind(cardId);
    if (card == m_sortedCardTimes.cend())
        return std::nullopt;
    const QList<IndexedTime> &times = *card;
    if (!std::isfinite(time) || time < times.first().time)
        return times.first().originalIndex;
    if (time >= times.last().time)
        return times.last().originalIndex;
    const auto after = std::upper_bound(
        times.cbegin(), times.cend(), time, [](double t, const IndexedTime &frame) { return t < frame.time; });
    return std::prev(after)->originalIndex;
}

std::optional<double> FigureAnimationTimeline::nextEventTime(double time) const
{
    if (!std::isfinite(time))
        return std::nullopt;
    const auto next = std::partition_point(m_eventTimes.cbegin(), m_eventTimes.cend(),
        [time](double event) { return !(event > time + tolerance(time, event)); });
    if (next == m_eventTimes.cend())
        return std::nullopt;
    return *next;
}

std::optional<double> FigureAnimationTimeline::previousEventTime(double time) const
{
    if (!std::isfinite(time))
        return std::nullopt;
    const auto after = std::partition_point(m_eventTimes.cbegin(), m_eventTimes.cend(),
        [time](double event) { return event < time - tolerance(time, event); });
    if (after == m_eventTimes.cbegin())
        return std::nullopt;
    return *std::prev(after);
}

QList<double> FigureAnimationTimeline::eventTimes(const std::optional<TimeRange> &range) const
{
    if (!m_timeRange)
        return {};
    double lower = m_timeRange->lower;
    double upper = m_timeRange->upper;
    if (range) {
        if (!std::isfinite(range->lower) || !std::isfinite(range->upper) || range->lower > range->upper)
            return {};
        lower = std::min(std::max(range->lower, m_timeRange->lower), m_timeRange->upper);
        upper = std::min(std::max(range->upper, lower), m_timeRange->upper);
    }
    if (lower == upper)
        return {lower};

    QList<double> times;
    for (const double event : m_eventTimes) {
        if (event < lower - tolerance(lower, event) || event > upper + tolerance(upper, event))
            continue;
        const double clamped = std::min(std::max(event, lower), upper);
        if (!times.isEmpty() && std::fabs(clamped - times.last()) <= tolerance(clamped, times.last()))
            continue;
        times.append(clamped);
    }
    // The result always starts at the window's lower end.
    if (times.isEmpty())
        return {lower};
    if (times.first() > lower + tolerance(lower, times.first()))
        times.prepend(lower);
    return times;
}

QString FigureAnimationTimeline::widestFormattedTimeLabel() const
{
    QList<double> candidates = m_eventTimes;
    QString widest = QStringLiteral("t = 0.000000");
    if (m_timeRange) {
        const double lower = m_timeRange->lower;
        const double upper = m_timeRange->upper;
        if (lower < 0.0)
            widest = QStringLiteral("t = -0.000000");
        candidates << lower << upper;
        if (lower < upper) {
            for (const double fraction : {0.123456789, 0.135791357, 0.314159265, 0.987654321})
                candidates.append(lower + (upper - lower) * fraction);
        }
        if (const double inside = lower * 0.987654321;
            lower < 0.0 && std::isfinite(inside) && contains(*m_timeRange, inside))
            candidates.append(inside);
        // Long texts of each sign and magnitude, wherever the range reaches them.
        for (const double probe : {-1.23456e100, -1.23456e6, -0.000123456, -1.23456e-5, -1.23456e-6, -1.23456e-100,
                 1.23456e-100, 1.23456e-6, 1.23456e-5, 0.000123456, 1.23456e6, 1.23456e100}) {
            if (contains(*m_timeRange, probe))
                candidates.append(probe);
        }
    }
    for (const double candidate : std::as_const(candidates)) {
        if (!std::isfinite(candidate))
            continue;
        const QString label = QStringLiteral("t = ") + formatNumber(candidate, 'g', 6);
        if (label.size() > widest.size())
            widest = label;
    }
    return widest;
}

} // namespace korvane::model
