// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/style/PlotLiveContrastPolicy.h"

#include "common/TestSupport.h"

using namespace korvane::model;
using korvane::test::near;
using Role = PlotLiveContrastPolicy::Role;

TEST(PlotLiveContrastPolicy, ContrastRatioCompositesTranslucentColours)
{
    const CodableColor white {1, 1, 1, 1};
    const CodableColor black {0, 0, 0, 1};
    EXPECT_TRUE(near(PlotLiveContrastPolicy::contrastRatio(black, white), 21.0));
    EXPECT_TRUE(near(PlotLiveContrastPolicy::contrastRatio(white, white), 1.0));
    // A clear foreground vanishes into its background; a clear background is white.
    EXPECT_TRUE(near(PlotLiveContrastPolicy::contrastRatio({0, 0, 0, 0}, white), 1.0));
    EXPECT_TRUE(near(PlotLiveContrastPolicy::contrastRatio(black, {0, 0, 0, 0}), 21.0));
}

TEST(PlotLiveContrastPolicy, UnreadableColoursTakeTheRolesGrey)
{
    const CodableColor darkBackground {0.1, 0.1, 0.11, 1};
    const CodableColor lightBackground {1, 1, 1, 1};
    const struct
    {
        CodableColor requested;
        CodableColor background;
        Role role;
        CodableColor expected;
    } cases[] = {
        // A readable colour is kept, its own opacity included.
        {{1, 1, 1, 0.9}, darkBackground, Role::text, {1, 1, 1, 0.9}},
        {darkBackground, darkBackground, Role::text, {0.92, 0.94, 0.88, 1}},
        {darkBackground, darkBackground, Role::line, {0.72, 0.76, 0.68, 1}},
        {darkBackground, darkBackground, Role::minorLine, {0.50, 0.54, 0.47, 1}},
        {darkBackground, darkBackground, Role::hairline, {0.40, 0.43, 0.38, 1}},
        {lightBackground, lightBackground, Role::text, {0.08, 0.08, 0.07, 1}},
        {lightBackground, lightBackground, Role::line, {0.18, 0.18, 0.16, 1}},
        {lightBackground, lightBackground, Role::minorLine, {0.38, 0.38, 0.34, 1}},
        {lightBackground, lightBackground, Role::hairline, {0.52, 0.52, 0.47, 1}},
        // On a mid grey (dark: L < 0.5) even the light text grey falls short: white.
        {{0.55, 0.55, 0.55, 1}, {0.55, 0.55, 0.55, 1}, Role::text, {1, 1, 1, 1}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PlotLiveContrastPolicy::resolvedColor(c.requested, c.background, c.role), c.expected)
            << c.requested.toHex().toStdString() << " role " << static_cast<int>(c.role);
    }
}
