// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::model {

/// The annotation tool of a plot: the pointer selects and moves, the others draw.
enum class AnnotationInteractionMode { pointer, addHLine, addVLine, addSegment, addRect, addCircle, addText, zoom };

} // namespace korvane::model
