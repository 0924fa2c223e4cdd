// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldFrameProvider.h"

#include "model/coding/Json.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace korvane::model {

namespace {

using FieldError = AnimatedFieldFrameProviderError;
using Provider = CanonicalAnimatedFieldFrameProvider;

/// Coordinates and times are keyed by exact double equality; adding 0.0 turns -0.0 into 0.0 so
/// that the two hash alike.
double fieldKeyValue(double value)
{
    return value + 0.0;
}

using FieldCoordinateKey = std::pair<double, double>;

qint64 fieldCellCount(qsizetype nx, qsizetype ny)
{
    if (nx < 2 || ny < 2)
        throw FieldError(FieldError::Case::invalidDimensions);
    qint64 cells = 0;
    if (__builtin_mul_overflow(qint64(nx), qint64(ny), &cells))
        throw FieldError(FieldError::Case::dimensionOverflow);
    return cells;
}

QList<double> fieldSortedDistinct(QList<double> values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

bool fieldHasFiniteValue(const QList<double> &values)
{
    return std::any_of(values.cbegin(), values.cend(), [](double value) { return std::isfinite(value); });
}

/// The frames of a wide source over ascending axes: each frame's values in X-fastest order,
/// where @p valueAt maps a cell (a, b) of the sorted axes to the index of its value as stored.
template <typename ValueIndex>
QList<ResolvedAnimatedFieldFrame> fieldWideFrames(const QList<AnimatedFieldRawFrame> &rawFrames,
    const QList<double> &xAxis, const QList<double> &yAxis, qint64 cellCount, ValueIndex valueAt)
{
    Provider::validateTimes(rawFrames);
    QList<ResolvedAnimatedFieldFrame> frames;
    frames.reserve(rawFrames.size());
    for (qsizetype f = 0; f < rawFrames.size(); ++f) {
        const AnimatedFieldRawFrame &raw = rawFrames[f];
        if (raw.values.size() != cellCount)
            throw FieldError::unequalSeriesLengths(f, cellCount, raw.values.size());
        QList<double> z;
        z.reserve(cellCount);
        for (qsizetype b = 0; b < yAxis.size(); ++b) {
            for (qsizetype a = 0; a < xAxis.size(); ++a)
                z.append(raw.values[valueAt(a, b)]);
        }
        frames.append({raw.id, f, raw.time, raw.label, xAxis, yAxis, std::move(z)});
    }
    return frames;
}

struct FieldWideResolver
{
    QList<ResolvedAnimatedFieldFrame> operator()(const AnimatedFieldRawSource::Coordinates &source) const
    {
        const Provider::CoordinateGrid grid = Provider::coordinateGrid(source.x, source.y);
        const qsizetype nx = grid.xAxis.size();
        return fieldWideFrames(source.frames, grid.xAxis, grid.yAxis, grid.canonicalRows.size(),
            [&](qsizetype a, qsizetype b) { return grid.canonicalRows[b * nx + a]; });
    }

    QList<ResolvedAnimatedFieldFrame> operator()(const AnimatedFieldRawSource::Axes &source) const
    {
        const Provider::AxisGrid grid = Provider::axisGrid(source.x, source.y);
        const qsizetype nx = grid.xAxis.size();
        const qsizetype ny = grid.yAxis.size();
        return fieldWideFrames(source.frames, grid.xAxis, grid.yAxis, grid.cellCount, [&](qsizetype a, qsizetype b) {
            return storageIndex(source.order, grid.sortedXOriginalIndices[a], grid.sortedYOriginalIndices[b], nx, ny);
        });
    }

    QList<ResolvedAnimatedFieldFrame> operator()(const AnimatedFieldRawSource::Implicit &source) const
    {
        const Provider::ImplicitAxes axes = Provider::implicitAxes(source.grid);
        const qsizetype nx = axes.x.size();
        const qsizetype ny = axes.y.size();
        return fieldWideFrames(source.frames, axes.x, axes.y, axes.cellCount,
            [&](qsizetype a, qsizetype b) { return storageIndex(source.order, a, b, nx, ny); });
    }

    QList<ResolvedAnimatedFieldFrame> operator()(const AnimatedFieldRawSource::Long &source) const
    {
        return Provider::resolveLong(source.time, source.x, source.y, source.z, source.label);
    }
};

template <typename Reference, typename Values>
QList<AnimatedFieldRawFrame> fieldRawFrames(const QList<Reference> &references, Values valuesOf)
{
    QList<AnimatedFieldRawFrame> frames;
    frames.reserve(references.size());
    for (const Reference &reference : references)
        frames.append({reference.id, reference.time, reference.label, valuesOf(reference)});
    return frames;
}

QList<AnimatedFieldRawFrame> fieldVariableFrames(
    const QList<VariableFieldFrameReference> &references, const QList<Variable> &variables)
{
    return fieldRawFrames(references, [&](const VariableFieldFrameReference &reference) {
        return AnimatedFieldFrameProviderFactory::variable(reference.zVariableId, variables).data();
    });
}

QList<AnimatedFieldRawFrame> fieldColumnFrames(const QList<ColumnFieldFrameReference> &references, const DataFile &file)
{
    return fieldRawFrames(references, [&](const ColumnFieldFrameReference &reference) {
        return AnimatedFieldFrameProviderFactory::column(reference.zColumnId, file).values();
    });
}

void fieldRequireDistinct(const QUuid &time, const QUuid &x, const QUuid &y, const QUuid &value)
{
    if (QSet<QUuid> {time, x, y, value}.size() != 4)
        throw FieldError(FieldError::Case::reusedRole);
}

} // namespace

CanonicalAnimatedFieldFrameProvider::CanonicalAnimatedFieldFrameProvider(AnimatedFieldRawSource rawSource)
    : m_rawSource(std::move(rawSource))
{ }

const Provider::Prepared &CanonicalAnimatedFieldFrameProvider::prepared() const
{
    const std::lock_guard lock(m_mutex);
    if (!m_cachedPrepared) {
        // Provider errors are final and repeated to every caller; any other failure (memory)
        // leaves the provider unprepared, so a later request tries again.
        try {
            m_cachedPrepared = resolve(m_rawSource);
        } catch (const FieldError &error) {
            m_cachedPrepared = error;
        }
    }
    if (const auto *error = std::get_if<FieldError>(&*m_cachedPrepared))
        throw *error;
    return std::get<Prepared>(*m_cachedPrepared);
}

qint64 CanonicalAnimatedFieldFrameProvider::frameCount() const
{
    try {
        return prepared().frames.size();
    } catch (...) {
        return 0;
    }
}

ResolvedAnimatedFieldFrame CanonicalAnimatedFieldFrameProvider::frame(qint64 index) const
{
    const Prepared &ready = prepared();
    if (index < 0 || index >= ready.frames.size())
        throw FieldError::frameIndexOutOfRange(index);
    const ResolvedAnimatedFieldFrame &found = ready.frames[index];
    if (!fieldHasFiniteValue(found.zXFastest))
        throw FieldError::noFiniteZValues(index);
    return found;
}

AnimatedFieldFiniteDomains CanonicalAnimatedFieldFrameProvider::globalFiniteDomains() const
{
    const Prepared &ready = prepared();
    validateFiniteFrames(ready.frames);
    return ready.domains;
}

AnimatedFieldPreparedSummary CanonicalAnimatedFieldFrameProvider::preparedSummary() const
{
    const Prepared &ready = prepared();
    validateFiniteFrames(ready.frames);
    return ready.summary;
}

void CanonicalAnimatedFieldFrameProvider::validateFiniteFrames(const QList<ResolvedAnimatedFieldFrame> &frames)
{
    for (qsizetype f = 0; f < frames.size(); ++f) {
        if (!fieldHasFiniteValue(frames[f].zXFastest))
            throw FieldError::noFiniteZValues(f);
    }
}

Provider::Prepared CanonicalAnimatedFieldFrameProvider::resolve(const AnimatedFieldRawSource &source)
{
    Prepared result;
    result.frames = std::visit(FieldWideResolver {}, source.payload);
    result.domains = domains(result.frames);
    result.summary = summary(result.frames, result.domains);
    return result;
}

Provider::CoordinateGrid CanonicalAnimatedFieldFrameProvider::coordinateGrid(
    const QList<double> &x, const QList<double> &y)
{
    if (x.size() != y.size())
        throw FieldError::unequalCoordinateLengths(x.size(), y.size());
    QHash<FieldCoordinateKey, qsizetype> rows;
    rows.reserve(x.size());
    for (qsizetype i = 0; i < x.size(); ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            throw FieldError::nonFiniteCoordinate(i);
        const FieldCoordinateKey key {fieldKeyValue(x[i]), fieldKeyValue(y[i])};
        if (rows.contains(key))
            throw FieldError(FieldError::Case::duplicateCoordinatePair);
        rows.insert(key, i);
    }
    CoordinateGrid grid;
    grid.xAxis = fieldSortedDistinct(x);
    grid.yAxis = fieldSortedDistinct(y);
    const qint64 cells = fieldCellCount(grid.xAxis.size(), grid.yAxis.size());
    if (cells != rows.size())
        throw FieldError(FieldError::Case::incompleteGrid);
    grid.canonicalRows.reserve(cells);
    for (double yValue : std::as_const(grid.yAxis)) {
        for (double xValue : std::as_const(grid.xAxis)) {
            const auto row = rows.constFind({fieldKeyValue(xValue), fieldKeyValue(yValue)});
            if (row == rows.cend())
                throw FieldError(FieldError::Case::incompleteGrid);
            grid.canonicalRows.append(*row);
        }
    }
    return grid;
}

Provider::AxisGrid CanonicalAnimatedFieldFrameProvider::axisGrid(const QList<double> &x, const QList<double> &y)
{
    for (const QList<double> *axis : {&x, &y}) {
        const auto bad = std::find_if(axis->cbegin(), axis->cend(), [](double value) { return !std::isfinite(value); });
        if (bad != axis->cend())
            throw FieldError::nonFiniteCoordinate(bad - axis->cbegin());
    }
    for (const QList<double> *axis : {&x, &y}) {
        if (fieldSortedDistinct(*axis).size() != axis->size())
            throw FieldError(FieldError::Case::duplicateCoordinatePair);
    }
    AxisGrid grid;
    const auto sortAxis = [](const QList<double> &values, QList<qsizetype> &order, QList<double> &sorted) {
        order.resize(values.size());
        std::iota(order.begin(), order.end(), qsizetype(0));
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return values[a] < values[b]; });
        for (qsizetype index : std::as_const(order))
            sorted.append(values[index]);
    };
    sortAxis(x, grid.sortedXOriginalIndices, grid.xAxis);
    sortAxis(y, grid.sortedYOriginalIndices, grid.yAxis);
    grid.cellCount = fieldCellCount(grid.xAxis.size(), grid.yAxis.size());
    return grid;
}

