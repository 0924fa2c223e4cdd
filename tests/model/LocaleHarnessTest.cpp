// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include <QtCore/QByteArray>

#include <clocale>
#include <cstdio>

// The second run of the unit tests happens under a German locale; this proves the process
// locale really is German there, so a number written with the C library's locale would fail.
TEST(LocaleHarness, ProcessLocaleFollowsTheEnvironment)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    if (qgetenv("LC_ALL").startsWith("de_DE"))
        EXPECT_STREQ(text, "1,5");
    else
        EXPECT_STREQ(text, "1.5");
}
