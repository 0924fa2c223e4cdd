// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/assistant/AIChat.h"
#include "state/assistant/AISavedScript.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

class QSettings;

namespace korvane::state {

/// The assistant's state: for now its busy flag, the last script it ran, its working folder,
/// the media file selected in the gallery, its saved scripts and its chats. Main thread only;
/// each setter signals only a changed value.
class AIState : public QObject
{
    Q_OBJECT

public:
    explicit AIState(QObject *parent = nullptr);

    /// The assistant is working on a request.
    bool isThinking() const { return m_isThinking; }
    void setIsThinking(bool thinking);
    const QString &lastExecutedScriptCode() const { return m_lastExecutedScriptCode; }
    void setLastExecutedScriptCode(const QString &code);
    const std::optional<QUrl> &aiWorkingFolder() const { return m_aiWorkingFolder; }
    void setAIWorkingFolder(const std::optional<QUrl> &folder);
    const std::optional<QUrl> &selectedMediaURL() const { return m_selectedMediaURL; }
    void setSelectedMediaURL(const std::optional<QUrl> &url);
    const QList<AISavedScript> &savedScripts() const { return m_savedScripts; }
    void setSavedScripts(const QList<AISavedScript> &scripts);
    const QList<model::AIChat> &chats() const { return m_chats; }
    void setChats(const QList<model::AIChat> &chats);
    /// The chat shown in the assistant window.
    const std::optional<QUuid> &activeChatID() const { return m_activeChatID; }
    void setActiveChatID(const std::optional<QUuid> &id);
    /// The messages of the active chat; empty without one or when its id names no chat.
    QList<model::AIChatMessage> aiChatHistory() const;
    /// The position of the first chat with @p id.
    std::optional<qsizetype> indexOfChat(const QUuid &id) const;
    /// The chats as the project document stores them: as they are, until the assistant's
    /// cleaning of interrupted answers exists.
    QList<model::AIChat> persistableChats() const { return m_chats; }
    /// Removes every chat and the active chat id.
    void clearChats();

    /// How long a generated Python script may run, in seconds, as stored in @p defaults under
    /// "assistant_script_timeout_seconds": 0 (no limit, also when nothing is stored), 60, 120 or
    /// 300; any other stored value reads as 60. The value lives only in the user defaults.
    static int assistantScriptTimeoutSeconds(const QSettings &defaults);
    /// Stores 0, 120 or 300 as given and any other value as 60.
    static void setAssistantScriptTimeoutSeconds(QSettings &defaults, int seconds);

Q_SIGNALS:
    void isThinkingChanged();
    void lastExecutedScriptCodeChanged();
    void aiWorkingFolderChanged();
    void selectedMediaURLChanged();
    void savedScriptsChanged();
    void chatsChanged();
    void activeChatIDChanged();

private:
    bool m_isThinking = false;
    QString m_lastExecutedScriptCode;
    std::optional<QUrl> m_aiWorkingFolder;
    std::optional<QUrl> m_selectedMediaURL;
    QList<AISavedScript> m_savedScripts;
    QList<model::AIChat> m_chats;
    std::optional<QUuid> m_activeChatID;
};

} // namespace korvane::state
