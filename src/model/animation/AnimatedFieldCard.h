// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedFieldSource.h"
#include "model/animation/AnimatedFieldVisualConfiguration.h"
#include "model/coding/JsonFwd.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// One animated field plot: a scalar field u(x, y, t) drawn as an animated heat map, listed
/// by a heat-map workspace. Compared field by field.
struct AnimatedFieldCard
{
    /// A new card: a fresh id, "Animated Field", no source, visible, 20 frames per second,
    /// looping, the default look.
    AnimatedFieldCard();

    QUuid id;
    QString title = QStringLiteral("Animated Field");
    std::optional<AnimatedFieldSource> source;
    /// Whether the card is the active plot of the active heat-map workspace.
    bool isVisible = true;
    /// Players use it clamped to 1...120, and 20 when it is not finite.
    double defaultFPS = 20.0;
    bool loopsPlayback = true;
    AnimatedFieldVisualConfiguration visual;

    friend bool operator==(const AnimatedFieldCard &, const AnimatedFieldCard &) = default;
};

/// Every key; "source" only when present, and the only one that may be missing on reading.
void encode(Json &out, const AnimatedFieldCard &value);
void decode(const Json &in, AnimatedFieldCard &value);

} // namespace korvane::model
