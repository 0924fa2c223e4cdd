// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUuid>

namespace korvane::state {

/// Prepares the surface frames of one animated 3D scene. So far it only knows how to stop;
/// frame preparation comes with the 3D views.
class AnimatedSurfaceFrameCoordinator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Drops the frame work in flight and the displayed frame.
    void cancel();

Q_SIGNALS:
    void cancelled();
};

/// One frame coordinator per 3D scene id for the whole application. Main thread only; its
/// changes notify nobody.
class AnimatedSurfaceFrameCoordinatorRegistry : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The scene's coordinator, made when missing.
    AnimatedSurfaceFrameCoordinator *coordinator(const QUuid &sceneID);
    bool hasCoordinator(const QUuid &sceneID) const { return m_coordinators.contains(sceneID); }

    /// Cancels the scene's coordinator and forgets it.
    void removeScene(const QUuid &sceneID);
    /// Cancels every coordinator and forgets them all.
    void resetAll();

private:
    QHash<QUuid, AnimatedSurfaceFrameCoordinator *> m_coordinators;
};

} // namespace korvane::state
