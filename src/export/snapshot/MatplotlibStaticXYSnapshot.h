// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibAnnotationSnapshot.h"
#include "export/snapshot/MatplotlibClosedRange.h"
#include "export/snapshot/MatplotlibSeriesSnapshot.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::exporting {

/// The matplotlib payload of XY plots and every analysis drawn on XY axes.
struct MatplotlibStaticXYSnapshot
{
    QString title;
    QString xLabel;
    /// The left Y axis's title.
    QString yLabel;
    /// In drawing order, later above earlier.
    QList<MatplotlibSeriesSnapshot> series;
    /// The secondary Y axis's title; used only when a series is on the right axis.
    std::optional<QString> rightYLabel;
    /// Degrees in the application's convention (matplotlib's rotation is -(value + 90)).
    double yLabelRotation = 0.0;
    double rightYLabelRotation = 0.0;
    bool showGridX = false;
    bool showGridY = false;
    bool xLogScale = false;
    bool yLogScale = false;
    /// Absent means automatic.
    std::optional<MatplotlibClosedRange> manualXRange;
    std::optional<MatplotlibClosedRange> manualYRange;
    /// "#RRGGBB" of the plot area; absent when the figure's background is transparent.
    std::optional<QString> backgroundHex;
    bool showLegend = false;
    /// The figure's legend-position setting, unchanged.
    QString legendPosition;
    /// In data coordinates.
    QList<MatplotlibAnnotationSnapshot> annotations;
    /// Points.
    double borderWidth = 0.0;
    double tickWidth = 0.0;
    double minorTickWidth = 0.0;

    /// Field by field; numbers compare as numbers, so a NaN never equals anything.
    friend bool operator==(const MatplotlibStaticXYSnapshot &, const MatplotlibStaticXYSnapshot &);
};

} // namespace korvane::exporting
