// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceRightSidePanelController.h"

#include <algorithm>

namespace korvane::ui {

QStringList enabledInspectorSectionIdentities(const QList<AnalysisWorkspaceInspectorSectionSpec> &specs)
{
    QStringList identities;
    for (const AnalysisWorkspaceInspectorSectionSpec &spec : specs) {
        if (spec.availability.isEnabled())
            identities.append(rawValue(spec.id));
    }
    return identities;
}

AnalysisWorkspaceRightSidePanelController::AnalysisWorkspaceRightSidePanelController(
    QList<AnalysisWorkspaceInspectorSectionSpec> sections, AnalysisWorkspacePanelMemory::Record &record)
    : m_sections(std::move(sections))
    , m_record(record)
{ }

FigureInspectorSectionSelection AnalysisWorkspaceRightSidePanelController::selection() const
{
    return XYInspectorSectionMemory::selection(enabledInspectorSectionIdentities(m_sections), m_record.openSection());
}

void AnalysisWorkspaceRightSidePanelController::setSelection(const FigureInspectorSectionSelection &selection)
{
    m_record.setOpenSection(XYInspectorSectionMemory::storedText(selection));
}

bool AnalysisWorkspaceRightSidePanelController::isOpen(const AnalysisWorkspaceInspectorSectionSpec &spec) const
{
    return spec.availability.isEnabled() && selection().isOpen(rawValue(spec.id));
}

void AnalysisWorkspaceRightSidePanelController::toggle(AnalysisWorkspaceInspectorSection section)
{
    setSelection(selection().toggled(rawValue(section)));
}

bool AnalysisWorkspaceRightSidePanelController::showsSpacer() const
{
    return std::none_of(m_sections.cbegin(), m_sections.cend(),
        [this](const AnalysisWorkspaceInspectorSectionSpec &spec) { return isOpen(spec); });
}

QString AnalysisWorkspaceRightSidePanelController::sectionToggleLabel(
    AnalysisWorkspaceInspectorSection section, bool isOpen)
{
    return (isOpen ? QStringLiteral("Collapse ") : QStringLiteral("Expand ")) + title(section);
}

std::optional<QString> AnalysisWorkspaceRightSidePanelController::sectionToggleHelp(
    const AnalysisWorkspaceInspectorSectionSpec &spec)
{
    return spec.availability.isEnabled() ? std::nullopt : std::optional(title(spec.id));
}

} // namespace korvane::ui
