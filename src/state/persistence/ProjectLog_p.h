// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QLoggingCategory>

namespace korvane::state {

/// The console lines of saving, autosaving and loading workspaces.
Q_DECLARE_LOGGING_CATEGORY(projectLog)

} // namespace korvane::state
