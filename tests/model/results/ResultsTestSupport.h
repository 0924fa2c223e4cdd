// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/Json.h"
#include "model/results/PlotPoint.h"

#include "common/TestSupport.h"

#include <QtCore/QFile>

#include <initializer_list>
#include <limits>
#include <ostream>
#include <vector>

namespace korvane::model {

inline void PrintTo(const PlotPoint &point, std::ostream *os)
{
    *os << '(' << point.x << ", " << point.y << ')';
}

} // namespace korvane::model

namespace korvane::test {

/// Non-finite values for test tables (a namespace of their own, so that suites which use the
/// whole test namespace keep their own names).
namespace values {
inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();
} // namespace values

/// The keys of a JSON object in their stored order.
inline std::vector<std::string> keysOf(const model::Json &object)
{
    std::vector<std::string> keys;
    for (auto it = object.cbegin(); it != object.cend(); ++it)
        keys.push_back(it.key());
    return keys;
}

/// A compact JSON text for comparing stored forms.
inline QByteArray compact(const model::Json &json)
{
    return model::writeJson(json, model::JsonLayout::compact);
}

/// @p json without @p key (to check how a record reads a missing key).
inline model::Json without(model::Json json, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        json.erase(key);
    return json;
}

/// A committed fixture under tests/fixtures/results/.
inline model::Json resultsFixture(const char *name)
{
    QFile file(fixturePath(QStringLiteral("results/") + QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return model::parseJson(file.readAll());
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
