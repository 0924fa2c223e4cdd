// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/workspace/AnalysisWorkspaceInspectorSection.h"
#include "ui/workspace/AnalysisWorkspacePanelMemory.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::ui {

/// The raw values of the enabled sections of @p specs, in order: the only sections that can
/// be open.
QStringList enabledInspectorSectionIdentities(const QList<AnalysisWorkspaceInspectorSectionSpec> &specs);

/// The rules of the docked figure inspector: which section is open, over the open section
/// remembered in a panel-memory record, and the texts of its section headers.
class AnalysisWorkspaceRightSidePanelController
{
public:
    AnalysisWorkspaceRightSidePanelController(
        QList<AnalysisWorkspaceInspectorSectionSpec> sections, AnalysisWorkspacePanelMemory::Record &record);

    const QList<AnalysisWorkspaceInspectorSectionSpec> &sections() const { return m_sections; }
    AnalysisWorkspacePanelMemory::Record &record() const { return m_record; }

    /// The selection the record's open section gives over the enabled sections.
    FigureInspectorSectionSelection selection() const;
    /// Remembers the selection's open section, or "__collapsed__"; writes only a change.
    void setSelection(const FigureInspectorSectionSelection &selection);
    /// A disabled section is never open; an enabled one when it is the selection's.
    bool isOpen(const AnalysisWorkspaceInspectorSectionSpec &spec) const;
    /// A click on the section's header: opens it (closing the other) or closes it.
    void toggle(AnalysisWorkspaceInspectorSection section);
    /// True while no enabled section is open: the closed headers then sit at the top.
    bool showsSpacer() const;

    /// "Expand " or "Collapse " and the section's title.
    static QString sectionToggleLabel(AnalysisWorkspaceInspectorSection section, bool isOpen);
    /// None while enabled (the toggle label is then the hover help), the bare title while disabled.
    static std::optional<QString> sectionToggleHelp(const AnalysisWorkspaceInspectorSectionSpec &spec);

private:
    QList<AnalysisWorkspaceInspectorSectionSpec> m_sections;
    AnalysisWorkspacePanelMemory::Record &m_record;
};

} // namespace korvane::ui
