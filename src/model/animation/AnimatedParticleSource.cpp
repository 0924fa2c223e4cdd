// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedParticleSource.h"

#include "model/animation/PayloadEnumCoding.h"

#include <algorithm>

namespace korvane::model {

namespace {

using Mask = ParticleAnimationRoleMask;

// One optional role of the two snapshot and the two long-table records, and its package bit.
struct RoleMembers
{
    std::optional<QUuid> VariableParticleSnapshotReference::*variableSnapshot;
    std::optional<QUuid> ColumnParticleSnapshotReference::*columnSnapshot;
    std::optional<QUuid> VariableParticleLongTableSource::*variableTable;
    std::optional<QUuid> LoadedColumnParticleLongTableSource::*columnTable;
    Mask::Role bit;
};

constexpr RoleMembers zRole {&VariableParticleSnapshotReference::zVariableId,
    &ColumnParticleSnapshotReference::zColumnId, &VariableParticleLongTableSource::zVariableId,
    &LoadedColumnParticleLongTableSource::zColumnId, Mask::z};
constexpr RoleMembers idRole {&VariableParticleSnapshotReference::idVariableId,
    &ColumnParticleSnapshotReference::idColumnId, &VariableParticleLongTableSource::idVariableId,
    &LoadedColumnParticleLongTableSource::idColumnId, Mask::particleID};
constexpr RoleMembers colorRole {&VariableParticleSnapshotReference::colorVariableId,
    &ColumnParticleSnapshotReference::colorColumnId, &VariableParticleLongTableSource::colorVariableId,
    &LoadedColumnParticleLongTableSource::colorColumnId, Mask::color};
constexpr RoleMembers sizeRole {&VariableParticleSnapshotReference::sizeVariableId,
    &ColumnParticleSnapshotReference::sizeColumnId, &VariableParticleLongTableSource::sizeVariableId,
    &LoadedColumnParticleLongTableSource::sizeColumnId, Mask::size};
// Long tables have no shape role.
constexpr RoleMembers shapeRole {&VariableParticleSnapshotReference::shapeVariableId,
    &ColumnParticleSnapshotReference::shapeColumnId, nullptr, nullptr, Mask::shape};

template <typename Snapshot>
bool snapshotsHave(const QList<Snapshot> &snapshots, std::optional<QUuid> Snapshot::*member, bool firstOnly)
{
    if (firstOnly)
        return !snapshots.isEmpty() && (snapshots.front().*member).has_value();
    return std::any_of(snapshots.cbegin(), snapshots.cend(),
        [member](const Snapshot &snapshot) { return (snapshot.*member).has_value(); });
}

bool hasRole(const AnimatedParticleSource &source, const RoleMembers &role, bool firstSnapshotOnly = false)
{
    using S = AnimatedParticleSource;
    if (const auto *table = source.as<S::VariableLongTable>())
        return role.variableTable && (table->*role.variableTable).has_value();
    if (const auto *table = source.as<S::LoadedColumnLongTable>())
        return role.columnTable && (table->*role.columnTable).has_value();
    if (const auto *snapshots = source.as<S::VariableSnapshots>())
        return snapshotsHave(snapshots->snapshots, role.variableSnapshot, firstSnapshotOnly);
    if (const auto *snapshots = source.as<S::LoadedColumnSnapshots>())
        return snapshotsHave(snapshots->frames, role.columnSnapshot, firstSnapshotOnly);
    if (const auto *package = source.as<S::Package>())
        return package->summary.roles.contains(role.bit);
    return false;
}

} // namespace

bool AnimatedParticleSource::hasZ() const
{
    return hasRole(*this, zRole, true);
}

bool AnimatedParticleSource::hasID() const
{
    return hasRole(*this, idRole);
}

bool AnimatedParticleSource::hasColor() const
{
    return hasRole(*this, colorRole);
}

bool AnimatedParticleSource::hasSize() const
{
    return hasRole(*this, sizeRole);
}

bool AnimatedParticleSource::hasShape() const
{
    return hasRole(*this, shapeRole);
}

// ---- hashing ------------------------------------------------------------------------------

size_t qHash(const VariableParticleLongTableSource &t, size_t seed) noexcept
{
    seed = qHashMulti(seed, t.timeVariableId, t.xVariableId, t.yVariableId);
    for (const auto *role : {&t.zVariableId, &t.idVariableId, &t.colorVariableId, &t.sizeVariableId})
        seed = hashOptional(*role, seed);
    return seed;
}

size_t qHash(const LoadedColumnParticleLongTableSource &t, size_t seed) noexcept
{
    seed = qHashMulti(seed, t.fileId, t.timeColumnId, t.xColumnId, t.yColumnId);
    for (const auto *role : {&t.zColumnId, &t.idColumnId, &t.colorColumnId, &t.sizeColumnId})
        seed = hashOptional(*role, seed);
    return seed;
}

size_t qHash(const VariableParticleSnapshotReference &s, size_t seed) noexcept
{
    seed = qHashMulti(seed, s.id, s.time, s.xVariableId, s.yVariableId);
    for (const auto *role :
        {&s.zVariableId, &s.idVariableId, &s.colorVariableId, &s.sizeVariableId, &s.shapeVariableId})
        seed = hashOptional(*role, seed);
    return hashOptional(s.label, seed);
}

size_t qHash(const ColumnParticleSnapshotReference &s, size_t seed) noexcept
{
    seed = qHashMulti(seed, s.id, s.time, s.xColumnId, s.yColumnId);
    for (const auto *role : {&s.zColumnId, &s.idColumnId, &s.colorColumnId, &s.sizeColumnId, &s.shapeColumnId})
        seed = hashOptional(*role, seed);
    return hashOptional(s.label, seed);
}

size_t qHash(const AnimatedParticleSource::VariableSnapshots &value, size_t seed) noexcept
{
    return qHash(value.snapshots, seed);
}

size_t qHash(const AnimatedParticleSource::LoadedColumnSnapshots &value, size_t seed) noexcept
{
    return qHashMulti(seed, value.fileId, value.frames);
}

size_t qHash(const AnimatedParticleSource &source, size_t seed) noexcept
{
    return hashPayloadEnum(source.payload, seed);
}

// ---- records ------------------------------------------------------------------------------

void encode(Json &out, const VariableParticleLongTableSource &value)
{
    KeyedEncoder e;
    e.put("timeVariableId", value.timeVariableId);
    e.put("xVariableId", value.xVariableId);
    e.put("yVariableId", value.yVariableId);
    e.putIfPresent("zVariableId", value.zVariableId);
    e.putIfPresent("idVariableId", value.idVariableId);
    e.putIfPresent("colorVariableId", value.colorVariableId);
    e.putIfPresent("sizeVariableId", value.sizeVariableId);
    out = e.take();
}

void decode(const Json &in, VariableParticleLongTableSource &value)
{
    const KeyedDecoder d(in, "VariableParticleLongTableSource");
    value.timeVariableId = d.required<QUuid>("timeVariableId");
    value.xVariableId = d.required<QUuid>("xVariableId");
    value.yVariableId = d.required<QUuid>("yVariableId");
    value.zVariableId = d.optional<QUuid>("zVariableId");
    value.idVariableId = d.optional<QUuid>("idVariableId");
    value.colorVariableId = d.optional<QUuid>("colorVariableId");
    value.sizeVariableId = d.optional<QUuid>("sizeVariableId");
}

void encode(Json &out, const LoadedColumnParticleLongTableSource &value)
{
    KeyedEncoder e;
    e.put("fileId", value.fileId);
    e.put("timeColumnId", value.timeColumnId);
    e.put("xColumnId", value.xColumnId);
    e.put("yColumnId", value.yColumnId);
    e.putIfPresent("zColumnId", value.zColumnId);
    e.putIfPresent("idColumnId", value.idColumnId);
    e.putIfPresent("colorColumnId", value.colorColumnId);
    e.putIfPresent("sizeColumnId", value.sizeColumnId);
    out = e.take();
}

void decode(const Json &in, LoadedColumnParticleLongTableSource &value)
{
    const KeyedDecoder d(in, "LoadedColumnParticleLongTableSource");
    value.fileId = d.required<QUuid>("fileId");
    value.timeColumnId = d.required<QUuid>("timeColumnId");
    value.xColumnId = d.required<QUuid>("xColumnId");
    value.yColumnId = d.required<QUuid>("yColumnId");
    value.zColumnId = d.optional<QUuid>("zColumnId");
    value.idColumnId = d.optional<QUuid>("idColumnId");
    value.colorColumnId = d.optional<QUuid>("colorColumnId");
    value.sizeColumnId = d.optional<QUuid>("sizeColumnId");
}

void encode(Json &out, const VariableParticleSnapshotReference &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("time", value.time);
    e.put("xVariableId", value.xVariableId);
    e.put("yVariableId", value.yVariableId);
    e.putIfPresent("zVariableId", value.zVariableId);
    e.putIfPresent("idVariableId", value.idVariableId);
    e.putIfPresent("colorVariableId", value.colorVariableId);
    e.putIfPresent("sizeVariableId", value.sizeVariableId);
    e.putIfPresent("shapeVariableId", value.shapeVariableId);
    e.putIfPresent("label", value.label);
    out = e.take();
}

void decode(const Json &in, VariableParticleSnapshotReference &value)
{
    const KeyedDecoder d(in, "VariableParticleSnapshotReference");
    value.id = d.required<QUuid>("id");
    value.time = d.required<double>("time");
    value.xVariableId = d.required<QUuid>("xVariableId");
    value.yVariableId = d.required<QUuid>("yVariableId");
    value.zVariableId = d.optional<QUuid>("zVariableId");
    value.idVariableId = d.optional<QUuid>("idVariableId");
    value.colorVariableId = d.optional<QUuid>("colorVariableId");
    value.sizeVariableId = d.optional<QUuid>("sizeVariableId");
    value.shapeVariableId = d.optional<QUuid>("shapeVariableId");
    value.label = d.optional<QString>("label");
}

void encode(Json &out, const ColumnParticleSnapshotReference &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("time", value.time);
    e.put("xColumnId", value.xColumnId);
    e.put("yColumnId", value.yColumnId);
    e.putIfPresent("zColumnId", value.zColumnId);
    e.putIfPresent("idColumnId", value.idColumnId);
    e.putIfPresent("colorColumnId", value.colorColumnId);
    e.putIfPresent("sizeColumnId", value.sizeColumnId);
    e.putIfPresent("shapeColumnId", value.shapeColumnId);
    e.putIfPresent("label", value.label);
    out = e.take();
}

void decode(const Json &in, ColumnParticleSnapshotReference &value)
{
    const KeyedDecoder d(in, "ColumnParticleSnapshotReference");
    value.id = d.required<QUuid>("id");
    value.time = d.required<double>("time");
    value.xColumnId = d.required<QUuid>("xColumnId");
    value.yColumnId = d.required<QUuid>("yColumnId");
    value.zColumnId = d.optional<QUuid>("zColumnId");
    value.idColumnId = d.optional<QUuid>("idColumnId");
    value.colorColumnId = d.optional<QUuid>("colorColumnId");
    value.sizeColumnId = d.optional<QUuid>("sizeColumnId");
    value.shapeColumnId = d.optional<QUuid>("shapeColumnId");
    value.label = d.optional<QString>("label");
}

// ---- the source's cases -------------------------------------------------------------------

void encodePayload(KeyedEncoder &e, const AnimatedParticleSource::VariableSnapshots &value)
{
    e.put("_0", value.snapshots);
}

void decodePayload(const KeyedDecoder &d, AnimatedParticleSource::VariableSnapshots &value)
{
    value.snapshots = d.required<QList<VariableParticleSnapshotReference>>("_0");
}

void encodePayload(KeyedEncoder &e, const AnimatedParticleSource::LoadedColumnSnapshots &value)
{
    e.put("fileId", value.fileId);
    e.put("frames", value.frames);
}

void decodePayload(const KeyedDecoder &d, AnimatedParticleSource::LoadedColumnSnapshots &value)
{
    value.fileId = d.required<QUuid>("fileId");
    value.frames = d.required<QList<ColumnParticleSnapshotReference>>("frames");
}

namespace {

const std::initializer_list<std::string_view> particleSourceCases
    = {"variableLongTable", "loadedColumnLongTable", "variableSnapshots", "loadedColumnSnapshots", "package"};

} // namespace

void encode(Json &out, const AnimatedParticleSource &value)
{
    out = encodePayloadEnum(value.payload, particleSourceCases);
}

void decode(const Json &in, AnimatedParticleSource &value)
{
    decodePayloadEnum(in, value.payload, particleSourceCases, "AnimatedParticleSource");
}

} // namespace korvane::model
