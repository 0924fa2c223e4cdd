// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/workspace/AnalysisWorkspaceInspectorSection.h"

#include <QtCore/QString>

#include <optional>

namespace korvane::ui {

/// The side a workspace panel sits on.
enum class AnalysisWorkspacePanelSide { left, right };

/// "Collapse" or "Expand", a space, and "Data Inspector" (left) or "Figure Inspector" (right).
QString toggleLabel(AnalysisWorkspacePanelSide side, bool isExpanded);
/// The tooltip and accessibility label of a panel toggle: with @p panelName, "Collapse" or
/// "Expand", a space and the name; otherwise `toggleLabel`.
QString panelToggleButtonLabel(
    AnalysisWorkspacePanelSide side, bool isExpanded, const std::optional<QString> &panelName);
/// The symbol of a panel toggle: "sidebar.left" or "sidebar.right".
QString panelToggleSymbol(AnalysisWorkspacePanelSide side);

/// The tooltip of a right rail's section button: the reason while disabled, else "Show "
/// and the section's title.
QString railSectionButtonHelp(const AnalysisWorkspaceInspectorSectionSpec &spec);
/// Its accessibility label, "Show " and the title, also while disabled.
QString railSectionButtonAccessibilityLabel(AnalysisWorkspaceInspectorSection section);

} // namespace korvane::ui
