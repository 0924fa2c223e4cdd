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

namespace korvane::state {

/// The heat-map chart's grid preparation as the surface fits and the figure export use it:
/// builds the grid of @p card over @p variables and @p derivedFunctions (a spectrogram card's
/// from @p spectrogramResult; no frozen function, no source key) and hands it to @p done once,
/// on the main thread. The chart, a higher layer, provides it; the state only calls it.
using HeatMapGridPreparation = std::function<void(const model::HeatMapCard &card,
    const QList<model::Variable> &variables, const QList<model::DerivedFunction> &derivedFunctions,
    const std::optional<model::SpectrogramResult> &spectrogramResult, std::function<void(model::HeatMapData)> done)>;

} // namespace korvane::state
