// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/Figure.h"
#include "ui/workspace/AnalysisWorkspaceHeaderActionStore.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

class AnalysisWorkspaceFigureContainer;

/// The frame of an XY figure until its figure view exists: the figure container with the layer
/// editor in its drawer, rails and the four inspector sections (Variables filled); a canvas
/// chrome whose content names the figure, shows the empty state while there is nothing to
/// draw and opens the add-plot and run-analysis panels; and the figure's header actions in the
/// store.
/// Choosing an item of a panel adds its card through @p onAddCard.
class XYFigureWorkspaceStandIn : public QWidget
{
    Q_OBJECT

public:
    XYFigureWorkspaceStandIn(state::AppState &state, const QUuid &workspaceId,
        AnalysisWorkspaceHeaderActionStore *store, const std::optional<QString> &figurePanelCoordinateSpaceName,
        std::function<void(model::FigureCardKind)> onAddCard, QWidget *parent = nullptr);
    ~XYFigureWorkspaceStandIn() override;

    AnalysisWorkspaceFigureContainer *container() const { return m_container; }
    /// "Add Series" and "Run Analysis", which open the panels.
    QAbstractButton *actionButton(AnalysisWorkspaceHeaderActionKind kind) const;

private:
    void registerHeaderActions();
    void followActivePanel();
    void closeTransientActionPanel();
    QWidget *buildContent();
    void refreshEmptyState();
    QWidget *buildDrawer();
    QWidget *buildTransientPanel(AnalysisWorkspaceHeaderActionKind kind);
    /// Changes the figure through a copy of the figure list; nothing for a missing figure.
    void editFigure(const std::function<void(model::Figure &)> &edit);

    state::AppState &m_state;
    QUuid m_workspaceId;
    QPointer<AnalysisWorkspaceHeaderActionStore> m_store;
    std::optional<QString> m_coordinateSpaceName;
    std::function<void(model::FigureCardKind)> m_onAddCard;
    AnalysisWorkspaceFigureContainer *m_container = nullptr;
    QPointer<QAbstractButton> m_addPlot;
    QPointer<QAbstractButton> m_runAnalysis;
    QPointer<QWidget> m_emptyState;
    int m_leftPanelExpandRequest = 0;
};

} // namespace korvane::ui
