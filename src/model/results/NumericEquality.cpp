// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/NumericEquality.h"

#include <algorithm>

namespace korvane::model {

bool numericallyEqual(const QList<double> &a, const QList<double> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend());
}

bool numericallyEqual(const QList<QList<double>> &a, const QList<QList<double>> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
        [](const QList<double> &x, const QList<double> &y) { return numericallyEqual(x, y); });
}

} // namespace korvane::model
