// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/workspace/AnalysisCardRef.h"

#include <QtCore/QList>

#include <optional>

namespace korvane::model {

/// The painting order of the fit overlays of one heat map.
namespace HeatMapFitPaintOrder {

/// @p existing (the overlays in their owner's order) ordered back to front by the stored
/// layer order @p parentOrder (front first): overlays it does not name go to the back in their
/// own order, the named ones follow with the first of @p parentOrder in front. Without a
/// stored order, @p existing is returned unchanged.
QList<AnalysisCardRef> backToFront(
    const QList<AnalysisCardRef> &existing, const std::optional<QList<AnalysisCardRef>> &parentOrder);

} // namespace HeatMapFitPaintOrder

} // namespace korvane::model
