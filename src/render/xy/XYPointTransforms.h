// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The element-wise point transforms the series, tracker, hit-index and payload builders of an
// XY figure share; the hit index and the tracker rely on their exact rules for invalid values.

#include "model/figure/FigureCardRef.h"
#include "model/results/PlotPoint.h"
#include "model/workspace/AnalysisCardKind.h"
#include "render/xy/PlotViewportProjector.h"
#include "render/xy/WorkspaceXYSeries.h"

#include <QtCore/QList>
#include <QtCore/QSet>

#include <optional>
#include <utility>

namespace korvane::render::XYPointTransforms {

/// Each point in drawing-area coordinates, or none where the projector places nothing.
QList<std::optional<QPointF>> projected(const model::PlotPoints &points, const PlotViewportProjector &projector);

/// x from @p xs, y from @p ys, as many points as the shorter list holds.
model::PlotPoints paired(const QList<double> &xs, const QList<double> &ys);
/// The paired points whose y is at least 0 (a NaN y is dropped), in order.
model::PlotPoints pairedNonNegative(const QList<double> &xs, const QList<double> &ys);

/// The data of one segment of a series and the axis it is drawn against.
using Segment = std::pair<model::PlotPoints, model::TimeSeriesPlotSettings::AxisSide>;
/// The segments' data lists, and all their points joined in segment order.
std::pair<QList<model::PlotPoints>, model::PlotPoints> segmentData(const QList<Segment> &segments);

/// The band triples at start, start + step ... up to @p end (exclusive; a negative step counts
/// down), never leaving the band's index range.
QList<XYBandPoint> strided(const QList<XYBandPoint> &band, qsizetype start, qsizetype end, qsizetype step);

/// The series with every data series before every trend overlay, each group in its order.
QList<WorkspaceXYSeries> trendOverlaysLast(const QList<WorkspaceXYSeries> &series);

/// The points sorted by x ascending; points of equal x keep their order.
model::PlotPoints sortedByX(const model::PlotPoints &points);

/// The card kind of each reference, in the set's iteration order.
QList<model::AnalysisCardKind> cardKinds(const QSet<model::FigureCardRef> &refs);

} // namespace korvane::render::XYPointTransforms
