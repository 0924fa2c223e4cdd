// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DataFile.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHeaderView>

#include <functional>
#include <optional>

class QLineEdit;
class QMenu;

namespace korvane::ui {

class DataPreviewTableController;

/// The header row of the parsed-table preview: one profile cell per shown column (kind badge,
/// name, histogram or category bar from the profile cache, summary line), the in-place rename
/// field, and the entry to every column tool: a click, a double click, a right click or the
/// ellipsis button shown while the pointer is over the cell. Sections address columns by their
/// position in the shown list, never by a column's own index.
class DataPreviewProfileHeader : public QHeaderView
{
    Q_OBJECT

public:
    /// The narrowest section: a cell of at least 120 points, its insets and the column gap.
    static constexpr int sectionWidth = 144;
    static constexpr int headerHeight = 72;

    DataPreviewProfileHeader(DataPreviewTableController &controller, QWidget *parent = nullptr);

    /// The columns shown, in display order, and the file they belong to.
    void setColumns(const QList<model::DataColumn> &columns, const model::DataFile &file);
    const QList<model::DataColumn> &columns() const { return m_columns; }
    /// Asks the profile cache for every shown column's profile.
    void requestProfiles();

    /// Builds the column actions menu for a column (set by the table).
    void setActionsMenuBuilder(std::function<QMenu *(const model::DataColumn &, QWidget *)> builder);

    /// The cell of a section inside its slot, and the actions button inside the cell.
    QRect cellRect(int section) const;
    QRect actionsButtonRect(int section) const;
    QLineEdit *renameField() const { return m_renameField; }
    /// The tooltip of a section's cell.
    QString cellToolTip(int section) const;
    /// The section showing the column with @p columnId; -1 for none.
    int sectionOf(const QUuid &columnId) const;

    /// Shows the view state again (rename field, hover).
    void syncViewState();

    // The gestures, also used by tests.
    void clickSection(int section);
    void doubleClickSection(int section);
    /// Opens the column actions menu of a section at @p position (viewport coordinates).
    QMenu *openActionsMenu(int section, const QPoint &position);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent *event) override;
    QSize sizeHint() const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const model::DataColumn *columnAt(int section) const;
    /// Widens each section to the cell's content: badge and name, or the summary line.
    void fitSections();
    void setHovered(int section);
    void placeRenameField();
    void commitRenameField();

    DataPreviewTableController &m_controller;
    QList<model::DataColumn> m_columns;
    model::DataFile m_file;
    std::function<QMenu *(const model::DataColumn &, QWidget *)> m_menuBuilder;
    QLineEdit *m_renameField;
    QTimer m_singleClick;
    int m_pressedSection = -1;
    int m_pendingClickSection = -1;
    std::optional<QUuid> m_hovered;
};

} // namespace korvane::ui
