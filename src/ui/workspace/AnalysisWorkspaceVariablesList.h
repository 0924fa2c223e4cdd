// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/workspace/AnalysisWorkspaceVariablesInspectorBody.h"

#include <QtWidgets/QWidget>

namespace korvane::ui {

/// A plain list of what a figure's variables panel would show, in its scope and under the
/// panel's section titles: each numeric variable by role with the view of its uses under it,
/// then the derived functions (deletable when the set-up offers it) and the text categories.
/// Sections are always open here. It stands in for the shared variables panel in the inspector
/// until that panel takes its place.
class AnalysisWorkspaceVariablesList : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisWorkspaceVariablesList(
        const AnalysisWorkspaceVariablesPanelInputs &inputs, QWidget *parent = nullptr);

    /// The names listed, in order.
    QStringList listedNames() const { return m_names; }
    /// Whether the input is listed in the set-up's scope.
    static bool lists(const AnalysisWorkspaceVariablesPanelInputs &inputs, const model::FigureInputID &input);

private:
    QStringList m_names;
};

} // namespace korvane::ui
