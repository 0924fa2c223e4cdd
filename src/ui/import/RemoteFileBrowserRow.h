// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteFileClient.h"

#include <QtCore/QHash>
#include <QtGui/QColor>
#include <QtGui/QIcon>

namespace korvane::ui {



/// What one entry of the remote file list shows: its name colour, right-hand text and tooltip.
struct RemoteFileBrowserRow
{
    io::RemoteFileItem item;
    bool isSelected = false;

    /// Empty for a folder; the size, "--" or "Unsupported" for a file.
    QString trailingDetail() const;
    QString toolTip() const;
    /// White while selected; muted for a file that cannot be imported.
    QColor nameColor() const;
    QColor trailingDetailColor() const;
};

/// Icons of remote entries by kind, made once per kind from the MIME database and kept for
/// good, so a long listing asks the system for each kind only once. Main thread only.
class RemoteFileIconCache
{
public:
    static RemoteFileIconCache &shared();

    QIcon icon(const io::RemoteFileItem &item);
    /// "folder", "ext:" and the lower-cased extension, or "data".
    static QString key(const io::RemoteFileItem &item);
    qsizetype count() const { return m_iconsByKey.size(); }

private:
    QHash<QString, QIcon> m_iconsByKey;
};

} // namespace korvane::ui
