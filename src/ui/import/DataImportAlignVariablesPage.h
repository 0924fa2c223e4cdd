// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shared/VariablesPanelView.h"

#include <QtWidgets/QWidget>

#include <functional>

class QVBoxLayout;

namespace korvane::state {
class AppState;
class DataImportVariableCreationModel;
enum class AppStateField;
} // namespace korvane::state

namespace korvane::ui {

class DataImportVariablesPageHeader;

/// The "Align variables" page of the import page's variables panel: pick two or more numeric
/// variables in the list, set the filters, and "Intersect and Align" makes, for each, a new
/// variable over the rows they share. The picks and texts live in the shared form.
class DataImportAlignVariablesPage : public QWidget
{
    Q_OBJECT

public:
    DataImportAlignVariablesPage(state::AppState &state, state::DataImportVariableCreationModel &model,
        std::function<void()> onBack, QWidget *parent = nullptr);

    /// The button's action: aligns the picks with the form's filters, forgets the picks and
    /// goes back, whatever the outcome.
    void alignVariablesAction();
    /// The row callbacks this page hands the list.
    VariablesPanelRowActions alignRowActions() const;

    DataImportVariablesPageHeader *header() const { return m_header; }
    VariablesPanelView *variablesList() const { return m_list; }
    /// The form above the list, rebuilt when what it shows changes.
    QWidget *controls() const { return m_controls; }

private:
    void rebuildControls();
    VariablesPanelInputs listInputs() const;
    void stateFieldChanged(state::AppStateField field);

    state::AppState &m_state;
    state::DataImportVariableCreationModel &m_model;
    std::function<void()> m_onBack;
    DataImportVariablesPageHeader *m_header;
    QVBoxLayout *m_scrollColumn;
    QWidget *m_controls = nullptr;
    VariablesPanelView *m_list;
};

/// The list inputs every host on the import page shares: the state's lists, the fixed "all"
/// scope, no header and no scroll view, and the project's collapsed sections.
VariablesPanelInputs dataImportVariablesListInputs(state::AppState &state, VariablesPanelRowActions actions);
/// The rename, delete and refresh callbacks of the import page's lists, over the state.
void addDataImportVariableEdits(state::AppState &state, VariablesPanelRowActions &actions);

} // namespace korvane::ui
