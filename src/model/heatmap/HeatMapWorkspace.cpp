// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapWorkspace.h"

#include "model/workspace/AnalysisWorkspace.h"

namespace korvane::model {

QList<QUuid> HeatMapWorkspace::cardIds() const
{
    QList<QUuid> ids;
    for (const HeatMapPlotRef &ref : plotRefs) {
        if (ref.kind == HeatMapPlotRef::Kind::staticHeatMap)
            ids.push_back(ref.cardUUID);
    }
    return ids;
}

AnalysisWorkspace HeatMapWorkspace::analysisWorkspace() const
{
    AnalysisWorkspace workspace;
    workspace.id = id;
    workspace.name = name;
    for (const QUuid &cardId : cardIds())
        workspace.cardEntries.push_back(AnalysisFigureCardEntry({AnalysisCardKind::heatMap, cardId}, true));
    if (activePlotRef && activePlotRef->kind == HeatMapPlotRef::Kind::staticHeatMap)
        workspace.focusedCardRef = AnalysisCardRef {AnalysisCardKind::heatMap, activePlotRef->cardUUID};
    workspace.ui = ChartAppearanceSettings(QStringLiteral("X"), QStringLiteral("Y"));
    return workspace;
}

} // namespace korvane::model
