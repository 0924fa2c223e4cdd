// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// What the exports of one heat-map fit card share: the label that stands in for a blank
// `dataLabel` and the input variables its outputs name.

#include "model/heatmap/HeatMapCustomFitCard.h"
#include "model/heatmap/HeatMapFitCard.h"
#include "state/core/AppState.h"
#include "state/derived/DerivedOutputLookup_p.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::state {

/// "2D Gaussian Surface Fit" or "2D Density Fit", by the fit's domain.
inline QString heatMapFitDefaultLabel(const model::HeatMapFitCard &card)
{
    return card.fitDomain == model::HeatMapFitDomain::surface ? QStringLiteral("2D Gaussian Surface Fit")
                                                              : QStringLiteral("2D Density Fit");
}

/// "Custom Surface Fit" or "Custom Density Fit", by the fit's domain.
inline QString heatMapFitDefaultLabel(const model::HeatMapCustomFitCard &card)
{
    return card.fitDomain == model::HeatMapFitDomain::surface ? QStringLiteral("Custom Surface Fit")
                                                              : QStringLiteral("Custom Density Fit");
}

/// The card's x, y and z variable ids that are set, in this order.
inline QList<QUuid> heatMapFitInputIds(const model::HeatMapFitCardCommon &card)
{
    return presentIds({card.xVariableId, card.yVariableId, card.zVariableId});
}

/// The x and y variables a fit card names.
struct FitCoordinates
{
    model::Variable x;
    model::Variable y;
};

/// The card's x and y variables, when both ids are set and name variables.
inline std::optional<FitCoordinates> fitCoordinates(const AppState &state, const model::HeatMapFitCardCommon &card)
{
    const std::optional<model::Variable> x = card.xVariableId ? state.getVariable(*card.xVariableId) : std::nullopt;
    const std::optional<model::Variable> y = card.yVariableId ? state.getVariable(*card.yVariableId) : std::nullopt;
    if (!x || !y)
        return std::nullopt;
    return FitCoordinates {*x, *y};
}

/// A Gaussian fit card at its position with its variables.
struct GaussianFitInputs
{
    qsizetype index;
    model::HeatMapFitCard card;
    FitCoordinates coordinates;
};

/// The Gaussian fit card @p cardId and its variables, which its exports check first; none
/// without the card, and none after putting up @p noVariablesMessage without the variables.
inline std::optional<GaussianFitInputs> gaussianFitInputs(
    AppState &state, const QUuid &cardId, const QString &noVariablesMessage)
{
    const qsizetype index = indexOfId(state.heatMapFitCards(), cardId);
    if (index < 0)
        return std::nullopt;
    const model::HeatMapFitCard card = state.heatMapFitCards()[index];
    const std::optional<FitCoordinates> coordinates = fitCoordinates(state, card);
    if (!coordinates) {
        state.errorMessage.set(noVariablesMessage);
        return std::nullopt;
    }
    return GaussianFitInputs {index, card, *coordinates};
}

} // namespace korvane::state
