// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/assistant/AIState.h"

namespace korvane::state {

bool AppState::isThinking() const
{
    return m_ai->isThinking();
}

void AppState::setIsThinking(bool thinking)
{
    m_ai->setIsThinking(thinking);
}

QString AppState::lastExecutedScriptCode() const
{
    return m_ai->lastExecutedScriptCode();
}

std::optional<QUrl> AppState::aiWorkingFolder() const
{
    return m_ai->aiWorkingFolder();
}

std::optional<QUrl> AppState::selectedMediaURL() const
{
    return m_ai->selectedMediaURL();
}

void AppState::queueAssistantPrompt(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    pendingAssistantPrompt.set(PendingAssistantPrompt {QUuid::createUuid(), trimmed});
    focusAssistant();
}

void AppState::focusAssistant()
{
    isAssistantVisible.set(true);
    if (!isAssistantPinned())
        Q_EMIT assistantWindowRequested();
    assistantFocusToken.set(QUuid::createUuid());
}

} // namespace korvane::state
