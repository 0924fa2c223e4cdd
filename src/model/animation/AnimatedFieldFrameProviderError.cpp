// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldFrameProviderError.h"

#include "model/text/NumberText.h"

#include <algorithm>
#include <iterator>

namespace korvane::model {

namespace {

using FieldError = AnimatedFieldFrameProviderError;

QString fieldErrorNumber(qint64 value)
{
    return QString::number(value);
}

QString fieldErrorWithoutPayload(FieldError::Case errorCase)
{
    switch (errorCase) {
    case FieldError::Case::emptyFrames:
        return QStringLiteral("Select at least one field frame.");
    case FieldError::Case::missingLoadedFile:
        return QStringLiteral("The loaded file used by this field animation is missing.");
    case FieldError::Case::reusedRole:
        return QStringLiteral("Time, X, Y, and Value must use different inputs.");
    case FieldError::Case::invalidDimensions:
        return QStringLiteral("The field grid needs at least two X values and two Y values.");
    case FieldError::Case::dimensionOverflow:
        return QStringLiteral("The field grid dimensions are too large.");
    case FieldError::Case::invalidBounds:
        return QStringLiteral("Implicit grid bounds must be finite and increasing.");
    case FieldError::Case::nonMonotonicOrDuplicateTimes:
        return QStringLiteral("Frame times must be strictly increasing without duplicates.");
    case FieldError::Case::duplicateCoordinatePair:
        return QStringLiteral("Each X/Y coordinate pair must occur exactly once per frame.");
    case FieldError::Case::incompleteGrid:
        return QStringLiteral("The X/Y coordinate pairs do not form a complete rectangular grid.");
    default:
        return {};
    }
}

} // namespace

FieldError::AnimatedFieldFrameProviderError(Case errorCase, QString description)
    : AnimationError(std::move(description))
    , m_case(errorCase)
{ }

FieldError::AnimatedFieldFrameProviderError(Case errorCase)
    : FieldError(errorCase, fieldErrorWithoutPayload(errorCase))
{ }

FieldError FieldError::missingVariable(const QString &idText)
{
    FieldError error(
        Case::missingVariable, QStringLiteral("The field variable ") + idText + QStringLiteral(" is missing."));
    error.m_idText = idText;
    return error;
}

FieldError FieldError::missingColumn(const QString &idText)
{
    FieldError error(
        Case::missingColumn, QStringLiteral("The field column ") + idText + QStringLiteral(" is missing."));
    error.m_idText = idText;
    return error;
}

FieldError FieldError::unequalSeriesLengths(qint64 frame, qint64 expected, qint64 actual)
{
    FieldError error(Case::unequalSeriesLengths,
        QStringLiteral("Frame ") + fieldErrorNumber(frame + 1) + QStringLiteral(" has ") + fieldErrorNumber(actual)
            + QStringLiteral(" values; the grid requires ") + fieldErrorNumber(expected) + QStringLiteral("."));
    error.m_position = frame;
    error.m_counts[0] = expected;
    error.m_counts[1] = actual;
    return error;
}

FieldError FieldError::unequalCoordinateLengths(qint64 xCount, qint64 yCount)
{
    FieldError error(Case::unequalCoordinateLengths,
        QStringLiteral("X and Y coordinate arrays must have equal lengths (X: ") + fieldErrorNumber(xCount)
            + QStringLiteral(", Y: ") + fieldErrorNumber(yCount) + QStringLiteral(")."));
    error.m_counts[0] = xCount;
    error.m_counts[1] = yCount;
    return error;
}

FieldError FieldError::unequalLongRoleLengths(qint64 timeCount, qint64 xCount, qint64 yCount, qint64 valueCount)
{
    FieldError error(Case::unequalLongRoleLengths,
        QStringLiteral("Long field roles must have equal lengths (Time: ") + fieldErrorNumber(timeCount)
            + QStringLiteral(", X: ") + fieldErrorNumber(xCount) + QStringLiteral(", Y: ") + fieldErrorNumber(yCount)
            + QStringLiteral(", Value: ") + fieldErrorNumber(valueCount) + QStringLiteral(")."));
    error.m_counts[0] = timeCount;
    error.m_counts[1] = xCount;
    error.m_counts[2] = yCount;
    error.m_counts[3] = valueCount;
    return error;
}

FieldError FieldError::dimensionLimitExceeded(qint64 maximumCellCount)
{
    FieldError error(Case::dimensionLimitExceeded,
        QStringLiteral("The field grid cannot exceed ") + fieldErrorNumber(maximumCellCount)
            + QStringLiteral(" cells."));
    error.m_position = maximumCellCount;
    return error;
}

FieldError FieldError::nonFiniteCoordinate(qint64 row)
{
    FieldError error(Case::nonFiniteCoordinate,
        QStringLiteral("Field coordinates contain a non-finite value at row ") + fieldErrorNumber(row + 1)
            + QStringLiteral("."));
    error.m_position = row;
    return error;
}

FieldError FieldError::nonFiniteTime(qint64 frame)
{
    FieldError error(Case::nonFiniteTime,
        QStringLiteral("Frame ") + fieldErrorNumber(frame + 1) + QStringLiteral(" needs a finite time value."));
    error.m_position = frame;
    return error;
}

FieldError FieldError::nonFiniteTimeRow(qint64 row)
{
    FieldError error(Case::nonFiniteTimeRow,
        QStringLiteral("Long field Time contains a non-finite value at row ") + fieldErrorNumber(row + 1)
            + QStringLiteral("."));
    error.m_position = row;
    return error;
}

FieldError FieldError::changingGrid(qint64 frame, double time)
{
    FieldError error(Case::changingGrid,
        QStringLiteral("Frame ") + fieldErrorNumber(frame + 1) + QStringLiteral(" at time ") + formatShortest(time)
            + QStringLiteral(" does not use the same X/Y grid as the first frame."));
    error.m_position = frame;
    error.m_time = time;
    return error;
}

FieldError FieldError::noFiniteZValues(qint64 frame)
{
    FieldError error(Case::noFiniteZValues,
        QStringLiteral("Frame ") + fieldErrorNumber(frame + 1) + QStringLiteral(" has no finite field values."));
    error.m_position = frame;
    return error;
}

FieldError FieldError::frameIndexOutOfRange(qint64 index)
{
    FieldError error(Case::frameIndexOutOfRange,
        QStringLiteral("Field frame ") + fieldErrorNumber(index + 1)
            + QStringLiteral(" is outside the available range."));
    error.m_position = index;
    return error;
}

bool operator==(const FieldError &a, const FieldError &b)
{
    // A changingGrid time compares as a double, so -0.0 and 0.0 are one payload.
    return a.m_case == b.m_case && a.m_idText == b.m_idText && a.m_position == b.m_position
        && std::equal(std::begin(a.m_counts), std::end(a.m_counts), std::begin(b.m_counts)) && a.m_time == b.m_time;
}

} // namespace korvane::model
