// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataFile.h"
#include "ui/import/DataPreviewTableController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <optional>

class QMenu;
class QTableView;

namespace korvane::state {
class AppState;
class DataImportColumnProfileCache;
enum class AppStateField;
} // namespace korvane::state

namespace korvane::ui {

class ColumnTransformPopover;
class DataPreviewProfileHeader;
class DataVariablePreviewTable;
class FillColumnSheet;
class KorvaneTextLabel;

/// The preview pane of the "Import & Assign" page: the selected file's first rows under a
/// profile header per column, at most 40 columns and `previewRowCount` rows, always drawn from
/// the loaded file as the state holds it now; the column tools (transform popover, rename,
/// fill sheet, delete) start from its headers; the variables queued for preview show below.
class DataPreviewTable : public QWidget
{
    Q_OBJECT

public:
    static constexpr qsizetype maximumColumns = DataPreviewTableController::maximumColumns;

    DataPreviewTable(state::AppState &state, qint64 previewRowCount, const std::optional<model::DataFile> &previewFile,
        state::DataImportColumnProfileCache &profileCache, QWidget *parent = nullptr);
    ~DataPreviewTable() override;

    const std::optional<model::DataFile> &previewFile() const { return m_previewFile; }
    DataPreviewTableController &controller() const { return *m_controller; }

    /// Draws the pane from the state now rather than on the next turn of the event loop.
    void refreshNow();

    /// The grid; none while the empty state shows.
    QTableView *grid() const { return m_grid; }
    DataPreviewProfileHeader *profileHeader() const { return m_header; }
    /// The note shown past 40 columns; empty when none.
    QString columnNoteText() const;
    /// Whether the "No file selected" placeholder shows.
    bool showsEmptyState() const;
    DataVariablePreviewTable *variablePreview() const { return m_variablePreview; }
    ColumnTransformPopover *transformPopover() const;
    FillColumnSheet *fillSheet() const;

    /// The column actions of one column: "Transform…", "Rename", "Fill Column…", a divider and
    /// "Delete Column".
    QMenu *columnActions(const model::DataColumn &column, const model::DataFile &file, QWidget *parent);

private:
    void stateFieldChanged(state::AppStateField field);
    void scheduleRefresh();
    void viewStateChanged();
    void syncPopover();
    void syncFillSheet();

    state::AppState &m_state;
    std::optional<model::DataFile> m_previewFile;
    DataPreviewTableController *m_controller;
    QWidget *m_emptyState;
    QWidget *m_tableArea;
    KorvaneTextLabel *m_note;
    QTableView *m_grid;
    DataPreviewProfileHeader *m_header;
    DataVariablePreviewTable *m_variablePreview;
    QPointer<ColumnTransformPopover> m_popover;
    std::optional<QUuid> m_popoverColumn;
    QPointer<FillColumnSheet> m_fillSheet;
    qint64 m_shownDataVersion = -1;
    bool m_refreshScheduled = false;
};

} // namespace korvane::ui
