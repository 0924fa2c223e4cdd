// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUuid>

namespace korvane::model {
struct Plot3DCard;
}

namespace korvane::state {

/// The player of one animated field or surface. So far it only knows how to stop; playback
/// comes with the animation views.
class AnimatedFieldPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Stops playing and drops the frame work in flight.
    void cancel();

Q_SIGNALS:
    void cancelled();
};

/// One player per card id, made on first request and kept until removed; a removed player is
/// always cancelled. Main thread only.
class AnimatedFieldPlaybackRegistry : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The player of the 3D scene @p sceneCard, made when missing.
    AnimatedFieldPlayer *playerForAnimatedSurface(const model::Plot3DCard &sceneCard);
    /// The registered player, or null; never makes one.
    AnimatedFieldPlayer *existingPlayer(const QUuid &cardID) const;

    /// Drops the card's player at once and cancels it afterwards, without waiting.
    void removeImmediately(const QUuid &cardID);
    /// Drops every player at once and cancels each afterwards.
    void removeAllImmediately();

private:
    static void cancelLater(AnimatedFieldPlayer *player);

    QHash<QUuid, AnimatedFieldPlayer *> m_players;
};

} // namespace korvane::state
