// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/onboarding/OnboardingTargetRegistry.h"
#include "ui/import/DataImportPageController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace korvane::ui {

class DataImportArrivalBar;
class DataImportFileTabStrip;
class DataImportFirstRunView;
class DataImportParseBar;
class DataImportSheetPanel;
class DataImportSheetStatusBar;
class DataImportVariablesPanel;
class OnboardingTargetReporter;
class WorkspaceTitleToolbar;

/// The "Import & Assign" page: the title line with the workspace's name, its files and
/// variables and Reset All; the sheet region (the first-run cards while no file is loaded, else
/// the file tabs, the arrival bar, the parse bar, the preview or the summary of several files
/// and the status bar); and the variables beside it. Built each time the page is shown, with
/// fresh page state; its rules are its controller's.
class DataImportView : public QWidget
{
    Q_OBJECT

public:
    DataImportView(state::AppState &state, DataImportPageServices services, QWidget *parent = nullptr);
    ~DataImportView() override;

    DataImportPageController &controller() const { return *m_controller; }

    /// Draws the page from the state now rather than on the next turn of the event loop.
    void refreshNow();

    WorkspaceTitleToolbar *titleToolbar() const { return m_title; }
    QPushButton *resetAllButton() const { return m_resetAll; }
    DataImportFirstRunView *firstRunView() const { return m_firstRun; }
    DataImportSheetPanel *sheetPanel() const { return m_panel; }
    DataImportFileTabStrip *tabStrip() const { return m_tabStrip; }
    DataImportArrivalBar *arrivalBar() const { return m_arrivalBar; }
    DataImportParseBar *parseBar() const { return m_parseBar; }
    DataImportSheetStatusBar *statusBar() const { return m_statusBar; }
    DataImportVariablesPanel *variablesPanel() const { return m_variablesPanel; }
    /// The view under the bars: the preview, the summary or the progress indicator.
    QWidget *sheetBody() const { return m_body; }

protected:
    bool event(QEvent *event) override;

private:
    /// Lays reporters behind the tour's targets while the window has a tour.
    void followOnboardingTour();
    void stateFieldChanged(state::AppStateField field);
    void scheduleRefresh();
    void refreshBody();
    void announce(const QString &message);

    state::AppState &m_state;
    DataImportPageController *m_controller;
    WorkspaceTitleToolbar *m_title;
    QPushButton *m_resetAll;
    QStackedWidget *m_sheetRegion;
    DataImportFirstRunView *m_firstRun;
    DataImportSheetPanel *m_panel;
    DataImportFileTabStrip *m_tabStrip;
    DataImportArrivalBar *m_arrivalBar;
    DataImportParseBar *m_parseBar;
    QWidget *m_bodyHost;
    QWidget *m_body = nullptr;
    QString m_bodyKey;
    DataImportSheetStatusBar *m_statusBar;
    DataImportVariablesPanel *m_variablesPanel;
    QLabel *m_announcer;
    bool m_refreshScheduled = false;
    QPointer<state::OnboardingTargetRegistry> m_tourRegistry;
    QList<QPointer<OnboardingTargetReporter>> m_tourReporters;
};

} // namespace korvane::ui
