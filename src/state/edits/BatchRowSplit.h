// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

namespace korvane::state {

/// A batch file's kept rows divided at the critical alpha value: ascending row indices whose
/// alpha lies below it, and those at or above it (rows with a NaN alpha are in neither).
struct BatchRowSplit
{
    QList<qsizetype> before;
    QList<qsizetype> after;
};

} // namespace korvane::state
