// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/plot3d/Plot3DAnimatedSurfaceConfiguration.h"
#include "model/style/CodableColor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

/// What a 3D scene shows.
enum class Plot3DSceneContentKind { legacy, surface, scatter, line, animatedParticles };

/// How a 3D view's foreground colour is chosen: contrasting with the background, or the
/// colour the user picked.
enum class Plot3DColorMode { automatic, custom };

inline constexpr std::array<Plot3DColorMode, 2> allPlot3DColorModes {
    Plot3DColorMode::automatic, Plot3DColorMode::custom};

/// Whether the X and Y extents of the scene box are equal or follow the data ranges.
enum class Plot3DXYAspectMode { stretch, equal };

template <> struct StoredEnum<Plot3DSceneContentKind>
{
    static constexpr const char *name = "Plot3DSceneContentKind";
    static constexpr EnumText<Plot3DSceneContentKind> texts[] = {
        {Plot3DSceneContentKind::legacy, "legacy"},
        {Plot3DSceneContentKind::surface, "surface"},
        {Plot3DSceneContentKind::scatter, "scatter"},
        {Plot3DSceneContentKind::line, "line"},
        {Plot3DSceneContentKind::animatedParticles, "animatedParticles"},
    };
};

template <> struct StoredEnum<Plot3DColorMode>
{
    static constexpr const char *name = "Plot3DColorMode";
    static constexpr EnumText<Plot3DColorMode> texts[] = {
        {Plot3DColorMode::automatic, "Auto"},
        {Plot3DColorMode::custom, "Custom"},
    };
};

/// One 3D scene: its data sources, clipping, content and point display. So far the fields the
/// figure and animation models read; the scene's styling fields join it later.
struct Plot3DCard
{
    /// A new card with a fresh id, the given variables and every other field at its default.
    explicit Plot3DCard(std::optional<QUuid> xVariableId = std::nullopt,
        std::optional<QUuid> yVariableId = std::nullopt, std::optional<QUuid> zVariableId = std::nullopt);

    QUuid id;
    QString title = QStringLiteral("Surface 3D");
    std::optional<QUuid> xVariableId;
    std::optional<QUuid> yVariableId;
    std::optional<QUuid> zVariableId;
    /// A derived surface function giving Z over the X and Y points instead of a Z variable.
    std::optional<QUuid> zFunctionId;
    // Limits of the data shown; none means no limit on that side.
    std::optional<double> clipXMin;
    std::optional<double> clipXMax;
    std::optional<double> clipYMin;
    std::optional<double> clipYMax;
    std::optional<double> clipZMin;
    std::optional<double> clipZMax;
    bool showSurface = true;
    Plot3DSceneContentKind sceneContentKind = Plot3DSceneContentKind::legacy;
    std::optional<Plot3DAnimatedSurfaceConfiguration> animatedSurface;
    bool isVisible = true;
    CodableColor pointColorData;
    double pointOpacity = 1.0;
    std::optional<QUuid> pointColorVariableId;

    friend bool operator==(const Plot3DCard &, const Plot3DCard &) = default;
};

/// Every key is optional on reading (null reads as missing) and takes the new card's value,
/// a missing "id" a fresh one; a present key of the wrong type fails the card.
void encode(Json &out, const Plot3DCard &value);
void decode(const Json &in, Plot3DCard &value);

} // namespace korvane::model
