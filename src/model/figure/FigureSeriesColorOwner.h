// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The stored series colours of the cards that own some, visited one output at a time so a
// copy of a card can be re-coloured with its figure's resolved colours. Each card visits, in
// its outputs' order, the colour each allocating or reserving output shows; a companion
// colour (symbol, fill, marker) that matched its series colour follows it.

#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureOutputKey.h"
#include "model/style/CodableColor.h"

#include <functional>

namespace korvane::model {

struct AUCCard;
struct AnimatedLineCard;
struct CDFCard;
struct ESFitCard;
struct FSSCollapseCard;
struct FitCard;
struct HeatMapCard;
struct HeatMapCustomFitCard;
struct HeatMapFitCard;
struct HistogramCard;
struct HistogramCustomFitCard;
struct PSDCard;
struct PeakFitCard;
struct Plot3DLineCard;
struct Plot3DScatterCard;
struct XYPlotCard;
struct XminDiagnosticCard;

/// Receives one output's key and its series colour, which it may change.
using SeriesColorVisitor = std::function<void(const FigureOutputKey &, CodableColor &)>;

void resolveSeriesColors(XYPlotCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(HeatMapCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(AUCCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(XminDiagnosticCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(AnimatedLineCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(PeakFitCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(HistogramCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(HistogramCustomFitCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(FitCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(CDFCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(PSDCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(ESFitCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(FSSCollapseCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(HeatMapFitCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(HeatMapCustomFitCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(Plot3DScatterCard &card, const SeriesColorVisitor &visit);
void resolveSeriesColors(Plot3DLineCard &card, const SeriesColorVisitor &visit);

/// The visitor views use to re-colour a copy of @p card for its figure: it takes the colour
/// @p resolved records under the figure, the card and the visited output when one is
/// recorded and its "#RRGGBB" text differs.
SeriesColorVisitor resolvedColorVisitor(
    const FigureLayerCatalog::ResolvedSeriesColors &resolved, const QUuid &figureID, const AnalysisCardRef &card);

/// The card kind each colour owner is referenced by.
template <typename Card> struct SeriesColorOwnerKind;
template <> struct SeriesColorOwnerKind<XYPlotCard>
{
    static constexpr auto value = AnalysisCardKind::xy;
};
template <> struct SeriesColorOwnerKind<HeatMapCard>
{
    static constexpr auto value = AnalysisCardKind::heatMap;
};
template <> struct SeriesColorOwnerKind<AUCCard>
{
    static constexpr auto value = AnalysisCardKind::auc;
};
template <> struct SeriesColorOwnerKind<XminDiagnosticCard>
{
    static constexpr auto value = AnalysisCardKind::xminDiagnostic;
};
template <> struct SeriesColorOwnerKind<AnimatedLineCard>
{
    static constexpr auto value = AnalysisCardKind::animatedLine;
};
template <> struct SeriesColorOwnerKind<PeakFitCard>
{
    static constexpr auto value = AnalysisCardKind::peakFit;
};
template <> struct SeriesColorOwnerKind<HistogramCard>
{
    static constexpr auto value = AnalysisCardKind::histogram;
};
template <> struct SeriesColorOwnerKind<HistogramCustomFitCard>
{
    static constexpr auto value = AnalysisCardKind::histogramCustomFit;
};
template <> struct SeriesColorOwnerKind<FitCard>
{
    static constexpr auto value = AnalysisCardKind::analysis;
};
template <> struct SeriesColorOwnerKind<CDFCard>
{
    static constexpr auto value = AnalysisCardKind::cdf;
};
template <> struct SeriesColorOwnerKind<PSDCard>
{
    static constexpr auto value = AnalysisCardKind::psd;
};
template <> struct SeriesColorOwnerKind<ESFitCard>
{
    static constexpr auto value = AnalysisCardKind::esScaling;
};
template <> struct SeriesColorOwnerKind<FSSCollapseCard>
{
    static constexpr auto value = AnalysisCardKind::fssCollapse;
};
template <> struct SeriesColorOwnerKind<HeatMapFitCard>
{
    static constexpr auto value = AnalysisCardKind::heatMapFit;
};
template <> struct SeriesColorOwnerKind<HeatMapCustomFitCard>
{
    static constexpr auto value = AnalysisCardKind::heatMapCustomFit;
};
template <> struct SeriesColorOwnerKind<Plot3DScatterCard>
{
    static constexpr auto value = AnalysisCardKind::plot3DScatter;
};
template <> struct SeriesColorOwnerKind<Plot3DLineCard>
{
    static constexpr auto value = AnalysisCardKind::plot3DLine;
};

namespace FigureLayerCatalog {

/// A copy of @p card with the figure's resolved series colours: each visited output takes the
/// colour @p colors records for it when its "#RRGGBB" text differs, and a companion colour
/// that showed the old colour follows. Nothing but colours changes.
template <typename Card> Card allocated(Card card, const QUuid &figureID, const ResolvedSeriesColors &colors)
{
    resolveSeriesColors(
        card, resolvedColorVisitor(colors, figureID, AnalysisCardRef {SeriesColorOwnerKind<Card>::value, card.id}));
    return card;
}

} // namespace FigureLayerCatalog

} // namespace korvane::model