Provider::ImplicitAxes CanonicalAnimatedFieldFrameProvider::implicitAxes(const AnimatedFieldImplicitGrid &grid)
{
    if (grid.nx <= 1 || grid.ny <= 1)
        throw FieldError(FieldError::Case::invalidDimensions);
    qint64 cells = 0;
    if (__builtin_mul_overflow(grid.nx, grid.ny, &cells))
        throw FieldError(FieldError::Case::dimensionOverflow);
    if (cells > maximumImplicitCellCount)
        throw FieldError::dimensionLimitExceeded(maximumImplicitCellCount);
    const bool finite
        = std::isfinite(grid.xMin) && std::isfinite(grid.xMax) && std::isfinite(grid.yMin) && std::isfinite(grid.yMax);
    if (!finite || !(grid.xMin < grid.xMax) || !(grid.yMin < grid.yMax))
        throw FieldError(FieldError::Case::invalidBounds);
    return {linearAxis(grid.nx, grid.xMin, grid.xMax), linearAxis(grid.ny, grid.yMin, grid.yMax), cells};
}

QList<double> CanonicalAnimatedFieldFrameProvider::linearAxis(qint64 count, double minimum, double maximum)
{
    const double span = maximum - minimum;
    if (!std::isfinite(span))
        throw FieldError(FieldError::Case::invalidBounds);
    const double step = span / double(count - 1);
    QList<double> axis;
    axis.reserve(count);
    for (qint64 k = 0; k < count; ++k) {
        const double value = minimum + step * double(k);
        if (!std::isfinite(value))
            throw FieldError(FieldError::Case::invalidBounds);
        axis.append(value);
    }
    return axis;
}

