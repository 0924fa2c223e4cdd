// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/CodableColor.h"
#include "model/style/LineStyle.h"

#include <QtGui/QColor>
#include <QtGui/QPen>

namespace korvane::render {

/// The drawing colour of a stored colour: sRGB components with `a` as opacity.
QColor toQColor(const model::CodableColor &color);
/// The stored form of a drawing colour, converted to sRGB; a colour that cannot be converted
/// becomes fully transparent black.
model::CodableColor codableColor(const QColor &color);
/// A pen that draws with @p stroke in @p color; no pen for a width of 0 or less. Dash lengths
/// (points) are divided by the pen width, at least 1, as QPen counts them in widths.
QPen toPen(const model::StrokeStyle &stroke, const QColor &color);

} // namespace korvane::render
