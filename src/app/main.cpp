// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "app/KorvaneApp.h"
#include "app/LaunchArguments.h"
#include "render/text/QtTextMeasurer.h"

#include <QtCore/QDir>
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
    QApplication application(argc, argv);
    // Layouts below the drawing layer measure text with the fonts the painters draw in.
    korvane::render::registerTextMeasurer();
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setOrganizationName(QStringLiteral("Korvane"));
    // The installed desktop entry, so the desktop shows the window with its name and icon.
    QApplication::setDesktopFileName(QStringLiteral("app.korvane.Korvane"));
    // Only closing the main window quits; the other windows come and go.
    QApplication::setQuitOnLastWindowClosed(false);

    korvane::app::KorvaneApp korvane(korvane::app::LaunchOptions::standard());
    const QList<QUrl> incoming = korvane::app::incomingURLs(QApplication::arguments().mid(1), QDir::currentPath());
    switch (korvane.launch(incoming)) {
    case korvane::app::KorvaneApp::LaunchOutcome::forwarded:
        return 0;
    case korvane::app::KorvaneApp::LaunchOutcome::failed:
        return 1;
    case korvane::app::KorvaneApp::LaunchOutcome::running:
        break;
    }
    return QApplication::exec();
}
