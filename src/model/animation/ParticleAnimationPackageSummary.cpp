// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/ParticleAnimationPackageSummary.h"

#include "model/animation/PayloadEnumCoding.h"

#include <limits>

namespace korvane::model {

ParticleAnimationRoleMask::ParticleAnimationRoleMask(std::initializer_list<Role> roles)
{
    for (const Role role : roles)
        rawValue |= role;
}

size_t qHash(const ParticleAnimationFiniteRange &range, size_t seed) noexcept
{
    return qHashMulti(seed, range.minimum, range.maximum);
}

size_t qHash(const ParticleAnimationBounds &bounds, size_t seed) noexcept
{
    seed = qHashMulti(seed, bounds.x, bounds.y);
    return hashOptional(bounds.size, hashOptional(bounds.color, hashOptional(bounds.z, seed)));
}

size_t qHash(const ParticleAnimationRoleMask &mask, size_t seed) noexcept
{
    return ::qHash(mask.rawValue, seed);
}

size_t qHash(const ParticleAnimationPackageSummary &s, size_t seed) noexcept
{
    seed = qHashMulti(seed, s.version, s.frameCount, s.particleCountRange.lowerBound, s.particleCountRange.upperBound,
        s.totalParticleCount, s.roles, s.bounds, s.storedFrameByteCount, s.uncompressedFrameByteCount);
    return hashOptional(s.shapeCategories, seed);
}

void encode(Json &out, const ParticleAnimationFiniteRange &value)
{
    KeyedEncoder e;
    e.put("minimum", value.minimum);
    e.put("maximum", value.maximum);
    out = e.take();
}

void decode(const Json &in, ParticleAnimationFiniteRange &value)
{
    const KeyedDecoder d(in, "ParticleAnimationFiniteRange");
    value.minimum = d.required<double>("minimum");
    value.maximum = d.required<double>("maximum");
}

void encode(Json &out, const ParticleAnimationBounds &value)
{
    KeyedEncoder e;
    e.put("x", value.x);
    e.put("y", value.y);
    e.putIfPresent("z", value.z);
    e.putIfPresent("color", value.color);
    e.putIfPresent("size", value.size);
    out = e.take();
}

void decode(const Json &in, ParticleAnimationBounds &value)
{
    const KeyedDecoder d(in, "ParticleAnimationBounds");
    value.x = d.required<ParticleAnimationFiniteRange>("x");
    value.y = d.required<ParticleAnimationFiniteRange>("y");
    value.z = d.optional<ParticleAnimationFiniteRange>("z");
    value.color = d.optional<ParticleAnimationFiniteRange>("color");
    value.size = d.optional<ParticleAnimationFiniteRange>("size");
}

void encode(Json &out, const ParticleAnimationRoleMask &value)
{
    out = static_cast<int>(value.rawValue);
}

void decode(const Json &in, ParticleAnimationRoleMask &value)
{
    int raw = 0;
    decode(in, raw);
    if (raw < 0 || raw > std::numeric_limits<quint16>::max())
        throw CodingError(QStringLiteral("%1 is not a 16-bit role set").arg(raw));
    value.rawValue = static_cast<quint16>(raw);
}

void encode(Json &out, const ParticleCountRange &value)
{
    out = Json::array({value.lowerBound, value.upperBound});
}

void decode(const Json &in, ParticleCountRange &value)
{
    if (!in.is_array() || in.size() < 2)
        throwTypeMismatch("an array of a lower and an upper bound", in);
    ParticleCountRange range;
    decode(in[0], range.lowerBound);
    decode(in[1], range.upperBound);
    if (range.lowerBound > range.upperBound)
        throw CodingError(QStringLiteral("the lower bound %1 exceeds the upper bound %2")
                              .arg(range.lowerBound)
                              .arg(range.upperBound));
    value = range;
}

void encode(Json &out, const ParticleAnimationPackageSummary &value)
{
    KeyedEncoder e;
    e.put("version", value.version);
    e.put("frameCount", value.frameCount);
    e.put("particleCountRange", value.particleCountRange);
    e.put("totalParticleCount", value.totalParticleCount);
    e.put("roles", value.roles);
    e.put("bounds", value.bounds);
    e.put("storedFrameByteCount", value.storedFrameByteCount);
    e.put("uncompressedFrameByteCount", value.uncompressedFrameByteCount);
    e.putIfPresent("shapeCategories", value.shapeCategories);
    out = e.take();
}

void decode(const Json &in, ParticleAnimationPackageSummary &value)
{
    const KeyedDecoder d(in, "ParticleAnimationPackageSummary");
    value.version = d.required<qint64>("version");
    value.frameCount = d.required<qint64>("frameCount");
    value.particleCountRange = d.required<ParticleCountRange>("particleCountRange");
    value.totalParticleCount = d.required<qint64>("totalParticleCount");
    value.roles = d.required<ParticleAnimationRoleMask>("roles");
    value.bounds = d.required<ParticleAnimationBounds>("bounds");
    value.storedFrameByteCount = d.required<qint64>("storedFrameByteCount");
    value.uncompressedFrameByteCount = d.required<qint64>("uncompressedFrameByteCount");
    value.shapeCategories = d.optional<QList<qint64>>("shapeCategories");
}

} // namespace korvane::model
