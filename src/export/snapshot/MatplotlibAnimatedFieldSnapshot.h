// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibTimeAnnotationSnapshot.h"
#include "model/animation/AnimatedFieldVisualConfiguration.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace korvane::exporting {

/// The matplotlib payload of one animated scalar field on a grid, every frame at once.
struct MatplotlibAnimatedFieldSnapshot
{
    QString title;
    /// Second title line; the non-empty ones of title and subtitle are joined by a line break.
    QString subtitle;
    QString xLabel;
    QString yLabel;
    QString colorbarLabel;
    /// A matplotlib colour-map name.
    QString colorMap = QStringLiteral("viridis");
    QList<double> times;
    /// nx grid coordinates; the image spans from the first to the last.
    QList<double> xAxis;
    /// ny grid coordinates, bottom to top.
    QList<double> yAxis;
    /// Per frame nx × ny values, one row per yAxis value, X varying fastest.
    QList<QList<double>> zFrames;
    bool showsColorbar = true;
    bool showsContours = false;
    qint64 contourCount = 10;
    model::AnimatedFieldColorRangeMode colorRangeMode = model::AnimatedFieldColorRangeMode::global;
    double manualColorMinimum = 0.0;
    double manualColorMaximum = 1.0;
    /// Points.
    double contourLineWidth = 1.5;
    QString contourLineStyle = QStringLiteral("-");
    /// The axes frame's width, points.
    double borderWidth = 0.75;
    MatplotlibTimeAnnotationSnapshot timeAnnotation;
    double framesPerSecond = 20.0;

    friend bool operator==(const MatplotlibAnimatedFieldSnapshot &, const MatplotlibAnimatedFieldSnapshot &) = default;
};

} // namespace korvane::exporting