void CanonicalAnimatedFieldFrameProvider::validateTimes(const QList<AnimatedFieldRawFrame> &frames)
{
    if (frames.isEmpty())
        throw FieldError(FieldError::Case::emptyFrames);
    for (qsizetype f = 0; f < frames.size(); ++f) {
        if (!std::isfinite(frames[f].time))
            throw FieldError::nonFiniteTime(f);
    }
    for (qsizetype f = 1; f < frames.size(); ++f) {
        if (!(frames[f - 1].time < frames[f].time))
            throw FieldError(FieldError::Case::nonMonotonicOrDuplicateTimes);
    }
}

QList<ResolvedAnimatedFieldFrame> CanonicalAnimatedFieldFrameProvider::resolveLong(const QList<double> &time,
    const QList<double> &x, const QList<double> &y, const QList<double> &z, const std::optional<QString> &label)
{
    const qsizetype rowCount = time.size();
    if (x.size() != rowCount || y.size() != rowCount || z.size() != rowCount)
        throw FieldError::unequalLongRoleLengths(rowCount, x.size(), y.size(), z.size());
    if (rowCount == 0)
        throw FieldError(FieldError::Case::emptyFrames);
    QHash<double, QList<qsizetype>> rowsByTime;
    for (qsizetype row = 0; row < rowCount; ++row) {
        if (!std::isfinite(time[row]))
            throw FieldError::nonFiniteTimeRow(row);
        rowsByTime[fieldKeyValue(time[row])].append(row);
    }
    QList<double> times = rowsByTime.keys();
    std::sort(times.begin(), times.end());

    QList<ResolvedAnimatedFieldFrame> frames;
    frames.reserve(times.size());
    for (qsizetype j = 0; j < times.size(); ++j) {
        const double t = times[j];
        const QList<qsizetype> &rows = rowsByTime[t];
        QList<double> stepX;
        QList<double> stepY;
        for (qsizetype row : rows) {
            stepX.append(x[row]);
            stepY.append(y[row]);
        }
        CoordinateGrid grid;
        try {
            grid = coordinateGrid(stepX, stepY);
        } catch (const FieldError &) {
            if (j == 0)
                throw;
            throw FieldError::changingGrid(j, t);
        }
        if (j > 0 && (grid.xAxis != frames.first().xAxis || grid.yAxis != frames.first().yAxis))
            throw FieldError::changingGrid(j, t);
        QList<double> values;
        values.reserve(grid.canonicalRows.size());
        for (qsizetype canonical : std::as_const(grid.canonicalRows))
            values.append(z[rows[canonical]]);
        frames.append({QUuid::createUuid(), j, t, label, grid.xAxis, grid.yAxis, std::move(values)});
    }
    return frames;
}

