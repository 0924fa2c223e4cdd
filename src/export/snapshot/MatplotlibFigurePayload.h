// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibAnimatedFieldSnapshot.h"
#include "export/snapshot/MatplotlibAnimatedLineSnapshot.h"
#include "export/snapshot/MatplotlibAnimatedParticleSnapshot.h"
#include "export/snapshot/MatplotlibStatic3DSnapshot.h"
#include "export/snapshot/MatplotlibStaticChartsSnapshot.h"
#include "export/snapshot/MatplotlibStaticCorrelationSnapshot.h"
#include "export/snapshot/MatplotlibStaticHeatMapSnapshot.h"
#include "export/snapshot/MatplotlibStaticXYSnapshot.h"

#include <variant>

namespace korvane::exporting {

/// One figure's content, one alternative per figure family; the alternative's index is the
/// case index (staticXY 0 ... animatedParticles 7). Consumers dispatch on it exactly once.
using MatplotlibFigurePayload = std::variant<MatplotlibStaticXYSnapshot, MatplotlibStaticHeatMapSnapshot,
    MatplotlibStatic3DSnapshot, MatplotlibStaticCorrelationSnapshot, MatplotlibStaticChartsSnapshot,
    MatplotlibAnimatedLineSnapshot, MatplotlibAnimatedFieldSnapshot, MatplotlibAnimatedParticleSnapshot>;

} // namespace korvane::exporting
