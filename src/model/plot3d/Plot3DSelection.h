// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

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

/// `{"<case>": {"_0": "<UUID>"}}` with the case names "scene", "baseSurface", "scatter",
/// "line", "fit" and "customFit"; exactly one case key.
void encode(Json &out, const Plot3DSelection &value);
void decode(const Json &in, Plot3DSelection &value);

} // namespace korvane::model
