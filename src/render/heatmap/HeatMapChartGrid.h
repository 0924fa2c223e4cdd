// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/heatmap/HeatMapCard.h"
#include "model/results/HeatMapData.h"

#include <QtCore/QList>

#include <functional>

class QObject;

/// The heat-map chart's asynchronous grid preparation, beside the pure generation in
/// `model::HeatMapChart`.
namespace korvane::render::HeatMapChart {

/// Bins the card's points into its grid on a worker thread and hands the grid to @p done on
/// @p context's thread (not at all once @p context is gone). A card whose z values come from
/// a surface function, and a spectrogram card, give the empty grid until their sampling is
/// available here. Never fails: every failure yields the empty grid.
void prepareGridData(const model::HeatMapCard &card, const QList<model::Variable> &variables,
    const QList<model::DerivedFunction> &derivedFunctions, QObject *context,
    std::function<void(model::HeatMapData)> done);

} // namespace korvane::render::HeatMapChart
