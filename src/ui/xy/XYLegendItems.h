// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedLineCard.h"
#include "model/cards/AUCCard.h"
#include "model/cards/CDFCard.h"
#include "model/cards/ESFitCard.h"
#include "model/cards/FitCard.h"
#include "model/cards/HistogramCard.h"
#include "model/cards/HistogramCustomFitCard.h"
#include "model/cards/PSDCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/data/Variable.h"
#include "model/figure/FigureCardRef.h"
#include "model/figure/FigureOutputKey.h"
#include "model/results/ESScalingResult.h"
#include "model/results/PSDResult.h"
#include "model/results/PeakDeconvolutionResult.h"
#include "model/workspace/AnalysisCardRef.h"
#include "render/chart/ChartLegend.h"
#include "render/xy/WorkspaceXYSeries.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QUuid>

#include <functional>

namespace korvane::ui {

/// What an XY figure's legend lists, as the view gathers it: the drawn series, the cards that
/// take part (analysis cards with the figure's allocated colours) and their results.
struct XYLegendSources
{
    QList<render::WorkspaceXYSeries> xySeries;
    QList<model::AnimatedLineCard> animatedLineCards;
    QList<model::AUCCard> aucCards;
    QList<model::HistogramCard> histogramCards;
    QList<model::HistogramCustomFitCard> histogramCustomFitCards;
    QList<model::FitCard> fitCards;
    QList<model::CDFCard> cdfCards;
    QList<render::WorkspaceLineSeries> fssCollapseSeries;
    QList<render::WorkspaceLineSeries> fssMasterSeries;
    QList<render::WorkspacePointSeries> fssMasterPointSeries;
    QList<model::ESFitCard> esCards;
    QList<model::PSDCard> psdCards;
    QList<model::PeakFitCard> peakFitCards;
    QList<model::Variable> variables;
    QSet<QUuid> aucResultIDs;
    QSet<QUuid> histogramGaussianResultIDs;
    QMap<QUuid, model::ESScalingResult> esScalingResults;
    QMap<QUuid, model::PSDResult> psdResults;
    QMap<QUuid, model::PeakDeconvolutionResult> peakDeconvolutionResults;
    /// The card gate: selected into the figure and visible in it.
    std::function<bool(const model::FigureCardRef &)> isShown;
    /// Whether the figure shows the card's output.
    std::function<bool(const model::AnalysisCardRef &, const model::FigureOutputKey &)> outputIsVisible;
};

/// The legend rows of an XY figure in their fixed section order (XY series, animated lines,
/// AUC, histograms, custom fits, log-space fits, CDF, FSS data sets and master curves, E-S,
/// PSD, peak fits), each with its id, label and swatch; rows that would show no sample are
/// dropped.
QList<render::chart::LegendItem> xyLegendItems(const XYLegendSources &sources);

} // namespace korvane::ui
