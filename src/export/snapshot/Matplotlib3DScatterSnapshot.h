// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibClosedRange.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::exporting {

/// A point layer of a 3D scene.
struct Matplotlib3DScatterSnapshot
{
    QString label;
    QList<double> x;
    QList<double> y;
    QList<double> z;
    /// Also the stems' colour.
    QString colorHex;
    double opacity = 1.0;
    QString marker;
    /// Marker area, square points.
    double size = 0.0;
    /// Each point's shadow on the floor, the lower end of the scene's Z range.
    bool showsProjection = false;
    QString projectionColorHex;
    double projectionOpacity = 0.0;
    QString projectionMarker;
    double projectionSize = 0.0;
    /// A dotted segment from the floor to each point.
    bool showsStems = false;
    /// Relative to opacity.
    double stemOpacity = 0.0;
    /// With paletteHex and colorRange, the points are coloured by these values.
    std::optional<QList<double>> colorValues;
    std::optional<QStringList> paletteHex;
    std::optional<MatplotlibClosedRange> colorRange;
    /// Drawn only when no surface colour bar is shown.
    bool showsColorbar = false;
    QString colorbarLabel;
    int colorbarTickCount = 0;
    bool colorbarHorizontal = false;
    double colorbarFontSize = 0.0;
    QString colorbarTextColorHex;

    friend bool operator==(const Matplotlib3DScatterSnapshot &, const Matplotlib3DScatterSnapshot &);
};

} // namespace korvane::exporting
