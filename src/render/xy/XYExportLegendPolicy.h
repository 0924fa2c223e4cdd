// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "render/chart/ChartLegend.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QStringList>
#include <QtGui/QFont>

#include <optional>

namespace korvane::render {

/// The rules that keep an exported XY legend where it belongs. So far the layout metrics and
/// the containment of the legend's centre.
namespace XYExportLegendPolicy {

using LayoutMetrics = chart::LegendMetrics;

/// @p proposedCenter moved so that a legend of @p legendSize lies inside @p container; a
/// legend wider (taller) than the container hugs its left (top) edge. Unchanged without a
/// positive size.
QPointF containedCenter(
    const QPointF &proposedCenter, const std::optional<QSizeF> &legendSize, const QRectF &container);
/// The rectangle the legend's centre may be dragged in: the placement bounds, its corners
/// contained in @p containment when one is given.
QRectF dragCenterBounds(
    const QRectF &placementBounds, const std::optional<QRectF> &containment, const std::optional<QSizeF> &legendSize);

/// The widest of the trimmed labels in @p font (TeX labels as laid out); none without a
/// label that has any width.
std::optional<double> contentFitLabelWidth(const QStringList &labels, const QFont &font, const LayoutMetrics &metrics);
/// The box of a legend whose labels are at most @p maxLabelWidth wide: the padding, the
/// sample column, the spacing and the label column across; the rows (each at least the row
/// height floor, labels wrapped to the width) and their spacing down.
QSizeF measuredContainerSize(
    const QStringList &labels, double maxLabelWidth, const LayoutMetrics &metrics, const QFont &font);

} // namespace XYExportLegendPolicy

} // namespace korvane::render
