// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QList>
#include <QtCore/QtGlobal>

#include <initializer_list>
#include <optional>

namespace korvane::model {

/// The finite minimum and maximum of one particle role over a frame or a whole package.
struct ParticleAnimationFiniteRange
{
    double minimum = 0.0;
    double maximum = 0.0;

    friend bool operator==(const ParticleAnimationFiniteRange &, const ParticleAnimationFiniteRange &) = default;
};

/// The ranges of the spatial and visual roles; z, colour and size only where the role is present.
struct ParticleAnimationBounds
{
    ParticleAnimationFiniteRange x;
    ParticleAnimationFiniteRange y;
    std::optional<ParticleAnimationFiniteRange> z;
    std::optional<ParticleAnimationFiniteRange> color;
    std::optional<ParticleAnimationFiniteRange> size;

    friend bool operator==(const ParticleAnimationBounds &, const ParticleAnimationBounds &) = default;
};

/// The particle roles present in a package or frame, one bit each; stored as the bare number.
/// Bits 7 to 15 carry no role and are kept as they are: the package reader judges them.
struct ParticleAnimationRoleMask
{
    enum Role : quint16 {
        x = 1 << 0,
        y = 1 << 1,
        z = 1 << 2,
        particleID = 1 << 3,
        color = 1 << 4,
        size = 1 << 5,
        shape = 1 << 6,
    };

    quint16 rawValue = 0;

    ParticleAnimationRoleMask() = default;
    explicit ParticleAnimationRoleMask(quint16 raw)
        : rawValue(raw)
    { }
    ParticleAnimationRoleMask(std::initializer_list<Role> roles);

    bool contains(Role role) const { return (rawValue & role) != 0; }

    friend bool operator==(const ParticleAnimationRoleMask &, const ParticleAnimationRoleMask &) = default;
};

/// A closed range of particle counts; stored as [lower, upper].
struct ParticleCountRange
{
    qint64 lowerBound = 0;
    qint64 upperBound = 0;

    friend bool operator==(const ParticleCountRange &, const ParticleCountRange &) = default;
};

/// The short description of an animation package that a source keeps, to notice when the
/// package has changed since it was chosen.
struct ParticleAnimationPackageSummary
{
    qint64 version = 0;
    qint64 frameCount = 0;
    ParticleCountRange particleCountRange;
    qint64 totalParticleCount = 0;
    ParticleAnimationRoleMask roles;
    ParticleAnimationBounds bounds;
    qint64 storedFrameByteCount = 0;
    qint64 uncompressedFrameByteCount = 0;
    std::optional<QList<qint64>> shapeCategories;

    friend bool operator==(const ParticleAnimationPackageSummary &, const ParticleAnimationPackageSummary &) = default;
};

size_t qHash(const ParticleAnimationFiniteRange &range, size_t seed = 0) noexcept;
size_t qHash(const ParticleAnimationBounds &bounds, size_t seed = 0) noexcept;
size_t qHash(const ParticleAnimationRoleMask &mask, size_t seed = 0) noexcept;
size_t qHash(const ParticleAnimationPackageSummary &summary, size_t seed = 0) noexcept;

void encode(Json &out, const ParticleAnimationFiniteRange &value);
void decode(const Json &in, ParticleAnimationFiniteRange &value);
void encode(Json &out, const ParticleAnimationBounds &value);
void decode(const Json &in, ParticleAnimationBounds &value);
/// The raw 16-bit value as a JSON number.
void encode(Json &out, const ParticleAnimationRoleMask &value);
void decode(const Json &in, ParticleAnimationRoleMask &value);
/// [lower, upper]; a lower bound above the upper fails the read.
void encode(Json &out, const ParticleCountRange &value);
void decode(const Json &in, ParticleCountRange &value);
/// Keys are the field names; only "shapeCategories" may be missing.
void encode(Json &out, const ParticleAnimationPackageSummary &value);
void decode(const Json &in, ParticleAnimationPackageSummary &value);

} // namespace korvane::model
