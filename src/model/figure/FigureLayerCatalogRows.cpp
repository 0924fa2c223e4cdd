// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureCardDisplayTitle.h"
#include "model/figure/FigureCatalogInput.h"
#include "model/figure/FigureLayerCatalog.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvane::model {

namespace {

using K = AnalysisCardKind;

/// The card's title when the first card of @p cards with the reference's id exists, else @p missing.
template <typename Card, typename Title>
QString titleOf(const QList<Card> &cards, const QUuid &id, const char *missing, Title title)
{
    if (const Card *card = firstWithId(cards, id))
        return title(*card);
    return QString::fromUtf8(missing);
}

/// Heat-map fit and custom-fit members are numbered per title, so two density fits read
/// "2D Density Fit" and "2D Density Fit 2"; a member listed twice keeps its later title.
QHash<AnalysisCardRef, QString> numberedHeatMapFitTitles(
    const QList<AnalysisFigureCardEntry> &members, const FigureCatalogInput &state)
{
    QHash<QString, int> counts;
    QHash<AnalysisCardRef, QString> titles;
    for (const AnalysisFigureCardEntry &member : members) {
        if (member.ref.kind != K::heatMapFit && member.ref.kind != K::heatMapCustomFit)
            continue;
        const QString base = FigureLayerCatalog::title(member.ref, state);
        const int count = ++counts[base];
        titles.insert(member.ref, count == 1 ? base : base + QLatin1Char(' ') + QString::number(count));
    }
    return titles;
}

template <typename Card> int listIndex(const QList<Card> &cards, const QUuid &id, int memberIndex)
{
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (cards[i].id == id)
            return static_cast<int>(i);
    }
    return memberIndex;
}

// Kind rank, list index, member index: peak fits stand highest, XY plots lowest among the
// ranked kinds, and the other kinds below all of them.
std::array<int, 3> legacyXYPaintPosition(const AnalysisCardRef &card, const FigureCatalogInput &state, int memberIndex)
{
    const QUuid &id = card.cardUUID;
    switch (card.kind) {
    case K::xy:
        return {0, listIndex(state.xyPlotCards, id, memberIndex), memberIndex};
    case K::animatedLine:
        return {1, listIndex(state.animatedLineCards, id, memberIndex), memberIndex};
    case K::histogram:
        return {2, listIndex(state.histogramCards, id, memberIndex), memberIndex};
    case K::histogramCustomFit:
        return {3, listIndex(state.histogramCustomFitCards, id, memberIndex), memberIndex};
    case K::analysis:
        return {4, listIndex(state.analysisFitCards, id, memberIndex), memberIndex};
    case K::auc:
        return {5, listIndex(state.aucCards, id, memberIndex), memberIndex};
    case K::cdf:
        return {6, listIndex(state.cdfCards, id, memberIndex), memberIndex};
    case K::xminDiagnostic:
        return {7, listIndex(state.xminDiagnosticCards, id, memberIndex), memberIndex};
    case K::fssCollapse:
        return {8, listIndex(state.fssCollapseCards, id, memberIndex), memberIndex};
    case K::esScaling:
        return {9, listIndex(state.esScalingFitCards, id, memberIndex), memberIndex};
    case K::psd:
        return {10, listIndex(state.psdCards, id, memberIndex), memberIndex};
    case K::peakFit:
        return {11, listIndex(state.peakFitCards, id, memberIndex), memberIndex};
    default:
        return {-1, memberIndex, memberIndex};
    }
}

struct ChartsPosition
{
    double stacking = 0.0;
    std::array<int, 3> rest;
};

template <typename Card>
ChartsPosition chartsPositionIn(const QList<Card> &cards, const QUuid &id, int rank, int memberIndex)
{
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (cards[i].id == id)
            return {cards[i].zIndex, {rank, static_cast<int>(i), memberIndex}};
    }
    return {0.0, {rank, memberIndex, memberIndex}};
}

ChartsPosition chartsPaintPosition(const AnalysisCardRef &card, const FigureCatalogInput &state, int memberIndex)
{
    switch (card.kind) {
    case K::pieDonutChart:
        return chartsPositionIn(state.pieDonutChartCards, card.cardUUID, 0, memberIndex);
    case K::distributionChart:
        return chartsPositionIn(state.distributionChartCards, card.cardUUID, 1, memberIndex);
    default:
        return {0.0, {-1, memberIndex, memberIndex}};
    }
}

// Stacking values compare as numbers; a NaN one (readable from a document) sorts below every
// number, so the order stays a strict weak ordering.
bool stacksAbove(const ChartsPosition &a, const ChartsPosition &b)
{
    if (a.stacking > b.stacking || (std::isnan(b.stacking) && !std::isnan(a.stacking)))
        return true;
    if (a.stacking < b.stacking || (std::isnan(a.stacking) && !std::isnan(b.stacking)))
        return false;
    return a.rest > b.rest;
}

