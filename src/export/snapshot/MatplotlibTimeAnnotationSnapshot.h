// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedFieldAdvancedVisualConfiguration.h"
#include "model/style/CodableColor.h"

#include <QtCore/QString>

namespace korvane::exporting {

/// The caption of an animated line or field that shows the current frame's time: the prefix,
/// one blank when the prefix is not empty, and the time with `precision` significant digits.
struct MatplotlibTimeAnnotationSnapshot
{
    bool isVisible = true;
    QString prefix;
    /// Significant digits; the script clamps it to 1...10.
    qint64 precision = 4;
    /// Points.
    double fontSize = 12.0;
    /// Drawn without its alpha.
    model::CodableColor color;
    model::AnimatedFieldTimeAnnotationPlacement placement = model::AnimatedFieldTimeAnnotationPlacement::topLeading;
    model::AnimatedFieldFontWeight fontWeight = model::AnimatedFieldFontWeight::regular;

    friend bool operator==(const MatplotlibTimeAnnotationSnapshot &, const MatplotlibTimeAnnotationSnapshot &)
        = default;
};

} // namespace korvane::exporting
