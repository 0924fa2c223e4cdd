// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// A small workspace for the layer operations: the active figure holds an XY card and a CDF
// card (data and fit outputs); more figures, cards and heat-map workspaces are added per test.

#include "state/core/AppStateTestSupport.h"
#include "state/undo/UndoManager.h"

#include "common/ModelTestSupport.h"

namespace korvane::test {

using model::AnalysisCardKind;
using model::AnalysisCardRef;
using model::FigureLayerID;
using model::FigureOutputKey;
using OutputKind = model::FigureOutputKey::Kind;

class LayerTest : public AppStateTest
{
protected:
    LayerTest()
    {
        appState.xyPlotCards.set({xy});
        appState.cdfCards.set({cdf});
        appState.addCardToFigure(figureId, {model::FigureCardKind::xy, xy.id});
        appState.addCardToFigure(figureId, {model::FigureCardKind::cdf, cdf.id});
    }

    model::Figure figure(const QUuid &id) const { return *figures.figure(id); }
    model::Figure figure() const { return figure(figureId); }
    void edit(const QUuid &id, const std::function<void(model::Figure &)> &change)
    {
        QList<model::Figure> list = figures.figures();
        change(list[*figures.figureIndex(id)]);
        figures.setFigures(list);
    }
    void edit(const std::function<void(model::Figure &)> &change) { edit(figureId, change); }

    /// A new figure in @p mode, not active.
    QUuid addFigure(model::AnalysisWorkspaceMode mode)
    {
        const QUuid id = figures.addFigure(QStringLiteral("Other"), {}).id;
        appState.analysisWorkspaceModes.edit([&](auto &modes) { modes.insert(id, mode); });
        return id;
    }

    /// What the project document stores of the figures, in the document's own coding: the
    /// stand-in for the document fingerprint when an undo must give back the same workspace.
    QByteArray document() const
    {
        model::Json stored = model::Json::array();
        for (const model::Figure &each : figures.figures())
            stored.push_back(model::toJson(each));
        return compact(stored);
    }

    state::UndoManager &undo = appState.undoManager();
    const QUuid figureId = figures.figures().first().id;
    const model::XYPlotCard xy;
    const model::CDFCard cdf;
    const AnalysisCardRef xyRef {AnalysisCardKind::xy, xy.id};
    const AnalysisCardRef cdfRef {AnalysisCardKind::cdf, cdf.id};
};

} // namespace korvane::test
