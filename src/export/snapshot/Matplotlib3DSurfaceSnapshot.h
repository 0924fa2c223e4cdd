// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibClosedRange.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::exporting {

/// A height surface of a 3D scene on a grid: evenly spaced, or the lattice its samples lie on.
struct Matplotlib3DSurfaceSnapshot
{
    QList<double> xAxis;
    QList<double> yAxis;
    /// One row per yAxis value, X varying fastest.
    QList<double> z;
    MatplotlibClosedRange colorRange;
    /// 1 for a visible value, 0 for a hole (hidden below 0.5), in the layout of z; empty when
    /// every value shows.
    QList<double> validMask;
    QStringList paletteHex;
    /// One colour for the whole surface: palette, colour range and colour bar then go unused.
    std::optional<QString> fixedColorHex;
    bool showsMesh = false;
    double meshOpacity = 0.0;
    bool showsContours = false;
    /// Contours projected onto the floor, the lower end of the scene's Z range.
    bool showsProjectedContours = false;
    int contourCount = 0;
    double contourOpacity = 0.0;
    bool showsColorbar = false;
    QString colorbarLabel;
    int colorbarTickCount = 0;
    bool colorbarHorizontal = false;
    double colorbarFontSize = 0.0;
    QString colorbarTextColorHex;
    /// The variables the heights came from, named in a comment of the script.
    QString source;

    friend bool operator==(const Matplotlib3DSurfaceSnapshot &, const Matplotlib3DSurfaceSnapshot &);
};

} // namespace korvane::exporting
