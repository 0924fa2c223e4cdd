// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QUuid>

namespace korvane::model {

/// The selected element of a 3D scene: the scene or its base surface (by the scene card's id),
/// or one of its layers (by the layer card's id).
struct Plot3DSelection
{
    enum class Kind { scene, baseSurface, scatter, line, fit, customFit };
    Kind kind = Kind::scene;
    QUuid cardUUID;
    friend bool operator==(const Plot3DSelection &, const Plot3DSelection &) = default;
};

} // namespace korvane::model