/// The positions of the members in listing order (step 3 of the layer rows).
QList<qsizetype> orderedMembers(const Figure &figure, const QList<AnalysisFigureCardEntry> &members,
    AnalysisWorkspaceMode mode, const FigureCatalogInput &state)
{
    QList<qsizetype> order(members.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    const std::optional<QList<AnalysisCardRef>> &parentOrder = figure.layerPresentation.parentOrder;
    if (parentOrder && !parentOrder->isEmpty()) {
        // The stored order decides; a card listed twice stands at its first place, and the
        // members it does not list follow in member order.
        QHash<AnalysisCardRef, qsizetype> places;
        for (qsizetype i = 0; i < parentOrder->size(); ++i) {
            if (!places.contains((*parentOrder)[i]))
                places.insert((*parentOrder)[i], i);
        }
        QList<qsizetype> keys(members.size());
        for (qsizetype p = 0; p < members.size(); ++p)
            keys[p] = places.value(members[p].ref, parentOrder->size() + p);
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
        return order;
    }
    switch (mode) {
    case AnalysisWorkspaceMode::xy: {
        QList<std::array<int, 3>> positions;
        for (qsizetype p = 0; p < members.size(); ++p)
            positions.push_back(legacyXYPaintPosition(members[p].ref, state, static_cast<int>(p)));
        std::stable_sort(
            order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return positions[a] > positions[b]; });
        break;
    }
    case AnalysisWorkspaceMode::charts: {
        QList<ChartsPosition> positions;
        for (qsizetype p = 0; p < members.size(); ++p)
            positions.push_back(chartsPaintPosition(members[p].ref, state, static_cast<int>(p)));
        std::stable_sort(order.begin(), order.end(),
            [&](qsizetype a, qsizetype b) { return stacksAbove(positions[a], positions[b]); });
        break;
    }
    default:
        std::reverse(order.begin(), order.end());
        break;
    }
    return order;
}

const Plot3DCard *particlePlot(const QUuid &plotId, const FigureCatalogInput &state)
{
    const Plot3DCard *plot = firstWithId(state.plot3DCards, plotId);
    return plot && plot->sceneContentKind == Plot3DSceneContentKind::animatedParticles ? plot : nullptr;
}

const Plot3DScatterCard *particleCardOf(const QUuid &plotId, const FigureCatalogInput &state)
{
    for (const Plot3DScatterCard &scatter : state.plot3DScatterCards) {
        if (scatter.sourcePlot3DCardId == plotId && scatter.isAnimatedParticleCard)
            return &scatter;
    }
    return nullptr;
}

/// Each 3D plot followed by its own layers; a particle plot's particle card is drawn as the
/// plot's own layer and gets no row; members of no listed 3D plot are dropped.
QList<qsizetype> grouped3DLayers(
    const QList<qsizetype> &order, const QList<AnalysisFigureCardEntry> &members, const FigureCatalogInput &state)
{
    QList<qsizetype> grouped;
    for (const qsizetype plotIndex : order) {
        const AnalysisCardRef &plot = members[plotIndex].ref;
        if (plot.kind != K::plot3D)
            continue;
        grouped.push_back(plotIndex);
        const bool particles = particlePlot(plot.cardUUID, state) != nullptr;
        for (const qsizetype child : order) {
            const AnalysisCardRef &ref = members[child].ref;
            if (state.sourcePlot3DCardID(ref) != plot.cardUUID)
                continue;
            if (particles && ref.kind == K::plot3DScatter) {
                const Plot3DScatterCard *scatter = firstWithId(state.plot3DScatterCards, ref.cardUUID);
                if (scatter && scatter->isAnimatedParticleCard)
                    continue;
            }
            grouped.push_back(child);
        }
    }
    return grouped;
}

} // namespace

QString FigureLayerCatalog::title(const AnalysisCardRef &card, const FigureCatalogInput &state)
{
    if (const std::optional<FigureCardRef> xy = card.xyWorkspaceRef())
        return figureCardDisplayTitle(*xy, state);
    const QUuid &id = card.cardUUID;
    switch (card.kind) {
    case K::heatMap:
        return titleOf(state.heatMapCards, id, "Heat map", [](const HeatMapCard &heat) {
            return heat.purpose == HeatMapCardPurpose::spectrogram ? QStringLiteral("Spectrogram")
                                                                   : QStringLiteral("Heat map");
        });
    case K::heatMapFit:
        return titleOf(state.heatMapFitCards, id, "Heat map fit", [](const HeatMapFitCard &fit) {
            return fit.fitDomain == HeatMapFitDomain::density ? QStringLiteral("2D Density Fit")
                                                              : QStringLiteral("2D Gaussian Surface Fit");
        });
    case K::heatMapCustomFit:
        return titleOf(state.heatMapCustomFitCards, id, "Heat map custom fit", [](const HeatMapCustomFitCard &fit) {
            return fit.fitDomain == HeatMapFitDomain::density ? QStringLiteral("Custom Density Fit")
                                                              : QStringLiteral("Custom Surface Fit");
        });
    case K::plot3DScatter:
        return titleOf(state.plot3DScatterCards, id, "Scatter", [](const Plot3DScatterCard &c) { return c.title; });
    case K::plot3DLine:
        return titleOf(state.plot3DLineCards, id, "Trajectory", [](const Plot3DLineCard &c) { return c.title; });
    case K::pieDonutChart:
        return titleOf(state.pieDonutChartCards, id, "Chart", [](const PieDonutChartCard &c) { return c.title; });
    case K::distributionChart:
        return titleOf(
            state.distributionChartCards, id, "Distribution", [](const DistributionChartCard &c) { return c.title; });
    case K::animatedField:
        return QStringLiteral("Heat map");
    case K::plot3DFit:
        return QStringLiteral("3D plot fit");
    case K::plot3DCustomFit:
        return QStringLiteral("3D plot custom fit");
    case K::correlationMatrix:
        return QStringLiteral("Correlation matrix");
    default:
        return {};
    }
}

