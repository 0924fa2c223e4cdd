// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include <gtest/gtest.h>

#include <QtCore/QStandardPaths>

#ifdef KORVANE_TEST_GUI
#include <QtWidgets/QApplication>
#else
#include <QtCore/QCoreApplication>
#endif

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Tests never touch the user's own settings or application-support folder, and never start
    // the Python engine unasked (the application's start-up leaves it cold in a test host).
    QStandardPaths::setTestModeEnabled(true);
    qputenv("KORVANE_TEST_HOST", "1");
#ifdef KORVANE_TEST_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
