// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The layer test workspace with what removals and deletions touch beyond the figures, and the
// undo round trip every removal must pass.

#include "state/layers/LayerTestSupport.h"

#include "model/figure/FigureState.h"

namespace korvane::test {

using model::HeatMapPlotRef;
using PlotKind = model::HeatMapPlotRef::Kind;

inline HeatMapPlotRef staticPlot(const QUuid &id)
{
    return {PlotKind::staticHeatMap, id};
}

/// The names the history shows on the way back of a change, when the steps that undo and redo
/// it name their own actions (none: the change's own name).
struct WayBackNames
{
    const char *redo = nullptr;
    const char *undoAfterRedo = nullptr;
};

class RemovalTest : public LayerTest
{
protected:
    /// The content removals change, in the document's own coding: figures with their
    /// selections and focus, the cards of every kind they touch, the heat-map workspaces and
    /// the charts selection. The stand-in for the document fingerprint.
    QByteArray content() const
    {
        model::Json stored = model::Json::object();
        stored["figures"] = model::toJson(figures.figures());
        model::Json selections = model::Json::object();
        for (auto entry = figures.figureSelections().cbegin(); entry != figures.figureSelections().cend(); ++entry) {
            QStringList ids;
            for (const model::FigureCardRef &ref : entry.value())
                ids.append(ref.id());
            ids.sort();
            selections[entry.key().toString().toStdString()] = model::toJson(ids);
        }
        stored["selections"] = selections;
        stored["focusedLayers"] = model::toJson(figures.figureFocusedLayers());
        stored["focusedCards"] = model::toJson(figures.figureFocusedCards());
        stored["heatMapCards"] = model::toJson(appState.heatMapCards());
        stored["heatMapFitCards"] = model::toJson(appState.heatMapFitCards());
        stored["heatMapCustomFitCards"] = model::toJson(appState.heatMapCustomFitCards());
        stored["animatedFieldCards"] = model::toJson(appState.animatedFieldCards());
        stored["heatMapWorkspaces"] = model::toJson(appState.heatMapWorkspaces());
        stored["plot3DCards"] = model::toJson(appState.plot3DCards());
        stored["plot3DScatterCards"] = model::toJson(appState.plot3DScatterCards());
        stored["plot3DLineCards"] = model::toJson(appState.plot3DLineCards());
        stored["correlationMatrixCards"] = model::toJson(appState.correlationMatrixCards());
        stored["pieDonutChartCards"] = model::toJson(appState.pieDonutChartCards());
        stored["distributionChartCards"] = model::toJson(appState.distributionChartCards());
        stored["selectedChartsCardRef"] = model::toJson(appState.selectedChartsCardRef());
        return compact(stored);
    }

    /// The content before a change, after it and after its undo.
    struct RoundTrip
    {
        QByteArray before;
        QByteArray after;
        QByteArray undone;
    };

    /// Runs @p change with the history and checks its way back: undo, redo and undo again
    /// alternate under @p actionName (or the @p wayBack names), both undos give back the same
    /// content and the redo the content after the change (unless @p redoMakesNewCards: a redo
    /// that runs the removal again may make cards afresh).
    RoundTrip roundTrip(const std::function<void()> &change, const char *actionName, bool redoMakesNewCards = false,
        WayBackNames wayBack = WayBackNames())
    {
        RoundTrip trip;
        trip.before = content();
        change();
        trip.after = content();
        EXPECT_NE(trip.after, trip.before);
        const QString name = QString::fromUtf8(actionName);
        EXPECT_EQ(undo.undoActionName(), name);
        undo.undo();
        trip.undone = content();
        EXPECT_EQ(undo.redoActionName(), QString::fromUtf8(wayBack.redo ? wayBack.redo : actionName));
        undo.redo();
        if (!redoMakesNewCards) {
            EXPECT_EQ(content(), trip.after);
        }
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(wayBack.undoAfterRedo ? wayBack.undoAfterRedo : actionName));
        undo.undo();
        EXPECT_EQ(content(), trip.undone);
        return trip;
    }

    /// A round trip whose undo gives back exactly the content from before the change.
    void changesAndUndoes(const std::function<void()> &change, const char *actionName, WayBackNames wayBack = WayBackNames())
    {
        const RoundTrip trip = roundTrip(change, actionName, false, wayBack);
        EXPECT_EQ(trip.undone, trip.before);
    }

    /// A figure in the heat-map mode, active, whose workspace shows @p cards in order (added to
    /// the state when missing), the first one as its active plot; its layers are normalised.
    QUuid addHeatMapFigure(const QList<model::HeatMapCard> &cards)
    {
        const QUuid id = addFigure(model::AnalysisWorkspaceMode::heatMap);
        for (const model::HeatMapCard &card : cards) {
            if (!model::firstWithId(appState.heatMapCards(), card.id))
                appState.heatMapCards.edit([&](auto &list) { list.append(card); });
        }
        appState.ensureHeatMapWorkspace(id);
        appState.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
            model::HeatMapWorkspace &workspace = workspaces[*model::indexWithId(workspaces, id)];
            for (const model::HeatMapCard &card : cards)
                workspace.plotRefs.append(staticPlot(card.id));
            if (!cards.isEmpty())
                workspace.activePlotRef = staticPlot(cards.first().id);
        });
        appState.normalizeFigureLayers(id);
        return id;
    }

    const model::HeatMapWorkspace &workspace(const QUuid &id) const
    {
        return *model::firstWithId(appState.heatMapWorkspaces(), id);
    }
    std::optional<model::FigureLayerID> focusOf(const QUuid &id) const
    {
        const auto found = figures.figureFocusedLayers().constFind(id);
        return found == figures.figureFocusedLayers().cend() ? std::nullopt : std::optional(*found);
    }
};

} // namespace korvane::test