QList<FigureLayerRow> FigureLayerCatalog::rows(const QUuid &figureID, const FigureCatalogInput &state)
{
    const Figure *figure = state.figure(figureID);
    if (!figure)
        return {};
    const QList<AnalysisFigureCardEntry> members = FigureLayerCatalog::members(figureID, state);
    const ResolvedSeriesColors resolved = resolvedSeriesColors(figureID, state);
    const AnalysisWorkspaceMode mode = state.analysisWorkspaceMode(figureID);

    QList<qsizetype> order = orderedMembers(*figure, members, mode, state);
    if (mode == AnalysisWorkspaceMode::plot3D)
        order = grouped3DLayers(order, members, state);

    // The first entry of a card (and output) decides.
    const FigureLayerPresentation &presentation = figure->layerPresentation;
    QHash<AnalysisCardRef, bool> parentVisibility;
    for (const FigureParentPresentation &entry : presentation.parents) {
        if (!parentVisibility.contains(entry.card))
            parentVisibility.insert(entry.card, entry.isVisible);
    }
    QHash<FigureLayerID, bool> outputVisibility;
    for (const FigureOutputPresentation &entry : presentation.outputs) {
        const FigureLayerID id {figureID, entry.card, entry.output};
        if (!outputVisibility.contains(id))
            outputVisibility.insert(id, entry.isVisible);
    }
    const QHash<AnalysisCardRef, QString> numberedTitles = numberedHeatMapFitTitles(members, state);

    QList<FigureLayerRow> rows;
    rows.reserve(order.size());
    for (const qsizetype index : std::as_const(order)) {
        const AnalysisFigureCardEntry &member = members[index];
        const AnalysisCardRef &card = member.ref;
        const bool parentVisible = parentVisibility.value(card, member.isVisible);

        // A particle plot shows the colour resolved for its particle card.
        AnalysisCardRef colorOwner = card;
        if (card.kind == K::plot3D && particlePlot(card.cardUUID, state)) {
            if (const Plot3DScatterCard *particles = particleCardOf(card.cardUUID, state))
                colorOwner = {K::plot3DScatter, particles->id};
        }

        FigureLayerRow row;
        row.id = {figureID, card, std::nullopt};
        row.title = numberedTitles.value(card, title(card, state));
        row.kind = card.kind;
        row.isVisible = parentVisible;
        for (const Output &output : outputs(card, state)) {
            FigureLayerOutputRow outputRow;
            outputRow.id = {figureID, card, output.key};
            const bool ownVisible = outputVisibility.value(outputRow.id, output.legacyVisible);
            // A heat map's main output is the card layer itself.
            if (card.kind == K::heatMap && output.key.kind == FigureOutputKey::Kind::primary) {
                outputRow.visibilityID = row.id;
                outputRow.isVisible = parentVisible;
                outputRow.preferredVisibility = parentVisible;
            } else {
                outputRow.visibilityID = outputRow.id;
                outputRow.isVisible = parentVisible && ownVisible;
                outputRow.preferredVisibility = ownVisible;
            }
            outputRow.color = resolved.value({figureID, colorOwner, output.key}, output.color);
            outputRow.title = output.title;
            outputRow.isReady = output.ready;
            outputRow.contributesToAutoRange = output.rangeReady.value_or(output.ready);
            outputRow.hasDrawableStyle = output.drawable;
            outputRow.showInLegend = output.legend;
            outputRow.editorSection = output.section;
            outputRow.hierarchyDepth = output.hierarchyDepth;
            row.outputs.push_back(outputRow);
        }
        if (const std::optional<QUuid> plot = state.sourcePlot3DCardID(card)) {
            row.parentCard = AnalysisCardRef {K::plot3D, *plot};
            row.parentTitle = title(*row.parentCard, state);
            row.hierarchyDepth = 1;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace korvane::model
