// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedFieldVisualConfiguration.h"
#include "model/animation/AnimatedParticleSource.h"
#include "model/coding/JsonFwd.h"
#include "model/plot3d/Plot3DPointSymbol.h"
#include "model/plot3d/Plot3DSurfaceStyle.h"
#include "model/style/CodableColor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// A point layer of a 3D scene; with an animated source, an animated particle scene. So far
/// the fields the figure, animation and export models read; its other display fields join it
/// later.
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
    double opacity = 1.0;
    Plot3DPointSymbol symbol = Plot3DPointSymbol::sphere;
    double symbolSize = 13.5;
    /// Clamped to 1...2147483647 when a stored card is read.
    qint64 maxPoints = 100000;
    bool usesAllPoints = false;
    bool projectionVisible = false;
    /// The colour of the points projected onto the scene's walls.
    CodableColor projectionColorData;
    Plot3DPointSymbol projectionSymbol = Plot3DPointSymbol::cube;
    double projectionSymbolSize = 13.5;
    double projectionOpacity = 0.4;
    bool stemVisible = false;
    double stemOpacity = 0.45;
    Plot3DSurfaceStyle scalarColorStyle = Plot3DSurfaceStyle::viridis;
    AnimatedFieldColorRangeMode colorRangeMode = AnimatedFieldColorRangeMode::global;
    std::optional<double> manualColorMinimum;
    std::optional<double> manualColorMaximum;
    /// When present, the layer's frames come from this source.
    std::optional<AnimatedParticleSource> animatedSource;
    bool usesScalarColor = false;
    std::optional<QUuid> colorVariableId;
    /// The scatter card that carries an animated-particle 3D plot's particles.
    bool isAnimatedParticleCard = false;

    /// The point budget: 2147483647 with usesAllPoints, else maxPoints held to 1...2147483647.
    qint64 effectiveMaxPoints() const;

    friend bool operator==(const Plot3DScatterCard &, const Plot3DScatterCard &) = default;
};

/// Every key is optional on reading (null reads as missing): a missing "id" is a fresh one, a
/// missing "title" "Scatter"; a present key of the wrong type fails the card.
void encode(Json &out, const Plot3DScatterCard &value);
void decode(const Json &in, Plot3DScatterCard &value);

} // namespace korvane::model
