// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedLineSource.h"

#include "model/animation/PayloadEnumCoding.h"

namespace korvane::model {

namespace {

template <typename Frame> QList<double> frameTimes(const QList<Frame> &frames)
{
    QList<double> times;
    times.reserve(frames.size());
    for (const Frame &frame : frames)
        times.push_back(frame.time);
    return times;
}

} // namespace

QList<double> AnimatedLineSource::times() const
{
    if (const auto *variables = as<Variables>())
        return frameTimes(variables->frames);
    if (const auto *columns = as<LoadedFileColumns>())
        return frameTimes(columns->frames);
    return {};
}

std::optional<qsizetype> AnimatedLineSource::declaredFrameCount() const
{
    if (const auto *variables = as<Variables>())
        return variables->frames.size();
    if (const auto *columns = as<LoadedFileColumns>())
        return columns->frames.size();
    return std::nullopt;
}

AnimatedLineLongSourceBuilderError::AnimatedLineLongSourceBuilderError(Case errorCase)
    : AnimationError(QStringLiteral("Time, X, and Value must use different variables or columns."))
    , m_case(errorCase)
{ }

// ---- hashing ------------------------------------------------------------------------------

size_t qHash(const VariableFrameReference &frame, size_t seed) noexcept
{
    return hashOptional(frame.label, qHashMulti(seed, frame.id, frame.time, frame.yVariableId));
}

size_t qHash(const ColumnFrameReference &frame, size_t seed) noexcept
{
    return hashOptional(frame.label, qHashMulti(seed, frame.id, frame.time, frame.yColumnId));
}

size_t qHash(const VariableAnimatedLineLongTableSource &table, size_t seed) noexcept
{
    return qHashMulti(seed, table.timeVariableId, table.xVariableId, table.valueVariableId);
}

size_t qHash(const LoadedColumnAnimatedLineLongTableSource &table, size_t seed) noexcept
{
    return qHashMulti(seed, table.fileId, table.timeColumnId, table.xColumnId, table.valueColumnId);
}

size_t qHash(const AnimatedLineSource::Variables &value, size_t seed) noexcept
{
    return qHash(value.frames, hashOptional(value.xVariableId, seed));
}

size_t qHash(const AnimatedLineSource::LoadedFileColumns &value, size_t seed) noexcept
{
    return qHash(value.frames, hashOptional(value.xColumnId, qHash(value.fileId, seed)));
}

size_t qHash(const AnimatedLineSource &source, size_t seed) noexcept
{
    return hashPayloadEnum(source.payload, seed);
}

// ---- records ------------------------------------------------------------------------------

void encode(Json &out, const VariableFrameReference &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("time", value.time);
    e.put("yVariableId", value.yVariableId);
    e.putIfPresent("label", value.label);
    out = e.take();
}

void decode(const Json &in, VariableFrameReference &value)
{
    const KeyedDecoder d(in, "VariableFrameReference");
    value.id = d.required<QUuid>("id");
    value.time = d.required<double>("time");
    value.yVariableId = d.required<QUuid>("yVariableId");
    value.label = d.optional<QString>("label");
}

void encode(Json &out, const ColumnFrameReference &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("time", value.time);
    e.put("yColumnId", value.yColumnId);
    e.putIfPresent("label", value.label);
    out = e.take();
}

void decode(const Json &in, ColumnFrameReference &value)
{
    const KeyedDecoder d(in, "ColumnFrameReference");
    value.id = d.required<QUuid>("id");
    value.time = d.required<double>("time");
    value.yColumnId = d.required<QUuid>("yColumnId");
    value.label = d.optional<QString>("label");
}

void encode(Json &out, const VariableAnimatedLineLongTableSource &value)
{
    KeyedEncoder e;
    e.put("timeVariableId", value.timeVariableId);
    e.put("xVariableId", value.xVariableId);
    e.put("valueVariableId", value.valueVariableId);
    out = e.take();
}

void decode(const Json &in, VariableAnimatedLineLongTableSource &value)
{
    const KeyedDecoder d(in, "VariableAnimatedLineLongTableSource");
    value.timeVariableId = d.required<QUuid>("timeVariableId");
    value.xVariableId = d.required<QUuid>("xVariableId");
    value.valueVariableId = d.required<QUuid>("valueVariableId");
}

void encode(Json &out, const LoadedColumnAnimatedLineLongTableSource &value)
{
    KeyedEncoder e;
    e.put("fileId", value.fileId);
    e.put("timeColumnId", value.timeColumnId);
    e.put("xColumnId", value.xColumnId);
    e.put("valueColumnId", value.valueColumnId);
    out = e.take();
}

void decode(const Json &in, LoadedColumnAnimatedLineLongTableSource &value)
{
    const KeyedDecoder d(in, "LoadedColumnAnimatedLineLongTableSource");
    value.fileId = d.required<QUuid>("fileId");
    value.timeColumnId = d.required<QUuid>("timeColumnId");
    value.xColumnId = d.required<QUuid>("xColumnId");
    value.valueColumnId = d.required<QUuid>("valueColumnId");
}

// ---- the source's cases -------------------------------------------------------------------

void encodePayload(KeyedEncoder &e, const AnimatedLineSource::Variables &value)
{
    e.putIfPresent("xVariableId", value.xVariableId);
    e.put("frames", value.frames);
}

void decodePayload(const KeyedDecoder &d, AnimatedLineSource::Variables &value)
{
    value.xVariableId = d.optional<QUuid>("xVariableId");
    value.frames = d.required<QList<VariableFrameReference>>("frames");
}

void encodePayload(KeyedEncoder &e, const AnimatedLineSource::LoadedFileColumns &value)
{
    e.put("fileId", value.fileId);
    e.putIfPresent("xColumnId", value.xColumnId);
    e.put("frames", value.frames);
}

void decodePayload(const KeyedDecoder &d, AnimatedLineSource::LoadedFileColumns &value)
{
    value.fileId = d.required<QUuid>("fileId");
    value.xColumnId = d.optional<QUuid>("xColumnId");
    value.frames = d.required<QList<ColumnFrameReference>>("frames");
}

namespace {

const std::initializer_list<std::string_view> lineSourceCases
    = {"variables", "loadedFileColumns", "variableLongTable", "loadedColumnLongTable"};

} // namespace

void encode(Json &out, const AnimatedLineSource &value)
{
    out = encodePayloadEnum(value.payload, lineSourceCases);
}

void decode(const Json &in, AnimatedLineSource &value)
{
    decodePayloadEnum(in, value.payload, lineSourceCases, "AnimatedLineSource");
}

} // namespace korvane::model
