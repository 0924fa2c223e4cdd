// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibClosedRange.h"
#include "model/animation/AnimatedFieldVisualConfiguration.h"
#include "model/animation/ResolvedAnimatedParticleFrame.h"
#include "model/plot3d/AnimatedParticleMarkerStyle.h"
#include "model/plot3d/Plot3DCard.h"
#include "model/plot3d/Plot3DOrbitDirection.h"
#include "model/plot3d/Plot3DSurfaceStyle.h"
#include "model/style/CodableColor.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::exporting {

/// The matplotlib payload of one animated particle cloud, 2D or 3D, every frame at once. Its
/// caption always reads "t = " and the time with six significant digits.
struct MatplotlibAnimatedParticleSnapshot
{
    QString title;
    QString xLabel;
    QString yLabel;
    /// Used in 3D only.
    QString zLabel;
    QList<double> times;
    QList<model::ResolvedAnimatedParticleFrame> frames;
    bool isThreeDimensional = false;
    /// The points' colour when they are not coloured by value.
    model::CodableColor color;
    /// Multiplies every point colour's alpha.
    double opacity = 1.0;
    double pointSize = 6.0;
    bool usesScalarColor = false;
    model::Plot3DSurfaceStyle scalarColorStyle = model::Plot3DSurfaceStyle::viridis;
    /// The finite range of all colour values over all frames.
    std::optional<MatplotlibClosedRange> colorDomain;
    model::AnimatedFieldColorRangeMode colorRangeMode = model::AnimatedFieldColorRangeMode::global;
    std::optional<double> manualColorMinimum;
    std::optional<double> manualColorMaximum;
    bool showsColorbar = false;
    QString colorbarLabel;
    qint64 colorbarTickCount = 5;
    bool colorbarHorizontal = false;
    double colorbarFontSize = 11.0;
    QString colorbarTextColorHex;
    bool usesScalarSize = false;
    /// The finite range of all size values over all frames.
    std::optional<MatplotlibClosedRange> sizeDomain;
    double minimumMappedPointSize = 2.0;
    double maximumMappedPointSize = 12.0;
    /// Earlier frames drawn as a faint trail; a negative count draws none.
    qint64 ghostTrailLength = 0;
    MatplotlibClosedRange xDomain;
    MatplotlibClosedRange yDomain;
    /// Absent uses -1...1.
    std::optional<MatplotlibClosedRange> zDomain;
    /// Degrees.
    double cameraElevation = 0.0;
    double cameraAzimuth = 0.0;
    /// At least 0.1 is used.
    double cameraZoom = 1.0;
    /// The box's relative height; at least 0.01 is used.
    double zAspectScale = 1.0;
    model::Plot3DXYAspectMode xyAspectMode = model::Plot3DXYAspectMode::stretch;
    bool usesOrthographicProjection = false;
    double framesPerSecond = 20.0;
    model::AnimatedParticleMarkerStyle markerStyle = model::AnimatedParticleMarkerStyle::symbol;
    bool orbitDuringPlayback = false;
    /// Full turns over the whole animation; the script clamps it to 1...10.
    qint64 orbitTurns = 1;
    model::Plot3DOrbitDirection orbitDirection = model::Plot3DOrbitDirection::counterclockwise;

    friend bool operator==(const MatplotlibAnimatedParticleSnapshot &, const MatplotlibAnimatedParticleSnapshot &)
        = default;
};

} // namespace korvane::exporting
