// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/annotation/AnnotationInteractionMode.h"

namespace korvane::ui {

// The tool is shared with the heat-map chart below the ui layer.
using model::AnnotationInteractionMode;

} // namespace korvane::ui
