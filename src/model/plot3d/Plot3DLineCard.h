// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/plot3d/Plot3DPointSymbol.h"
#include "model/plot3d/Plot3DSurfaceStyle.h"
#include "model/style/CodableColor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <array>
#include <optional>

namespace korvane::model {

/// How a 3D line is coloured: one colour, by point order, or by a variable.
enum class Plot3DLineColorMode { solid, index, variable };

inline constexpr std::array<Plot3DLineColorMode, 3> allPlot3DLineColorModes {
    Plot3DLineColorMode::solid, Plot3DLineColorMode::index, Plot3DLineColorMode::variable};

template <> struct StoredEnum<Plot3DLineColorMode>
{
    static constexpr const char *name = "Plot3DLineColorMode";
    static constexpr EnumText<Plot3DLineColorMode> texts[] = {
        {Plot3DLineColorMode::solid, "Solid"},
        {Plot3DLineColorMode::index, "Index"},
        {Plot3DLineColorMode::variable, "Variable"},
    };
};

/// How many of a 3D line's points carry markers.
enum class Plot3DLineMarkerDensity { automatic, sparse, medium, dense };

template <> struct StoredEnum<Plot3DLineMarkerDensity>
{
    static constexpr const char *name = "Plot3DLineMarkerDensity";
    static constexpr EnumText<Plot3DLineMarkerDensity> texts[] = {
        {Plot3DLineMarkerDensity::automatic, "Auto"},
        {Plot3DLineMarkerDensity::sparse, "Sparse"},
        {Plot3DLineMarkerDensity::medium, "Medium"},
        {Plot3DLineMarkerDensity::dense, "Dense"},
    };
};

/// A trajectory layer of a 3D scene: a polyline through three variables in row order. So far
/// the fields the figure and export models read; its other display fields join it later.
struct Plot3DLineCard
{
    /// A new card with a fresh id, the given scene and title, every other field at its default.
    explicit Plot3DLineCard(
        std::optional<QUuid> sourcePlot3DCardId = std::nullopt, QString title = QStringLiteral("Trajectory"));

    QUuid id;
    std::optional<QUuid> sourcePlot3DCardId;
    QString title;
    std::optional<QUuid> xVariableId;
    std::optional<QUuid> yVariableId;
    std::optional<QUuid> zVariableId;
    bool isVisible = true;
    CodableColor lineColorData;
    double lineWidth = 1.5;
    double lineOpacity = 1.0;
    bool showMarkers = false;
    /// The colour of the markers on the line's points.
    CodableColor markerColorData;
    double markerSize = 7.5;
    Plot3DLineMarkerDensity markerDensity = Plot3DLineMarkerDensity::automatic;
    Plot3DPointSymbol markerPointSymbol = Plot3DPointSymbol::sphere;
    /// Clamped to 200...500000 when a stored card is read.
    qint64 maxPoints = 10000;
    Plot3DLineColorMode lineColorMode = Plot3DLineColorMode::solid;
    /// The variable that colours the line in the `variable` mode.
    std::optional<QUuid> lineColorVariableId;
    Plot3DSurfaceStyle lineGradientStyle = Plot3DSurfaceStyle::viridis;

    friend bool operator==(const Plot3DLineCard &, const Plot3DLineCard &) = default;
};

/// Every key is optional on reading (null reads as missing): a missing "id" is a fresh one, a
/// missing "title" "Trajectory"; a present key of the wrong type fails the card.
void encode(Json &out, const Plot3DLineCard &value);
void decode(const Json &in, Plot3DLineCard &value);

} // namespace korvane::model
