// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/Variable.h"
#include "model/figure/VariablesPanelScope.h"

namespace korvane::model {

/// The variables-panel section that lists variables of @p role.
inline VariablesPanelSectionID variablesPanelSection(Variable::Role role)
{
    switch (role) {
    case Variable::Role::imported:
        return VariablesPanelSectionID::importedData;
    case Variable::Role::user:
        return VariablesPanelSectionID::userData;
    case Variable::Role::derived:
        return VariablesPanelSectionID::derivedData;
    }
    return VariablesPanelSectionID::userData;
}

} // namespace korvane::model
