// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedFieldVisualConfiguration.h"
#include "model/plot3d/Plot3DClosedRange.h"

#include <QtCore/QList>

#include <optional>

namespace korvane::model {

/// The colour ranges of value-coloured 3D points.
namespace Plot3DColorDomainResolver {

/// The smallest to the largest finite value; none without one. With @p padDegenerate a single
/// value is widened on both sides by max(5 % of its magnitude, 1).
std::optional<Plot3DClosedRange> finiteRange(const QList<double> &values, bool padDegenerate);

/// The range of @p mode: global takes @p globalDomain (else the padded range of @p values),
/// perFrame the padded range of the values (else the global domain), manual each finite manual
/// bound over that base, falling back to the base when the bounds do not increase.
std::optional<Plot3DClosedRange> resolve(AnimatedFieldColorRangeMode mode, std::optional<double> manualMin,
    std::optional<double> manualMax, const std::optional<Plot3DClosedRange> &globalDomain, const QList<double> &values);

} // namespace Plot3DColorDomainResolver

} // namespace korvane::model
