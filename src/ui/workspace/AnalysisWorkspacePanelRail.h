// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/workspace/AnalysisWorkspaceInspectorSection.h"
#include "ui/workspace/AnalysisWorkspacePanelSide.h"
#include "ui/workspace/WorkspaceSymbolButton.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace korvane::ui {

/// The square button that expands or collapses a side panel: "sidebar.left" or
/// "sidebar.right", with "Collapse"/"Expand" and the panel's name as tooltip and label.
class AnalysisWorkspacePanelToggleButton : public WorkspaceSymbolButton
{
    Q_OBJECT

public:
    AnalysisWorkspacePanelToggleButton(AnalysisWorkspacePanelSide side, bool isExpanded,
        const std::optional<QString> &panelName, std::function<void()> action, QWidget *parent = nullptr);

    AnalysisWorkspacePanelSide side() const { return m_side; }
    bool isExpanded() const { return m_isExpanded; }

private:
    AnalysisWorkspacePanelSide m_side;
    bool m_isExpanded;
};

/// One icon button of the right rail: opens the inspector at its section; disabled, with its
/// reason as tooltip, while the section is.
class AnalysisWorkspaceRailSectionButton : public WorkspaceSymbolButton
{
    Q_OBJECT

public:
    AnalysisWorkspaceRailSectionButton(
        const AnalysisWorkspaceInspectorSectionSpec &spec, std::function<void()> action, QWidget *parent = nullptr);

    const AnalysisWorkspaceInspectorSectionSpec &spec() const { return m_spec; }

private:
    AnalysisWorkspaceInspectorSectionSpec m_spec;
};

/// The narrow column a side panel shrinks to: the toggle (to expand) on top, then the caller's
/// content, everything at the top, on the elevated surface with a rule along the inner edge.
class AnalysisWorkspacePanelRail : public QWidget
{
    Q_OBJECT

public:
    /// Takes ownership of the @p content widgets.
    AnalysisWorkspacePanelRail(AnalysisWorkspacePanelSide side, double width, const std::optional<QString> &panelName,
        std::function<void()> onExpand, const QList<QWidget *> &content, QWidget *parent = nullptr);

    AnalysisWorkspacePanelSide side() const { return m_side; }
    AnalysisWorkspacePanelToggleButton *toggleButton() const { return m_toggle; }
    /// Where the 1-point rule lies: the trailing edge of a left rail, the leading edge of a right one.
    QRectF ruleRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AnalysisWorkspacePanelSide m_side;
    AnalysisWorkspacePanelToggleButton *m_toggle;
};

} // namespace korvane::ui
