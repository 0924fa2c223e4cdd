// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/appearance/ChartAppearanceSettings.h"
#include "model/coding/JsonFwd.h"
#include "model/workspace/AnalysisFigureCardEntry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

struct Figure;
struct HeatMapWorkspace;

/// The uniform view of a figure or a heat-map workspace: its cards, the focused card and the
/// plot's appearance. Computed on demand, never kept in the project document.
struct AnalysisWorkspace
{
    /// A new workspace with a fresh id and no focused card.
    AnalysisWorkspace();

    /// The id of the figure or heat-map workspace presented.
    QUuid id;
    QString name;
    QList<AnalysisFigureCardEntry> cardEntries;
    std::optional<AnalysisCardRef> focusedCardRef;
    ChartAppearanceSettings ui;

    friend bool operator==(const AnalysisWorkspace &, const AnalysisWorkspace &) = default;
};

/// The workspace view of the figure with @p id, else of the heat-map workspace with @p id,
/// else none; figures win when both share an id.
std::optional<AnalysisWorkspace> analysisWorkspaceSnapshot(
    const QList<Figure> &figures, const QList<HeatMapWorkspace> &heatMapWorkspaces, const QUuid &id);

/// All keys but focusedCardRef are required.
void encode(Json &out, const AnalysisWorkspace &value);
void decode(const Json &in, AnalysisWorkspace &value);

} // namespace korvane::model
