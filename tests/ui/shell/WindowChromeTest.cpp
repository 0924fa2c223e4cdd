// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/WindowChrome.h"

#include "common/TestSupport.h"

#include <limits>

namespace Chrome = korvane::ui::WindowChrome;

TEST(WindowChrome, TitleNamesTheWorkspaceFileWithoutItsExtension)
{
    const std::pair<std::optional<QUrl>, QString> cases[] = {
        {std::nullopt, QStringLiteral("Korvane")},
        {QUrl::fromLocalFile(QStringLiteral("/home/ann/My Study.vorn")), QStringLiteral("My Study — Korvane")},
        {QUrl::fromLocalFile(QStringLiteral("/data/run.2024.json")), QStringLiteral("run.2024 — Korvane")},
        {QUrl::fromLocalFile(QStringLiteral("/data/NOTES")), QStringLiteral("NOTES — Korvane")},
    };
    for (const auto &[file, title] : cases)
        EXPECT_EQ(Chrome::title(file), title);
}

TEST(WindowChrome, MinimumSizeFollowsTheContentButNeverGoesBelow700OrPastTheScreen)
{
    struct Case
    {
        double required;
        QRect available;
        QSize expected;
    };
    const Case cases[] = {
        {650, QRect(), QSize(1444, 700)},
        {900, QRect(), QSize(1444, 900)},
        {std::numeric_limits<double>::quiet_NaN(), QRect(), QSize(1444, 700)},
        {700, QRect(0, 0, 2560, 1440), QSize(1444, 700)},
        {700, QRect(0, 0, 1280, 680), QSize(1280, 680)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Chrome::minimumSize(c.required, c.available), c.expected) << c.required;
}

TEST(WindowChrome, LaunchSizeIsTheDefaultShrunkToTheScreen)
{
    const std::pair<QRect, QSize> cases[] = {
        {QRect(0, 0, 2560, 1440), QSize(1444, 800)},
        {QRect(0, 25, 1444, 800), QSize(1444, 800)},
        {QRect(0, 0, 1280, 720), QSize(1280, 720)},
        {QRect(0, 0, 1920, 600), QSize(1444, 600)},
        {QRect(), QSize(1444, 800)},
    };
    for (const auto &[available, expected] : cases)
        EXPECT_EQ(Chrome::launchSize(available), expected);
}
