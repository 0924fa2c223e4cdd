// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/heatmap/HeatMapCard.h"
#include "model/results/HeatMapData.h"
#include "model/results/SpectrogramResult.h"

#include <QtCore/QList>

#include <functional>
#include <optional>

class QObject;

/// The heat-map chart's asynchronous grid preparation, beside the pure generation in
/// `model::HeatMapChart`.
namespace korvane::render::HeatMapChart {

/// Bins the card's points into its grid on a worker thread and hands the grid to @p done on
/// @p context's thread (not at all once @p context is gone). A card with a z function bins the
/// function's values at its points, sampled on the worker too; one whose function (of a surface
/// kind) or variables are missing, or cannot be sampled, gives the empty grid. A spectrogram
/// card's grid is made from @p spectrogramResult. Never fails.
void prepareGridData(const model::HeatMapCard &card, const QList<model::Variable> &variables,
    const QList<model::DerivedFunction> &derivedFunctions,
    const std::optional<model::SpectrogramResult> &spectrogramResult, QObject *context,
    std::function<void(model::HeatMapData)> done);

} // namespace korvane::render::HeatMapChart
