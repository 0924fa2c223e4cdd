// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// One particle of a resolved frame.
struct ResolvedAnimatedParticlePoint
{
    /// The particle's row in its source frame.
    qint64 sourceIndex = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    std::optional<QString> id;
    std::optional<double> colorValue;
    std::optional<double> sizeValue;
    std::optional<qint32> shapeCategory;

    friend bool operator==(const ResolvedAnimatedParticlePoint &, const ResolvedAnimatedParticlePoint &) = default;
};

/// One particle frame as its consumers see it, within a request's point limit and clip ranges.
struct ResolvedAnimatedParticleFrame
{
    qint64 frameIndex = 0;
    double time = 0.0;
    std::optional<QString> label;
    QList<ResolvedAnimatedParticlePoint> points;
    /// Rows of the source frame left out.
    qint64 droppedRowCount = 0;

    friend bool operator==(const ResolvedAnimatedParticleFrame &, const ResolvedAnimatedParticleFrame &) = default;
};

} // namespace korvane::model
