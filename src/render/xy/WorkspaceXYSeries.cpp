// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/xy/WorkspaceXYSeries.h"

#include <cstring>

namespace korvane::render {

namespace {

template <typename T> bool sameBits(const QList<T> &a, const QList<T> &b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData() || a.isEmpty())
        return true;
    return std::memcmp(a.constData(), b.constData(), sizeof(T) * static_cast<size_t>(a.size())) == 0;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

} // namespace

double leftAxisY(double y, const WorkspaceXYSeries &series, const std::optional<XYRightBounds> &rightBounds,
    double leftMin, double leftMax)
{
    const double value = y + series.yOffset;
    if (series.axisSide != model::TimeSeriesPlotSettings::AxisSide::right || !rightBounds)
        return value;
    const double leftSpan = leftMax - leftMin;
    const double rightSpan = rightBounds->max - rightBounds->min;
    if (!(leftSpan > 0) || !(rightSpan > 0))
        return value;
    return leftMin + (value - rightBounds->min) * leftSpan / rightSpan;
}

QUuid derivedSeriesID(const QUuid &source, quint8 tag)
{
    QByteArray bytes = source.toRfc4122();
    bytes[15] = static_cast<char>(tag);
    return QUuid::fromRfc4122(bytes);
}

bool identicalPoints(const model::PlotPoints &a, const model::PlotPoints &b)
{
    return sameBits(a, b);
}

bool xySampleInputsEqual(const WorkspaceXYSeries &a, const WorkspaceXYSeries &b)
{
    if (!sameBits(a.yOffset, b.yOffset) || a.axisSide != b.axisSide || !sameBits(a.data, b.data))
        return false;
    if (a.band.has_value() != b.band.has_value())
        return false;
    return !a.band || sameBits(*a.band, *b.band);
}

} // namespace korvane::render
