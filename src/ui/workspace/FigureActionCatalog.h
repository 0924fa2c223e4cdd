// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureCardRef.h"
#include "ui/workspace/AnalysisWorkspaceHeaderActionStore.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

namespace korvane::ui {

/// One choice of an XY figure's add-plot or run-analysis panel.
struct FigureActionItem
{
    /// Stable; ends the item button's automation identifier.
    QString id;
    QString title;
    QString systemImage;
    QString helpText;
    std::optional<QString> wikiPageID;
    AnalysisWorkspaceHeaderActionAvailability availability;
    model::FigureCardKind kind = model::FigureCardKind::xy;
    std::function<void()> perform;
};

/// The fixed content of an XY figure's two transient panels: two plot layers to add and nine
/// analyses to run, each adding a card of its kind.
struct FigureActionCatalog
{
    QList<FigureActionItem> addPlotItems;
    QList<FigureActionItem> runAnalysisItems;

    /// The ids of the run-analysis items, in order.
    static const QStringList &runAnalysisItemIDs();

    /// Both groups; every item's `perform` calls @p onAddCard with its kind, then
    /// @p closeTransientPanel.
    static FigureActionCatalog make(
        const std::function<void(model::FigureCardKind)> &onAddCard, const std::function<void()> &closeTransientPanel);

    const QList<FigureActionItem> &items(AnalysisWorkspaceHeaderActionKind kind) const
    {
        return kind == AnalysisWorkspaceHeaderActionKind::addPlot ? addPlotItems : runAnalysisItems;
    }
};

} // namespace korvane::ui
