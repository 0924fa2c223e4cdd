// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <functional>
#include <optional>

class QWidget;

namespace korvane::ui {

/// How a view inside a figure container's left drawer collapses the drawer: the width of the
/// column its collapse button sits in, and the action.
struct AnalysisWorkspaceLeftPanelCollapse
{
    double columnWidth = 0;
    std::function<void()> perform;
};

// Values of the workspace chrome that a widget hands down to every widget inside it, as a
// setting of the widget that the reading widget or its nearest ancestor carries; a widget
// outside every carrier reads the default. Readers read them when they lay out or paint;
// writers update the widgets they change them for.

/// Set only on a figure container's left drawer; none elsewhere.
void setAnalysisWorkspaceLeftPanelCollapse(
    QWidget &widget, const std::optional<AnalysisWorkspaceLeftPanelCollapse> &value);
std::optional<AnalysisWorkspaceLeftPanelCollapse> analysisWorkspaceLeftPanelCollapse(const QWidget *widget);

/// True inside the content of an accordion: accordions there draw nested. Default false.
void setAnalysisWorkspaceAccordionIsNested(QWidget &widget, bool nested);
bool analysisWorkspaceAccordionIsNested(const QWidget *widget);

/// The scale a fitted content draws its content at. Default 1.
void setAnalysisWorkspaceLiveFitScale(QWidget &widget, double scale);
double analysisWorkspaceLiveFitScale(const QWidget *widget);

/// The width of a figure's leading edge that a floating drawer covers. Default 0.
void setFigureCanvasLeadingObstruction(QWidget &widget, double width);
double figureCanvasLeadingObstruction(const QWidget *widget);

/// Names @p widget as the coordinate space @p name ("analysis-figure-panel-<UUID>").
void setWorkspaceCoordinateSpace(QWidget &widget, const QString &name);
/// The nearest of @p widget and its ancestors named as @p name; none when there is none.
QWidget *workspaceCoordinateSpace(QWidget *widget, const QString &name);

} // namespace korvane::ui

Q_DECLARE_METATYPE(korvane::ui::AnalysisWorkspaceLeftPanelCollapse)
