// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataFile.h"
#include "state/imports/DataImportColumnProfile.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state {
class AppState;
class DataImportColumnProfileCache;
} // namespace korvane::state

namespace korvane::ui {

/// The rules of the parsed-table preview without its widgets: which file, columns and rows it
/// shows, the little view state its column tools share (rename, transform popover, fill sheet,
/// hovered header) and what each header click and column action does. Column edits go to the
/// application state with its undo manager.
class DataPreviewTableController : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype maximumColumns = 40;

    DataPreviewTableController(state::AppState &state, qint64 previewRowCount,
        std::optional<QUuid> previewFileID, state::DataImportColumnProfileCache &profileCache,
        QObject *parent = nullptr);

    state::AppState &appState() const { return m_state; }
    state::DataImportColumnProfileCache &profileCache() const { return m_profileCache; }
    qint64 previewRowCount() const { return m_previewRowCount; }

    /// The loaded file with the previewed id, taken fresh from the state; none when it has gone.
    std::optional<model::DataFile> displayFile() const;
    /// The parsed columns, then the added ones.
    static QList<model::DataColumn> displayColumns(const model::DataFile &file);
    /// The first 40 display columns.
    static QList<model::DataColumn> shownColumns(const model::DataFile &file);
    /// The value count of the first parsed column; added columns do not count.
    static qsizetype fileRowCount(const model::DataFile &file);
    qsizetype shownRowCount(const model::DataFile &file) const;
    /// "Preview showing first 40 columns; 3 more columns remain ..." past 40 columns.
    static std::optional<QString> columnNote(const model::DataFile &file);

    // ---- View state ---------------------------------------------------------------------------

    const std::optional<QUuid> &editingColumnId() const { return m_editingColumnId; }
    const QString &editingName() const { return m_editingName; }
    void setEditingName(const QString &name);
    bool headerFocused() const { return m_headerFocused; }
    const std::optional<QUuid> &popoverColumnId() const { return m_popoverColumnId; }
    const std::optional<model::DataColumn> &fillSheetColumn() const { return m_fillSheetColumn; }
    const std::optional<QUuid> &hoveredColumnId() const { return m_hoveredColumnId; }

    /// Closes the popover and the fill sheet and turns the header into the rename field.
    void startRenaming(const model::DataColumn &column);
    /// Applies the trimmed name when it is not blank; ends editing either way.
    void commitRename(const model::DataColumn &column, const model::DataFile &file);
    /// Escape: ends editing and keeps the name.
    void cancelRename();
    /// The popover binding: true while the column's popover is open; writing false closes it.
    bool isPopoverShown(const model::DataColumn &column) const;
    void setPopoverShown(const model::DataColumn &column, bool shown);
    /// Closes the fill sheet.
    void closeFillSheet();

    /// A single click on a header: the fill sheet for an empty column, else the popover.
    void headerClicked(const model::DataColumn &column);
    void hoverEntered(const QUuid &columnId);
    /// Clears the hover only while it still names this column.
    void hoverLeft(const QUuid &columnId);

    // ---- Column actions -----------------------------------------------------------------------

    void transformAction(const model::DataColumn &column);
    void fillAction(const model::DataColumn &column);
    void deleteAction(const model::DataColumn &column, const model::DataFile &file);

    // ---- Header texts -------------------------------------------------------------------------

    static bool isTextColumn(const model::DataColumn &column) { return column.stringValues.has_value(); }
    /// A numeric column without a single valid value.
    static bool isEmptyColumn(const model::DataColumn &column);
    /// "98/100 valid", or "100 valid" when every value is valid.
    static QString validText(const model::DataColumn &column);
    /// Exactly three significant digits, point as separator, no grouping.
    static QString formatted(double value);
    static QString tooltip(bool isEmpty);

    /// The header's summary line and how it is set.
    struct Summary
    {
        enum class Style { warning, muted, secondary };
        QString text;
        Style style = Style::muted;
        /// The monospaced caption font; the micro font otherwise.
        bool monospaced = true;

        friend bool operator==(const Summary &, const Summary &) = default;
    };
    static Summary summary(
        const std::optional<state::DataImportColumnProfile> &profile, const model::DataColumn &column, bool isEmpty);

Q_SIGNALS:
    /// The view state changed: the widgets show it again.
    void viewStateChanged();

private:
    state::AppState &m_state;
    qint64 m_previewRowCount;
    std::optional<QUuid> m_previewFileID;
    state::DataImportColumnProfileCache &m_profileCache;
    std::optional<QUuid> m_editingColumnId;
    QString m_editingName;
    bool m_headerFocused = false;
    std::optional<QUuid> m_popoverColumnId;
    std::optional<model::DataColumn> m_fillSheetColumn;
    std::optional<QUuid> m_hoveredColumnId;
};

} // namespace korvane::ui
