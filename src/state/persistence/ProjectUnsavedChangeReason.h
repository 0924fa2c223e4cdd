// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::state {

/// Why the workspace is about to be replaced or closed, for the unsaved-changes question.
enum class ProjectUnsavedChangeReason { openingAnotherWorkspace, resettingWorkspace, closingWindow };

} // namespace korvane::state