AnimatedFieldFiniteDomains CanonicalAnimatedFieldFrameProvider::domains(const QList<ResolvedAnimatedFieldFrame> &frames)
{
    if (frames.isEmpty() || frames.first().xAxis.isEmpty() || frames.first().yAxis.isEmpty())
        throw FieldError(FieldError::Case::emptyFrames);
    const ResolvedAnimatedFieldFrame &first = frames.first();
    std::optional<AnimatedFieldRange> z;
    for (const ResolvedAnimatedFieldFrame &frame : frames) {
        for (double value : frame.zXFastest) {
            if (!std::isfinite(value))
                continue;
            z = z ? AnimatedFieldRange {std::min(z->lower, value), std::max(z->upper, value)}
                  : AnimatedFieldRange {value, value};
        }
    }
    if (!z)
        throw FieldError::noFiniteZValues(0);
    return {paddedIfConstant({first.xAxis.first(), first.xAxis.last()}),
        paddedIfConstant({first.yAxis.first(), first.yAxis.last()}), paddedIfConstant(*z)};
}

AnimatedFieldPreparedSummary CanonicalAnimatedFieldFrameProvider::summary(
    const QList<ResolvedAnimatedFieldFrame> &frames, const AnimatedFieldFiniteDomains &domains)
{
    if (frames.isEmpty())
        throw FieldError(FieldError::Case::emptyFrames);
    AnimatedFieldPreparedSummary result;
    result.frameCount = frames.size();
    result.time = {frames.first().time, frames.first().time};
    for (const ResolvedAnimatedFieldFrame &frame : frames) {
        result.time.lower = std::min(result.time.lower, frame.time);
        result.time.upper = std::max(result.time.upper, frame.time);
        result.maskedCellCount += std::count_if(
            frame.zXFastest.cbegin(), frame.zXFastest.cend(), [](double value) { return !std::isfinite(value); });
    }
    result.nx = frames.first().xAxis.size();
    result.ny = frames.first().yAxis.size();
    result.cellCount = fieldCellCount(result.nx, result.ny);
    result.x = domains.x;
    result.y = domains.y;
    result.z = domains.z;
    return result;
}

AnimatedFieldRange CanonicalAnimatedFieldFrameProvider::paddedIfConstant(AnimatedFieldRange range)
{
    if (range.lower != range.upper)
        return range;
    constexpr double largest = std::numeric_limits<double>::max();
    const double value = range.lower;
    const double pad = std::max(0.05 * std::abs(value), 1.0);
    const auto finiteEnd = [&](double end) { return std::isfinite(end) ? end : std::copysign(largest, end); };
    return {finiteEnd(value - pad), finiteEnd(value + pad)};
}

