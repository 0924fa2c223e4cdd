// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::state {

/// Where a loaded document came from: a project file of the user's, or the onboarding tour's
/// demonstration workspace; it decides how the load finishes.
enum class ProjectLoadContext { userFile, onboardingDemo };

} // namespace korvane::state
