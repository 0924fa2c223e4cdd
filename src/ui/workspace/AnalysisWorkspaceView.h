// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QLabel;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

class AnalysisWorkspaceHeaderActionButtons;
class AnalysisWorkspaceHeaderActionStore;
class FigureUnifiedView;

/// The "Analyze & Plot" page. Until the figure canvas exists it shows the active figure in one
/// panel: a header with the figure's name and its header actions over the figure's view. The
/// page owns the header action store that the figure's workspace registers in.
class AnalysisWorkspaceView : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisWorkspaceView(state::AppState &state, QWidget *parent = nullptr);
    ~AnalysisWorkspaceView() override;

    AnalysisWorkspaceHeaderActionStore &headerActionStore() const { return *m_store; }
    FigureUnifiedView *figureView() const;
    AnalysisWorkspaceHeaderActionButtons *headerActionButtons() const;

private:
    void showActiveFigure();
    void refreshTitle();

    state::AppState &m_state;
    AnalysisWorkspaceHeaderActionStore *m_store;
    QWidget *m_panel = nullptr;
    QPointer<FigureUnifiedView> m_figureView;
    QPointer<AnalysisWorkspaceHeaderActionButtons> m_headerButtons;
    QLabel *m_title = nullptr;
};

} // namespace korvane::ui
