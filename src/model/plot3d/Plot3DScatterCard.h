// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedParticleSource.h"
#include "model/coding/JsonFwd.h"
#include "model/style/CodableColor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// A point layer of a 3D scene; with an animated source, an animated particle scene. So far
/// the fields the figure and animation models read; its display fields join it later.
struct Plot3DScatterCard
{
    /// A new card with a fresh id, the given scene and title, every other field at its default.
    explicit Plot3DScatterCard(
        std::optional<QUuid> sourcePlot3DCardId = std::nullopt, QString title = QStringLiteral("Scatter"));

    QUuid id;
    std::optional<QUuid> sourcePlot3DCardId;
    QString title;
    std::optional<QUuid> xVariableId;
    std::optional<QUuid> yVariableId;
    std::optional<QUuid> zVariableId;
    bool isVisible = true;
    CodableColor colorData;
    /// The colour of the points projected onto the scene's walls.
    CodableColor projectionColorData;
    /// When present, the layer's frames come from this source.
    std::optional<AnimatedParticleSource> animatedSource;
    bool usesScalarColor = false;
    std::optional<QUuid> colorVariableId;
    /// The scatter card that carries an animated-particle 3D plot's particles.
    bool isAnimatedParticleCard = false;

    friend bool operator==(const Plot3DScatterCard &, const Plot3DScatterCard &) = default;
};

/// Every key is optional on reading (null reads as missing): a missing "id" is a fresh one, a
/// missing "title" "Scatter"; a present key of the wrong type fails the card.
void encode(Json &out, const Plot3DScatterCard &value);
void decode(const Json &in, Plot3DScatterCard &value);

} // namespace korvane::model
