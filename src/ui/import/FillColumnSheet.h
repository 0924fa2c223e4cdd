// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/import/FillColumnSheetModel.h"

#include <QtWidgets/QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QHBoxLayout;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

class KorvaneTabSelectorView;
class KorvaneTextLabel;

/// The sheet that replaces one column's values in one step, from pasted numbers or from a
/// formula over the file's other columns, with a preview of the first eight values. Apply hands
/// the values to the state's fill, one undo step "Fill Column"; the sheet keeps nothing.
class FillColumnSheet : public QDialog
{
    Q_OBJECT

public:
    FillColumnSheet(state::AppState &state, model::DataColumn column, model::DataFile file, QWidget *parent = nullptr);

    const FillColumnSheetModel &model() const { return m_model; }
    void setMode(FillColumnSheetModel::FillMode mode);
    /// Fills the column with the preview values and closes; nothing without values.
    void applyFill();
    /// Takes the clipboard's text into the paste editor, when it holds any.
    void tryReadClipboard();

    QPlainTextEdit *pasteEditor() const { return m_pasteEditor; }
    QLineEdit *formulaField() const { return m_formulaField; }
    QPushButton *applyButton() const { return m_apply; }
    QPushButton *cancelButton() const { return m_cancel; }
    KorvaneTabSelectorView *modeSelector() const { return m_modeSelector; }
    /// The texts the preview strip shows: its heading, each cell's value and the more-count.
    QStringList previewTexts() const;
    /// The message shown under the editor or the formula, empty when none.
    QString messageText() const;
    QList<QPushButton *> columnChips() const { return m_chips; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    state::AppState &m_state;
    FillColumnSheetModel m_model;
    bool m_readClipboardOnShow = true;
    KorvaneTabSelectorView *m_modeSelector;
    QStackedWidget *m_modes;
    QPlainTextEdit *m_pasteEditor;
    KorvaneTextLabel *m_parseError;
    QLineEdit *m_formulaField;
    KorvaneTextLabel *m_formulaStatus;
    QList<QPushButton *> m_chips;
    QWidget *m_previewStrip;
    KorvaneTextLabel *m_previewHeading;
    QHBoxLayout *m_previewCells;
    QPushButton *m_cancel;
    QPushButton *m_apply;
};

} // namespace korvane::ui
