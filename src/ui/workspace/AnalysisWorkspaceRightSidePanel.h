// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/VariablesPanelScope.h"
#include "ui/controls/KorvaneBinding.h"
#include "ui/workspace/AnalysisWorkspaceInspectorSection.h"
#include "ui/workspace/AnalysisWorkspacePanelMemory.h"
#include "ui/workspace/AnalysisWorkspaceRightSidePanelController.h"

#include <QtCore/QHash>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;

namespace korvane::ui {

class AnalysisWorkspaceAccordionHeader;
class AnalysisWorkspacePanelToggleButton;

/// The docked "Figure Inspector" at the right of a workspace: its header with the collapse
/// button, then one accordion section per spec, at most one open. The open section is the one
/// remembered in the panel memory under the key; a section's content is built only while it
/// is open, as tall as it is when it fits and scrolling in the height left otherwise.
class AnalysisWorkspaceRightSidePanel : public QWidget
{
    Q_OBJECT

public:
    /// Builds the widget shown beside a section's header, or the body of a section (none:
    /// nothing). The panel owns what they return.
    using SectionBuilder = std::function<QWidget *(AnalysisWorkspaceInspectorSection)>;

    AnalysisWorkspaceRightSidePanel(QList<AnalysisWorkspaceInspectorSectionSpec> sections, const QString &memoryKey,
        double toggleColumnWidth, std::function<void()> onCollapse, SectionBuilder headerAccessory,
        SectionBuilder sectionContent, AnalysisWorkspacePanelMemory &memory = AnalysisWorkspacePanelMemory::shared(),
        QWidget *parent = nullptr);
    ~AnalysisWorkspaceRightSidePanel() override;

    const AnalysisWorkspaceRightSidePanelController &controller() const { return m_controller; }
    AnalysisWorkspacePanelToggleButton *collapseButton() const { return m_collapse; }
    AnalysisWorkspaceAccordionHeader *sectionHeader(AnalysisWorkspaceInspectorSection section) const;
    /// The scroll area of the open section's content; none for a closed section.
    QScrollArea *sectionContentArea(AnalysisWorkspaceInspectorSection section) const;
    /// Whether the filler under the closed headers shows (no section open).
    bool showsSpacer() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Section;

    void refresh();

    AnalysisWorkspaceRightSidePanelController m_controller;
    SectionBuilder m_sectionContent;
    QVBoxLayout *m_column;
    AnalysisWorkspacePanelToggleButton *m_collapse;
    QList<Section *> m_sections;
    QWidget *m_spacer;
};

/// The control beside the Variables section's header: the switch between all variables and the
/// figure's own ("Variables scope", captions "All" and "Figure"); disabled, with
/// @p lockedTooltip, while the scope cannot be changed.
class AnalysisWorkspaceVariablesHeaderAccessory : public QWidget
{
    Q_OBJECT

public:
    AnalysisWorkspaceVariablesHeaderAccessory(KorvaneBinding<model::VariablesPanelScope> scope, bool canEditScope,
        const std::optional<QString> &lockedTooltip, QWidget *parent = nullptr);

    QAbstractButton *scopeSwitch() const { return m_switch; }

private:
    QAbstractButton *m_switch;
};

} // namespace korvane::ui
