// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/package/MatplotlibFigureFileName.h"

#include <gtest/gtest.h>

using korvane::exporting::MatplotlibFigureFileName;

TEST(MatplotlibFigureFileNameTest, SanitizedStems)
{
    const struct
    {
        const char *input;
        const char *stem;
    } cases[] = {
        {"Spectrum run 2.1", "Spectrum_run_2_1"},
        {"résumé (1)", "résumé__1"},
        {"-edge-", "-edge-"},
        {"_edge_", "edge"},
        {"", "korvane-figure"},
        {"___", "korvane-figure"},
        {"!?*", "korvane-figure"},
        {"a/b\\c", "a_b_c"},
        {"Ω 測定", "Ω_測定"},
        {"x\U0001F600y", "x_y"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MatplotlibFigureFileName::sanitizedStem(QString::fromUtf8(c.input)), QString::fromUtf8(c.stem))
            << c.input;
}
