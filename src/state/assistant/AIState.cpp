// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/assistant/AIState.h"

namespace korvane::state {

namespace {

template <typename T, typename Signal> void assign(AIState *state, T &member, const T &value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(state->*changed)();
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

} // namespace korvane::state
