// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/LineStyle.h"

#include <QtCore/QList>
#include <QtCore/QPointF>

#include <optional>

namespace korvane::model {

/// The outlines of plot marker symbols, shared by every view and export that draws markers.
namespace PlotMarkerGeometry {

/// The outline of @p symbol around @p center with @p radius, pulled in by @p inset (y grows
/// downwards); none for a circle (callers draw an ellipse) and for an outline the inset
/// collapses.
std::optional<QList<QPointF>> polygon(PlotSymbolType symbol, QPointF center, double radius, double inset);

} // namespace PlotMarkerGeometry

} // namespace korvane::model
