// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtWidgets/QWidget>

class QListWidget;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// The column beside the import page's sheet that lists the workspace's variables, numeric
/// ones first, then text ones. The full variables panel, with its sections, actions and
/// creation pages, takes its place.
class DataImportVariablesPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int panelWidth = 300;

    explicit DataImportVariablesPanel(state::AppState &state, QWidget *parent = nullptr);

    /// Reads the variables again.
    void refresh();
    QStringList shownNames() const;

private:
    state::AppState &m_state;
    QListWidget *m_list;
};

} // namespace korvane::ui
