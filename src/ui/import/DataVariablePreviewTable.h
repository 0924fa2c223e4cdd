// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/Variable.h"

#include <QtWidgets/QWidget>

class QPushButton;
class QTableWidget;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

class KorvaneTextLabel;

/// The variables queued for preview, side by side under the parsed table: their first rows in
/// "%.6g", a count, Copy (every row as tab-separated text) and a close button that empties the
/// queue.
class DataVariablePreviewTable : public QWidget
{
    Q_OBJECT

public:
    DataVariablePreviewTable(state::AppState &state, qint64 previewRowCount, QWidget *parent = nullptr);

    /// Reads the queue and the variables again.
    void refresh();

    /// The queued ids' variables in queue order; unknown ids are left out, repeated ones repeat.
    static QList<model::Variable> listedVariables(const state::AppState &state);
    /// The largest value count of @p variables; 0 for none.
    static qsizetype rowTotal(const QList<model::Variable> &variables);
    /// "2 variables · 250 rows".
    static QString countText(qsizetype variableCount, qsizetype rowTotal);
    /// The value in "%.6g", "—" for NaN or a row past the variable's end.
    static QString cellText(const model::Variable &variable, qsizetype row);
    /// A header line of names, then one line per row of shortest round-trip numbers, tabs
    /// between fields, line feeds between lines; empty fields for NaN and missing rows.
    static QString clipboardText(const QList<model::Variable> &variables, qsizetype rowCount);
    static void copyVariablesToClipboard(const QList<model::Variable> &variables, qsizetype rowCount);

    QTableWidget *grid() const { return m_grid; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *closeButton() const { return m_close; }
    QString countLabelText() const;
    /// The "… 150 more rows not shown" line; empty when every row is shown.
    QString moreRowsText() const;

private:
    state::AppState &m_state;
    qint64 m_previewRowCount;
    KorvaneTextLabel *m_count;
    QPushButton *m_copy;
    QPushButton *m_close;
    QTableWidget *m_grid;
    KorvaneTextLabel *m_more;
};

} // namespace korvane::ui
