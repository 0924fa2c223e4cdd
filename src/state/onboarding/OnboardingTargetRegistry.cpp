// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/onboarding/OnboardingTargetRegistry.h"

#include <cmath>

namespace korvane::state {

OnboardingTargetRegistry::OnboardingTargetRegistry(QObject *parent)
    : QObject(parent)
{ }

void OnboardingTargetRegistry::registerFrame(
    OnboardingTourTargetID id, const QUuid &token, const QRectF &frameInWindow)
{
    // No frame at all comes as non-finite numbers; a zero-size frame still counts.
    if (!std::isfinite(frameInWindow.x()) || !std::isfinite(frameInWindow.y())
        || !std::isfinite(frameInWindow.width()) || !std::isfinite(frameInWindow.height()))
        return;
    m_frames[id] = frameInWindow;
    m_registrationTokens[id] = token;
    Q_EMIT framesChanged();
}

void OnboardingTargetRegistry::unregister(OnboardingTourTargetID id, const QUuid &token)
{
    const auto owner = m_registrationTokens.find(id);
    if (owner == m_registrationTokens.end() || owner->second != token)
        return;
    m_registrationTokens.erase(owner);
    m_frames.erase(id);
    Q_EMIT framesChanged();
}

void OnboardingTargetRegistry::invalidateAll()
{
    m_frames.clear();
    Q_EMIT framesChanged();
    m_registrationTokens.clear();
    ++m_refreshGeneration;
    Q_EMIT refreshGenerationChanged();
    // A handler may remove handlers (a reporter going away), so run a copy.
    const auto handlers = m_refreshHandlers;
    for (const auto &handler : handlers)
        handler();
}

std::optional<QRectF> OnboardingTargetRegistry::frame(OnboardingTourTargetID id) const
{
    const auto found = m_frames.find(id);
    if (found == m_frames.end())
        return std::nullopt;
    return found->second;
}

void OnboardingTargetRegistry::setRefreshHandler(const QUuid &token, std::function<void()> handler)
{
    m_refreshHandlers.insert(token, std::move(handler));
}

void OnboardingTargetRegistry::removeRefreshHandler(const QUuid &token)
{
    m_refreshHandlers.remove(token);
}

} // namespace korvane::state
