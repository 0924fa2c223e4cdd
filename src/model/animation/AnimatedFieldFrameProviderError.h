// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimationError.h"

#include <QtCore/QString>

namespace korvane::model {

/// Why the frames of an animated field cannot be prepared or served. Frames and rows are
/// 0-based here and shown counted from 1.
class AnimatedFieldFrameProviderError : public AnimationError
{
public:
    enum class Case {
        missingVariable,
        missingColumn,
        unequalSeriesLengths,
        unequalCoordinateLengths,
        unequalLongRoleLengths,
        dimensionLimitExceeded,
        nonFiniteCoordinate,
        nonFiniteTime,
        nonFiniteTimeRow,
        changingGrid,
        noFiniteZValues,
        frameIndexOutOfRange,
        emptyFrames,
        missingLoadedFile,
        reusedRole,
        invalidDimensions,
        dimensionOverflow,
        invalidBounds,
        nonMonotonicOrDuplicateTimes,
        duplicateCoordinatePair,
        incompleteGrid,
    };

    /// @p idText is the UUID text of the variable or column.
    static AnimatedFieldFrameProviderError missingVariable(const QString &idText);
    static AnimatedFieldFrameProviderError missingColumn(const QString &idText);
    static AnimatedFieldFrameProviderError unequalSeriesLengths(qint64 frame, qint64 expected, qint64 actual);
    static AnimatedFieldFrameProviderError unequalCoordinateLengths(qint64 xCount, qint64 yCount);
    static AnimatedFieldFrameProviderError unequalLongRoleLengths(
        qint64 timeCount, qint64 xCount, qint64 yCount, qint64 valueCount);
    static AnimatedFieldFrameProviderError dimensionLimitExceeded(qint64 maximumCellCount);
    static AnimatedFieldFrameProviderError nonFiniteCoordinate(qint64 row);
    static AnimatedFieldFrameProviderError nonFiniteTime(qint64 frame);
    static AnimatedFieldFrameProviderError nonFiniteTimeRow(qint64 row);
    static AnimatedFieldFrameProviderError changingGrid(qint64 frame, double time);
    static AnimatedFieldFrameProviderError noFiniteZValues(qint64 frame);
    static AnimatedFieldFrameProviderError frameIndexOutOfRange(qint64 index);
    /// One of the cases without a payload, from emptyFrames on.
    explicit AnimatedFieldFrameProviderError(Case errorCase);

    Case errorCase() const { return m_case; }
    /// The UUID text of missingVariable and missingColumn.
    const QString &idText() const { return m_idText; }
    /// The frame, row, index or limit of the cases that carry one.
    qint64 position() const { return m_position; }
    /// The counts of the unequal-length cases, in the order the message names them.
    qint64 firstCount() const { return m_counts[0]; }
    qint64 secondCount() const { return m_counts[1]; }
    qint64 thirdCount() const { return m_counts[2]; }
    qint64 fourthCount() const { return m_counts[3]; }
    /// The time of changingGrid.
    double time() const { return m_time; }

    friend bool operator==(const AnimatedFieldFrameProviderError &a, const AnimatedFieldFrameProviderError &b);

private:
    AnimatedFieldFrameProviderError(Case errorCase, QString description);

    Case m_case;
    QString m_idText;
    qint64 m_position = 0;
    qint64 m_counts[4] = {0, 0, 0, 0};
    double m_time = 0.0;
};

} // namespace korvane::model
