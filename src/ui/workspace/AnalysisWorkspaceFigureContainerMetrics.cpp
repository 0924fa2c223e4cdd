// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceFigureContainerMetrics.h"

#include "ui/workspace/AnalysisWorkspacePanelMemory.h"
#include "ui/workspace/AnalysisWorkspaceRightSidePanelController.h"

#include <algorithm>

namespace korvane::ui {

namespace {

bool reaches(const QSizeF &size, const QSizeF &threshold)
{
    // A size that is not a number reaches nothing.
    return size.width() >= threshold.width() && size.height() >= threshold.height();
}

} // namespace

AnalysisWorkspaceFigureLayout AnalysisWorkspaceFigureContainerMetrics::layout(const QSizeF &size) const
{
    if (reaches(size, expandedThreshold))
        return AnalysisWorkspaceFigureLayout::expanded;
    if (reaches(size, compactThreshold))
        return AnalysisWorkspaceFigureLayout::compact;
    return AnalysisWorkspaceFigureLayout::minimal;
}

double AnalysisWorkspaceFigureContainerMetrics::dockedInspectorWidth(
    double width, double totalWidth, double reservedLeadingWidth) const
{
    const double available = totalWidth - reservedLeadingWidth;
    const double contentLimit = std::max(inspectorMinWidth, available - minimumContentWidth);
    const double fractionLimit
        = std::min(std::max(inspectorMinWidth, totalWidth * inspectorMaxFraction), inspectorMaxWidth);
    const double clamped = std::min({contentLimit, fractionLimit, std::max(inspectorMinWidth, width)});
    // In a small container the inspector gives way below its minimum, so the figure keeps its
    // own minimum, or half of the room when that is more.
    const double room = std::max(available, 0.0);
    const double cap = std::max(room - minimumContentWidth, room * 0.5);
    return std::min(clamped, cap);
}

double AnalysisWorkspaceFigureContainerMetrics::resizedInspectorWidth(
    std::optional<double> startWidth, double translation, double totalWidth, double reservedLeadingWidth) const
{
    const double proposed = std::max(inspectorMinWidth, startWidth.value_or(inspectorDefaultWidth) - translation);
    const double contentLimit = std::max(inspectorMinWidth, totalWidth - reservedLeadingWidth - minimumContentWidth);
    const double fractionLimit
        = std::min(std::max(inspectorMinWidth, totalWidth * inspectorMaxFraction), inspectorMaxWidth);
    return std::min({contentLimit, fractionLimit, proposed});
}

AnalysisWorkspaceFigureContainerGeometry AnalysisWorkspaceFigureContainerGeometry::make(
    const AnalysisWorkspaceFigureContainerMetrics &metrics, const QSizeF &size, std::optional<bool> leftPanelChoice,
    bool isRightPanelCollapsed, double inspectorWidth)
{
    AnalysisWorkspaceFigureContainerGeometry made;
    made.layout = metrics.layout(size);
    const bool expanded = made.layout == AnalysisWorkspaceFigureLayout::expanded;
    // Until the user chooses, the drawer follows the size class.
    made.isLeftExpanded = leftPanelChoice.value_or(expanded);
    made.isRightExpanded = !isRightPanelCollapsed;
    if (expanded) {
        made.drawerWidth = metrics.drawerMaximumWidth;
        made.reservedLeadingWidth = made.isLeftExpanded ? metrics.drawerMaximumWidth : metrics.railWidth;
    } else {
        made.drawerWidth = metrics.miniDrawerWidth;
        made.reservedLeadingWidth = metrics.railWidth;
    }
    const double width = size.width();
    made.rightWidth = made.isRightExpanded
        ? metrics.dockedInspectorWidth(inspectorWidth, width, made.reservedLeadingWidth)
        : metrics.railWidth;
    made.contentWidth = std::max(width - made.reservedLeadingWidth - made.rightWidth, 0.0);
    made.drawerFloats = made.isLeftExpanded && !expanded;
    made.leadingObstruction = made.drawerFloats ? std::max(made.drawerWidth - metrics.railWidth, 0.0) : 0.0;
    return made;
}

QPointF transientPanelOffset(const AnalysisWorkspaceFigureContainerMetrics &metrics,
    const std::optional<QRectF> &activeHeaderActionFrame, const QRectF &containerFrame)
{
    if (!activeHeaderActionFrame)
        return {metrics.floatingPanelPadding, metrics.floatingPanelPadding};
    return {activeHeaderActionFrame->left() - containerFrame.left(),
        activeHeaderActionFrame->bottom() - containerFrame.top() + 4};
}

QString openSectionAfterRailButton(const QList<AnalysisWorkspaceInspectorSectionSpec> &specs, const QString &stored,
    AnalysisWorkspaceInspectorSection target)
{
    const QStringList available = enabledInspectorSectionIdentities(specs);
    const std::optional<QString> current = XYInspectorSectionMemory::selection(available, stored).openSection;
    const QString wanted = rawValue(target);
    if (current == wanted || available.contains(wanted))
        return wanted;
    return current.value_or(XYInspectorSectionMemory::collapsed);
}

} // namespace korvane::ui
