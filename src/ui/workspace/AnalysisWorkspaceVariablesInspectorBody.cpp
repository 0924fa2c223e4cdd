// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceVariablesInspectorBody.h"

#include "model/coding/StoredEnum.h"
#include "model/figure/FigureState.h"
#include "state/core/AppState.h"
#include "ui/workspace/FigureInputUseRows.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QTimer>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

/// The one place the inspector's variables panel is made.
QWidget *makeVariablesPanel(const VariablesPanelInputs &inputs)
{
    return new VariablesPanelView(inputs);
}

/// What the panel is built from, short of the use rows' own state: when it is unchanged the
/// panel stays and its use rows follow the state themselves.
QByteArray panelSignature(const VariablesPanelInputs &inputs, const QList<model::FigureInputUse> &uses)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&](const QString &text) {
        hash.addData(text.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
    };
    add(QString::number(static_cast<int>(inputs.scope)));
    add(inputs.figureInputIDs ? QStringLiteral("ids") : QStringLiteral("all"));
    for (const model::FigureInputUse &use : uses)
        add(QString::number(qHash(use)) + use.role);
    for (const model::Variable &variable : inputs.variables)
        add(variable.id.toString() + variable.name);
    for (const model::DerivedFunction &function : inputs.derivedFunctions)
        add(function.id.toString() + function.name);
    for (const model::CategoricalVariable &category : inputs.categoricalVariables)
        add(category.id.toString() + category.name);
    // The sections are shared with the import page's panel, which may open or close them.
    if (inputs.collapsedSectionIDs) {
        QStringList collapsed;
        for (const model::VariablesPanelSectionID section : inputs.collapsedSectionIDs())
            collapsed.append(model::storedText(section));
        collapsed.sort();
        add(collapsed.join(QLatin1Char(',')));
    }
    return hash.result();
}

QList<model::FigureInputUse> usesOf(const state::AppState &appState, const std::optional<QUuid> &workspaceId)
{
    return workspaceId ? model::FigureInputUsage::uses(*workspaceId, appState.catalogInput())
                       : QList<model::FigureInputUse> {};
}

} // namespace

void setFigureVariablesPanelScope(
    state::AppState &appState, const std::optional<QUuid> &workspaceId, model::VariablesPanelScope scope)
{
    if (!workspaceId)
        return;
    model::FigureState &figures = appState.figure();
    const std::optional<qsizetype> index = figures.figureIndex(*workspaceId);
    if (!index)
        return;
    QList<model::Figure> list = figures.figures();
    list[*index].variablesPanelScope = scope;
    figures.setFigures(list);
}

AnalysisWorkspaceVariablesInspectorBody::AnalysisWorkspaceVariablesInspectorBody(state::AppState &appState,
    const std::optional<QUuid> &workspaceId, bool isScopeEditable, const std::optional<QString> &scopeLockedTooltip,
    QWidget *parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_workspaceId(workspaceId)
    , m_isScopeEditable(isScopeEditable)
    , m_scopeLockedTooltip(scopeLockedTooltip)
{
    setObjectName(QStringLiteral("analysis-workspace-variables-inspector-body"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    connect(&m_appState.figure(), &model::FigureState::figuresChanged, this,
        &AnalysisWorkspaceVariablesInspectorBody::scheduleRefresh);
    connect(
        &m_appState, &state::AppState::fieldChanged, this, &AnalysisWorkspaceVariablesInspectorBody::scheduleRefresh);
    refresh();
}

AnalysisWorkspaceVariablesInspectorBody::~AnalysisWorkspaceVariablesInspectorBody() = default;

QHash<model::FigureInputID, QList<model::FigureInputUse>> AnalysisWorkspaceVariablesInspectorBody::groupedUses(
    const QList<model::FigureInputUse> &uses)
{
    QHash<model::FigureInputID, QList<model::FigureInputUse>> groups;
    for (const model::FigureInputUse &use : uses)
        groups[use.input].append(use);
    return groups;
}

VariablesPanelInputs AnalysisWorkspaceVariablesInspectorBody::panelInputs() const
{
    const QHash<model::FigureInputID, QList<model::FigureInputUse>> groups
        = groupedUses(usesOf(m_appState, m_workspaceId));
    const std::optional<model::Figure> figure
        = m_workspaceId ? m_appState.figure().figure(*m_workspaceId) : std::nullopt;

    VariablesPanelInputs inputs;
    inputs.variables = m_appState.variables();
    inputs.derivedFunctions = m_appState.derivedFunctions();
    inputs.categoricalVariables = m_appState.categoricalVariables();
    if (figure) {
        inputs.figureInputIDs = QSet<model::FigureInputID>(groups.keyBegin(), groups.keyEnd());
        inputs.scope = figure->variablesPanelScope;
    }
    state::AppState *appState = &m_appState;
    inputs.inputUseRows = [groups, appState](const model::FigureInputID &input) -> QWidget * {
        return new FigureInputUseRows(groups.value(input), *appState);
    };
    // Variables cannot be renamed, deleted or refreshed from a figure; a function can go.
    inputs.rowActions.onVariableTap = [](const model::Variable &) {};
    inputs.rowActions.onDerivedFunctionDelete
        = [appState](const model::DerivedFunction &function) { appState->deleteDerivedFunction(function.id); };
    inputs.isScopeEditable = m_isScopeEditable;
    inputs.scopeLockedTooltip = m_scopeLockedTooltip;
    inputs.onScopeChange = [appState, workspaceId = m_workspaceId](model::VariablesPanelScope scope) {
        setFigureVariablesPanelScope(*appState, workspaceId, scope);
    };
    inputs.isPinned = true;
    inputs.isPinControlVisible = false;
    inputs.showsHeader = false;
    inputs.showsTitle = false;
    inputs.usesScrollView = false;
    inputs.collapsedSectionIDs = [appState] { return appState->collapsedVariablesPanelSections(); };
    inputs.onSectionCollapsedChange = [appState](model::VariablesPanelSectionID section, bool isCollapsed) {
        appState->setVariablesPanelSection(section, isCollapsed);
    };
    return inputs;
}

void AnalysisWorkspaceVariablesInspectorBody::scheduleRefresh()
{
    // Once per turn of the event loop, after the change that asked for it has finished (a use
    // row's own click may be what changed the state).
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshScheduled = false;
        refresh();
    });
}

void AnalysisWorkspaceVariablesInspectorBody::refresh()
{
    const VariablesPanelInputs inputs = panelInputs();
    const QByteArray signature = panelSignature(inputs, usesOf(m_appState, m_workspaceId));
    if (m_panel && signature == m_shownSignature)
        return;
    m_shownSignature = signature;
    if (m_panel) {
        m_panel->hide();
        m_panel->deleteLater();
    }
    m_panel = makeVariablesPanel(inputs);
    layout()->addWidget(m_panel);
}

} // namespace korvane::ui
