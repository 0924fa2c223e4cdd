// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/PackageBackedAnimatedParticleSource.h"
#include "model/coding/JsonFwd.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>
#include <type_traits>
#include <variant>

namespace korvane::model {

/// A long particle table of workspace variables: one row per particle and time step.
struct VariableParticleLongTableSource
{
    QUuid timeVariableId;
    QUuid xVariableId;
    QUuid yVariableId;
    std::optional<QUuid> zVariableId;
    std::optional<QUuid> idVariableId;
    std::optional<QUuid> colorVariableId;
    std::optional<QUuid> sizeVariableId;

    friend bool operator==(const VariableParticleLongTableSource &, const VariableParticleLongTableSource &) = default;
};

/// A long particle table of the columns of one loaded file.
struct LoadedColumnParticleLongTableSource
{
    QUuid fileId;
    QUuid timeColumnId;
    QUuid xColumnId;
    QUuid yColumnId;
    std::optional<QUuid> zColumnId;
    std::optional<QUuid> idColumnId;
    std::optional<QUuid> colorColumnId;
    std::optional<QUuid> sizeColumnId;

    friend bool operator==(const LoadedColumnParticleLongTableSource &, const LoadedColumnParticleLongTableSource &)
        = default;
};

/// One frame of particles made of variables, one entry per particle in each series.
struct VariableParticleSnapshotReference
{
    QUuid id;
    double time = 0.0;
    QUuid xVariableId;
    QUuid yVariableId;
    std::optional<QUuid> zVariableId;
    std::optional<QUuid> idVariableId;
    std::optional<QUuid> colorVariableId;
    std::optional<QUuid> sizeVariableId;
    /// Whole-number category codes of each particle's marker shape.
    std::optional<QUuid> shapeVariableId;
    std::optional<QString> label;

    friend bool operator==(const VariableParticleSnapshotReference &, const VariableParticleSnapshotReference &)
        = default;
};

/// One frame of particles made of the columns of the enclosing source's file.
struct ColumnParticleSnapshotReference
{
    QUuid id;
    double time = 0.0;
    QUuid xColumnId;
    QUuid yColumnId;
    std::optional<QUuid> zColumnId;
    std::optional<QUuid> idColumnId;
    std::optional<QUuid> colorColumnId;
    std::optional<QUuid> sizeColumnId;
    std::optional<QUuid> shapeColumnId;
    std::optional<QString> label;

    friend bool operator==(const ColumnParticleSnapshotReference &, const ColumnParticleSnapshotReference &) = default;
};

/// Where the frames of an animated particle scene come from. It names data and holds none;
/// whether the data exist and agree is the frame provider's to say.
struct AnimatedParticleSource
{
    /// Long table of variables (still read and written, no longer drawn).
    using VariableLongTable = VariableParticleLongTableSource;
    /// Long table of one loaded file's columns (still read and written, no longer drawn).
    using LoadedColumnLongTable = LoadedColumnParticleLongTableSource;
    /// One snapshot of variables per frame.
    struct VariableSnapshots
    {
        QList<VariableParticleSnapshotReference> snapshots;
        friend bool operator==(const VariableSnapshots &, const VariableSnapshots &) = default;
    };
    /// One snapshot of the columns of the loaded file `fileId` per frame.
    struct LoadedColumnSnapshots
    {
        QUuid fileId;
        QList<ColumnParticleSnapshotReference> frames;
        friend bool operator==(const LoadedColumnSnapshots &, const LoadedColumnSnapshots &) = default;
    };
    /// An animation package folder.
    using Package = PackageBackedAnimatedParticleSource;

    using Payload
        = std::variant<VariableLongTable, LoadedColumnLongTable, VariableSnapshots, LoadedColumnSnapshots, Package>;

    Payload payload;

    AnimatedParticleSource() = default;
    template <typename Case>
    requires std::is_constructible_v<Payload, Case> AnimatedParticleSource(Case value)
        : payload(std::move(value))
    { }

    /// The payload of case @p Case, or nullptr when the source is of another case.
    template <typename Case> const Case *as() const { return std::get_if<Case>(&payload); }

    // The roles the source supplies, from the source alone (a package from its stored
    // summary). Snapshots: z as the first snapshot has it, the others when any snapshot has
    // them. Long tables have no shape role.
    bool hasZ() const;
    bool hasID() const;
    bool hasColor() const;
    bool hasSize() const;
    bool hasShape() const;

    friend bool operator==(const AnimatedParticleSource &, const AnimatedParticleSource &) = default;
};

size_t qHash(const VariableParticleLongTableSource &table, size_t seed = 0) noexcept;
size_t qHash(const LoadedColumnParticleLongTableSource &table, size_t seed = 0) noexcept;
size_t qHash(const VariableParticleSnapshotReference &snapshot, size_t seed = 0) noexcept;
size_t qHash(const ColumnParticleSnapshotReference &snapshot, size_t seed = 0) noexcept;
size_t qHash(const AnimatedParticleSource::VariableSnapshots &value, size_t seed = 0) noexcept;
size_t qHash(const AnimatedParticleSource::LoadedColumnSnapshots &value, size_t seed = 0) noexcept;
/// The case index first, then the payload.
size_t qHash(const AnimatedParticleSource &source, size_t seed = 0) noexcept;

void encode(Json &out, const VariableParticleLongTableSource &value);
void decode(const Json &in, VariableParticleLongTableSource &value);
void encode(Json &out, const LoadedColumnParticleLongTableSource &value);
void decode(const Json &in, LoadedColumnParticleLongTableSource &value);
void encode(Json &out, const VariableParticleSnapshotReference &value);
void decode(const Json &in, VariableParticleSnapshotReference &value);
void encode(Json &out, const ColumnParticleSnapshotReference &value);
void decode(const Json &in, ColumnParticleSnapshotReference &value);
/// `{"<case>": {<payload>}}`: "_0" for all cases but loadedColumnSnapshots ("fileId", "frames").
void encode(Json &out, const AnimatedParticleSource &value);
void decode(const Json &in, AnimatedParticleSource &value);

} // namespace korvane::model
