// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/Variable.h"
#include "model/heatmap/HeatMapCard.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

/// What a heat-map chart refers to beyond its card: the workspace whose annotations it shows
/// and the variables its Python trace entries record.
namespace korvane::model::HeatMapChart {

/// The first of: the given workspace, the first workspace holding the card, the active one.
std::optional<QUuid> resolvedAnnotationWorkspaceId(const std::optional<QUuid> &given,
    const std::optional<QUuid> &workspaceContainingCard, const std::optional<QUuid> &activeWorkspace);

/// The annotation store's key of a heat-map workspace: "heatMap:" and its upper-case UUID.
QString annotationKey(const QUuid &workspaceId);

/// The card's referenced variables found in @p applicationVariables, in the card's order, each
/// once; ids matching no variable are skipped.
QList<Variable> traceVariables(const HeatMapCard &card, const QList<Variable> &applicationVariables);

} // namespace korvane::model::HeatMapChart
