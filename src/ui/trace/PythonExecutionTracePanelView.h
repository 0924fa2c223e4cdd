// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/help/ContextualHelpScheduling.h"
#include "ui/trace/MatplotlibFigureExportSheet.h"
#include "ui/trace/PythonExecutionTracePanelController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QAbstractButton;
class QLabel;
class QStackedWidget;
class QVariantAnimation;

namespace korvane::ui {

class PythonTracePreviewTextView;
struct KorvaneDynamicColor;

/// What the trace panel asks of its surroundings; empty members take the platform's own.
struct PythonExecutionTracePanelEnvironment
{
    /// Gives the preview task its yield; none: the event loop.
    ContextualHelpScheduling *scheduler = nullptr;
    PythonExecutionTracePanelController::SaveFileChooser chooseExportFile;
};

/// The reproducible Python trace at the bottom of the analysis content: a floating capsule
/// (expand, export the trace, export a figure as matplotlib) or, expanded, a 240-point panel
/// with a header and the script preview.
class PythonExecutionTracePanelView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int expandedHeight = 240;
    static constexpr int collapsedHeight = 34;

    using Environment = PythonExecutionTracePanelEnvironment;

    PythonExecutionTracePanelView(state::AppState &appState, KorvaneBinding<bool> isExpanded,
        Environment environment = {}, QWidget *parent = nullptr);

    PythonExecutionTracePanelController &controller() const { return *m_controller; }
    /// The sheet on screen, while `showsMatplotlibExport` holds.
    MatplotlibFigureExportSheet *matplotlibSheet() const { return m_sheet; }

    /// The colour of a collapsed glyph button: the accent while it can act, else muted.
    static const KorvaneDynamicColor &collapsedButtonForeground(bool isAvailable);

private:
    QWidget *makeCollapsedControl();
    QWidget *makeExpandedPanel();
    QWidget *makeHeader(QWidget *parent);
    std::optional<QString> runSaveDialog();
    void refresh();
    void animateExpansion(bool expanded);
    /// Shows the form of the current state at its full size.
    void settleExpansion();
    void syncMatplotlibSheet();

    Environment m_environment;
    std::unique_ptr<ContextualHelpScheduling> m_ownScheduler;
    PythonExecutionTracePanelController *m_controller;
    QWidget *m_collapsed;
    QWidget *m_expanded;
    QLabel *m_collapsedCount;
    QAbstractButton *m_collapsedExport;
    QAbstractButton *m_collapsedMatplotlib;
    QAbstractButton *m_collapseButton;
    QLabel *m_headerCount;
    QLabel *m_exportStatus;
    QAbstractButton *m_headerExport;
    QAbstractButton *m_headerMatplotlib;
    QStackedWidget *m_preview;
    QWidget *m_emptyPreview;
    QWidget *m_loadingPreview;
    PythonTracePreviewTextView *m_previewText;
    QPointer<MatplotlibFigureExportSheet> m_sheet;
    QVariantAnimation *m_expansion;
    /// The form the panel shows or is moving to; none before the first refresh.
    std::optional<bool> m_shownExpanded;
};

} // namespace korvane::ui
