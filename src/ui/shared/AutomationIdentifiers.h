// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/automation/AutomationIdentifier.h"

#include <optional>

class QWidget;

namespace korvane::ui {

/// Gives @p widget the identifier's value as its objectName, by which automation and tests find
/// it; no identifier gives the empty name rather than leaving an earlier one in place.
void setAutomationIdentifier(QWidget &widget, const std::optional<model::AutomationIdentifier> &identifier);

} // namespace korvane::ui
