// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"

namespace korvane::model {

/// Which variables the variables panel lists for a figure: every variable of the project, or
/// only those the figure uses.
enum class VariablesPanelScope { all, figureOnly };

template <> struct StoredEnum<VariablesPanelScope>
{
    static constexpr const char *name = "VariablesPanelScope";
    static constexpr EnumText<VariablesPanelScope> texts[] = {
        {VariablesPanelScope::all, "all"},
        {VariablesPanelScope::figureOnly, "figureOnly"},
    };
};

/// The collapsible sections of the variables panel, in their order.
enum class VariablesPanelSectionID { importedData, userData, derivedData, derivedFunctions, textCategories };

template <> struct StoredEnum<VariablesPanelSectionID>
{
    static constexpr const char *name = "VariablesPanelSectionID";
    static constexpr EnumText<VariablesPanelSectionID> texts[] = {
        {VariablesPanelSectionID::importedData, "importedData"},
        {VariablesPanelSectionID::userData, "userData"},
        {VariablesPanelSectionID::derivedData, "derivedData"},
        {VariablesPanelSectionID::derivedFunctions, "derivedFunctions"},
        {VariablesPanelSectionID::textCategories, "textCategories"},
    };
};

} // namespace korvane::model
