// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/trace/MatplotlibFigureExportSheetController.h"

#include <QtWidgets/QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace korvane::ui {

/// The modal sheet that exports one figure as a matplotlib script with its NumPy data. It cannot
/// be closed (Cancel, Escape or the window's close) while its export runs.
class MatplotlibFigureExportSheet : public QDialog
{
    Q_OBJECT

public:
    /// @p chooseFolder and @p exporter empty: the folder dialog and the application's export.
    explicit MatplotlibFigureExportSheet(state::AppState &appState, QWidget *parent = nullptr,
        MatplotlibFigureExportSheetController::FolderChooser chooseFolder = {},
        MatplotlibFigureExportSheetController::Exporter exporter = {});

    MatplotlibFigureExportSheetController &controller() const { return *m_controller; }

    /// Refused while the export runs.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::optional<QString> runFolderDialog();
    void refresh();

    MatplotlibFigureExportSheetController *m_controller;
    QComboBox *m_figure;
    QLineEdit *m_fileStem;
    QLabel *m_folder;
    QPushButton *m_choose;
    QPushButton *m_cancel;
    QLabel *m_status;
    QProgressBar *m_progress;
    QPushButton *m_export;
};

} // namespace korvane::ui
