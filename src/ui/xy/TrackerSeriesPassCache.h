// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The value tracker's pass cache: per drawn layer an index provider and a sample presentation,
// kept across evaluations so that an index is rebuilt only for layers whose samples changed.

#include "model/animation/AnimatedLineCard.h"
#include "model/cards/AUCCard.h"
#include "model/cards/CDFCard.h"
#include "model/cards/ESFitCard.h"
#include "model/cards/FSSCollapseCard.h"
#include "model/cards/FitCard.h"
#include "model/cards/HistogramCard.h"
#include "model/cards/HistogramCustomFitCard.h"
#include "model/cards/PSDCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/cards/XminDiagnosticCard.h"
#include "model/figure/FigureLayerPresentation.h"
#include "ui/xy/FigureLayerValueTracker.h"
#include "ui/xy/FigurePlotPassCaches.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::ui {

/// The key of the tracker's XY layers.
struct TrackerXYIndexKey
{
    LiveXYSeriesFullKey xyFullKey;
    QUuid figureID;
    bool canUseLogX = false;
    bool canUseLogY = false;

    friend bool operator==(const TrackerXYIndexKey &, const TrackerXYIndexKey &) = default;
};

/// The figure's stored visibility entries of every card that is not an XY card.
struct AnalysisLayerVisibilityKey
{
    AnalysisLayerVisibilityKey() = default;
    explicit AnalysisLayerVisibilityKey(const std::optional<model::FigureLayerPresentation> &presentation);

    QList<model::FigureParentPresentation> parents;
    QList<model::FigureOutputPresentation> outputs;

    friend bool operator==(const AnalysisLayerVisibilityKey &, const AnalysisLayerVisibilityKey &) = default;
};

/// A compact fingerprint of one card's result.
struct AnalysisTrackerResultInput
{
    model::FigureCardRef card;
    QUuid id;
    qint64 primaryCount = 0;
    qint64 secondaryCount = 0;
    QList<std::optional<double>> parameters;
    std::optional<QString> model;
    std::optional<korvane::model::CodableColor> color;

    friend bool operator==(const AnalysisTrackerResultInput &, const AnalysisTrackerResultInput &) = default;
};

/// Everything the analysis layers' tracker series depend on.
struct AnalysisTrackerInputs
{
    const void *stateID = nullptr;
    qint64 variablesRevision = 0;
    qint64 dataVersion = 0;
    qint64 analysisResultsRevision = 0;
    qint64 analysisCardsRenderVersion = 0;
    qint64 histogramBinnedDataVersion = 0;
    bool usesCachedHistogramGeometry = false;
    QList<model::CDFCard> cdf;
    QList<model::FitCard> pdf;
    QList<model::ESFitCard> es;
    QList<model::PSDCard> psd;
    QList<model::PeakFitCard> peakFit;
    QList<model::XminDiagnosticCard> xmin;
    QList<model::AUCCard> auc;
    QList<model::HistogramCard> histogram;
    QList<model::HistogramCustomFitCard> custom;
    QList<model::FSSCollapseCard> fss;
    QList<model::AnimatedLineCard> animated;
    QHash<QUuid, QUuid> frameIDs;
    QList<AnalysisTrackerResultInput> results;

    friend bool operator==(const AnalysisTrackerInputs &, const AnalysisTrackerInputs &) = default;
};

/// The key of the tracker's analysis layers.
struct TrackerAnalysisIndexKey
{
    QUuid figureID;
    bool canUseLogX = false;
    bool canUseLogY = false;
    AnalysisLayerVisibilityKey analysisVisibility;
    AnalysisTrackerInputs analysisInputs;

    friend bool operator==(const TrackerAnalysisIndexKey &, const TrackerAnalysisIndexKey &) = default;
};

/// The left range and the right-axis value range the XY presentations were made with.
struct RightAxisPresentationKey
{
    double yMin = 0;
    double yMax = 0;
    double rightMin = 0;
    double rightMax = 0;

    friend bool operator==(const RightAxisPresentationKey &, const RightAxisPresentationKey &) = default;
};

/// One tracked analysis layer output and its drawn values.
struct AnalysisTrackerSeries
{
    model::FigureLayerID id;
    QColor color;
    model::PlotPoints data;
    double lineWidth = 0;
    std::optional<model::PlotSymbolType> symbol;
    double symbolArea = 0;
    std::optional<QList<double>> binEdges;
    bool bars = false;
    std::optional<model::PlotPoints> geometryData;
    bool stepGeometry = false;
    bool smoothGeometry = false;
};

/// The tracker's providers and presentations with what they were made from.
struct TrackerSeriesPassCache
{
    TrackerSeriesPassCache();

    QUuid cacheID;
    std::optional<TrackerXYIndexKey> xyKey;
    std::optional<TrackerAnalysisIndexKey> analysisKey;
    std::optional<RightAxisPresentationKey> rightAxisKey;
    QList<render::WorkspaceXYSeries> rawXYSeries;
    QHash<model::FigureLayerID, render::WorkspaceXYSeries> xySeriesByID;
    QHash<model::FigureLayerID, QUuid> xySeriesTokens;
    QHash<model::FigureLayerID, FigureLayerIndexProvider> xyProviders;
    QHash<model::FigureLayerID, FigureLayerSamplePresentation> xyPresentations;
    QList<AnalysisTrackerSeries> analysisSeries;
    QHash<model::FigureLayerID, model::PlotPoints> analysisPointsByID;
    QHash<model::FigureLayerID, QUuid> analysisTokens;
    QHash<model::FigureLayerID, FigureLayerIndexProvider> analysisProviders;
    QHash<model::FigureLayerID, FigureLayerSamplePresentation> analysisPresentations;
    /// What the tracker reads: the analysis entries overlaid with the XY entries.
    QHash<model::FigureLayerID, FigureLayerIndexProvider> indexProviders;
    QHash<model::FigureLayerID, FigureLayerSamplePresentation> presentations;
    qint64 revision = 0;

    FigureLayerTrackerSyncToken syncToken() const { return {cacheID, revision}; }
};

} // namespace korvane::ui
