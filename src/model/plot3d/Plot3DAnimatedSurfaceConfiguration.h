// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedFieldSource.h"
#include "model/animation/AnimatedFieldVisualConfiguration.h"
#include "model/coding/JsonFwd.h"

#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// The animation settings of an animated 3D surface: where its frames come from, how they
/// play, how the height and colour ranges are chosen, the time label and the frame on show.
struct Plot3DAnimatedSurfaceConfiguration
{
    std::optional<AnimatedFieldSource> source;
    double defaultFPS = 20.0;
    bool loopsPlayback = true;
    AnimatedSurfaceGeometryRangeMode geometryRangeMode = AnimatedSurfaceGeometryRangeMode::global;
    AnimatedFieldColorRangeMode colorRangeMode = AnimatedFieldColorRangeMode::global;
    /// Used in manual mode; none keeps the automatic end.
    std::optional<double> manualColorMinimum;
    std::optional<double> manualColorMaximum;
    bool showsTime = true;
    QString timePrefix = QStringLiteral("t = ");
    /// Digits of the time, 1...9 once read.
    qint64 timePrecision = 4;
    /// 0 or more once read.
    qint64 currentFrameIndex = 0;

    friend bool operator==(const Plot3DAnimatedSurfaceConfiguration &, const Plot3DAnimatedSurfaceConfiguration &)
        = default;
};

size_t qHash(const Plot3DAnimatedSurfaceConfiguration &value, size_t seed = 0) noexcept;

/// Every key is optional on reading and takes its default when missing; "timePrecision" is
/// clamped to 1...9 and a negative "currentFrameIndex" reads as 0.
void encode(Json &out, const Plot3DAnimatedSurfaceConfiguration &value);
void decode(const Json &in, Plot3DAnimatedSurfaceConfiguration &value);

} // namespace korvane::model
