// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/MainWindow.h"

#include "common/TestSupport.h"

#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

using korvane::ui::MainWindow;

TEST(MainWindow, OpensWithItsNameTitleAndScreenBoundedSize)
{
    MainWindow window;
    window.show();
    EXPECT_EQ(window.objectName(), QStringLiteral("main-window"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvane"));
    ASSERT_NE(window.screen(), nullptr);
    EXPECT_EQ(window.size(), MainWindow::initialSize(window.screen()->availableGeometry()));
    EXPECT_TRUE(window.isVisible());
}

TEST(MainWindow, InitialSizeNeverExceedsTheAvailableArea)
{
    struct Case
    {
        QRect available;
        QSize expected;
    };
    const Case cases[] = {
        {QRect(0, 0, 2560, 1440), QSize(1444, 800)},
        {QRect(0, 25, 1444, 800), QSize(1444, 800)},
        {QRect(0, 0, 1280, 720), QSize(1280, 720)},
        {QRect(0, 0, 1920, 600), QSize(1444, 600)},
        {QRect(), QSize(1444, 800)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MainWindow::initialSize(c.available), c.expected)
            << c.available.width() << "x" << c.available.height();
}
