// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimationError.h"

#include <QtCore/QString>

namespace korvane::model {

/// Why an animated line cannot be prepared: the validator's findings and the frame
/// providers' own. Frames and rows are 0-based here and shown counted from 1.
class AnimatedLineFrameProviderError : public AnimationError
{
public:
    enum class Case {
        missingVariable,
        missingColumn,
        unequalSeriesLengths,
        emptyFrame,
        nonFiniteTime,
        frameIndexOutOfRange,
        unequalLongRoleLengths,
        nonFiniteTimeRow,
        mismatchedSharedXGrid,
        emptyFrames,
        missingLoadedFile,
        nonMonotonicOrDuplicateTimes,
        noFiniteXValues,
        noFiniteYValues,
    };

    /// @p idText is the upper-case UUID text of the variable or column.
    static AnimatedLineFrameProviderError missingVariable(const QString &idText);
    static AnimatedLineFrameProviderError missingColumn(const QString &idText);
    static AnimatedLineFrameProviderError unequalSeriesLengths(qint64 frame, qint64 xCount, qint64 yCount);
    static AnimatedLineFrameProviderError emptyFrame(qint64 frame);
    static AnimatedLineFrameProviderError nonFiniteTime(qint64 frame);
    static AnimatedLineFrameProviderError frameIndexOutOfRange(qint64 index);
    static AnimatedLineFrameProviderError unequalLongRoleLengths(qint64 timeCount, qint64 xCount, qint64 valueCount);
    static AnimatedLineFrameProviderError nonFiniteTimeRow(qint64 row);
    static AnimatedLineFrameProviderError mismatchedSharedXGrid(qint64 frame, double time);
    /// emptyFrames, missingLoadedFile, nonMonotonicOrDuplicateTimes, noFiniteXValues or
    /// noFiniteYValues: the cases without a payload.
    explicit AnimatedLineFrameProviderError(Case errorCase);

    Case errorCase() const { return m_case; }
    /// The UUID text of missingVariable and missingColumn.
    const QString &idText() const { return m_idText; }
    /// The frame, index or row of the cases that carry one.
    qint64 position() const { return m_position; }
    /// The counts of unequalSeriesLengths (x, y) and unequalLongRoleLengths (time, x, value).
    qint64 timeCount() const { return m_timeCount; }
    qint64 xCount() const { return m_xCount; }
    qint64 yCount() const { return m_yCount; }
    qint64 valueCount() const { return m_valueCount; }
    /// The time of mismatchedSharedXGrid.
    double time() const { return m_time; }

    friend bool operator==(const AnimatedLineFrameProviderError &a, const AnimatedLineFrameProviderError &b);

private:
    AnimatedLineFrameProviderError(Case errorCase, QString description);

    Case m_case;
    QString m_idText;
    qint64 m_position = 0;
    qint64 m_timeCount = 0;
    qint64 m_xCount = 0;
    qint64 m_yCount = 0;
    qint64 m_valueCount = 0;
    double m_time = 0.0;
};

} // namespace korvane::model
