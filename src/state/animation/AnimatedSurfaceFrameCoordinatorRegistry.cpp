// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/animation/AnimatedSurfaceFrameCoordinatorRegistry.h"

namespace korvane::state {

void AnimatedSurfaceFrameCoordinator::cancel()
{
    Q_EMIT cancelled();
}

AnimatedSurfaceFrameCoordinator *AnimatedSurfaceFrameCoordinatorRegistry::coordinator(const QUuid &sceneID)
{
    AnimatedSurfaceFrameCoordinator *&coordinator = m_coordinators[sceneID];
    if (!coordinator)
        coordinator = new AnimatedSurfaceFrameCoordinator(this);
    return coordinator;
}

void AnimatedSurfaceFrameCoordinatorRegistry::removeScene(const QUuid &sceneID)
{
    if (AnimatedSurfaceFrameCoordinator *coordinator = m_coordinators.take(sceneID)) {
        coordinator->cancel();
        coordinator->deleteLater();
    }
}

void AnimatedSurfaceFrameCoordinatorRegistry::resetAll()
{
    const QHash<QUuid, AnimatedSurfaceFrameCoordinator *> coordinators = std::exchange(m_coordinators, {});
    for (AnimatedSurfaceFrameCoordinator *coordinator : coordinators) {
        coordinator->cancel();
        coordinator->deleteLater();
    }
}

} // namespace korvane::state
