// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/assistant/AIState.h"

#include <QtCore/QSettings>

namespace korvane::state {

namespace {

template <typename T, typename Signal> void assign(AIState *state, T &member, const T &value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(state->*changed)();
}

const QString assistantScriptTimeoutKey = QStringLiteral("assistant_script_timeout_seconds");

int knownTimeout(int seconds)
{
    return seconds == 0 || seconds == 120 || seconds == 300 ? seconds : 60;
}

} // namespace

AIState::AIState(QObject *parent)
    : QObject(parent)
{ }

void AIState::setIsThinking(bool thinking)
{
    assign(this, m_isThinking, thinking, &AIState::isThinkingChanged);
}

void AIState::setLastExecutedScriptCode(const QString &code)
{
    assign(this, m_lastExecutedScriptCode, code, &AIState::lastExecutedScriptCodeChanged);
}

void AIState::setAIWorkingFolder(const std::optional<QUrl> &folder)
{
    assign(this, m_aiWorkingFolder, folder, &AIState::aiWorkingFolderChanged);
}

void AIState::setSelectedMediaURL(const std::optional<QUrl> &url)
{
    assign(this, m_selectedMediaURL, url, &AIState::selectedMediaURLChanged);
}

void AIState::setSavedScripts(const QList<AISavedScript> &scripts)
{
    assign(this, m_savedScripts, scripts, &AIState::savedScriptsChanged);
}

void AIState::setChats(const QList<model::AIChat> &chats)
{
    assign(this, m_chats, chats, &AIState::chatsChanged);
}

void AIState::setActiveChatID(const std::optional<QUuid> &id)
{
    assign(this, m_activeChatID, id, &AIState::activeChatIDChanged);
}

QList<model::AIChatMessage> AIState::aiChatHistory() const
{
    if (!m_activeChatID)
        return {};
    const std::optional<qsizetype> index = indexOfChat(*m_activeChatID);
    return index ? m_chats.at(*index).messages : QList<model::AIChatMessage>();
}

std::optional<qsizetype> AIState::indexOfChat(const QUuid &id) const
{
    for (qsizetype i = 0; i < m_chats.size(); ++i) {
        if (m_chats.at(i).id == id)
            return i;
    }
    return std::nullopt;
}

void AIState::clearChats()
{
    setChats({});
    setActiveChatID(std::nullopt);
}

int AIState::assistantScriptTimeoutSeconds(const QSettings &defaults)
{
    const QVariant stored = defaults.value(assistantScriptTimeoutKey);
    if (!stored.isValid())
        return 0;
    bool isNumber = false;
    const int seconds = stored.toInt(&isNumber);
    return isNumber ? knownTimeout(seconds) : 60;
}

void AIState::setAssistantScriptTimeoutSeconds(QSettings &defaults, int seconds)
{
    defaults.setValue(assistantScriptTimeoutKey, knownTimeout(seconds));
}

} // namespace korvane::state
