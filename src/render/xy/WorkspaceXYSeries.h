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

/// A filled region between two curves: y0 to y1 at each x.
struct WorkspaceAreaSeries
{
    QUuid id;
    QColor color;
    double opacity = 1;
    QList<XYBandPoint> data;

    friend bool operator==(const WorkspaceAreaSeries &, const WorkspaceAreaSeries &) = default;
};

/// A vertical rule across the plot; its id is unique within the figure.
struct WorkspaceRuleSeries
{
    QString id;
    double x = 0;
    QColor color;
    model::LineStyle lineStyle = model::LineStyle::solid;
    double lineWidth = 1.5;

    friend bool operator==(const WorkspaceRuleSeries &, const WorkspaceRuleSeries &) = default;
};

/// One labelled drop pin: a stem from yStart up to the marker at yEnd.
struct WorkspaceDropPinPoint
{
    QString id;
    double x = 0;
    double yStart = 0;
    double yEnd = 0;
    QString label;

    friend bool operator==(const WorkspaceDropPinPoint &, const WorkspaceDropPinPoint &) = default;
};

/// The drop pins of one card.
struct WorkspaceDropPinSeries
{
    QUuid id;
    QUuid ownerID;
    QColor color;
    double opacity = 1;
    double lineWidth = 1.25;
    model::LineStyle lineStyle = model::LineStyle::solid;
    model::PlotSymbolType symbolType = model::PlotSymbolType::triangle;
    double symbolSize = 36;
    QList<WorkspaceDropPinPoint> pins;

    friend bool operator==(const WorkspaceDropPinSeries &, const WorkspaceDropPinSeries &) = default;
};

/// The mean line and the one-deviation band of an ensemble summary.
struct EnsembleSummaryData
{
    model::PlotPoints meanPoints;
    QList<XYBandPoint> band;

    friend bool operator==(const EnsembleSummaryData &, const EnsembleSummaryData &) = default;
};

/// What a series derived from another record's id stands for. Each role has its own byte rule
/// on the source id, which the renderers and the layer lookup form again to find the series.
enum class DerivedSeriesRole {
    runningAverage, ///< last byte 0x54
    ensembleBand, ///< last byte 0xB0
    xminBestPoint, ///< last byte 0xD1
    aucArea, ///< last byte 0xA0
    aucCurve, ///< last byte 0xA1
    aucBaseline, ///< last byte 0xA2
    psdData, ///< byte 14 XOR 0x5D
    esBinned, ///< byte 14 XOR 0xE5
    peakData, ///< byte 14 XOR 0x5E
    peakBaseline, ///< byte 14 XOR 0x61
    peakResidual, ///< byte 14 XOR 0x62
    peakMarkers, ///< byte 14 XOR 0x63
    peakComponent, ///< byte 13 XOR 0x64, byte 14 XOR (index + 1)
};

/// The id of the series playing @p role for the record @p source (@p index: the peak index of
/// a component). Never @p source itself: where the byte rule would give the source back (a
/// source whose byte already holds the tag), a name-based id of the source and the role.
QUuid derivedSeriesID(const QUuid &source, DerivedSeriesRole role, int index = 0);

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
