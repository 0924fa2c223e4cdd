// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneBinding.h"
#include "ui/workspace/AnalysisWorkspaceFigureContainerMetrics.h"
#include "ui/workspace/AnalysisWorkspaceHeaderActionStore.h"
#include "ui/workspace/AnalysisWorkspacePanelMemory.h"
#include "ui/workspace/AnalysisWorkspaceRightSidePanel.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

namespace korvane::ui {

class AnalysisWorkspacePanelRail;

/// The frame every figure workspace puts around its figure, left to right: the left rail or
/// the "Data Inspector" drawer (docked on large containers, floating over the figure on
/// smaller ones), the figure, and the right rail or the docked "Figure Inspector" with its
/// resize handle. Above everything, while a header action's panel is open, that panel under
/// the button that opened it, over a clear backdrop that closes it when clicked. Which panels
/// are open is remembered in the panel memory under the host's key.
class AnalysisWorkspaceFigureContainer : public QWidget
{
    Q_OBJECT

public:
    /// What the host supplies; the container owns what the builders return.
    struct Builders
    {
        std::function<QWidget *()> leftDrawer;
        std::function<QWidget *()> content;
        std::function<QWidget *(AnalysisWorkspaceHeaderActionKind)> transientPanel;
        AnalysisWorkspaceRightSidePanel::SectionBuilder inspectorHeaderAccessory;
        AnalysisWorkspaceRightSidePanel::SectionBuilder inspectorSectionContent;
    };

    /// @p figurePanelCoordinateSpaceName names the ancestor in which header button frames are
    /// measured; without one they are taken relative to the container.
    AnalysisWorkspaceFigureContainer(const AnalysisWorkspaceFigureContainerMetrics &metrics,
        const QString &inspectorMemoryKey, QList<AnalysisWorkspaceInspectorSectionSpec> inspectorSpecs,
        KorvaneBinding<double> inspectorWidth, const std::optional<QString> &figurePanelCoordinateSpaceName,
        std::function<void()> closeTransientActionPanel, Builders builders, int leftPanelExpandRequest = 0,
        bool figureNeedsLeftPanelGuidance = false,
        AnalysisWorkspacePanelMemory &memory = AnalysisWorkspacePanelMemory::shared(), QWidget *parent = nullptr);
    ~AnalysisWorkspaceFigureContainer() override;

    const AnalysisWorkspaceFigureContainerMetrics &metrics() const { return m_metrics; }
    /// Where the parts go at the current size.
    AnalysisWorkspaceFigureContainerGeometry layoutGeometry() const;

    /// Every change of the counter opens the drawer.
    void setLeftPanelExpandRequest(int request);
    /// Turning true opens the drawer once, unless the user has chosen.
    void setFigureNeedsLeftPanelGuidance(bool needsGuidance);
    /// The header action whose panel (opened without an anchor) shows over the container, and
    /// the frame of the button that opened it, in the named coordinate space.
    void setActiveHeaderAction(
        const std::optional<AnalysisWorkspaceHeaderActionKind> &kind, const std::optional<QRectF> &buttonFrame);
    std::optional<AnalysisWorkspaceHeaderActionKind> activeHeaderAction() const { return m_activeHeaderAction; }

    void setLeftPanelExpanded(bool expanded);
    void setRightPanelExpanded(bool expanded);
    /// Opens the drawer when the user has not chosen yet.
    void openLeftPanelForGuidance();
    /// A right rail button: opens the inspector at the spec's section (never closing one).
    void expandRightPanel(const AnalysisWorkspaceInspectorSectionSpec &spec);

    QWidget *contentWidget() const { return m_content; }
    /// The drawer panel (docked or floating); hidden while closed.
    QWidget *leftDrawerPanel() const { return m_drawer; }
    AnalysisWorkspacePanelRail *leftRail() const { return m_leftRail; }
    AnalysisWorkspacePanelRail *rightRail() const { return m_rightRail; }
    AnalysisWorkspaceRightSidePanel *rightSidePanel() const { return m_rightPanel; }
    QWidget *resizeHandle() const { return m_resizeHandle; }
    QWidget *transientPanel() const { return m_transientPanel; }
    QWidget *transientBackdrop() const { return m_backdrop; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class ResizeHandle;

    AnalysisWorkspacePanelMemory::Record &record() const;
    void relayout();
    void rebuildRails();
    void rebuildRightPanel();
    void rebuildTransientPanel();
    QRectF containerFrame() const;

    AnalysisWorkspaceFigureContainerMetrics m_metrics;
    QString m_memoryKey;
    QList<AnalysisWorkspaceInspectorSectionSpec> m_specs;
    KorvaneBinding<double> m_inspectorWidth;
    std::optional<QString> m_coordinateSpaceName;
    std::function<void()> m_closeTransientActionPanel;
    Builders m_builders;
    int m_leftPanelExpandRequest;
    bool m_figureNeedsLeftPanelGuidance;
    AnalysisWorkspacePanelMemory &m_memory;

    std::optional<AnalysisWorkspaceHeaderActionKind> m_activeHeaderAction;
    std::optional<QRectF> m_activeHeaderActionFrame;

    QWidget *m_content = nullptr;
    QWidget *m_drawer = nullptr;
    QPointer<AnalysisWorkspacePanelRail> m_leftRail;
    QPointer<AnalysisWorkspacePanelRail> m_rightRail;
    QPointer<AnalysisWorkspaceRightSidePanel> m_rightPanel;
    QWidget *m_rightRule = nullptr;
    QWidget *m_resizeHandle = nullptr;
    QWidget *m_backdrop = nullptr;
    QPointer<QWidget> m_transientPanel;
};

} // namespace korvane::ui
