// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QHashFunctions>

namespace korvane::model {

/// The rectangle of a panel's content that the panel shows: the content is laid out at the
/// source size, and the crop rectangle is scaled to the panel. All in points.
struct ComposePanelContentCrop
{
    double sourceWidth = 0.0;
    double sourceHeight = 0.0;
    double cropX = 0.0;
    double cropY = 0.0;
    double cropWidth = 0.0;
    double cropHeight = 0.0;
    /// Recorded by the editor when it makes the crop; drawing does not read it.
    double padding = 0.0;

    friend bool operator==(const ComposePanelContentCrop &, const ComposePanelContentCrop &) = default;
};

/// Every field in order; -0 hashes as +0.
size_t qHash(const ComposePanelContentCrop &crop, size_t seed = 0) noexcept;

/// The seven fields under their names, all required.
void encode(Json &out, const ComposePanelContentCrop &value);
void decode(const Json &in, ComposePanelContentCrop &value);

} // namespace korvane::model
