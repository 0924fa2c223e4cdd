// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureSeriesColorOwner.h"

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
#include "model/cards/XYPlotCard.h"
#include "model/cards/XminDiagnosticCard.h"
#include "model/heatmap/HeatMapCard.h"
#include "model/heatmap/HeatMapCustomFitCard.h"
#include "model/heatmap/HeatMapFitCard.h"
#include "model/plot3d/Plot3DLineCard.h"
#include "model/plot3d/Plot3DScatterCard.h"

namespace korvane::model {

namespace {

using Key = FigureOutputKey::Kind;

// Visits a series colour; each follower that showed the same colour before takes the new one.
void resolveFollowing(const FigureOutputKey &key, CodableColor &series, std::initializer_list<CodableColor *> followers,
    const SeriesColorVisitor &visit)
{
    const QString before = series.toHex();
    visit(key, series);
    for (CodableColor *follower : followers) {
        if (follower->toHex() == before)
            *follower = series;
    }
}

// Visits a line colour kept behind its setter; the setter moves the colour that follows it.
template <typename Setter>
void resolveSetterColor(const FigureOutputKey &key, CodableColor line, Setter set, const SeriesColorVisitor &visit)
{
    visit(key, line);
    set(line);
}

} // namespace

void resolveSeriesColors(XYPlotCard &card, const SeriesColorVisitor &visit)
{
    resolveSetterColor(
        Key::primary, card.colorData(), [&](const CodableColor &c) { card.setColorData(c); }, visit);
    for (DualAxisSeries &series : card.additionalSeries) {
        resolveSetterColor(
            {Key::additionalSeries, series.id}, series.colorData(),
            [&](const CodableColor &c) { series.setColorData(c); }, visit);
    }
    for (XYFunctionOverlay &overlay : card.functionOverlays)
        visit({Key::functionOverlay, overlay.id}, overlay.colorData);
    if (card.showTrendOverlay) {
        resolveSetterColor(
            Key::runningAverage, card.trendColorData(), [&](const CodableColor &c) { card.setTrendColorData(c); },
            visit);
    }
    for (XYDataOperation &operation : card.dataOperations)
        visit({Key::operation, operation.id}, operation.colorData);
}

void resolveSeriesColors(HeatMapCard &card, const SeriesColorVisitor &visit)
{
    for (HeatMapOverlaySeries &overlay : card.overlaySeries) {
        // The overlay shows its line colour when it draws a line, else its marker colour; the
        // other one follows.
        const FigureOutputKey key {Key::heatMapOverlay, overlay.id};
        CodableColor line = overlay.lineColorData();
        if (overlay.showLine)
            resolveFollowing(key, line, {&overlay.colorData}, visit);
        else
            resolveFollowing(key, overlay.colorData, {&line}, visit);
        if (line != overlay.lineColorData())
            overlay.setLineColorData(line);
    }
}

void resolveSeriesColors(AUCCard &card, const SeriesColorVisitor &visit)
{
    resolveFollowing(Key::primary, card.lineColorData, {&card.fillColorData}, visit);
}

void resolveSeriesColors(XminDiagnosticCard &card, const SeriesColorVisitor &visit)
{
    resolveSetterColor(
        Key::primary, card.lineColorData(), [&](const CodableColor &c) { card.setLineColorData(c); }, visit);
}

void resolveSeriesColors(AnimatedLineCard &card, const SeriesColorVisitor &visit)
{
    resolveFollowing(Key::primary, card.colorData, {&card.symbolColorData}, visit);
}

// The other owners visit the colour of each of their outputs that is not left out of the
// figure's colours (peak components and markers are).

void resolveSeriesColors(PeakFitCard &card, const SeriesColorVisitor &visit)
{
    visit(Key::data, card.colorData);
    // The peak markers are drawn in the fit colour unless the user set them apart.
    resolveFollowing(Key::fit, card.fitLineColorData, {&card.markerColorData}, visit);
}

void resolveSeriesColors(HistogramCard &card, const SeriesColorVisitor &visit)
{
    visit(Key::data, card.barColorData);
    visit(Key::fit, card.fitType == HistogramFitType::gaussian ? card.gaussianFitColorData : card.customFitColorData);
}

void resolveSeriesColors(HistogramCustomFitCard &card, const SeriesColorVisitor &visit)
{
    visit(Key::fit, card.customFitColorData);
}

void resolveSeriesColors(FitCard &card, const SeriesColorVisitor &visit)
{
    visit(Key::data, card.colorData);
    visit(Key::fit, card.fitLineColorData);
}

void resolveSeriesColors(CDFCard &card, const SeriesColorVisitor &visit)
{
    visit(Key::data, card.colorData);
    visit(Key::fit, card.fitLineColorData);
}

void resolveSeriesColors(PSDCard &card, const SeriesColorVisitor &visit)
{
    visit(Key::data, card.colorData);
    visit(Key::fit, card.fitLineColorData);
}

void resolveSeriesColors(ESFitCard &card, const SeriesColorVisitor &visit)
{
    // The binned means are drawn in the data colour unless the user set them apart.
    resolveFollowing(Key::data, card.colorData, {&card.binnedColorData}, visit);
    visit(Key::fit, card.fitLineColorData);
}

void resolveSeriesColors(FSSCollapseCard &card, const SeriesColorVisitor &visit)
{
    for (FSSCollapseDatasetRow &row : card.rows)
        visit({Key::fssSeries, row.id}, row.colorData);
    resolveSetterColor(
        Key::fssMaster, card.masterCurveLineColorData(),
        [&](const CodableColor &c) { card.setMasterCurveLineColorData(c); }, visit);
}

void resolveSeriesColors(HeatMapFitCard &card, const SeriesColorVisitor &visit)
{
    visit(Key::fit, card.overlayColorData);
}

void resolveSeriesColors(HeatMapCustomFitCard &card, const SeriesColorVisitor &visit)
{
    visit(Key::fit, card.customFitColorData);
}

void resolveSeriesColors(Plot3DScatterCard &card, const SeriesColorVisitor &visit)
{
    // The projected points keep the point colour unless the user set them apart.
    if (!card.usesScalarColor)
        resolveFollowing(Key::primary, card.colorData, {&card.projectionColorData}, visit);
}

void resolveSeriesColors(Plot3DLineCard &card, const SeriesColorVisitor &visit)
{
    if (card.lineColorMode == Plot3DLineColorMode::solid)
        resolveFollowing(Key::primary, card.lineColorData, {&card.markerColorData}, visit);
}

SeriesColorVisitor resolvedColorVisitor(
    const FigureLayerCatalog::ResolvedSeriesColors &resolved, const QUuid &figureID, const AnalysisCardRef &card)
{
    return [resolved, figureID, card](const FigureOutputKey &key, CodableColor &color) {
        const auto found = resolved.constFind({figureID, card, key});
        if (found != resolved.cend() && found->toHex() != color.toHex())
            color = *found;
    };
}

} // namespace korvane::model
