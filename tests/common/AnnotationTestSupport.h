// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/annotation/PlotAnnotation.h"

namespace korvane::test {

/// A new annotation of @p type anchored at (x1, y1) and (x2, y2) in data units.
inline model::PlotAnnotation annotationShape(
    model::PlotAnnotationType type, double x1, double y1, double x2 = 0, double y2 = 0)
{
    model::PlotAnnotation made(type);
    made.x1 = x1;
    made.y1 = y1;
    made.x2 = x2;
    made.y2 = y2;
    return made;
}

} // namespace korvane::test
