// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

namespace korvane::model {

struct Plot3DCard;
struct Plot3DSurfaceSampler;

/// One surface grid node with its scaled height.
struct Plot3DSurfaceOverlayPoint
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    friend bool operator==(const Plot3DSurfaceOverlayPoint &, const Plot3DSurfaceOverlayPoint &) = default;
};

/// The surface nodes that point layers draw over a shown surface.
namespace Plot3DSurfaceOverlayPointResolver {

/// The grid nodes with a finite height that lie inside the scene's set and finite clip bounds
/// (inclusive), row by row from the first Y, X increasing within a row.
QList<Plot3DSurfaceOverlayPoint> points(const Plot3DSurfaceSampler &sampler, const Plot3DCard &card);

} // namespace Plot3DSurfaceOverlayPointResolver

} // namespace korvane::model
