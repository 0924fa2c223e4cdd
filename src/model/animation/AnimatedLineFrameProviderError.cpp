// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedLineFrameProviderError.h"

#include "model/text/NumberText.h"

namespace korvane::model {

namespace {

using Error = AnimatedLineFrameProviderError;

QString number(qint64 value)
{
    return QString::number(value);
}

QString withoutPayload(Error::Case errorCase)
{
    switch (errorCase) {
    case Error::Case::emptyFrames:
        return QStringLiteral("Select at least one animation frame.");
    case Error::Case::missingLoadedFile:
        return QStringLiteral("The loaded file used by this animation is missing.");
    case Error::Case::nonMonotonicOrDuplicateTimes:
        return QStringLiteral("Frame times must be strictly increasing without duplicates.");
    case Error::Case::noFiniteXValues:
        return QStringLiteral("The animation x-axis has no finite values.");
    case Error::Case::noFiniteYValues:
        return QStringLiteral("The animation frames have no finite values.");
    default:
        return {};
    }
}

} // namespace

Error::AnimatedLineFrameProviderError(Case errorCase, QString description)
    : AnimationError(std::move(description))
    , m_case(errorCase)
{ }

Error::AnimatedLineFrameProviderError(Case errorCase)
    : Error(errorCase, withoutPayload(errorCase))
{ }

Error Error::missingVariable(const QString &idText)
{
    Error error(
        Case::missingVariable, QStringLiteral("The animation variable ") + idText + QStringLiteral(" is missing."));
    error.m_idText = idText;
    return error;
}

Error Error::missingColumn(const QString &idText)
{
    Error error(Case::missingColumn, QStringLiteral("The animation column ") + idText + QStringLiteral(" is missing."));
    error.m_idText = idText;
    return error;
}

Error Error::unequalSeriesLengths(qint64 frame, qint64 xCount, qint64 yCount)
{
    Error error(Case::unequalSeriesLengths,
        QStringLiteral("Frame ") + number(frame + 1) + QStringLiteral(" has ") + number(yCount)
            + QStringLiteral(" values, but its x-axis has ") + number(xCount) + QStringLiteral("."));
    error.m_position = frame;
    error.m_xCount = xCount;
    error.m_yCount = yCount;
    return error;
}

Error Error::emptyFrame(qint64 frame)
{
    Error error(Case::emptyFrame, QStringLiteral("Frame ") + number(frame + 1) + QStringLiteral(" has no values."));
    error.m_position = frame;
    return error;
}

Error Error::nonFiniteTime(qint64 frame)
{
    Error error(Case::nonFiniteTime,
        QStringLiteral("Frame ") + number(frame + 1) + QStringLiteral(" needs a finite time value."));
    error.m_position = frame;
    return error;
}

Error Error::frameIndexOutOfRange(qint64 index)
{
    Error error(Case::frameIndexOutOfRange,
        QStringLiteral("Animation frame ") + number(index + 1) + QStringLiteral(" is outside the available range."));
    error.m_position = index;
    return error;
}

Error Error::unequalLongRoleLengths(qint64 timeCount, qint64 xCount, qint64 valueCount)
{
    Error error(Case::unequalLongRoleLengths,
        QStringLiteral("Long animation roles must have equal lengths (Time: ") + number(timeCount)
            + QStringLiteral(", X: ") + number(xCount) + QStringLiteral(", Value: ") + number(valueCount)
            + QStringLiteral(")."));
    error.m_timeCount = timeCount;
    error.m_xCount = xCount;
    error.m_valueCount = valueCount;
    return error;
}

Error Error::nonFiniteTimeRow(qint64 row)
{
    Error error(Case::nonFiniteTimeRow,
        QStringLiteral("Long animation Time contains a non-finite value at row ") + number(row + 1)
            + QStringLiteral("."));
    error.m_position = row;
    return error;
}

Error Error::mismatchedSharedXGrid(qint64 frame, double time)
{
    Error error(Case::mismatchedSharedXGrid,
        QStringLiteral("Frame ") + number(frame + 1) + QStringLiteral(" at time ") + formatShortest(time)
            + QStringLiteral(" does not use the same ordered X grid as the first frame."));
    error.m_position = frame;
    error.m_time = time;
    return error;
}

bool operator==(const Error &a, const Error &b)
{
    return a.m_case == b.m_case && a.m_idText == b.m_idText && a.m_position == b.m_position
        && a.m_timeCount == b.m_timeCount && a.m_xCount == b.m_xCount && a.m_yCount == b.m_yCount
        && a.m_valueCount == b.m_valueCount && a.m_time == b.m_time;
}

} // namespace korvane::model
