// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The plain records every builder of an XY figure returns and every consumer reads: the
// chart marks of an export, the live payload and its renderers, the legend, the hit index
// and the value tracker. A record never changes after its builder made it.

#include "model/cards/TimeSeriesPlotSettings.h"
#include "model/cards/XYPlotCard.h"
#include "model/results/PlotPoint.h"
#include "model/style/LineStyle.h"
#include "render/chart/ChartMarks.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtGui/QColor>

#include <optional>

namespace korvane::render {

/// A band point: the region from y0 to y1 at x.
using XYBandPoint = chart::ChartBandPoint;
/// One vertical error bar of an XY series.
using WorkspaceXYErrorBarPoint = chart::ChartErrorBar;

/// One drawn series of an XY plot card, of one of its additional series, or of a curve derived
/// from them. `data` and `band` hold the values without `yOffset`, which is added when drawn.
struct WorkspaceXYSeries
{
    QUuid id;
    QString label;
    QColor color;
    QColor symbolColor;
    /// Derived curves (trend, function overlays, data operations) come after all data series.
    bool isTrendOverlay = false;
    model::TimeSeriesPlotSettings::AxisSide axisSide = model::TimeSeriesPlotSettings::AxisSide::left;
    bool showInLegend = true;
    bool showLine = true;
    bool showSymbol = false;
    model::XYPlotSeriesStyle seriesStyle = model::XYPlotSeriesStyle::line;
    model::XYPlotStepPosition stepPosition = model::XYPlotStepPosition::center;
    double fillOpacity = 0;
    double baselineY = 0;
    model::PlotSymbolType symbolType = model::PlotSymbolType::circle;
    /// An area in square points.
    double symbolSize = 16.875;
    double lineWidth = 1.5;
    model::LineStyle lineStyle = model::LineStyle::solid;
    double yOffset = 0;
    model::PlotPoints data;
    /// The ribbon of a ribbon series; absent for every other series.
    std::optional<QList<XYBandPoint>> band;
    QList<WorkspaceXYErrorBarPoint> errorBars;

    friend bool operator==(const WorkspaceXYSeries &, const WorkspaceXYSeries &) = default;
};

/// Markers of an analysis card.
struct WorkspacePointSeries
{
    QUuid id;
    QColor color;
    double opacity = 1;
    model::PlotSymbolType symbolType = model::PlotSymbolType::circle;
    double symbolSize = 16.875;
    model::PlotPoints data;
    /// The card the markers belong to when `id` is not that card's id.
    std::optional<QUuid> ownerID;
    QList<WorkspaceXYErrorBarPoint> errorBars;

    friend bool operator==(const WorkspacePointSeries &, const WorkspacePointSeries &) = default;
};

/// A line of an analysis card (fits, spectra, curves).
struct WorkspaceLineSeries
{
    QUuid id;
    std::optional<QString> label;
    QColor color;
    double opacity = 1;
    model::LineStyle lineStyle = model::LineStyle::solid;
    double lineWidth = 1.5;
    model::PlotPoints data;
    std::optional<QUuid> ownerID;
    QList<WorkspaceXYErrorBarPoint> errorBars;

    friend bool operator==(const WorkspaceLineSeries &, const WorkspaceLineSeries &) = default;
};

/// The value range of the series drawn against the right Y axis.
struct XYRightBounds
{
    double min = 0;
    double max = 0;

    friend bool operator==(const XYRightBounds &, const XYRightBounds &) = default;
};

/// The tag of the running-average trend's id and of an ensemble summary band's id.
inline constexpr quint8 runningAverageSeriesTag = 0x54;
inline constexpr quint8 ensembleBandSeriesTag = 0xB0;
/// The id of a series derived from @p source: its last byte set to @p tag.
QUuid derivedSeriesID(const QUuid &source, quint8 tag);

/// A y value of @p series as plotted against the left axis: y + the series' offset, laid
/// linearly from the right range onto [leftMin, leftMax] for a right-axis series when right
/// bounds are given and both spans are positive.
double leftAxisY(double y, const WorkspaceXYSeries &series, const std::optional<XYRightBounds> &rightBounds,
    double leftMin, double leftMax);

/// Whether two series give the same tracker samples: the same `yOffset` and axis side, and
/// bit for bit the same data pairs and band triples (two absent bands are equal; NaNs with
/// the same bits are equal, 0.0 and -0.0 differ).
bool xySampleInputsEqual(const WorkspaceXYSeries &a, const WorkspaceXYSeries &b);
/// Whether two point lists hold the same values bit for bit.
bool identicalPoints(const model::PlotPoints &a, const model::PlotPoints &b);

} // namespace korvane::render
