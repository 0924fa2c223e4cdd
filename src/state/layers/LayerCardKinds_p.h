// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Which cards the layer operations treat alike, and figure membership.

#include "model/figure/FigureLayerCatalog.h"
#include "model/workspace/AnalysisCardKind.h"

namespace korvane::state {

/// The layer cards of a 3D scene: scatter, line, fit and custom fit.
inline bool isPlot3DLayerKind(model::AnalysisCardKind kind)
{
    using model::AnalysisCardKind;
    return kind == AnalysisCardKind::plot3DScatter || kind == AnalysisCardKind::plot3DLine
        || kind == AnalysisCardKind::plot3DFit || kind == AnalysisCardKind::plot3DCustomFit;
}

/// The kinds a figure holds as supplemental entries: the 3D layer cards and the chart cards.
inline bool isSupplementalKind(model::AnalysisCardKind kind)
{
    using model::AnalysisCardKind;
    return isPlot3DLayerKind(kind) || kind == AnalysisCardKind::correlationMatrix
        || kind == AnalysisCardKind::pieDonutChart || kind == AnalysisCardKind::distributionChart;
}

/// Whether the card is one of the figure's member layers.
inline bool isFigureMember(
    const QUuid &figureID, const model::AnalysisCardRef &ref, const model::FigureCatalogInput &input)
{
    const QList<model::AnalysisFigureCardEntry> members = model::FigureLayerCatalog::members(figureID, input);
    return std::any_of(members.cbegin(), members.cend(),
        [&](const model::AnalysisFigureCardEntry &member) { return member.ref == ref; });
}

} // namespace korvane::state
