// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shared/AutomationIdentifiers.h"

#include <QtWidgets/QWidget>

namespace korvane::ui {

void setAutomationIdentifier(QWidget &widget, const std::optional<model::AutomationIdentifier> &identifier)
{
    widget.setObjectName(identifier ? identifier->value : QString());
}

} // namespace korvane::ui
