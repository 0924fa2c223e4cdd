// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/Variable.h"
#include "model/plot3d/Plot3DCard.h"

#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// The texts of value-coloured static 3D points.
namespace Plot3DStaticScatterColorResolver {

/// The colour variable's trimmed name, else the scene's trimmed Z axis title, else "Z".
QString defaultColorbarLabel(const std::optional<Variable> &colorVariable, const Plot3DCard &card);

} // namespace Plot3DStaticScatterColorResolver

} // namespace korvane::model
