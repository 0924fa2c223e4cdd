// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapBinning.h"

#include <QtCore/QHash>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace korvane::model {

// ---- HeatMapBinningPolicy -----------------------------------------------------------------

namespace HeatMapBinningPolicy {

int snappedInt(double value, int step, int lower, int upper)
{
    const double source = std::isfinite(value) ? value : static_cast<double>(lower);
    double snapped = std::round(source / step) * step;
    // Clamped before the conversion: a huge aspect ratio makes a square root far outside any
    // integer, and converting that would be undefined.
    if (!std::isfinite(snapped))
        return lower;
    snapped = std::max(snapped, static_cast<double>(lower));
    snapped = std::min(snapped, static_cast<double>(upper));
    return static_cast<int>(snapped);
}

HeatMapBinningResolution automaticResolution(qint64 pointCount, double aspectRatio)
{
    const double aspect = aspectRatio > 0.0 && std::isfinite(aspectRatio) ? aspectRatio : 1.0;
    const qint64 n = std::max<qint64>(pointCount, 1);
    double pointsPerCell = 18.0;
    if (n < 10'000)
        pointsPerCell = 4.0;
    else if (n < 100'000)
        pointsPerCell = 8.0;
    else if (n < 500'000)
        pointsPerCell = 12.0;
    else if (n < 2'000'000)
        pointsPerCell = 14.0;
    const double target = static_cast<double>(n) / pointsPerCell;
    return {
        snappedInt(std::sqrt(target * aspect), 10, 80, 420),
        snappedInt(std::sqrt(target / aspect), 10, 80, 420),
        snappedInt(0.82 * std::sqrt(target), 4, 80, 320),
    };
}

HeatMapBinningResolution effectiveResolution(const HeatMapCard &card, qint64 pointCount, double aspectRatio)
{
    if (card.autoBinResolution)
        return automaticResolution(pointCount, aspectRatio);
    return {
        static_cast<int>(std::clamp<qint64>(card.binsX, 10, 800)),
        static_cast<int>(std::clamp<qint64>(card.binsY, 10, 800)),
        static_cast<int>(std::clamp<qint64>(card.hexDensity, 12, 420)),
    };
}

} // namespace HeatMapBinningPolicy

// ---- HeatMapBinning -------------------------------------------------------------------------

namespace {

// Axial hexagon coordinates beyond this are skipped: a y span some 10^16 times the x span
// would otherwise give row indices that no 64-bit integer holds.
constexpr double axialLimit = 4611686018427387904.0; // 2^62

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The point count and aggregated value of one cell, side by side so that adding a point
// touches one cache line (the cells of a large grid do not fit the faster caches).
struct CellValue
{
    qint64 count = 0;
    double value = notANumber;
};

// Calls body(slot, i) for every point i that slotOf(i) places in a cell. The slots of a block
// of points are found first and the cells updated after, so the cell updates (scattered over
// a grid larger than the fast caches) overlap instead of waiting behind the arithmetic.
template <typename SlotOf, typename Body> void forEachBinnedPoint(qsizetype pointCount, const SlotOf &slotOf, Body body)
{
    constexpr qsizetype blockSize = 256;
    qint64 cellOf[blockSize];
    for (qsizetype first = 0; first < pointCount; first += blockSize) {
        const qsizetype count = std::min(blockSize, pointCount - first);
        for (qsizetype k = 0; k < count; ++k)
            cellOf[k] = slotOf(first + k);
        for (qsizetype k = 0; k < count; ++k) {
            if (cellOf[k] >= 0)
                body(static_cast<std::size_t>(cellOf[k]), first + k);
        }
    }
}

// Reduces the z values of the points to one value per cell. slotOf(i) gives the cell of point
// i, or -1 for a point that is skipped; it is called once per point and pass. The values of
// one cell are taken in point order, so every mode gives exactly what reducing the cell's
// list of values in that order gives.
template <typename SlotOf>
std::vector<CellValue> reduceCells(
    qsizetype pointCount, const double *z, qsizetype cellCount, const SlotOf &slotOf, HeatMapAggregationMode mode)
{
    const auto cells = static_cast<std::size_t>(cellCount);
    std::vector<CellValue> result(cells);

    switch (mode) {
    case HeatMapAggregationMode::count:
    case HeatMapAggregationMode::sampleCount:
        forEachBinnedPoint(pointCount, slotOf, [&](std::size_t s, qsizetype) { ++result[s].count; });
        for (CellValue &cell : result) {
            if (cell.count > 0)
                cell.value = static_cast<double>(cell.count);
        }
        break;
    case HeatMapAggregationMode::sum:
    case HeatMapAggregationMode::mean:
    case HeatMapAggregationMode::standardDeviation: {
        forEachBinnedPoint(pointCount, slotOf, [&](std::size_t s, qsizetype i) {
            CellValue &cell = result[s];
            cell.value = cell.count++ == 0 ? z[i] : cell.value + z[i];
        });
        if (mode == HeatMapAggregationMode::sum)
            break;
        for (CellValue &cell : result) {
            if (cell.count > 0)
                cell.value /= static_cast<double>(cell.count);
        }
        if (mode == HeatMapAggregationMode::mean)
            break;
        // Population standard deviation about the mean, as a second pass (exact, not running).
        std::vector<double> squares(cells, 0.0);
        forEachBinnedPoint(pointCount, slotOf, [&](std::size_t s, qsizetype i) {
            const double deviation = z[i] - result[s].value;
            squares[s] += deviation * deviation;
        });
        for (std::size_t s = 0; s < cells; ++s) {
            if (result[s].count > 0)
                result[s].value = std::sqrt(squares[s] / static_cast<double>(result[s].count));
        }
        break;
    }
    case HeatMapAggregationMode::min:
    case HeatMapAggregationMode::max: {
        const bool isMin = mode == HeatMapAggregationMode::min;
        forEachBinnedPoint(pointCount, slotOf, [&](std::size_t s, qsizetype i) {
            CellValue &cell = result[s];
            const double v = z[i];
            if (cell.count++ == 0 || (isMin ? v < cell.value : v > cell.value))
                cell.value = v;
        });
        break;
    }
    case HeatMapAggregationMode::median: {
        // Counting sort of the values by cell into one buffer, then a selection per cell.
        forEachBinnedPoint(pointCount, slotOf, [&](std::size_t s, qsizetype) { ++result[s].count; });
        std::vector<qint64> next(cells + 1, 0);
        for (std::size_t s = 0; s < cells; ++s)
            next[s + 1] = next[s] + result[s].count;
        std::vector<double> sorted(static_cast<std::size_t>(next[cells]));
        forEachBinnedPoint(pointCount, slotOf,
            [&](std::size_t s, qsizetype i) { sorted[static_cast<std::size_t>(next[s]++)] = z[i]; });
        // Each cell's values now end where the next cell's begin.
        double *first = sorted.data();
        for (CellValue &cell : result) {
            const qint64 n = cell.count;
            if (n == 0)
                continue;
            double *middle = first + n / 2;
            std::nth_element(first, middle, first + n);
            cell.value = n % 2 == 1 ? *middle : (*std::max_element(first, middle) + *middle) * 0.5;
            first += n;
        }
        break;
    }
    }
    return result;
}

// The number of points that the three arrays describe together.
qsizetype commonCount(const HeatMapBinningInput &input)
{
    return std::min({input.xValues.size(), input.yValues.size(), input.zValues.size()});
}

bool isUsableSpan(double span)
{
    return std::isfinite(span) && span > 0.0;
}

// The binned range, copied out of the input so that the loops keep it in registers.
struct Range
{
    double xMin;
    double xMax;
    double yMin;
    double yMax;

    explicit Range(const HeatMapBinningInput &input)
        : xMin(input.xMin)
        , xMax(input.xMax)
        , yMin(input.yMin)
        , yMax(input.yMax)
    { }

    // The point passes the finiteness and inclusive range tests of both shapes.
    bool admits(double x, double y, double z) const
    {
        return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && x >= xMin && x <= xMax && y >= yMin
            && y <= yMax;
    }
};

// Key of one hexagon: column q, row r within the column.
struct HexKey
{
    qint64 q = 0;
    qint64 r = 0;
    friend bool operator==(const HexKey &, const HexKey &) = default;
};

size_t qHash(const HexKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.q, key.r);
}

// The hexagonal grid's geometry and the point-to-hexagon rule.
struct HexGrid
{
    double xMin = 0.0;
    double yMin = 0.0;
    double radius = 0.0;
    double rowStep = 0.0;

    // Odd columns are shifted up by half a row (computed without a branch: columns alternate).
    double columnOffset(qint64 q) const { return static_cast<double>(q & 1) * (rowStep / 2.0); }

    // Nearest column first, then the nearest row within that column; false when an axial
    // coordinate is too large for the integer indices.
    bool keyOf(double x, double y, HexKey &key) const
    {
        const double q = (x - xMin) / (1.5 * radius);
        if (!(std::fabs(q) <= axialLimit))
            return false;
        key.q = roundedIndex(q);
        const double r = (y - yMin - columnOffset(key.q)) / rowStep;
        if (!(std::fabs(r) <= axialLimit))
            return false;
        key.r = roundedIndex(r);
        return true;
    }

    // Rounds halves away from zero, as std::round does, for |value| <= 2^62 without the call:
    // the difference to the truncated value is exact, and values from 2^52 on are whole.
    static qint64 roundedIndex(double value)
    {
        const auto index = static_cast<qint64>(value);
        const double fraction = value - static_cast<double>(index);
        return index + static_cast<qint64>(fraction >= 0.5) - static_cast<qint64>(fraction <= -0.5);
    }
};

// The occupied hexagons of a grid too large to hold a cell per hexagon, numbered in grid order:
// one bit a hexagon and the count of bits before every 64, so a hexagon's number is that count
// plus the bits before it in its word (a quarter of a byte a hexagon in all).
class OccupiedHexagons
{
public:
    explicit OccupiedHexagons(qint64 slotCount)
        : m_words(static_cast<std::size_t>((slotCount + 63) / 64), 0)
        , m_before(m_words.size(), 0)
    { }

    void mark(qint64 slot) { m_words[static_cast<std::size_t>(slot >> 6)] |= quint64(1) << (slot & 63); }

    /// Numbers the marked hexagons; returns how many there are.
    qint64 number()
    {
        qint64 count = 0;
        for (std::size_t i = 0; i < m_words.size(); ++i) {
            m_before[i] = count;
            count += std::popcount(m_words[i]);
        }
        return count;
    }

    /// The number of a marked hexagon, -1 for an empty one.
    qint64 numberOf(qint64 slot) const
    {
        const auto word = static_cast<std::size_t>(slot >> 6);
        const quint64 bit = quint64(1) << (slot & 63);
        if ((m_words[word] & bit) == 0)
            return -1;
        return m_before[word] + std::popcount(m_words[word] & (bit - 1));
    }

private:
    std::vector<quint64> m_words;
    std::vector<qint64> m_before;
};

} // namespace

namespace HeatMapBinning {

double aggregate(const QList<double> &values, HeatMapAggregationMode mode)
{
    const double *data = values.constData();
    const auto slotOf = [data](qsizetype i) -> qint64 { return std::isfinite(data[i]) ? 0 : -1; };
    return reduceCells(values.size(), data, 1, slotOf, mode).front().value;
}

QList<HeatMapBinnedCell> rectangular(
    const HeatMapBinningInput &input, int binsX, int binsY, HeatMapAggregationMode aggregation)
{
    const double xSpan = input.xMax - input.xMin;
    const double ySpan = input.yMax - input.yMin;
    if (!isUsableSpan(xSpan) || !isUsableSpan(ySpan))
        return {};
    const qint64 nx = std::max(binsX, 2);
    const qint64 ny = std::max(binsY, 2);
    const double dx = xSpan / static_cast<double>(nx);
    const double dy = ySpan / static_cast<double>(ny);

    const Range range(input);
    const double *xs = input.xValues.constData();
    const double *ys = input.yValues.constData();
    const double *zs = input.zValues.constData();
    // The cell index along one axis: truncation, the upper edge belonging to the last cell. The
    // test before the conversion also keeps a subnormal span's infinite quotients out.
    const auto indexOf = [](double offset, double step, qint64 count) -> qint64 {
        const double t = offset / step;
        if (!(t >= 0.0 && t < static_cast<double>(count) + 1.0))
            return -1;
        const auto index = static_cast<qint64>(t);
        return index == count ? count - 1 : index;
    };
    const auto slotOf = [=](qsizetype i) -> qint64 {
        const double x = xs[i];
        const double y = ys[i];
        if (!range.admits(x, y, zs[i]))
            return -1;
        const qint64 column = indexOf(x - range.xMin, dx, nx);
        const qint64 row = indexOf(y - range.yMin, dy, ny);
        if (column < 0 || row < 0)
            return -1;
        return column + nx * row;
    };
    const std::vector<CellValue> cells = reduceCells(commonCount(input), zs, nx * ny, slotOf, aggregation);

    QList<HeatMapBinnedCell> result;
    result.reserve(nx * ny);
    const HeatMapBinnedCell::Rectangle shape {dx, dy};
    for (qint64 row = 0; row < ny; ++row) {
        const double yCenter = input.yMin + dy * (static_cast<double>(row) + 0.5);
        for (qint64 column = 0; column < nx; ++column) {
            const auto slot = static_cast<std::size_t>(column + nx * row);
            result.push_back({input.xMin + dx * (static_cast<double>(column) + 0.5), yCenter, cells[slot].value,
                cells[slot].count, shape});
        }
    }
    return result;
}

QList<HeatMapBinnedCell> hexagonal(const HeatMapBinningInput &input, int density, HeatMapAggregationMode aggregation)
{
    const double xSpan = input.xMax - input.xMin;
    const double ySpan = input.yMax - input.yMin;
    if (!isUsableSpan(xSpan) || !isUsableSpan(ySpan))
        return {};
    const double radius = xSpan / (static_cast<double>(std::max(density, 4)) * 1.5 + 0.5);
    if (!(radius > 0.0) || !std::isfinite(radius))
        return {};
    const HexGrid grid {input.xMin, input.yMin, radius, 1.7320508075688772 * radius};

    const Range range(input);
    const double *xs = input.xValues.constData();
    const double *ys = input.yValues.constData();
    const double *zs = input.zValues.constData();
    const qsizetype pointCount = commonCount(input);

    // Every binnable point lies in columns 0...qMax and rows -1...rMax (the rule rounds
    // monotonically). A grid of that size gets a cell per hexagon (16 bytes) while it holds no
    // more hexagons than about twice the points; a taller one numbers its occupied hexagons
    // (a quarter of a byte a hexagon, up to some 64 hexagons a point); only a range millions of
    // times taller than wide maps them with a hash, several times slower per point.
    const double qMax = std::round(xSpan / (1.5 * radius));
    const double rMax = std::round(ySpan / grid.rowStep);
    const double columns = qMax + 1.0;
    const double rows = rMax + 2.0;
    const double gridSize = columns * rows;
    const double points = static_cast<double>(pointCount);
    const bool direct = rMax <= axialLimit && gridSize <= 2.0 * points + 65536.0;
    const bool numbered = !direct && rMax <= axialLimit && gridSize <= 64.0 * points + 67108864.0;
    // Converted only when the grid is small enough to index.
    const qint64 columnCount = direct || numbered ? static_cast<qint64>(columns) : 0;
    const qint64 rowCount = direct || numbered ? static_cast<qint64>(rows) : 0;
    const auto gridSlotOf = [=](qsizetype i) -> qint64 {
        HexKey key;
        if (!range.admits(xs[i], ys[i], zs[i]) || !grid.keyOf(xs[i], ys[i], key))
            return -1;
        const qint64 row = key.r + 1;
        if (key.q < 0 || key.q >= columnCount || row < 0 || row >= rowCount)
            return -1;
        return key.q + columnCount * row;
    };

    OccupiedHexagons occupied(numbered ? columnCount * rowCount : 0);
    std::vector<HexKey> keys; // hashed: the key of each cell, in the order of its first point
    QHash<HexKey, qint64> cellOfKey;
    qsizetype cellCount = 0;
    if (direct) {
        cellCount = columnCount * rowCount;
    } else if (numbered) {
        for (qsizetype i = 0; i < pointCount; ++i) {
            const qint64 slot = gridSlotOf(i);
            if (slot >= 0)
                occupied.mark(slot);
        }
        cellCount = occupied.number();
    } else {
        for (qsizetype i = 0; i < pointCount; ++i) {
            HexKey key;
            if (range.admits(xs[i], ys[i], zs[i]) && grid.keyOf(xs[i], ys[i], key) && !cellOfKey.contains(key)) {
                cellOfKey.insert(key, static_cast<qint64>(keys.size()));
                keys.push_back(key);
            }
        }
        cellCount = static_cast<qsizetype>(keys.size());
    }
    const auto cellOf = [&](qsizetype i) -> qint64 {
        if (direct)
            return gridSlotOf(i);
        if (numbered) {
            const qint64 slot = gridSlotOf(i);
            return slot < 0 ? -1 : occupied.numberOf(slot);
        }
        HexKey key;
        if (!range.admits(xs[i], ys[i], zs[i]) || !grid.keyOf(xs[i], ys[i], key))
            return -1;
        return cellOfKey.value(key, -1);
    };
    const std::vector<CellValue> cells = reduceCells(pointCount, zs, cellCount, cellOf, aggregation);

    QList<HeatMapBinnedCell> result;
    const HeatMapBinnedCell::Hexagon shape {radius};
    const auto addCell = [&](const HexKey &key, qint64 cell) {
        const CellValue &value = cells[static_cast<std::size_t>(cell)];
        const double xCenter = input.xMin + radius * (1.5 * static_cast<double>(key.q));
        const double yCenter = grid.columnOffset(key.q) + (input.yMin + grid.rowStep * static_cast<double>(key.r));
        const bool inside = std::isfinite(xCenter) && xCenter >= input.xMin - radius && xCenter <= input.xMax + radius
            && std::isfinite(yCenter) && yCenter >= input.yMin - grid.rowStep && yCenter <= input.yMax + grid.rowStep;
        if (inside && value.count > 0)
            result.push_back({xCenter, yCenter, value.value, value.count, shape});
    };
    const auto byYThenX = [](const HeatMapBinnedCell &a, const HeatMapBinnedCell &b) {
        return a.yCenter < b.yCenter || (a.yCenter == b.yCenter && a.xCenter < b.xCenter);
    };
    if (direct || numbered) {
        result.reserve(numbered ? cellCount : std::count_if(cells.cbegin(), cells.cend(), [](const CellValue &cell) {
            return cell.count > 0;
        }));
        // Row by row, the even columns before the odd ones (shifted up by half a row), each from
        // left to right: the order of the centres, unless rounding makes centres meet.
        for (qint64 row = 0; row < rowCount; ++row) {
            for (qint64 first = 0; first < 2; ++first) {
                for (qint64 q = first; q < columnCount; q += 2) {
                    const qint64 slot = q + columnCount * row;
                    const qint64 cell = direct ? slot : occupied.numberOf(slot);
                    if (cell >= 0)
                        addCell(HexKey {q, row - 1}, cell);
                }
            }
        }
        if (std::is_sorted(result.cbegin(), result.cend(), byYThenX))
            return result;
    } else {
        result.reserve(cellCount);
        for (qsizetype cell = 0; cell < cellCount; ++cell)
            addCell(keys[static_cast<std::size_t>(cell)], cell);
    }
    std::stable_sort(result.begin(), result.end(), byYThenX);
    return result;
}

} // namespace HeatMapBinning

} // namespace korvane::model
