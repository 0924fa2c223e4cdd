// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibChartPanelSnapshot.h"

#include <QtCore/QList>

namespace korvane::exporting {

/// The matplotlib payload of a board of categorical and distribution chart panels.
struct MatplotlibStaticChartsSnapshot
{
    /// Sorted by stacking value, then title.
    QList<MatplotlibChartPanelSnapshot> panels;

    friend bool operator==(const MatplotlibStaticChartsSnapshot &, const MatplotlibStaticChartsSnapshot &);
};

} // namespace korvane::exporting
