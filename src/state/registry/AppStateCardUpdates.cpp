// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

namespace korvane::state {

namespace {

using model::FigureCardKind;

template <typename Card>
void updateCard(AppState &state, AppState::Observed<QList<Card>> &cards, FigureCardKind kind, const QUuid &id,
    const std::function<void(Card &)> &mutate)
{
    state.reconcileVariablesPanelScopeAroundCardMutation({kind, id}, [&] {
        const auto found
            = std::find_if(cards().cbegin(), cards().cend(), [&](const Card &card) { return card.id == id; });
        if (found == cards().cend())
            return;
        const qsizetype index = found - cards().cbegin();
        cards.edit([&](QList<Card> &list) { mutate(list[index]); });
        // Whatever the change did, the card views draw again.
        state.analysisCardsRenderVersion.bump();
    });
}

} // namespace

void AppState::updateXYPlotCard(const QUuid &id, const std::function<void(model::XYPlotCard &)> &mutate)
{
    updateCard(*this, xyPlotCards, FigureCardKind::xy, id, mutate);
}

void AppState::updateAnimatedLineCard(const QUuid &id, const std::function<void(model::AnimatedLineCard &)> &mutate)
{
    updateCard(*this, animatedLineCards, FigureCardKind::animatedLine, id, mutate);
}

void AppState::updateHistogramCard(const QUuid &id, const std::function<void(model::HistogramCard &)> &mutate)
{
    updateCard(*this, histogramCards, FigureCardKind::histogram, id, mutate);
}

void AppState::updateHistogramCustomFitCard(
    const QUuid &id, const std::function<void(model::HistogramCustomFitCard &)> &mutate)
{
    updateCard(*this, histogramCustomFitCards, FigureCardKind::histogramCustomFit, id, mutate);
}

void AppState::updateAnalysisFitCard(const QUuid &id, const std::function<void(model::FitCard &)> &mutate)
{
    updateCard(*this, analysisFitCards, FigureCardKind::analysis, id, mutate);
}

void AppState::updateAUCCard(const QUuid &id, const std::function<void(model::AUCCard &)> &mutate)
{
    updateCard(*this, aucCards, FigureCardKind::auc, id, mutate);
}

void AppState::updateCDFCard(const QUuid &id, const std::function<void(model::CDFCard &)> &mutate)
{
    updateCard(*this, cdfCards, FigureCardKind::cdf, id, mutate);
}

void AppState::updateXminDiagnosticCard(const QUuid &id, const std::function<void(model::XminDiagnosticCard &)> &mutate)
{
    updateCard(*this, xminDiagnosticCards, FigureCardKind::xminDiagnostic, id, mutate);
}

void AppState::updateFSSCollapseCard(const QUuid &id, const std::function<void(model::FSSCollapseCard &)> &mutate)
{
    updateCard(*this, fssCollapseCards, FigureCardKind::fssCollapse, id, mutate);
}

void AppState::updateESScalingFitCard(const QUuid &id, const std::function<void(model::ESFitCard &)> &mutate)
{
    updateCard(*this, esScalingFitCards, FigureCardKind::esScaling, id, mutate);
}

void AppState::updatePSDCard(const QUuid &id, const std::function<void(model::PSDCard &)> &mutate)
{
    updateCard(*this, psdCards, FigureCardKind::psd, id, mutate);
}

void AppState::updatePeakFitCard(const QUuid &id, const std::function<void(model::PeakFitCard &)> &mutate)
{
    updateCard(*this, peakFitCards, FigureCardKind::peakFit, id, mutate);
}

} // namespace korvane::state
