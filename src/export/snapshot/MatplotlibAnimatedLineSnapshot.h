// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibTimeAnnotationSnapshot.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::exporting {

/// The matplotlib payload of one animated line: every frame's points, one time per frame.
struct MatplotlibAnimatedLineSnapshot
{
    QString title;
    QString xLabel;
    QString yLabel;
    QList<double> times;
    /// Per frame, the x of the line's points.
    QList<QList<double>> xFrames;
    /// Per frame, the y matching xFrames.
    QList<QList<double>> yFrames;
    QString label;
    QString colorHex;
    /// Points.
    double lineWidth = 1.5;
    bool showsLine = true;
    bool showsMarkers = false;
    /// "-", "korvane-fine-dotted" or "korvane-dotted".
    QString lineStyle = QStringLiteral("-");
    QString markerStyle = QStringLiteral("o");
    /// Square points; the markers are drawn sqrt(max(markerSize, 1)) points in size.
    double markerSize = 16.0;
    /// Absent draws the markers in the line colour.
    std::optional<QString> markerColorHex;
    MatplotlibTimeAnnotationSnapshot timeAnnotation;
    double framesPerSecond = 20.0;

    friend bool operator==(const MatplotlibAnimatedLineSnapshot &, const MatplotlibAnimatedLineSnapshot &) = default;
};

} // namespace korvane::exporting
