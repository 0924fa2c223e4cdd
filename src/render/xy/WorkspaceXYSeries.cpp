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

QUuid derivedSeriesID(const QUuid &source, DerivedSeriesRole role, int index)
{
    QByteArray bytes = source.toRfc4122();
    const auto set = [&](int at, quint8 value) { bytes[at] = static_cast<char>(value); };
    const auto flip = [&](int at, quint8 mask) { bytes[at] = static_cast<char>(static_cast<quint8>(bytes[at]) ^ mask); };
    const char *name = "";
    switch (role) {
    case DerivedSeriesRole::runningAverage:
        set(15, 0x54);
        name = "runningAverage";
        break;
    case DerivedSeriesRole::ensembleBand:
        set(15, 0xB0);
        name = "ensembleBand";
        break;
    case DerivedSeriesRole::xminBestPoint:
        set(15, 0xD1);
        name = "xminBestPoint";
        break;
    case DerivedSeriesRole::aucArea:
        set(15, 0xA0);
        name = "aucArea";
        break;
    case DerivedSeriesRole::aucCurve:
        set(15, 0xA1);
        name = "aucCurve";
        break;
    case DerivedSeriesRole::aucBaseline:
        set(15, 0xA2);
        name = "aucBaseline";
        break;
    case DerivedSeriesRole::psdData:
        flip(14, 0x5D);
        name = "psdData";
        break;
    case DerivedSeriesRole::esBinned:
        flip(14, 0xE5);
        name = "esBinned";
        break;
    case DerivedSeriesRole::peakData:
        flip(14, 0x5E);
        name = "peakData";
        break;
    case DerivedSeriesRole::peakBaseline:
        flip(14, 0x61);
        name = "peakBaseline";
        break;
    case DerivedSeriesRole::peakResidual:
        flip(14, 0x62);
        name = "peakResidual";
        break;
    case DerivedSeriesRole::peakMarkers:
        flip(14, 0x63);
        name = "peakMarkers";
        break;
    case DerivedSeriesRole::peakComponent:
        flip(13, 0x64);
        flip(14, static_cast<quint8>(index + 1));
        name = "peakComponent";
        break;
    }
    const QUuid derived = QUuid::fromRfc4122(bytes);
    if (derived != source)
        return derived;
    // The byte already held the tag (one source in 256): the byte rule would give the source's
    // own id, and the two series would share one legend row and one buffer.
    return QUuid::createUuidV5(source, QByteArray(name) + ':' + QByteArray::number(index));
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