std::unique_ptr<AnimatedFieldFrameProviding> AnimatedFieldFrameProviderFactory::make(
    const AnimatedFieldSource &source, const QList<Variable> &variables, const QList<DataFile> &loadedFiles)
{
    using Source = AnimatedFieldSource;
    AnimatedFieldRawSource raw;
    if (const auto *wide = source.as<Source::VariableWideCoordinates>()) {
        const QList<double> &x = variable(wide->xVariableId, variables).data();
        const QList<double> &y = variable(wide->yVariableId, variables).data();
        Provider::coordinateGrid(x, y);
        raw.payload = AnimatedFieldRawSource::Coordinates {x, y, fieldVariableFrames(wide->frames, variables)};
    } else if (const auto *wide = source.as<Source::VariableWideAxes>()) {
        const QList<double> &x = variable(wide->xAxisVariableId, variables).data();
        const QList<double> &y = variable(wide->yAxisVariableId, variables).data();
        Provider::axisGrid(x, y);
        raw.payload
            = AnimatedFieldRawSource::Axes {x, y, wide->storageOrder, fieldVariableFrames(wide->frames, variables)};
    } else if (const auto *wide = source.as<Source::VariableWideImplicit>()) {
        Provider::implicitAxes(wide->grid);
        raw.payload = AnimatedFieldRawSource::Implicit {
            wide->grid, wide->storageOrder, fieldVariableFrames(wide->frames, variables)};
    } else if (const auto *wide = source.as<Source::LoadedColumnWideCoordinates>()) {
        const DataFile &file = loadedFile(wide->fileId, loadedFiles);
        const QList<double> &x = column(wide->xColumnId, file).values();
        const QList<double> &y = column(wide->yColumnId, file).values();
        Provider::coordinateGrid(x, y);
        raw.payload = AnimatedFieldRawSource::Coordinates {x, y, fieldColumnFrames(wide->frames, file)};
    } else if (const auto *wide = source.as<Source::LoadedColumnWideImplicit>()) {
        const DataFile &file = loadedFile(wide->fileId, loadedFiles);
        Provider::implicitAxes(wide->grid);
        raw.payload
            = AnimatedFieldRawSource::Implicit {wide->grid, wide->storageOrder, fieldColumnFrames(wide->frames, file)};
    } else if (const auto *table = source.as<Source::VariableLongTable>()) {
        fieldRequireDistinct(table->timeVariableId, table->xVariableId, table->yVariableId, table->valueVariableId);
        const Variable &time = variable(table->timeVariableId, variables);
        const Variable &x = variable(table->xVariableId, variables);
        const Variable &y = variable(table->yVariableId, variables);
        const Variable &value = variable(table->valueVariableId, variables);
        raw.payload = AnimatedFieldRawSource::Long {time.data(), x.data(), y.data(), value.data(), value.name};
    } else if (const auto *table = source.as<Source::LoadedColumnLongTable>()) {
        fieldRequireDistinct(table->timeColumnId, table->xColumnId, table->yColumnId, table->valueColumnId);
        const DataFile &file = loadedFile(table->fileId, loadedFiles);
        const DataColumn &time = column(table->timeColumnId, file);
        const DataColumn &x = column(table->xColumnId, file);
        const DataColumn &y = column(table->yColumnId, file);
        const DataColumn &value = column(table->valueColumnId, file);
        raw.payload = AnimatedFieldRawSource::Long {time.values(), x.values(), y.values(), value.values(), value.name};
    }
    return std::make_unique<CanonicalAnimatedFieldFrameProvider>(std::move(raw));
}

const Variable &AnimatedFieldFrameProviderFactory::variable(const QUuid &id, const QList<Variable> &variables)
{
    for (const Variable &candidate : variables) {
        if (candidate.id == id)
            return candidate;
    }
    throw FieldError::missingVariable(uuidText(id));
}

const DataFile &AnimatedFieldFrameProviderFactory::loadedFile(const QUuid &id, const QList<DataFile> &loadedFiles)
{
    for (const DataFile &candidate : loadedFiles) {
        if (candidate.id == id)
            return candidate;
    }
    throw FieldError(FieldError::Case::missingLoadedFile);
}

const DataColumn &AnimatedFieldFrameProviderFactory::column(const QUuid &id, const DataFile &file)
{
    for (const QList<DataColumn> *columns : {&file.columns, &file.mergedColumns}) {
        for (const DataColumn &candidate : *columns) {
            if (candidate.id == id && !candidate.stringValues)
                return candidate;
        }
    }
    throw FieldError::missingColumn(uuidText(id));
}

} // namespace korvane::model
