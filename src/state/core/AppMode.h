// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"

namespace korvane::state {

/// The top-level mode of the main window; stored as its title.
enum class AppMode { basic, advanced, aiAssistant };

} // namespace korvane::state

namespace korvane::model {

template <> struct StoredEnum<state::AppMode>
{
    static constexpr const char *name = "AppMode";
    static constexpr EnumText<state::AppMode> texts[] = {
        {state::AppMode::basic, "Basic Mode"},
        {state::AppMode::advanced, "Advanced Mode"},
        {state::AppMode::aiAssistant, "AI Assistant"},
    };
};

} // namespace korvane::model
