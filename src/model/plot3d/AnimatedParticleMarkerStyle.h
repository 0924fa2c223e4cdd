// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::model {

/// How animated particles are drawn: sized symbols with edges, or plain dots.
enum class AnimatedParticleMarkerStyle { symbol, dot };

} // namespace korvane::model
