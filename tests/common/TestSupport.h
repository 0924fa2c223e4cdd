// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <cmath>
#include <ostream>

// Lets GoogleTest print Qt strings in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace korvane::test {

/// The one tolerance rule for doubles: relative for large magnitudes, absolute near zero.
inline ::testing::AssertionResult near(double actual, double expected, double tolerance = 1e-9)
{
    if (std::isnan(expected) && std::isnan(actual))
        return ::testing::AssertionSuccess();
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const double scale = std::max(1.0, std::fabs(expected));
    if (std::fabs(actual - expected) <= tolerance * scale)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

/// A path inside the source tree the tests were built from, e.g. "resources/python".
QString sourcePath(const QString &relativePath);

/// A committed test fixture under tests/fixtures/.
inline QString fixturePath(const QString &name)
{
    return sourcePath(QStringLiteral("tests/fixtures/") + name);
}

} // namespace korvane::test
