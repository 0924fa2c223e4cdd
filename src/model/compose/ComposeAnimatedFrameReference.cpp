// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposeAnimatedFrameReference.h"

#include "model/coding/RecordMembers.h"

namespace korvane::model {

namespace {

constexpr auto visitFieldMembers = [](auto &reference, auto &&visit) {
    visit("cardId", reference.cardId);
    visit("source", reference.source);
    visit("frameIndex", reference.frameIndex);
    visit("physicalTime", reference.physicalTime);
};

constexpr auto visitParticleMembers = [](auto &reference, auto &&visit) {
    visit("particleCardId", reference.particleCardId);
    visit("source", reference.source);
    visit("frameIndex", reference.frameIndex);
    visit("physicalTime", reference.physicalTime);
};

} // namespace

size_t qHash(const ComposeAnimatedFieldFrameReference &reference, size_t seed) noexcept
{
    return qHashMulti(seed, reference.cardId, reference.source, reference.frameIndex, reference.physicalTime);
}

size_t qHash(const ComposeAnimatedParticleFrameReference &reference, size_t seed) noexcept
{
    return qHashMulti(seed, reference.particleCardId, reference.source, reference.frameIndex, reference.physicalTime);
}

void encode(Json &out, const ComposeAnimatedFieldFrameReference &value)
{
    out = encodeMembers(value, visitFieldMembers);
}

void decode(const Json &in, ComposeAnimatedFieldFrameReference &value)
{
    value = decodeMembers<ComposeAnimatedFieldFrameReference>(
        in, "ComposeAnimatedFieldFrameReference", visitFieldMembers);
}

void encode(Json &out, const ComposeAnimatedParticleFrameReference &value)
{
    out = encodeMembers(value, visitParticleMembers);
}

void decode(const Json &in, ComposeAnimatedParticleFrameReference &value)
{
    value = decodeMembers<ComposeAnimatedParticleFrameReference>(
        in, "ComposeAnimatedParticleFrameReference", visitParticleMembers);
}

} // namespace korvane::model
