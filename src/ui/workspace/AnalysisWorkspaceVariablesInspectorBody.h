// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shared/VariablesPanelView.h"
#include "model/data/CategoricalVariable.h"
#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/figure/FigureInputUsage.h"
#include "model/figure/VariablesPanelScope.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// Stores @p scope as the variables-panel scope of the figure @p workspaceId; nothing without a
/// workspace id or for a figure that does not exist.
void setFigureVariablesPanelScope(
    state::AppState &appState, const std::optional<QUuid> &workspaceId, model::VariablesPanelScope scope);

/// The Variables section of a figure's inspector: every variable, derived function and text
/// category of the project, in the figure's scope, with the figure's uses of each input under
/// it. It gathers and groups the figure's input uses and sets up the variables panel for an
/// inspector section: no header, no scrolling of its own, no selection, and of the row actions
/// only deleting a derived function.
class AnalysisWorkspaceVariablesInspectorBody : public QWidget
{
    Q_OBJECT

public:
    AnalysisWorkspaceVariablesInspectorBody(state::AppState &appState, const std::optional<QUuid> &workspaceId,
        bool isScopeEditable, const std::optional<QString> &scopeLockedTooltip, QWidget *parent = nullptr);
    ~AnalysisWorkspaceVariablesInspectorBody() override;

    /// The figure's uses grouped by input, each group in the order the figure gives them.
    static QHash<model::FigureInputID, QList<model::FigureInputUse>> groupedUses(
        const QList<model::FigureInputUse> &uses);
    /// The panel's set-up now.
    VariablesPanelInputs panelInputs() const;
    /// The panel shown.
    QWidget *panel() const { return m_panel; }

private:
    void scheduleRefresh();
    void refresh();

    state::AppState &m_appState;
    std::optional<QUuid> m_workspaceId;
    bool m_isScopeEditable;
    std::optional<QString> m_scopeLockedTooltip;
    QPointer<QWidget> m_panel;
    QByteArray m_shownSignature;
    bool m_refreshScheduled = false;
};

} // namespace korvane::ui
