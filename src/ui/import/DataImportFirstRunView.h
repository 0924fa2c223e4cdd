// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/import/DataImportSourceActions.h"

#include <QtWidgets/QWidget>

class QStackedLayout;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

class DataImportClipboardMonitor;
class KorvaneActionButton;

/// The import page while no file is loaded: three cards to bring in data from this computer,
/// from the clipboard or from a server; while files are parsed, "Importing files…" instead.
class DataImportFirstRunView : public QWidget
{
    Q_OBJECT

public:
    DataImportFirstRunView(state::AppState &state, DataImportClipboardMonitor &clipboard,
        DataImportSourceActions actions, QWidget *parent = nullptr);

    /// Follows the clipboard and the parsing flag.
    void refresh();

    KorvaneActionButton *browseButton() const { return m_browse; }
    KorvaneActionButton *pasteButton() const { return m_paste; }
    KorvaneActionButton *connectButton() const { return m_connect; }
    /// The row of the three source cards.
    QWidget *sourceCards() const { return m_cards; }
    bool isShowingProgress() const;

private:
    QWidget *sourceCard(const QString &icon, const QString &title, const QString &caption, QWidget *button);

    state::AppState &m_state;
    DataImportClipboardMonitor &m_clipboard;
    DataImportSourceActions m_actions;
    QStackedLayout *m_pages;
    KorvaneActionButton *m_browse;
    KorvaneActionButton *m_paste;
    KorvaneActionButton *m_connect;
    QWidget *m_pasteHelp;
    QWidget *m_cards;
};

} // namespace korvane::ui
