// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// What the figure catalogues read of the application state: the card lists, the inputs, the
// result dictionaries, the figures and the workspace modes. The Qt containers are implicitly
// shared, so filling one from the state copies no cards.

#include "model/animation/AnimatedFieldCard.h"
#include "model/animation/AnimatedLineCard.h"
#include "model/cards/AUCCard.h"
#include "model/cards/CDFCard.h"
#include "model/cards/DualAxisCard.h"
#include "model/cards/ESFitCard.h"
#include "model/cards/FSSCollapseCard.h"
#include "model/cards/FitCard.h"
#include "model/cards/HistogramCard.h"
#include "model/cards/HistogramCustomFitCard.h"
#include "model/cards/PSDCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/cards/XYPlotCard.h"
#include "model/cards/XminDiagnosticCard.h"
#include "model/charts/DistributionChartCard.h"
#include "model/charts/PieDonutChartCard.h"
#include "model/correlation/CorrelationMatrixCard.h"
#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/figure/Figure.h"
#include "model/heatmap/HeatMapCard.h"
#include "model/heatmap/HeatMapCustomFitCard.h"
#include "model/heatmap/HeatMapFitCard.h"
#include "model/heatmap/HeatMapWorkspace.h"
#include "model/plot3d/Plot3DCard.h"
#include "model/plot3d/Plot3DFitCard.h"
#include "model/plot3d/Plot3DLineCard.h"
#include "model/plot3d/Plot3DScatterCard.h"
#include "model/results/CustomFitResult.h"
#include "model/results/ESScalingResult.h"
#include "model/results/FitResult.h"
#include "model/results/GaussianFitResult.h"
#include "model/results/HeatMapCustomFitResult.h"
#include "model/results/HeatMapGaussian2DFitResult.h"
#include "model/results/HistogramBinnedData.h"
#include "model/results/PSDResult.h"
#include "model/results/PeakDeconvolutionResult.h"
#include "model/results/SpectrogramResult.h"
#include "model/workspace/AnalysisCardRef.h"
#include "model/workspace/AnalysisWorkspaceMode.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// A read-only view of the application state for the figure catalogues (layers, inputs,
/// titles). The application state fills it; every field left out reads as empty.
struct FigureCatalogInput
{
    QList<XYPlotCard> xyPlotCards;
    QList<DualAxisCard> dualAxisCards;
    QList<HistogramCard> histogramCards;
    QList<HistogramCustomFitCard> histogramCustomFitCards;
    QList<FitCard> analysisFitCards;
    QList<CDFCard> cdfCards;
    QList<XminDiagnosticCard> xminDiagnosticCards;
    QList<AUCCard> aucCards;
    QList<ESFitCard> esScalingFitCards;
    QList<PSDCard> psdCards;
    QList<PeakFitCard> peakFitCards;
    QList<FSSCollapseCard> fssCollapseCards;
    QList<HeatMapCard> heatMapCards;
    QList<HeatMapFitCard> heatMapFitCards;
    QList<HeatMapCustomFitCard> heatMapCustomFitCards;
    QList<Plot3DCard> plot3DCards;
    QList<Plot3DScatterCard> plot3DScatterCards;
    QList<Plot3DLineCard> plot3DLineCards;
    QList<Plot3DFitCard> plot3DFitCards;
    QList<Plot3DCustomFitCard> plot3DCustomFitCards;
    QList<CorrelationMatrixCard> correlationMatrixCards;
    QList<PieDonutChartCard> pieDonutChartCards;
    QList<DistributionChartCard> distributionChartCards;
    QList<AnimatedLineCard> animatedLineCards;
    QList<AnimatedFieldCard> animatedFieldCards;

    QList<Variable> variables;
    QList<DerivedFunction> derivedFunctions;

    // Each card's latest result, by card id.
    QMap<QUuid, FitResult> analysisFitResults;
    QMap<QUuid, TruncatedFitResult> analysisTruncatedResults;
    QMap<QUuid, BinFitCustomResult> binFitCustomResults;
    QMap<QUuid, CDFFitResult> cdfFitResults;
    QMap<QUuid, HistogramBinnedData> histogramBinnedData;
    QMap<QUuid, GaussianFitResult> histogramGaussianResults;
    QMap<QUuid, CustomFitResult> histogramCustomResults;
    QMap<QUuid, AUCResult> aucResults;
    QMap<QUuid, XminTestResult> xminDiagnosticResults;
    QMap<QUuid, FSSCollapseResult> fssCollapseResults;
    QMap<QUuid, ESScalingResult> esScalingResults;
    QMap<QUuid, PSDResult> psdResults;
    QMap<QUuid, PeakDeconvolutionResult> peakDeconvolutionResults;
    QMap<QUuid, HeatMapGaussian2DFitResult> heatMapGaussianFitResults;
    QMap<QUuid, HeatMapGaussianMixture2DFitResult> heatMapGaussianMixtureFitResults;
    QMap<QUuid, HeatMapCustomFitResult> heatMapCustomResults;
    QMap<QUuid, SpectrogramResult> spectrogramResults;

    /// The figures of the figure store.
    QList<Figure> figures;
    QList<HeatMapWorkspace> heatMapWorkspaces;
    /// A figure without an entry is in the XY mode.
    QMap<QUuid, AnalysisWorkspaceMode> analysisWorkspaceModes;

    /// The first figure with @p id, or null.
    const Figure *figure(const QUuid &id) const;
    /// The stored mode of the figure, `xy` when none is stored.
    AnalysisWorkspaceMode analysisWorkspaceMode(const QUuid &figureID) const;
    /// The first heat-map workspace with @p id, or null.
    const HeatMapWorkspace *heatMapWorkspace(const QUuid &id) const;
    /// The 3D plot card a 3D scatter, line, fit or custom-fit card belongs to; none for other
    /// kinds, a missing card or a card without one.
    std::optional<QUuid> sourcePlot3DCardID(const AnalysisCardRef &card) const;
};

/// The first element of @p list whose `id` is @p id, or null: how the catalogues find a card.
template <typename T> const T *firstWithId(const QList<T> &list, const QUuid &id)
{
    for (const T &element : list) {
        if (element.id == id)
            return &element;
    }
    return nullptr;
}

/// The position of the first element of @p list whose `id` is @p id, or none.
template <typename T> std::optional<qsizetype> indexWithId(const QList<T> &list, const QUuid &id)
{
    if (const T *element = firstWithId(list, id))
        return element - list.constData();
    return std::nullopt;
}

/// The result stored under @p id, or null.
template <typename T> const T *resultFor(const QMap<QUuid, T> &results, const QUuid &id)
{
    const auto found = results.constFind(id);
    return found == results.cend() ? nullptr : &*found;
}

} // namespace korvane::model
