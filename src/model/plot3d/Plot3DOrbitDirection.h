// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::model {

/// The way the camera turns around a scene while it plays: counterclockwise raises the azimuth.
enum class Plot3DOrbitDirection { counterclockwise, clockwise };

} // namespace korvane::model
