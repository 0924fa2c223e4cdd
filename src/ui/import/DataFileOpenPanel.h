// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/core/SettingsEntry.h"

#include <QtCore/QList>
#include <QtCore/QUrl>

class QSettings;
class QWidget;

namespace korvane::ui {

/// The open panel for data files (several files, no folders). It opens in the folder of the
/// last import, kept in the user's settings, else in the home folder, as the platform's own
/// panel does; the working folder of the process is the Python engine's, never the user's.
class DataFileOpenPanel
{
public:
    /// The folder of the last files chosen for an import.
    static inline const state::SettingsEntry<QString> lastImportFolder {"Korvane.dataImportLastFolder.v1", {}};

    /// @p defaults keeps the last folder; none keeps nothing.
    explicit DataFileOpenPanel(QSettings *defaults);

    /// The folder the panel opens in: the last import's while it still exists, else home.
    QString startFolder() const;
    /// Remembers the folder of @p chosen files for the next panel.
    void remember(const QList<QUrl> &chosen);
    /// Shows the modal panel over @p parent; the chosen files, none when cancelled.
    QList<QUrl> present(QWidget *parent);

private:
    QSettings *m_defaults;
};

} // namespace korvane::ui
