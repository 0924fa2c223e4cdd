// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

namespace korvane::state {

/// The modal file panels of the workspace commands. The main window supplies the platform's
/// panels; without a provider every panel counts as cancelled.
class ProjectFilePanelProvider
{
public:
    virtual ~ProjectFilePanelProvider() = default;

    /// A save panel limited to the project document type, its file name field preset to
    /// @p proposedFileName; the chosen file, or none when cancelled.
    virtual std::optional<QUrl> presentSavePanel(const QString &proposedFileName) = 0;
    /// An open panel for exactly one file (no folders) of the project document type or JSON;
    /// the chosen file, or none when cancelled.
    virtual std::optional<QUrl> presentOpenPanel() = 0;
};

} // namespace korvane::state
