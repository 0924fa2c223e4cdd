// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/animation/AnimationRenderStates.h"

#include <optional>

namespace korvane::state {

/// Plays one animated line card. So far it only holds the frame it shows, which the XY plot
/// draws live; playback itself arrives with the animation players.
class AnimatedLinePlayer
{
public:
    /// The frame on show; none before the first frame is resolved.
    const std::optional<ResolvedAnimatedLineRenderState> &renderState() const { return m_renderState; }
    void setRenderState(const std::optional<ResolvedAnimatedLineRenderState> &state) { m_renderState = state; }

private:
    std::optional<ResolvedAnimatedLineRenderState> m_renderState;
};

} // namespace korvane::state
