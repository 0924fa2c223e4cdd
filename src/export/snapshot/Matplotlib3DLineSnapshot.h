// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::exporting {

/// A trajectory layer of a 3D scene.
struct Matplotlib3DLineSnapshot
{
    QString label;
    QList<double> x;
    QList<double> y;
    QList<double> z;
    QString colorHex;
    double opacity = 1.0;
    /// Points.
    double width = 0.0;
    /// One value per point: the line is drawn segment by segment from paletteHex, by the value
    /// at each segment's first point.
    std::optional<QList<double>> colorValues;
    /// Filled also for a line in one colour, where nothing reads it.
    QStringList paletteHex;
    bool showsMarkers = false;
    QString marker;
    QString markerColorHex;
    /// Marker area, square points.
    double markerSize = 0.0;
    /// Ascending indices of the points that get a marker.
    QList<qint64> markerIndices;

    friend bool operator==(const Matplotlib3DLineSnapshot &, const Matplotlib3DLineSnapshot &);
};

} // namespace korvane::exporting
