// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspacePanelSide.h"

namespace korvane::ui {

namespace {

QString verb(bool isExpanded)
{
    return isExpanded ? QStringLiteral("Collapse") : QStringLiteral("Expand");
}

} // namespace

QString toggleLabel(AnalysisWorkspacePanelSide side, bool isExpanded)
{
    return verb(isExpanded) + u' '
        + (side == AnalysisWorkspacePanelSide::right ? QStringLiteral("Figure Inspector")
                                                     : QStringLiteral("Data Inspector"));
}

QString panelToggleButtonLabel(
    AnalysisWorkspacePanelSide side, bool isExpanded, const std::optional<QString> &panelName)
{
    return panelName ? verb(isExpanded) + u' ' + *panelName : toggleLabel(side, isExpanded);
}

QString panelToggleSymbol(AnalysisWorkspacePanelSide side)
{
    return side == AnalysisWorkspacePanelSide::left ? QStringLiteral("sidebar.left") : QStringLiteral("sidebar.right");
}

QString railSectionButtonHelp(const AnalysisWorkspaceInspectorSectionSpec &spec)
{
    return spec.availability.isDisabled() ? spec.availability.help() : railSectionButtonAccessibilityLabel(spec.id);
}

QString railSectionButtonAccessibilityLabel(AnalysisWorkspaceInspectorSection section)
{
    return QStringLiteral("Show ") + title(section);
}

} // namespace korvane::ui
