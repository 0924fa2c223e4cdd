// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// A state with one figure and the XY plot view over it, its appearance bound to a value the
// test edits, with diagnostics counters and a layer interaction attached.

#include "model/figure/Figure.h"
#include "model/figure/FigureState.h"
#include "ui/xy/FigurePlotView.h"

#include "state/core/AppStateTestSupport.h"

#include <memory>

namespace korvane::test {

struct XYPlotBench
{
    /// The figure starts without a stored layer order, so layers paint in their default order.
    XYPlotBench()
    {
        editFigure([](model::Figure &figure) { figure.layerPresentation.parentOrder.reset(); });
    }

    StateHarness harness;
    state::AppState &appState = harness.make();
    QUuid figureId = appState.figure().activeFigureId();
    render::FigurePlotPerformanceDiagnostics diagnostics;
    ui::FigureLayerInteraction interaction;
    model::ChartAppearanceSettings appearance;
    std::unique_ptr<ui::FigurePlotView> view = makeView();

    std::unique_ptr<ui::FigurePlotView> makeView()
    {
        auto made = std::make_unique<ui::FigurePlotView>(appState);
        made->workspaceId = figureId;
        made->ui = ui::bindingTo(appearance);
        made->performanceDiagnostics = &diagnostics;
        made->layerInteraction = &interaction;
        return made;
    }

    /// A variable of @p values, appended to the state.
    QUuid addVariable(const char *name, const QList<double> &values)
    {
        model::Variable made = variable(name);
        made.setData(values);
        appState.variables.edit([&](QList<model::Variable> &variables) { variables.append(made); });
        return made.id;
    }

    /// Puts the card into the figure and the view's selection.
    void attach(model::FigureCardKind kind, const QUuid &id)
    {
        appState.figure().addCardToFigure(figureId, {kind, id});
        view->selectedCards.insert({kind, id});
    }

    /// An XY card of @p x against @p y, appended to the state and attached.
    model::XYPlotCard addXYCard(const QUuid &x, const QUuid &y)
    {
        model::XYPlotCard card(x, y);
        card.isPlotted = true;
        appState.xyPlotCards.edit([&](QList<model::XYPlotCard> &cards) { cards.append(card); });
        attach(model::FigureCardKind::xy, card.id);
        return card;
    }

    void editXYCard(const QUuid &id, const std::function<void(model::XYPlotCard &)> &edit)
    {
        appState.xyPlotCards.edit([&](QList<model::XYPlotCard> &cards) {
            for (model::XYPlotCard &card : cards) {
                if (card.id == id)
                    edit(card);
            }
        });
    }

    void editFigure(const std::function<void(model::Figure &)> &edit) { appState.figure().updateActiveFigure(edit); }
};

/// Points 0...count-1 against a sine.
inline QList<double> ramp(int count, double scale = 1.0)
{
    QList<double> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(i * scale);
    return values;
}

} // namespace korvane::test
