// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/annotation/PlotAnnotation.h"

#include <QtCore/QString>

namespace korvane::exporting {

/// One drawn annotation of an XY, heat-map or 3D payload. The anchors are in the space the
/// view stores its annotations in: data coordinates for XY and heat maps, normalised view
/// coordinates (y downwards) for 3D scenes.
struct MatplotlibAnnotationSnapshot
{
    model::PlotAnnotationType type = model::PlotAnnotationType::horizontalLine;
    /// The text of a text label; carried but unused by the other types.
    QString label;
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    /// "#RRGGBB", stroke or text colour.
    QString colorHex;
    /// Points.
    double lineWidth = 0.0;
    /// "-", "korvane-fine-dotted" or "korvane-dotted".
    QString lineStyle;
    double opacity = 1.0;
    /// Degrees, text labels only.
    double rotation = 0.0;
    /// Points, text labels only.
    double fontSize = 0.0;

    friend bool operator==(const MatplotlibAnnotationSnapshot &, const MatplotlibAnnotationSnapshot &) = default;
};

} // namespace korvane::exporting
