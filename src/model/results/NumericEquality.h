// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

namespace korvane::model {

// Numeric equality of number lists for records whose equality compares doubles as numbers:
// a NaN never equals anything and 0.0 equals -0.0. QList<double>::operator== compares the
// bytes instead (and takes a shortcut for shared data), so those records use these.

bool numericallyEqual(const QList<double> &a, const QList<double> &b);
bool numericallyEqual(const QList<QList<double>> &a, const QList<QList<double>> &b);

} // namespace korvane::model
