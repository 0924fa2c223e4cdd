// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "app/Application.h"
#include "ui/workspace/MainWindow.h"

#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

// Without a display the platform plugin aborts with a terse message; say what is wrong instead.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fputs("korvane: no display found (DISPLAY and WAYLAND_DISPLAY are not set). "
                   "Start Korvane from a desktop session, or under xvfb-run -a.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setOrganizationName(QStringLiteral("Korvane"));

    // Made before the window: it warms the Python engine up in the background.
    const korvane::app::Application korvane;

    korvane::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
