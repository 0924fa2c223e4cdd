// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/onboarding/OnboardingTargetRegistry.h"

#include <cmath>

namespace korvane::state {

OnboardingTargetRegistry::OnboardingTargetRegistry(QObject *parent)
    : QObject(parent)
{ }

void OnboardingTargetRegistry::registerFrame(OnboardingTourTargetID id, const QUuid &token, const QRectF &frameInWindow)
{
    const bool finite = std::isfinite(frameInWindow.x()) && std::isfinite(frameInWindow.y())
        && std::isfinite(frameInWindow.width()) && std::isfinite(frameInWindow.height());
    if (frameInWindow.isNull() || !finite)
        return;
    m_frames.insert(id, frameInWindow);
    m_tokens.insert(id, token);
    // Every accepted report is told, the same frame again included.
    Q_EMIT framesChanged();
}

void OnboardingTargetRegistry::unregisterFrame(OnboardingTourTargetID id, const QUuid &token)
{
    const auto owner = m_tokens.constFind(id);
    if (owner == m_tokens.cend() || *owner != token)
        return;
    m_frames.remove(id);
    m_tokens.remove(id);
    Q_EMIT framesChanged();
}

void OnboardingTargetRegistry::invalidateAll()
{
    m_frames.clear();
    Q_EMIT framesChanged();
    m_tokens.clear();
    ++m_refreshGeneration;
    Q_EMIT refreshGenerationChanged(m_refreshGeneration);
    // A handler may add or remove handlers: run over a copy.
    const QHash<QUuid, std::function<void()>> handlers = m_refreshHandlers;
    for (const std::function<void()> &handler : handlers) {
        if (handler)
            handler();
    }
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
