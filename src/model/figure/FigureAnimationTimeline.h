// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// How the linked animated cards of a figure move together: by one master time, or by one
/// master frame index whatever each frame's time.
enum class FigureAnimationSyncMode { time, frameIndex };

template <> struct StoredEnum<FigureAnimationSyncMode>
{
    static constexpr const char *name = "FigureAnimationSyncMode";
    static constexpr EnumText<FigureAnimationSyncMode> texts[] = {
        {FigureAnimationSyncMode::time, "time"},
        {FigureAnimationSyncMode::frameIndex, "frameIndex"},
    };
};

/// One figure-wide time axis merged from the frame times of several animated cards (one time
/// per frame, not necessarily sorted or evenly spaced). Built from a snapshot of the times and
/// never changed afterwards; every lookup is a binary search.
class FigureAnimationTimeline
{
public:
    /// A finite frame time with the frame's position in its card's list.
    struct IndexedTime
    {
        int originalIndex = 0;
        double time = 0.0;

        friend bool operator==(const IndexedTime &, const IndexedTime &) = default;
    };

    /// A closed range of times.
    struct TimeRange
    {
        double lower = 0.0;
        double upper = 0.0;

        friend bool operator==(const TimeRange &, const TimeRange &) = default;
    };

    /// @p cardFrameTimes holds per card the time of frame 0, frame 1, and so on; times that
    /// are not finite are left out but keep the positions of the others.
    explicit FigureAnimationTimeline(const QHash<QUuid, QList<double>> &cardFrameTimes = {});

    /// Each card's finite times by time, ties by position; cards without one have no entry.
    const QHash<QUuid, QList<IndexedTime>> &sortedCardTimes() const { return m_sortedCardTimes; }
    /// From the smallest to the largest finite frame time; none without one.
    const std::optional<TimeRange> &timeRange() const { return m_timeRange; }
    /// The most finite frame times of any one card.
    int maxFrameCount() const { return m_maxFrameCount; }
    /// Every distinct finite frame time of all cards, ascending.
    const QList<double> &eventTimes() const { return m_eventTimes; }

    /// The card's frame showing at @p time: the last frame whose time is at most @p time (the
    /// larger index among equal times); the first frame before the first time and for a time
    /// that is not finite; none for a card without entry.
    std::optional<int> frameIndex(const QUuid &cardId, double time) const;
    /// The first event time beyond @p time by more than the relative tolerance 1e-12.
    std::optional<double> nextEventTime(double time) const;
    /// The last event time before @p time by more than the relative tolerance 1e-12.
    std::optional<double> previousEventTime(double time) const;
    /// The event times within @p range (all of timeRange() when none), clamped into it and
    /// starting at its lower end; empty for a range with an end that is not finite or that
    /// is reversed.
    QList<double> eventTimes(const std::optional<TimeRange> &range) const;
    /// The widest "t = …" readout ("%.6g") any time of the range can give, found by probing.
    QString widestFormattedTimeLabel() const;

    friend bool operator==(const FigureAnimationTimeline &, const FigureAnimationTimeline &) = default;

private:
    QHash<QUuid, QList<IndexedTime>> m_sortedCardTimes;
    std::optional<TimeRange> m_timeRange;
    int m_maxFrameCount = 0;
    QList<double> m_eventTimes;
};

} // namespace korvane::model
