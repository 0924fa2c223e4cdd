// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/animation/AnimatedFieldPlaybackRegistry.h"

#include "model/plot3d/Plot3DCard.h"

#include <QtCore/QTimer>

namespace korvane::state {

void AnimatedFieldPlayer::cancel()
{
    Q_EMIT cancelled();
}

AnimatedFieldPlayer *AnimatedFieldPlaybackRegistry::playerForAnimatedSurface(const model::Plot3DCard &sceneCard)
{
    AnimatedFieldPlayer *&player = m_players[sceneCard.id];
    if (!player)
        player = new AnimatedFieldPlayer(this);
    return player;
}

AnimatedFieldPlayer *AnimatedFieldPlaybackRegistry::existingPlayer(const QUuid &cardID) const
{
    return m_players.value(cardID);
}

void AnimatedFieldPlaybackRegistry::removeImmediately(const QUuid &cardID)
{
    if (AnimatedFieldPlayer *player = m_players.take(cardID))
        cancelLater(player);
}

void AnimatedFieldPlaybackRegistry::removeAllImmediately()
{
    const QHash<QUuid, AnimatedFieldPlayer *> players = std::exchange(m_players, {});
    for (AnimatedFieldPlayer *player : players)
        cancelLater(player);
}

void AnimatedFieldPlaybackRegistry::cancelLater(AnimatedFieldPlayer *player)
{
    // The caller does not wait: the player leaves the registry now and stops on the next turn
    // of the event loop, also when the registry is gone by then.
    player->setParent(nullptr);
    QTimer::singleShot(0, player, [player] {
        player->cancel();
        player->deleteLater();
    });
}

} // namespace korvane::state
