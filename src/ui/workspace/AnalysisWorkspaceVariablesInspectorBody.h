// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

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

/// How a variables panel is set up inside a figure's inspector: what it lists, what it shows
/// under each input, its scope, which row actions it offers (an empty action is not offered)
/// and how it reads and reports its collapsed sections.
struct AnalysisWorkspaceVariablesPanelInputs
{
    QList<model::Variable> variables;
    QList<model::DerivedFunction> derivedFunctions;
    QList<model::CategoricalVariable> categoricalVariables;
    std::optional<QSet<QUuid>> figureVariableIDs;
    /// In the figure-only scope, the inputs listed; none lists everything.
    std::optional<QSet<model::FigureInputID>> figureInputIDs;
    /// The view shown under an input's row; the panel owns it.
    std::function<QWidget *(const model::FigureInputID &)> inputUseRows;
    model::VariablesPanelScope scope = model::VariablesPanelScope::all;

    struct RowActions
    {
        std::function<void(const QUuid &)> onVariableTap;
        std::function<void(const QUuid &)> onVariableRename;
        std::function<void(const QUuid &)> onVariableDelete;
        std::function<void(const QUuid &)> onVariableRefresh;
        std::function<void(const QUuid &)> onCategoricalRename;
        std::function<void(const QUuid &)> onCategoricalDelete;
        std::function<void(const QUuid &)> onDerivedFunctionRefresh;
        std::function<void(const QUuid &)> onDerivedFunctionDelete;
    };
    RowActions rowActions;

    bool isScopeEditable = true;
    std::optional<QString> scopeLockedTooltip;
    std::function<void(model::VariablesPanelScope)> onScopeChange;
    bool isPinned = true;
    bool isPinControlVisible = false;
    bool showsHeader = false;
    bool showsTitle = false;
    bool usesScrollView = false;
    std::function<QSet<model::VariablesPanelSectionID>()> collapsedSectionIDs;
    std::function<void(model::VariablesPanelSectionID, bool)> onSectionCollapsedChange;
};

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
    AnalysisWorkspaceVariablesPanelInputs panelInputs() const;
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
