// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"
#include "state/layers/RerunUndoStep_p.h"

namespace korvane::state {

namespace {

/// The legend may hang out of the canvas by at most half its size on each side.
double clampedToCanvas(double wanted, double legendExtent, double canvasExtent)
{
    const double half = legendExtent / 2.0;
    return std::min(std::max(-half, canvasExtent - half), std::max(-half, wanted));
}

} // namespace

void AppState::setCorrelationLegendAxes(
    const QUuid &cardID, std::optional<double> x, std::optional<double> y, UndoManager *undoManager)
{
    if ((!x && !y) || !correlationLiveLegendLayout)
        return;
    const std::optional<qsizetype> index = model::indexWithId(correlationMatrixCards(), cardID);
    if (!index)
        return;
    const model::CorrelationLiveLegendLayout live
        = correlationLiveLegendLayout(correlationMatrixCards()[*index], variables());
    const model::CorrelationLegendResolution &resolution = live.resolution;
    const model::CorrelationCanvasOffset position {
        clampedToCanvas(x.value_or(resolution.origin.x()), resolution.size.width(), live.canvasSize.width()),
        clampedToCanvas(y.value_or(resolution.origin.y()), resolution.size.height(), live.canvasSize.height())};
    // A shortened bar becomes the card's bar height.
    const double height = resolution.barHeightOverride.value_or(correlationMatrixCards()[*index].legendHeight);
    restoreCorrelationLegendGeometry(cardID, position, height, undoManager);
}

void AppState::restoreCorrelationLegendGeometry(const QUuid &cardID,
    const std::optional<model::CorrelationCanvasOffset> &position, double height, UndoManager *undoManager)
{
    const std::optional<qsizetype> index = model::indexWithId(correlationMatrixCards(), cardID);
    if (!index)
        return;
    const model::CorrelationMatrixCard &card = correlationMatrixCards()[*index];
    const std::optional<model::CorrelationCanvasOffset> oldPosition = card.legendPosition;
    const double oldHeight = card.legendHeight;
    if (oldPosition == position && oldHeight == height)
        return;
    correlationMatrixCards.edit(
        [&](QList<model::CorrelationMatrixCard> &cards) { cards[*index].legendPosition = position; });
    correlationMatrixCards.edit(
        [&](QList<model::CorrelationMatrixCard> &cards) { cards[*index].legendHeight = height; });
    if (!undoManager)
        return;
    registerRerun(
        *undoManager,
        [cardID, oldPosition, oldHeight](AppState &state, UndoManager *manager) {
            state.restoreCorrelationLegendGeometry(cardID, oldPosition, oldHeight, manager);
        },
        QStringLiteral("Move Correlation Colorbar"));
}

} // namespace korvane::state
