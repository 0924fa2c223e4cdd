// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteConnectionSettings.h"
#include "io/remote/RemoteImportCopyEngine.h"
#include "state/remote/RemoteImportCoordinator.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// Connects to a server, browses it and imports the selected files, all through one
/// coordinator. Holds only what must never be stored: the typed password, the chosen key file
/// and the reason that key cannot be used. Every settings change is written to the project.
class RemoteImportPanel : public QWidget
{
    Q_OBJECT

public:
    /// Shows the alert of a name conflict and returns the user's choice; main thread.
    using ConflictPresenter = std::function<io::RemoteImportConflictChoice(const io::RemoteFileConflict &)>;

    RemoteImportPanel(state::AppState &appState, state::RemoteImportCoordinator &coordinator,
        io::RemoteAuthMode selectedAuthMode, std::function<void()> onImportedFiles, QWidget *parent = nullptr);

    void setSelectedAuthMode(io::RemoteAuthMode mode);
    bool canConnect() const;
    /// Connects unless it cannot, is connecting already or is connected.
    void guardedConnect();
    void importSelected();
    /// "user@host:port" of the settings.
    QString connectedIdentity() const;
    static QString recentHostDisplayLabel(const io::RemoteHostHistoryEntry &entry);
    void selectRecentHost(const io::RemoteHostHistoryEntry &entry);
    /// Sets the key file and its check's message (none when it loads).
    void setPrivateKeyPath(const std::optional<QString> &path);
    static std::optional<QString> validatePrivateKeySelection(const std::optional<QString> &path);
    /// The alert with "Overwrite", "Keep Both" and "Cancel"; waits for the answer.
    io::RemoteImportConflictChoice presentConflictAlert(const io::RemoteFileConflict &conflict);
    /// In place of the alert (tests).
    void setConflictPresenter(ConflictPresenter presenter) { m_conflictPresenter = std::move(presenter); }
    /// In place of the folder open panel (tests): the chosen folder or none.
    void setWorkingFolderChooser(std::function<std::optional<QUrl>()> chooser) { m_folderChooser = std::move(chooser); }

private:
    void restorePersistedSettingsIfDisconnected();
    void editSettings(const std::function<void(io::RemoteConnectionSettings &)> &edit);
    /// The credential of the current fields; none for a key mode without a usable key.
    std::optional<io::RemoteCredential> currentCredential() const;
    void connectWithCurrentCredential();
    void chooseWorkingFolder();
    void choosePrivateKey();
    void disconnectFromServer();
    void handleRowClick(const io::RemoteFileItem &item);
    void refresh();
    void refreshSettingsFields();
    void refreshList();
    void refreshRowLooks();
    QWidget *buildConnectionForm();
    QWidget *buildConnectedBar();
    QWidget *buildWorkingFolderRow();
    QWidget *buildFTPWarning();
    QWidget *buildStatusRegion();
    QWidget *buildBrowser();
    QWidget *buildActionRow();

    state::AppState &m_appState;
    state::RemoteImportCoordinator &m_coordinator;
    io::RemoteAuthMode m_selectedAuthMode;
    std::function<void()> m_onImportedFiles;
    QString m_password;
    std::optional<QString> m_privateKeyPath;
    std::optional<QString> m_privateKeyValidationMessage;
    state::RemoteImportConnectionState::Kind m_lastStateKind;
    ConflictPresenter m_conflictPresenter;
    std::function<std::optional<QUrl>()> m_folderChooser;

    QWidget *m_form = nullptr;
    QLineEdit *m_host = nullptr;
    QToolButton *m_history = nullptr;
    QLineEdit *m_username = nullptr;
    QWidget *m_passwordRow = nullptr;
    QLineEdit *m_passwordField = nullptr;
    QWidget *m_keyRow = nullptr;
    QPushButton *m_chooseKey = nullptr;
    QLabel *m_keyName = nullptr;
    QLabel *m_keyMessage = nullptr;
    QWidget *m_connectedBar = nullptr;
    QLabel *m_identity = nullptr;
    QLabel *m_workingFolder = nullptr;
    QWidget *m_ftpWarning = nullptr;
    QProgressBar *m_copyProgress = nullptr;
    QProgressBar *m_importProgress = nullptr;
    QLabel *m_statusMessage = nullptr;
    QPushButton *m_trustRetry = nullptr;
    QWidget *m_browserToolbar = nullptr;
    QToolButton *m_goUp = nullptr;
    QLabel *m_currentPath = nullptr;
    QLabel *m_selectedCount = nullptr;
    QStackedWidget *m_browserBody = nullptr;
    QLabel *m_placeholder = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_connect = nullptr;
    QPushButton *m_importSelected = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace korvane::ui
