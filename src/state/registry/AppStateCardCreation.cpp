// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureState.h"

namespace korvane::state {

namespace {

using model::CodableColor;
using model::FigureCardKind;

/// The two default colours of a new card: the next series colour of the figure, and the next
/// fit colour other than that one. Both are chosen before the card exists, so its own
/// colours never count as taken.
struct NewCardColors
{
    CodableColor series;
    CodableColor fit;
};

NewCardColors newCardColors(const QUuid &figureId, const model::FigureCatalogInput &input)
{
    namespace Catalog = model::FigureLayerCatalog;
    const CodableColor series = Catalog::nextDefaultSeriesColor(figureId, input, {}, Catalog::defaultSeriesPalette());
    const CodableColor fit = Catalog::nextDefaultSeriesColor(figureId, input, {series}, Catalog::defaultFitPalette());
    return {series, fit};
}

/// Appends @p card to @p list as one change; the reference of @p kind to it.
template <typename Card, typename List> model::FigureCardRef append(List &list, const Card &card, FigureCardKind kind)
{
    list.edit([&](auto &cards) { cards.append(card); });
    return {kind, card.id};
}

} // namespace

std::optional<model::FigureCardRef> AppState::createAndAttachXYCard(FigureCardKind kind, const QUuid &figureId)
{
    if (kind == FigureCardKind::plot3d)
        return std::nullopt;
    // A card made for a figure that does not exist would be saved with the project in no
    // figure at all: make none.
    const std::optional<model::Figure> figure = m_figure->figure(figureId);
    if (!figure)
        return std::nullopt;
    const bool wasEmpty = figure->cardEntries.isEmpty();
    const model::FigureCatalogInput input = catalogInput();
    const NewCardColors colors = newCardColors(figureId, input);

    model::FigureCardRef ref;
    switch (kind) {
    case FigureCardKind::xy:
    case FigureCardKind::dualAxis:
        // A dual-axis request adds an ordinary XY plot layer; only its usage event differs.
        ref = append(xyPlotCards, model::XYPlotCard(std::nullopt, std::nullopt, colors.series, colors.series),
            FigureCardKind::xy);
        break;
    case FigureCardKind::animatedLine: {
        model::AnimatedLineCard card;
        card.setColorData(colors.series);
        card.symbolColorData = colors.series;
        ref = append(animatedLineCards, card, kind);
        break;
    }
    case FigureCardKind::histogram: {
        model::HistogramCard card;
        model::FigureLayerCatalog::applyDefaultColors(card, figureId, input);
        ref = append(histogramCards, card, kind);
        break;
    }
    case FigureCardKind::histogramCustomFit: {
        model::HistogramCustomFitCard card;
        model::FigureLayerCatalog::applyDefaultColors(card, figureId, input);
        ref = append(histogramCustomFitCards, card, kind);
        break;
    }
    case FigureCardKind::analysis: {
        model::FitCard card;
        card.colorData = colors.series;
        card.fitLineColorData = colors.fit;
        ref = append(analysisFitCards, card, kind);
        break;
    }
    case FigureCardKind::auc: {
        model::AUCCard card;
        card.lineColorData = colors.series;
        card.fillColorData = colors.series;
        ref = append(aucCards, card, kind);
        break;
    }
    case FigureCardKind::cdf: {
        model::CDFCard card;
        card.colorData = colors.series;
        card.fitLineColorData = colors.fit;
        ref = append(cdfCards, card, kind);
        break;
    }
    case FigureCardKind::xminDiagnostic: {
        model::XminDiagnosticCard card;
        model::FigureLayerCatalog::applyDefaultColors(card, figureId, input);
        ref = append(xminDiagnosticCards, card, kind);
        break;
    }
    case FigureCardKind::fssCollapse: {
        model::FSSCollapseCard card;
        model::FigureLayerCatalog::applyDefaultColors(card, figureId, input);
        ref = append(fssCollapseCards, card, kind);
        break;
    }
    case FigureCardKind::esScaling: {
        model::ESFitCard card;
        model::FigureLayerCatalog::applyDefaultColors(card, figureId, input);
        ref = append(esScalingFitCards, card, kind);
        break;
    }
    case FigureCardKind::psd: {
        model::PSDCard card;
        card.colorData = colors.series;
        card.fitLineColorData = colors.fit;
        ref = append(psdCards, card, kind);
        break;
    }
    case FigureCardKind::peakFit: {
        model::PeakFitCard card;
        card.colorData = colors.series;
        card.fitLineColorData = colors.fit;
        card.markerColorData = colors.fit;
        ref = append(peakFitCards, card, kind);
        break;
    }
    case FigureCardKind::plot3d:
        return std::nullopt;
    }

    addCardToFigure(figureId, ref,
        kind == FigureCardKind::dualAxis ? std::optional<FigureCardKind>(kind) : std::optional<FigureCardKind>());

    // A figure that starts with a spectrum gets the spectrum's axis titles, unless its titles
    // were changed from the defaults.
    if (kind == FigureCardKind::psd && wasEmpty && m_figure->figureIndex(figureId)) {
        model::ChartAppearanceSettings ui = figureUIFor(figureId);
        if (ui.xAxisLabel == u"x")
            ui.xAxisLabel = QStringLiteral("log10(Frequency)");
        if (ui.yAxisLabel == u"y")
            ui.yAxisLabel = QStringLiteral("log10(PSD)");
        setFigureUI(ui, figureId);
    }
    return ref;
}

} // namespace korvane::state
