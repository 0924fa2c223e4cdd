// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/workspace/AnalysisWorkspaceInspectorSection.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>

#include <optional>

namespace korvane::ui {

/// The size class of a figure container; only `expanded` docks the left drawer.
enum class AnalysisWorkspaceFigureLayout { expanded, compact, minimal };

/// The sizes of a figure container, in points. The defaults are what every host passes (the
/// correlation view leaves its figure 260 points rather than 240).
struct AnalysisWorkspaceFigureContainerMetrics
{
    double railWidth = 44;
    QSizeF expandedThreshold {1180, 560};
    QSizeF compactThreshold {760, 430};
    double minimumContentWidth = 240;
    double drawerMinimumWidth = 260;
    double drawerMaximumWidth = 300;
    double miniDrawerWidth = 260;
    double inspectorMinWidth = 260;
    double inspectorDefaultWidth = 320;
    double inspectorMaxWidth = 420;
    double inspectorMaxFraction = 0.4;
    double floatingPanelPadding = 12;
    double leftRailLabelHeight = 212;

    /// The size class of a container of @p size: both dimensions must reach a threshold, and a
    /// size that is not a number is `minimal`.
    AnalysisWorkspaceFigureLayout layout(const QSizeF &size) const;

    /// The width the docked inspector gets for the preferred @p width in a container
    /// @p totalWidth wide that reserves @p reservedLeadingWidth at the left: clamped to the
    /// inspector's bounds, then never more than leaves the figure its minimum (or half the room).
    double dockedInspectorWidth(double width, double totalWidth, double reservedLeadingWidth) const;
    /// The preferred width during a resize drag that started at @p startWidth (the default
    /// width when none was captured) and has moved @p translation points (to the left widens).
    double resizedInspectorWidth(
        std::optional<double> startWidth, double translation, double totalWidth, double reservedLeadingWidth) const;

    friend bool operator==(
        const AnalysisWorkspaceFigureContainerMetrics &, const AnalysisWorkspaceFigureContainerMetrics &)
        = default;
};

/// Where a container of one size puts its parts, from the panel states of the memory.
struct AnalysisWorkspaceFigureContainerGeometry
{
    AnalysisWorkspaceFigureLayout layout = AnalysisWorkspaceFigureLayout::minimal;
    bool isLeftExpanded = false;
    bool isRightExpanded = true;
    /// The width of the drawer, docked or floating.
    double drawerWidth = 0;
    /// The width at the left the drawer (docked) or the rail takes.
    double reservedLeadingWidth = 0;
    /// The inspector's docked width, or the rail's.
    double rightWidth = 0;
    double contentWidth = 0;
    /// The drawer floats over rail and figure (open, and the layout is not `expanded`).
    bool drawerFloats = false;
    /// How much of the figure's leading edge the floating drawer covers.
    double leadingObstruction = 0;

    /// The left slot shows the docked drawer rather than the rail.
    bool showsDockedDrawer() const { return layout == AnalysisWorkspaceFigureLayout::expanded && isLeftExpanded; }

    /// The geometry of a container of @p size. @p leftPanelChoice is the user's choice (none:
    /// open exactly in the `expanded` layout), @p inspectorWidth the host's preferred width.
    static AnalysisWorkspaceFigureContainerGeometry make(const AnalysisWorkspaceFigureContainerMetrics &metrics,
        const QSizeF &size, std::optional<bool> leftPanelChoice, bool isRightPanelCollapsed, double inspectorWidth);
};

/// Where the transient panel's top-left corner goes in the container: 4 points below the
/// button that opened it and aligned with its leading edge (both frames measured in one
/// space), or at the padding from the corner without a button frame.
QPointF transientPanelOffset(const AnalysisWorkspaceFigureContainerMetrics &metrics,
    const std::optional<QRectF> &activeHeaderActionFrame, const QRectF &containerFrame);

/// The open section the right rail's button for @p target leaves: its own section when it is
/// enabled, the current one when it is not (or "__collapsed__" without one); a rail button
/// never closes a section. @p stored is the record's open section.
QString openSectionAfterRailButton(const QList<AnalysisWorkspaceInspectorSectionSpec> &specs, const QString &stored,
    AnalysisWorkspaceInspectorSection target);

} // namespace korvane::ui
