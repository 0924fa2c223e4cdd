// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/automation/AutomationIdentifier.h"

namespace korvane::test {

/// An automation identifier with only its value, the part widgets carry.
inline model::AutomationIdentifier automationIdentifier(const QString &value)
{
    model::AutomationIdentifier identifier;
    identifier.value = value;
    return identifier;
}

} // namespace korvane::test
