// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibFigurePayload.h"

#include <QtCore/QString>

namespace korvane::exporting {

/// The whole matplotlib export of one figure: plain resolved values, no reference back into
/// the application state, so a copy may be read on any thread.
struct MatplotlibFigureExportSnapshot
{
    /// The figure's (or heat-map workspace's) name through `MatplotlibFigureFileName::sanitizedStem`.
    QString suggestedStem;
    MatplotlibFigurePayload payload;

    friend bool operator==(const MatplotlibFigureExportSnapshot &, const MatplotlibFigureExportSnapshot &) = default;
};

} // namespace korvane::exporting
