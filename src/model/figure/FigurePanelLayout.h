// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QHashFunctions>

namespace korvane::model {

/// A panel's place on a workspace canvas, in canvas points; a higher `zIndex` is drawn above.
struct FigurePanelLayout
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    double zIndex = 0.0;
    bool isMinimized = false;

    friend bool operator==(const FigurePanelLayout &, const FigurePanelLayout &) = default;
};

size_t qHash(const FigurePanelLayout &layout, size_t seed = 0) noexcept;

/// All six keys written in field order and required on reading.
void encode(Json &out, const FigurePanelLayout &value);
void decode(const Json &in, FigurePanelLayout &value);

} // namespace korvane::model
