// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/import/DataImportSourceActions.h"

#include <QtWidgets/QToolButton>

class QMenu;

namespace korvane::ui {

class DataImportClipboardMonitor;

/// "Add data" at the end of the file tab strip: more files from this computer, a pasted table
/// or a server, and the reminder that files may be dropped anywhere in the window.
class DataImportAddDataMenu : public QToolButton
{
    Q_OBJECT

public:
    DataImportAddDataMenu(
        DataImportClipboardMonitor &clipboard, DataImportSourceActions actions, QWidget *parent = nullptr);

    /// The items as they stand now (rebuilt each time the menu opens).
    QMenu *itemsMenu() const { return m_menu; }
    /// Fills the menu for the clipboard's present state.
    void rebuildItems();

protected:
    void showEvent(QShowEvent *event) override;

private:
    DataImportClipboardMonitor &m_clipboard;
    DataImportSourceActions m_actions;
    QMenu *m_menu;
};

} // namespace korvane::ui
