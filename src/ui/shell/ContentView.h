// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/MainWindowServices.h"
#include "ui/shell/PhaseContentHost.h"
#include "ui/shell/WindowFileDrop.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QMessageBox;

namespace korvane::state {
class AppState;
enum class AppStateField;
} // namespace korvane::state

namespace korvane::ui {

class AssistantWorkspaceArea;
class LoadingOverlay;
class PythonExecutionTracePanelView;

/// Where a link opened from inside the main window goes.
enum class WindowLinkDestination { wiki, desktop, refused };

/// Wiki links go to the wiki window; only web pages and mail addresses go to the desktop's
/// handlers, so a link in a document cannot start another program or open a local file.
WindowLinkDestination windowLinkDestination(const QUrl &url);

/// The main window's root: the top bar with its two slots (or, in full screen, the full-screen
/// bar in its place), the page of the selected phase with the loading overlay, the file drop and
/// the error alert inside the assistant's workspace area, and the reset confirmation. It owns no
/// project data: everything comes from the state.
class ContentView : public QWidget
{
    Q_OBJECT

public:
    ContentView(state::AppState &state, MainWindowServices services, QWidget *parent = nullptr,
        PhaseContentHost::PageBuilder buildPage = {});
    ~ContentView() override;

    /// The page builder until the phases' own pages exist: a titled placeholder per phase.
    static QWidget *placeholderPhasePage(PhasePage page);
    /// The window's own pages: the import page for the import phases, the "Analyze & Plot"
    /// page over this view's state, else the placeholders.
    QWidget *phasePage(PhasePage page);

    /// The leading end of the top bar (the phase tabs); replaces and deletes what was there.
    void setTopBarLeading(QWidget *widget);
    /// The trailing end of the top bar (the trailing controls).
    void setTopBarTrailing(QWidget *widget);
    /// The bar above the content in full screen; while it holds one, the top bar is hidden.
    void setFullScreenBar(QWidget *widget);

    QWidget *topBar() const { return m_topBar; }
    QWidget *topBarLeading() const { return m_topBarLeading; }
    QWidget *topBarTrailing() const { return m_topBarTrailing; }
    QWidget *fullScreenBar() const { return m_fullScreenBar; }
    /// The phase content with the assistant docked beside it or floating over it.
    AssistantWorkspaceArea &assistantWorkspaceArea() const { return *m_assistantWorkspaceArea; }
    PhaseContentHost &phaseContentHost() const { return *m_phaseContentHost; }

    /// Whether @p tab shows the Python trace panel over the content (the analysis and compose tabs).
    static bool showsPythonTracePanel(state::AppStateTab tab);
    /// The trace panel while the selected tab shows one; a new panel each time it comes back.
    PythonExecutionTracePanelView *pythonTracePanel() const;
    /// The panel's expanded flag, kept across tab changes.
    bool isPythonTracePanelExpanded() const { return m_isPythonTracePanelExpanded; }

    /// Whether the onboarding tour holds the window (a step on screen or its demo open);
    /// none while the tour does not exist.
    std::function<bool()> isOnboardingTourHoldingWindow;
    /// Whether an export panel is showing over the window; none while no panel exists.
    std::function<bool()> isExportPresented;

    /// The drop policy of this moment.
    WindowFileDropPolicy windowFileDropPolicy() const;
    bool isFileDropTargeted() const;

    /// Opens a link from inside the window where it belongs (see windowLinkDestination()).
    void openLink(const QUrl &url);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void stateFieldChanged(state::AppStateField field);
    void setSlot(QWidget *&slot, QWidget *widget, QBoxLayout *layout, int index);
    bool acceptsDraggedFiles(const QMimeData *data) const;
    void setFileDropTargeted(bool targeted);
    void syncErrorAlert();
    void syncResetConfirmation();
    void resetConfirmed();
    void syncPythonTracePanel();
    void placePythonTracePanel();

    state::AppState &m_state;
    MainWindowServices m_services;
    QVBoxLayout *m_columnLayout;
    QWidget *m_fullScreenBar = nullptr;
    QWidget *m_topBar;
    QHBoxLayout *m_topBarLayout;
    QWidget *m_topBarLeading = nullptr;
    QWidget *m_topBarTrailing = nullptr;
    AssistantWorkspaceArea *m_assistantWorkspaceArea;
    PhaseContentHost *m_phaseContentHost;
    LoadingOverlay *m_loadingOverlay;
    WindowFileDropOverlay *m_fileDropOverlay;
    QGridLayout *m_mainStack;
    QPointer<PythonExecutionTracePanelView> m_pythonTracePanel;
    bool m_isPythonTracePanelExpanded = false;
    QPointer<QMessageBox> m_errorAlert;
    QPointer<QMessageBox> m_resetConfirmation;
};

} // namespace korvane::ui
