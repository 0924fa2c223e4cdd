// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedFieldVisualConfiguration.h"
#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/plot3d/Plot3DAnimatedSurfaceConfiguration.h"
#include "model/plot3d/Plot3DPointSymbol.h"
#include "model/plot3d/Plot3DSurfaceStyle.h"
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
enum class Plot3DProjectionMode { perspective, orthographic };
enum class Plot3DColorbarOrientation { vertical, horizontal };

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

template <> struct StoredEnum<Plot3DXYAspectMode>
{
    static constexpr const char *name = "Plot3DXYAspectMode";
    static constexpr EnumText<Plot3DXYAspectMode> texts[] = {
        {Plot3DXYAspectMode::stretch, "stretch"},
        {Plot3DXYAspectMode::equal, "equal"},
    };
};

template <> struct StoredEnum<Plot3DProjectionMode>
{
    static constexpr const char *name = "Plot3DProjectionMode";
    static constexpr EnumText<Plot3DProjectionMode> texts[] = {
        {Plot3DProjectionMode::perspective, "Perspective"},
        {Plot3DProjectionMode::orthographic, "Orthographic"},
    };
};

template <> struct StoredEnum<Plot3DColorbarOrientation>
{
    static constexpr const char *name = "Plot3DColorbarOrientation";
    static constexpr EnumText<Plot3DColorbarOrientation> texts[] = {
        {Plot3DColorbarOrientation::vertical, "Vertical"},
        {Plot3DColorbarOrientation::horizontal, "Horizontal"},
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

/// One 3D scene: its data sources, clipping, content, axes, surface, colour bar and point
/// display. So far the fields the figure, animation and export models read; the view-only
/// styling fields join it later.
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
    QString xAxisLabel;
    QString yAxisLabel;
    QString zAxisLabel;
    bool autoSurfaceResolution = true;
    qint64 binsX = 60;
    qint64 binsY = 60;
    double heightScale = 1.0;
    /// A new card starts equal; a stored card without the key reads as stretch.
    Plot3DXYAspectMode xyAspectMode = Plot3DXYAspectMode::equal;
    double cameraAzimuth = 45.0;
    double cameraInclination = 35.0;
    double cameraZoom = 0.8;
    Plot3DProjectionMode projectionMode = Plot3DProjectionMode::perspective;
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
    CodableColor plotBackgroundColorData {0.118, 0.118, 0.118, 1.0};
    Plot3DColorMode axisColorMode = Plot3DColorMode::automatic;
    CodableColor axisColorData {1.0, 1.0, 1.0, 1.0};
    bool axisLabelsVisible = false;
    double axisLabelFontSize = 11.0;
    bool axisTickLabelsVisible = true;
    bool axisTicksVisible = true;
    bool axisGridVisible = true;
    qint64 xTickCount = 5;
    qint64 yTickCount = 5;
    qint64 zTickCount = 5;
    double axisTickLabelFontSize = 13.0;
    Plot3DSurfaceStyle surfaceStyle = Plot3DSurfaceStyle::viridis;
    /// The surface colour of the single-colour styles.
    CodableColor surfaceFixedColorData;
    bool surfaceMeshVisible = false;
    double surfaceMeshOpacity = 0.18;
    bool contourVisible = false;
    bool contourProjectedVisible = false;
    qint64 contourCount = 8;
    double contourOpacity = 0.55;
    bool colorbarVisible = true;
    qint64 colorbarTickCount = 5;
    QString colorbarLabel;
    Plot3DColorbarOrientation colorbarOrientation = Plot3DColorbarOrientation::vertical;
    double colorbarFontSize = 11.0;
    Plot3DColorMode colorbarColorMode = Plot3DColorMode::automatic;
    CodableColor colorbarColorData {1.0, 1.0, 1.0, 1.0};
    double scatterHeightScale = 1.0;
    CodableColor pointColorData;
    double pointOpacity = 1.0;
    Plot3DPointSymbol pointSymbol = Plot3DPointSymbol::sphere;
    double pointSymbolSize = 13.5;
    /// Clamped to 1...2147483647 when a stored card is read.
    qint64 pointMaxPoints = 100000;
    /// A new card draws every point; a stored card without the key does not.
    bool pointUsesAllPoints = true;
    bool pointProjectionVisible = false;
    CodableColor pointProjectionColorData;
    Plot3DPointSymbol pointProjectionSymbol = Plot3DPointSymbol::cube;
    double pointProjectionSymbolSize = 13.5;
    double pointProjectionOpacity = 0.4;
    bool pointStemVisible = false;
    double pointStemOpacity = 0.45;
    bool pointUsesScalarColor = false;
    std::optional<QUuid> pointColorVariableId;
    Plot3DSurfaceStyle pointScalarColorStyle = Plot3DSurfaceStyle::viridis;
    AnimatedFieldColorRangeMode pointColorRangeMode = AnimatedFieldColorRangeMode::global;
    std::optional<double> pointManualColorMinimum;
    std::optional<double> pointManualColorMaximum;

    /// The axis colour: the custom one, else white over a dark background (luminance below
    /// 0.45) and black otherwise.
    CodableColor resolvedAxisColor() const;
    /// The colour-bar text colour by the same rule with the colour-bar mode and colour.
    CodableColor resolvedColorbarColor() const;

    friend bool operator==(const Plot3DCard &, const Plot3DCard &) = default;
};

/// Every key is optional on reading (null reads as missing) and takes the new card's value,
/// a missing "id" a fresh one; a present key of the wrong type fails the card.
void encode(Json &out, const Plot3DCard &value);
void decode(const Json &in, Plot3DCard &value);

} // namespace korvane::model
