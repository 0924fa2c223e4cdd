// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

namespace korvane::state {

using model::VariablesPanelSectionID;

void AppState::setVariablesPanelSection(VariablesPanelSectionID section, bool collapsed)
{
    const QSet<VariablesPanelSectionID> before = collapsedVariablesPanelSections();
    collapsedVariablesPanelSections.edit([&](QSet<VariablesPanelSectionID> &sections) {
        if (collapsed)
            sections.insert(section);
        else
            sections.remove(section);
    });
    if (collapsedVariablesPanelSections() != before)
        markProjectUnsaved();
}

void AppState::expandVariablesPanelSection(VariablesPanelSectionID section)
{
    setVariablesPanelSection(section, false);
}

QSet<VariablesPanelSectionID> AppState::defaultCollapsedVariablesPanelSections(const QList<model::Variable> &variables,
    const QList<model::DerivedFunction> &derivedFunctions,
    const QList<model::CategoricalVariable> &categoricalVariables)
{
    QSet<VariablesPanelSectionID> sections = allVariablesPanelSections();
    for (const model::Variable &variable : variables) {
        switch (variable.role) {
        case model::Variable::Role::imported:
            sections.remove(VariablesPanelSectionID::importedData);
            break;
        case model::Variable::Role::user:
            sections.remove(VariablesPanelSectionID::userData);
            break;
        case model::Variable::Role::derived:
            sections.remove(VariablesPanelSectionID::derivedData);
            break;
        }
    }
    if (!derivedFunctions.isEmpty())
        sections.remove(VariablesPanelSectionID::derivedFunctions);
    if (!categoricalVariables.isEmpty())
        sections.remove(VariablesPanelSectionID::textCategories);
    return sections;
}

void AppState::resetVariablesPanelSectionsToContentDefaults()
{
    collapsedVariablesPanelSections.set(
        defaultCollapsedVariablesPanelSections(variables(), derivedFunctions(), categoricalVariables()));
}

void AppState::clearVariablesInventory()
{
    variables.edit([](QList<model::Variable> &list) { list.clear(); });
    categoricalVariables.edit([](QList<model::CategoricalVariable> &list) { list.clear(); });
    resetVariablesPanelSectionsToContentDefaults();
    markProjectUnsaved();
}

} // namespace korvane::state
