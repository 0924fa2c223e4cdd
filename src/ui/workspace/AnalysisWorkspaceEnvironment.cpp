// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceEnvironment.h"

#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

namespace korvane::ui {

namespace {

const char leftPanelCollapseName[] = "korvaneAnalysisWorkspaceLeftPanelCollapse";
const char accordionIsNestedName[] = "korvaneAnalysisWorkspaceAccordionIsNested";
const char liveFitScaleName[] = "korvaneAnalysisWorkspaceLiveFitScale";
const char leadingObstructionName[] = "korvaneFigureCanvasLeadingObstruction";
const char coordinateSpaceName[] = "korvaneWorkspaceCoordinateSpace";

/// The value the widget or its nearest carrying ancestor holds; invalid when none does.
QVariant inherited(const QWidget *widget, const char *name)
{
    for (const QWidget *carrier = widget; carrier; carrier = carrier->parentWidget()) {
        const QVariant value = carrier->property(name);
        if (value.isValid())
            return value;
    }
    return {};
}

} // namespace

void setAnalysisWorkspaceLeftPanelCollapse(
    QWidget &widget, const std::optional<AnalysisWorkspaceLeftPanelCollapse> &value)
{
    // An explicit none still hides a value further out.
    widget.setProperty(
        leftPanelCollapseName, QVariant::fromValue(value ? *value : AnalysisWorkspaceLeftPanelCollapse {}));
}

std::optional<AnalysisWorkspaceLeftPanelCollapse> analysisWorkspaceLeftPanelCollapse(const QWidget *widget)
{
    const QVariant value = inherited(widget, leftPanelCollapseName);
    if (!value.isValid())
        return std::nullopt;
    AnalysisWorkspaceLeftPanelCollapse collapse = value.value<AnalysisWorkspaceLeftPanelCollapse>();
    return collapse.perform ? std::optional(collapse) : std::nullopt;
}

void setAnalysisWorkspaceAccordionIsNested(QWidget &widget, bool nested)
{
    widget.setProperty(accordionIsNestedName, nested);
}

bool analysisWorkspaceAccordionIsNested(const QWidget *widget)
{
    return inherited(widget, accordionIsNestedName).toBool();
}

void setAnalysisWorkspaceLiveFitScale(QWidget &widget, double scale)
{
    widget.setProperty(liveFitScaleName, scale);
}

double analysisWorkspaceLiveFitScale(const QWidget *widget)
{
    const QVariant value = inherited(widget, liveFitScaleName);
    return value.isValid() ? value.toDouble() : 1.0;
}

void setFigureCanvasLeadingObstruction(QWidget &widget, double width)
{
    widget.setProperty(leadingObstructionName, width);
}

double figureCanvasLeadingObstruction(const QWidget *widget)
{
    return inherited(widget, leadingObstructionName).toDouble();
}

void setWorkspaceCoordinateSpace(QWidget &widget, const QString &name)
{
    widget.setProperty(coordinateSpaceName, name);
}

QWidget *workspaceCoordinateSpace(QWidget *widget, const QString &name)
{
    for (QWidget *carrier = widget; carrier; carrier = carrier->parentWidget()) {
        if (carrier->property(coordinateSpaceName).toString() == name)
            return carrier;
    }
    return nullptr;
}

} // namespace korvane::ui
