// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/Figure.h"

#include "model/workspace/AnalysisWorkspace.h"

namespace korvane::model {

AnalysisWorkspace Figure::analysisWorkspace() const
{
    AnalysisWorkspace workspace;
    workspace.id = id;
    workspace.name = name;
    workspace.ui = ui;
    workspace.cardEntries.reserve(cardEntries.size());
    for (const FigureCardEntry &entry : cardEntries)
        workspace.cardEntries.push_back(AnalysisFigureCardEntry(entry.ref.analysisRef(), entry.isVisible));
    return workspace;
}

} // namespace korvane::model
