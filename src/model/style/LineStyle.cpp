// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/style/LineStyle.h"

#include "model/coding/Json.h"

namespace korvane::model {

StrokeStyle strokeStyle(LineStyle style, double lineWidth)
{
    StrokeStyle stroke;
    stroke.lineWidth = lineWidth;
    switch (style) {
    case LineStyle::solid:
        break;
    case LineStyle::dashed:
        stroke.lineWidth = lineWidth / 2.0;
        stroke.dash = {0.01, 1.5};
        break;
    case LineStyle::dotted:
        stroke.dash = {0.01, 3.0};
        break;
    }
    return stroke;
}

} // namespace korvane::model
