// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The animation frame that a panel snapshot froze, so that it can be rendered again later.

#include "model/animation/AnimatedFieldSource.h"
#include "model/animation/AnimatedParticleSource.h"
#include "model/coding/JsonFwd.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QUuid>

namespace korvane::model {

/// A frozen frame of an animated field or animated 3D surface card.
struct ComposeAnimatedFieldFrameReference
{
    QUuid cardId;
    /// The card's frame source as it was when the snapshot was taken.
    AnimatedFieldSource source;
    int frameIndex = 0;
    /// The frame's time as the source gives it.
    double physicalTime = 0.0;

    friend bool operator==(const ComposeAnimatedFieldFrameReference &, const ComposeAnimatedFieldFrameReference &)
        = default;
};

/// A frozen frame of a particle animation card.
struct ComposeAnimatedParticleFrameReference
{
    QUuid particleCardId;
    /// The card's particle source as it was when the snapshot was taken.
    AnimatedParticleSource source;
    int frameIndex = 0;
    double physicalTime = 0.0;

    friend bool operator==(const ComposeAnimatedParticleFrameReference &, const ComposeAnimatedParticleFrameReference &)
        = default;
};

size_t qHash(const ComposeAnimatedFieldFrameReference &reference, size_t seed = 0) noexcept;
size_t qHash(const ComposeAnimatedParticleFrameReference &reference, size_t seed = 0) noexcept;

/// The four fields under their names, all required.
void encode(Json &out, const ComposeAnimatedFieldFrameReference &value);
void decode(const Json &in, ComposeAnimatedFieldFrameReference &value);
void encode(Json &out, const ComposeAnimatedParticleFrameReference &value);
void decode(const Json &in, ComposeAnimatedParticleFrameReference &value);

} // namespace korvane::model
