// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/core/SettingsEntry.h"

namespace korvane::state::AppStateSettings {

/// Whether the assistant panel stays open beside the workspace.
inline const SettingsEntry<bool> assistantPinned {"Korvane.assistantPinned.v1", false};
/// The JSON bytes of the last-active project reference.
inline const SettingsEntry<QByteArray> lastActiveProjectReference {"Korvane.lastActiveProjectReference.v1", {}};

} // namespace korvane::state::AppStateSettings
