// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneBinding.h"
#include "ui/import/MergeColumnDialogModel.h"

#include <QtWidgets/QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvane::ui {

class KorvaneTextLabel;

/// The sheet "Merge Column Between Files": copies one parsed column of a source file into a
/// target file's added columns, cut or padded to the target's rows, and writes the loaded
/// files back through its binding in one assignment.
class MergeColumnDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MergeColumnDialog(KorvaneBinding<QList<model::DataFile>> loadedFiles, QWidget *parent = nullptr);

    const MergeColumnDialogModel &model() const { return m_model; }
    /// Runs the merge; closes the sheet when it succeeded.
    void performMerge();

    QComboBox *targetPicker() const { return m_target; }
    QComboBox *sourcePicker() const { return m_source; }
    QComboBox *columnPicker() const { return m_column; }
    QLineEdit *newNameField() const { return m_newName; }
    QPushButton *mergeButton() const { return m_merge; }
    QPushButton *cancelButton() const { return m_cancel; }
    /// The length warning shown, empty when none.
    QString warningText() const;
    /// The error row's message, empty when none.
    QString errorText() const;

private:
    void refresh();

    KorvaneBinding<QList<model::DataFile>> m_loadedFiles;
    MergeColumnDialogModel m_model;
    bool m_refreshing = false;
    QComboBox *m_target;
    KorvaneTextLabel *m_targetRows;
    QComboBox *m_source;
    KorvaneTextLabel *m_sourceRows;
    QWidget *m_columnSection;
    QComboBox *m_column;
    QWidget *m_newNameSection;
    QLineEdit *m_newName;
    QWidget *m_warningRow;
    KorvaneTextLabel *m_warning;
    QWidget *m_errorRow;
    KorvaneTextLabel *m_error;
    QPushButton *m_cancel;
    QPushButton *m_merge;
};

} // namespace korvane::ui
