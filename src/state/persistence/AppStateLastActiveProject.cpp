// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/coding/Json.h"
#include "state/core/AppStateSettings.h"

namespace korvane::state {

LastActiveProjectReference AppState::loadLastActiveProjectReference() const
{
    const std::optional<QByteArray> stored
        = AppStateSettings::lastActiveProjectReference.stored(*m_projectRecoveryDefaults);
    if (!stored)
        return {};
    try {
        return model::fromJson<LastActiveProjectReference>(model::parseJson(*stored));
    } catch (const model::CodingError &) {
        return {};
    }
}

void AppState::persistLastActiveProjectReference()
{
    try {
        const QByteArray bytes
            = model::writeJson(model::toJson(lastActiveProjectReference()), model::JsonLayout::compact);
        AppStateSettings::lastActiveProjectReference.write(*m_projectRecoveryDefaults, bytes);
    } catch (const model::CodingError &) {
        AppStateSettings::lastActiveProjectReference.remove(*m_projectRecoveryDefaults);
    }
}

} // namespace korvane::state
