// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/automation/AutomationIdentifier.h"

#include <QtCore/QHashFunctions>

namespace korvane::model {

// The seven fields in order, enumerations by their raw texts and the scenarios with their count
// first, so equal records hash alike.
size_t qHash(const AutomationIdentifier &identifier, size_t seed) noexcept
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, identifier.value);
    seed = combine(seed, storedText(identifier.surface));
    seed = combine(seed, storedText(identifier.kind));
    seed = combine(seed, identifier.description);
    seed = combine(seed, identifier.scenarios.size());
    for (const AutomationScenarioTag tag : identifier.scenarios)
        seed = combine(seed, storedText(tag));
    seed = combine(seed, identifier.precondition);
    return combine(seed, storedText(identifier.addressing));
}

} // namespace korvane::model
