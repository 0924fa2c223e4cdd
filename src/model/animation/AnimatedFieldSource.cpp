// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldSource.h"

#include "model/animation/PayloadEnumCoding.h"

namespace korvane::model {

qint64 storageIndex(AnimatedFieldGridStorageOrder order, qint64 i, qint64 j, qint64 nx, qint64 ny)
{
    return order == AnimatedFieldGridStorageOrder::xFastest ? j * nx + i : i * ny + j;
}

double AnimatedFieldImplicitGrid::xNode(qint64 i) const
{
    return xMin + static_cast<double>(i) * (xMax - xMin) / static_cast<double>(nx - 1);
}

double AnimatedFieldImplicitGrid::yNode(qint64 j) const
{
    return yMin + static_cast<double>(j) * (yMax - yMin) / static_cast<double>(ny - 1);
}

AnimatedFieldSourceBuilderError::AnimatedFieldSourceBuilderError(Case errorCase)
    : AnimationError(QStringLiteral("Time, X, Y, and Value must use different variables or columns."))
    , m_case(errorCase)
{ }

namespace {

void requireDistinct(const QUuid &time, const QUuid &x, const QUuid &y, const QUuid &value)
{
    if (time == x || time == y || time == value || x == y || x == value || y == value)
        throw AnimatedFieldSourceBuilderError(AnimatedFieldSourceBuilderError::Case::reusedRole);
}

} // namespace

void requireDistinctRoles(const VariableAnimatedFieldLongTableSource &table)
{
    requireDistinct(table.timeVariableId, table.xVariableId, table.yVariableId, table.valueVariableId);
}

void requireDistinctRoles(const LoadedColumnAnimatedFieldLongTableSource &table)
{
    requireDistinct(table.timeColumnId, table.xColumnId, table.yColumnId, table.valueColumnId);
}

// ---- hashing ------------------------------------------------------------------------------

size_t qHash(const AnimatedFieldImplicitGrid &grid, size_t seed) noexcept
{
    return qHashMulti(seed, grid.nx, grid.ny, grid.xMin, grid.xMax, grid.yMin, grid.yMax);
}

size_t qHash(const VariableFieldFrameReference &frame, size_t seed) noexcept
{
    return hashOptional(frame.label, qHashMulti(seed, frame.id, frame.time, frame.zVariableId));
}

size_t qHash(const ColumnFieldFrameReference &frame, size_t seed) noexcept
{
    return hashOptional(frame.label, qHashMulti(seed, frame.id, frame.time, frame.zColumnId));
}

size_t qHash(const VariableAnimatedFieldLongTableSource &table, size_t seed) noexcept
{
    return qHashMulti(seed, table.timeVariableId, table.xVariableId, table.yVariableId, table.valueVariableId);
}

size_t qHash(const LoadedColumnAnimatedFieldLongTableSource &table, size_t seed) noexcept
{
    return qHashMulti(seed, table.fileId, table.timeColumnId, table.xColumnId, table.yColumnId, table.valueColumnId);
}

size_t qHash(const AnimatedFieldSource::VariableWideCoordinates &value, size_t seed) noexcept
{
    return qHashMulti(seed, value.xVariableId, value.yVariableId, value.frames);
}

size_t qHash(const AnimatedFieldSource::VariableWideAxes &value, size_t seed) noexcept
{
    return qHashMulti(seed, value.xAxisVariableId, value.yAxisVariableId, storedText(value.storageOrder), value.frames);
}

size_t qHash(const AnimatedFieldSource::VariableWideImplicit &value, size_t seed) noexcept
{
    return qHashMulti(seed, value.grid, storedText(value.storageOrder), value.frames);
}

size_t qHash(const AnimatedFieldSource::LoadedColumnWideCoordinates &value, size_t seed) noexcept
{
    return qHashMulti(seed, value.fileId, value.xColumnId, value.yColumnId, value.frames);
}

size_t qHash(const AnimatedFieldSource::LoadedColumnWideImplicit &value, size_t seed) noexcept
{
    return qHashMulti(seed, value.fileId, value.grid, storedText(value.storageOrder), value.frames);
}

size_t qHash(const AnimatedFieldSource &source, size_t seed) noexcept
{
    return hashPayloadEnum(source.payload, seed);
}

// ---- records ------------------------------------------------------------------------------

void encode(Json &out, const AnimatedFieldImplicitGrid &value)
{
    KeyedEncoder e;
    e.put("nx", value.nx);
    e.put("ny", value.ny);
    e.put("xMin", value.xMin);
    e.put("xMax", value.xMax);
    e.put("yMin", value.yMin);
    e.put("yMax", value.yMax);
    out = e.take();
}

void decode(const Json &in, AnimatedFieldImplicitGrid &value)
{
    const KeyedDecoder d(in, "AnimatedFieldImplicitGrid");
    value.nx = d.required<qint64>("nx");
    value.ny = d.required<qint64>("ny");
    value.xMin = d.required<double>("xMin");
    value.xMax = d.required<double>("xMax");
    value.yMin = d.required<double>("yMin");
    value.yMax = d.required<double>("yMax");
}

void encode(Json &out, const VariableFieldFrameReference &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("time", value.time);
    e.put("zVariableId", value.zVariableId);
    e.putIfPresent("label", value.label);
    out = e.take();
}

void decode(const Json &in, VariableFieldFrameReference &value)
{
    const KeyedDecoder d(in, "VariableFieldFrameReference");
    value.id = d.required<QUuid>("id");
    value.time = d.required<double>("time");
    value.zVariableId = d.required<QUuid>("zVariableId");
    value.label = d.optional<QString>("label");
}

void encode(Json &out, const ColumnFieldFrameReference &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("time", value.time);
    e.put("zColumnId", value.zColumnId);
    e.putIfPresent("label", value.label);
    out = e.take();
}

void decode(const Json &in, ColumnFieldFrameReference &value)
{
    const KeyedDecoder d(in, "ColumnFieldFrameReference");
    value.id = d.required<QUuid>("id");
    value.time = d.required<double>("time");
    value.zColumnId = d.required<QUuid>("zColumnId");
    value.label = d.optional<QString>("label");
}

void encode(Json &out, const VariableAnimatedFieldLongTableSource &value)
{
    KeyedEncoder e;
    e.put("timeVariableId", value.timeVariableId);
    e.put("xVariableId", value.xVariableId);
    e.put("yVariableId", value.yVariableId);
    e.put("valueVariableId", value.valueVariableId);
    out = e.take();
}

void decode(const Json &in, VariableAnimatedFieldLongTableSource &value)
{
    const KeyedDecoder d(in, "VariableAnimatedFieldLongTableSource");
    value.timeVariableId = d.required<QUuid>("timeVariableId");
    value.xVariableId = d.required<QUuid>("xVariableId");
    value.yVariableId = d.required<QUuid>("yVariableId");
    value.valueVariableId = d.required<QUuid>("valueVariableId");
}

void encode(Json &out, const LoadedColumnAnimatedFieldLongTableSource &value)
{
    KeyedEncoder e;
    e.put("fileId", value.fileId);
    e.put("timeColumnId", value.timeColumnId);
    e.put("xColumnId", value.xColumnId);
    e.put("yColumnId", value.yColumnId);
    e.put("valueColumnId", value.valueColumnId);
    out = e.take();
}

void decode(const Json &in, LoadedColumnAnimatedFieldLongTableSource &value)
{
    const KeyedDecoder d(in, "LoadedColumnAnimatedFieldLongTableSource");
    value.fileId = d.required<QUuid>("fileId");
    value.timeColumnId = d.required<QUuid>("timeColumnId");
    value.xColumnId = d.required<QUuid>("xColumnId");
    value.yColumnId = d.required<QUuid>("yColumnId");
    value.valueColumnId = d.required<QUuid>("valueColumnId");
}

// ---- the source's cases -------------------------------------------------------------------

void encodePayload(KeyedEncoder &e, const AnimatedFieldSource::VariableWideCoordinates &value)
{
    e.put("xVariableId", value.xVariableId);
    e.put("yVariableId", value.yVariableId);
    e.put("frames", value.frames);
}

void decodePayload(const KeyedDecoder &d, AnimatedFieldSource::VariableWideCoordinates &value)
{
    value.xVariableId = d.required<QUuid>("xVariableId");
    value.yVariableId = d.required<QUuid>("yVariableId");
    value.frames = d.required<QList<VariableFieldFrameReference>>("frames");
}

void encodePayload(KeyedEncoder &e, const AnimatedFieldSource::VariableWideAxes &value)
{
    e.put("xAxisVariableId", value.xAxisVariableId);
    e.put("yAxisVariableId", value.yAxisVariableId);
    e.put("storageOrder", value.storageOrder);
    e.put("frames", value.frames);
}

void decodePayload(const KeyedDecoder &d, AnimatedFieldSource::VariableWideAxes &value)
{
    value.xAxisVariableId = d.required<QUuid>("xAxisVariableId");
    value.yAxisVariableId = d.required<QUuid>("yAxisVariableId");
    value.storageOrder = d.required<AnimatedFieldGridStorageOrder>("storageOrder");
    value.frames = d.required<QList<VariableFieldFrameReference>>("frames");
}

void encodePayload(KeyedEncoder &e, const AnimatedFieldSource::VariableWideImplicit &value)
{
    e.put("grid", value.grid);
    e.put("storageOrder", value.storageOrder);
    e.put("frames", value.frames);
}

void decodePayload(const KeyedDecoder &d, AnimatedFieldSource::VariableWideImplicit &value)
{
    value.grid = d.required<AnimatedFieldImplicitGrid>("grid");
    value.storageOrder = d.required<AnimatedFieldGridStorageOrder>("storageOrder");
    value.frames = d.required<QList<VariableFieldFrameReference>>("frames");
}

void encodePayload(KeyedEncoder &e, const AnimatedFieldSource::LoadedColumnWideCoordinates &value)
{
    e.put("fileId", value.fileId);
    e.put("xColumnId", value.xColumnId);
    e.put("yColumnId", value.yColumnId);
    e.put("frames", value.frames);
}

void decodePayload(const KeyedDecoder &d, AnimatedFieldSource::LoadedColumnWideCoordinates &value)
{
    value.fileId = d.required<QUuid>("fileId");
    value.xColumnId = d.required<QUuid>("xColumnId");
    value.yColumnId = d.required<QUuid>("yColumnId");
    value.frames = d.required<QList<ColumnFieldFrameReference>>("frames");
}

void encodePayload(KeyedEncoder &e, const AnimatedFieldSource::LoadedColumnWideImplicit &value)
{
    e.put("fileId", value.fileId);
    e.put("grid", value.grid);
    e.put("storageOrder", value.storageOrder);
    e.put("frames", value.frames);
}

void decodePayload(const KeyedDecoder &d, AnimatedFieldSource::LoadedColumnWideImplicit &value)
{
    value.fileId = d.required<QUuid>("fileId");
    value.grid = d.required<AnimatedFieldImplicitGrid>("grid");
    value.storageOrder = d.required<AnimatedFieldGridStorageOrder>("storageOrder");
    value.frames = d.required<QList<ColumnFieldFrameReference>>("frames");
}

namespace {

const std::initializer_list<std::string_view> fieldSourceCases
    = {"variableWideCoordinates", "variableWideAxes", "variableWideImplicit", "loadedColumnWideCoordinates",
        "loadedColumnWideImplicit", "variableLongTable", "loadedColumnLongTable"};

} // namespace

void encode(Json &out, const AnimatedFieldSource &value)
{
    out = encodePayloadEnum(value.payload, fieldSourceCases);
}

void decode(const Json &in, AnimatedFieldSource &value)
{
    decodePayloadEnum(in, value.payload, fieldSourceCases, "AnimatedFieldSource");
}

} // namespace korvane::model
