// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The pass caches an XY plot view keeps between evaluations: the figure's XY series (full and
// reduced to the live point budget), its CDF point series, its resolved series colours and its
// hit index. Each is keyed on whole card values and the state's revision counters, so an
// evaluation whose inputs did not change costs only the key comparisons. Every revision they
// stamp is unique across all views (FigureMetalBufferCache::nextMonotonicRevision).

#include "model/cards/CDFCard.h"
#include "model/cards/XYPlotCard.h"
#include "model/figure/FigureCardRef.h"
#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureLayerPresentation.h"
#include "render/xy/WorkspaceXYSeries.h"
#include "ui/xy/XYDataHitIndex.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::ui {

/// Everything the XY series of a figure are built from. Whole card values, so any edit of a
/// drawn card changes it; the counters stand for the variables and functions. Compared field
/// by field, the small fields first.
struct LiveXYSeriesFullKey
{
    /// Identity of the application state.
    const void *stateID = nullptr;
    QUuid workspaceId;
    qint64 dataVersion = 0;
    qint64 variablesRevision = 0;
    qint64 derivedFunctionsRevision = 0;
    /// The view's selected cards the figure shows as visible.
    QSet<model::FigureCardRef> visibleSelected;
    /// The visible selected XY cards in the state's order.
    QList<model::XYPlotCard> xyCards;
    std::optional<model::FigureLayerPresentation> layerPresentation;
    model::FigureLayerCatalog::ResolvedSeriesColors seriesColors;

    friend bool operator==(const LiveXYSeriesFullKey &, const LiveXYSeriesFullKey &) = default;
};

/// The inputs of one drawn series' reduction method.
struct LiveXYSeriesStyleKey
{
    QUuid id;
    model::XYPlotSeriesStyle seriesStyle = model::XYPlotSeriesStyle::line;
    bool showLine = true;
    bool showSymbol = false;
    double symbolSize = 0;

    friend bool operator==(const LiveXYSeriesStyleKey &, const LiveXYSeriesStyleKey &) = default;
};

/// How the drawn series were reduced from the full ones.
struct LiveXYDecimationKey
{
    /// True when nothing is reduced (export, or a GPU renderer without a budget override).
    bool isExport = false;
    /// Points per series; 0 when nothing is reduced.
    int budget = 0;
    QList<LiveXYSeriesStyleKey> styleKeys;

    friend bool operator==(const LiveXYDecimationKey &, const LiveXYDecimationKey &) = default;
};

/// The figure's XY series: the full ones and the ones drawn live.
struct LiveXYSeriesPassCache
{
    LiveXYSeriesPassCache();

    /// None while the cache mirrors a background snapshot or was never filled.
    std::optional<LiveXYSeriesFullKey> fullKey;
    /// Changes on every rebuild of the full series and every new reduction, and only then.
    qint64 fullRevision = 0;
    std::optional<LiveXYDecimationKey> decimationKey;
    QList<render::WorkspaceXYSeries> fullSeries;
    QList<render::WorkspaceXYSeries> series;
};

/// Everything the CDF point series of a figure are built from.
struct LiveCDFFullKey
{
    const void *stateID = nullptr;
    QUuid workspaceId;
    qint64 analysisResultsRevision = 0;
    QSet<QUuid> visibleSelectedCDFIDs;
    QList<model::CDFCard> cdfCards;
    std::optional<model::FigureLayerPresentation> layerPresentation;
    model::FigureLayerCatalog::ResolvedSeriesColors seriesColors;

    friend bool operator==(const LiveCDFFullKey &, const LiveCDFFullKey &) = default;
};

/// The inputs of the live reduction of the CDF points.
struct LiveCDFDecimationKey
{
    qint64 fullRevision = 0;
    qint64 budget = 0;
    qint64 chartPixelWidth = 0;
    qint64 chartPixelHeight = 0;
    qint64 scaleMilli = 0;

    friend bool operator==(const LiveCDFDecimationKey &, const LiveCDFDecimationKey &) = default;
};

/// The inputs of the export reduction of the CDF points.
struct ExportCDFDecimationKey
{
    qint64 fullRevision = 0;
    bool exportCDFDecimationEnabled = true;
    qint64 plotWidthMilliPoints = 0;
    qint64 plotHeightMilliPoints = 0;
    QList<double> xDomain;
    QList<double> yDomain;
    bool canUseLogX = false;
    bool canUseLogY = false;

    friend bool operator==(const ExportCDFDecimationKey &, const ExportCDFDecimationKey &) = default;
};

/// The figure's CDF point series, with slots for the reduced copies their readers fill.
struct LiveCDFSeriesPassCache
{
    LiveCDFSeriesPassCache();

    std::optional<LiveCDFFullKey> fullKey;
    qint64 fullRevision = 0;
    QList<render::WorkspacePointSeries> fullSeries;
    std::optional<LiveCDFDecimationKey> decimationKey;
    QList<render::WorkspacePointSeries> liveSeries;
    std::optional<ExportCDFDecimationKey> exportDecimationKey;
    QList<render::WorkspacePointSeries> exportSeries;
};

/// The figure's series colours, resolved once at the start of each evaluation.
struct SeriesColorPassCache
{
    std::optional<model::FigureLayerCatalog::ResolvedSeriesColors> colors;
};

/// What the pointer hit index was built for: the tracker's layers, the plot area and scale,
/// and everything the projection of a value depends on.
struct DataHitCacheKey
{
    qint64 trackerRevision = 0;
    QRectF plotArea;
    double scale = 1;
    QList<double> xDomain;
    QList<double> yDomain;
    bool canUseLogX = false;
    bool canUseLogY = false;
    double leftMin = 0;
    double leftMax = 0;
    std::optional<double> rightMin;
    std::optional<double> rightMax;

    friend bool operator==(const DataHitCacheKey &, const DataHitCacheKey &) = default;
};

struct DataHitCache
{
    std::optional<DataHitCacheKey> key;
    XYDataHitIndex index;
};

} // namespace korvane::ui
