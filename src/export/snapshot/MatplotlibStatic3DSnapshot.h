// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/Matplotlib3DLineSnapshot.h"
#include "export/snapshot/Matplotlib3DScatterSnapshot.h"
#include "export/snapshot/Matplotlib3DSurfaceSnapshot.h"
#include "export/snapshot/MatplotlibAnnotationSnapshot.h"
#include "export/snapshot/MatplotlibClosedRange.h"
#include "model/plot3d/Plot3DCard.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::exporting {

/// The matplotlib payload of a 3D scene: surface, scatters, trajectories.
struct MatplotlibStatic3DSnapshot
{
    QString title;
    QString xLabel;
    QString yLabel;
    QString zLabel;
    std::optional<Matplotlib3DSurfaceSnapshot> surface;
    QList<Matplotlib3DScatterSnapshot> scatters;
    QList<Matplotlib3DLineSnapshot> lines;
    MatplotlibClosedRange xRange;
    MatplotlibClosedRange yRange;
    /// Its lower end is also the floor of projected contours, point shadows and stems.
    MatplotlibClosedRange zRange;
    /// Degrees, matplotlib's convention.
    double cameraElevation = 0.0;
    double cameraAzimuth = 0.0;
    /// 1 is matplotlib's default.
    double cameraZoom = 1.0;
    /// Height of the axes box relative to its X and Y extents.
    double zAspectScale = 1.0;
    model::Plot3DXYAspectMode xyAspectMode = model::Plot3DXYAspectMode::stretch;
    bool usesOrthographicProjection = false;
    QString backgroundHex;
    /// Axes, pane edges, titles, ticks, surface mesh and surface contours.
    QString axisColorHex;
    bool showsAxisLabels = false;
    bool showsTickLabels = false;
    /// False removes ticks and their labels.
    bool showsTicks = false;
    bool showsGrid = false;
    double axisLabelFontSize = 0.0;
    double axisTickLabelFontSize = 0.0;
    int xTickCount = 0;
    int yTickCount = 0;
    int zTickCount = 0;
    /// In normalised view coordinates, y growing downwards.
    QList<MatplotlibAnnotationSnapshot> annotations;

    /// Field by field; numbers compare as numbers, so a NaN never equals anything.
    friend bool operator==(const MatplotlibStatic3DSnapshot &, const MatplotlibStatic3DSnapshot &);
};

} // namespace korvane::exporting
