// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The last resolved frames the state keeps per card as render caches. They are only held and
// emptied here; the frames themselves arrive with the animation frame providers.

#include <QtCore/QUuid>

namespace korvane::state {

/// The last resolved frame and value domains of an animated field card.
struct ResolvedAnimatedFieldRenderState
{
    QUuid cardId;
};

/// One resolved frame of an animated line: its identity and the time it shows.
struct ResolvedAnimatedLineFrame
{
    QUuid frameId;
    double time = 0.0;
};

/// The last resolved frame, ghost trail and global ranges of an animated line card.
struct ResolvedAnimatedLineRenderState
{
    QUuid cardId;
    ResolvedAnimatedLineFrame current;
};

/// The last resolved surface frame of an animated 3D scene.
struct ResolvedAnimatedSurfaceFrame
{
    QUuid sceneID;
};

} // namespace korvane::state
