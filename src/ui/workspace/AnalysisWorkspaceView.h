// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/workspace/AnalysisWorkspaceChrome.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

class AnalysisWorkspaceHeaderActionButtons;
class AnalysisWorkspaceHeaderActionStore;
class FigureUnifiedView;

/// The "Analyze & Plot" page. Until the figure canvas exists it shows the active figure in one
/// panel: the panel header (name, rename, header actions, maximise, minimise and delete) over
/// the figure's view. The page owns the header action store that the figure's workspace
/// registers in.
class AnalysisWorkspaceView : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisWorkspaceView(state::AppState &state, QWidget *parent = nullptr);
    ~AnalysisWorkspaceView() override;

    AnalysisWorkspaceHeaderActionStore &headerActionStore() const { return *m_store; }
    FigureUnifiedView *figureView() const;
    AnalysisWorkspaceHeaderActionButtons *headerActionButtons() const;
    AnalysisWorkspacePanelHeader *panelHeader() const { return m_header; }

    /// "Deleting <name> removes <n cards and m annotations | its current contents>. This
    /// cannot be undone."
    static QString figureDeleteWarningMessage(const QString &name, qsizetype cardCount, qsizetype annotationCount);

private:
    void showActiveFigure();
    void refreshHeader();
    AnalysisWorkspacePanelHeaderValues headerValues() const;
    void toggleMinimize();
    void toggleMaximize();
    void deleteFigure();

    state::AppState &m_state;
    AnalysisWorkspaceHeaderActionStore *m_store;
    QWidget *m_panel = nullptr;
    QPointer<FigureUnifiedView> m_figureView;
    QPointer<AnalysisWorkspaceHeaderActionButtons> m_headerButtons;
    QUuid m_figureId;
    QPointer<AnalysisWorkspacePanelHeader> m_header;
};

} // namespace korvane::ui
