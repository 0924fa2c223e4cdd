// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/Json.h"
#include "model/results/PlotPoint.h"

#include "common/ModelTestSupport.h"

#include <ostream>

namespace korvane::model {

inline void PrintTo(const PlotPoint &point, std::ostream *os)
{
    *os << '(' << point.x << ", " << point.y << ')';
}

} // namespace korvane::model

namespace korvane::test {

/// A committed fixture under tests/fixtures/results/.
inline model::Json resultsFixture(const char *name)
{
    return jsonFixture(QStringLiteral("results/") + QString::fromLatin1(name));
}

/// Compares two point lists with the shared tolerance.
inline ::testing::AssertionResult pointsNear(
    const model::PlotPoints &actual, const model::PlotPoints &expected, double tolerance = 1e-9)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " points, expected " << expected.size();
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (!near(actual[i].x, expected[i].x, tolerance) || !near(actual[i].y, expected[i].y, tolerance))
            return ::testing::AssertionFailure() << "point " << i << " is (" << actual[i].x << ", " << actual[i].y
                                                 << "), expected (" << expected[i].x << ", " << expected[i].y << ")";
    }
    return ::testing::AssertionSuccess();
}

} // namespace korvane::test
