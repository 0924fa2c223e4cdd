// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QUrl>

#include <functional>

class QSettings;

namespace korvane::ui {

class KorvaneAppearanceSetting;

/// What the main window asks of the application and of the windows and services beside it.
/// An absent one is a service this build does not have yet: its menu item is disabled (or, for
/// the update check, left out) and nothing calls it.
struct MainWindowServices
{
    /// Opens the settings window at its Account section.
    std::function<void()> openSettings;
    /// The update service's check (it only checks); present only where updates are offered.
    std::function<void()> checkForUpdates;
    /// Opens the wiki window; an empty URL is the home page, otherwise a wiki link's route.
    std::function<void(const QUrl &route)> showWiki;
    /// Starts the onboarding tour from the Help menu.
    std::function<void()> beginTour;
    /// Clears the workspace to an empty untitled one (after the confirmation and the question).
    std::function<void()> resetAll;
    /// Brings the main window forward, making it again when it was closed.
    std::function<void()> showMainWindow;
    /// Quits the application, asking about unsaved work first.
    std::function<void()> quit;
    /// The shared appearance choice the window follows and its appearance menu edits; required.
    KorvaneAppearanceSetting *appearance = nullptr;
    /// The user's settings, where the window keeps what it remembers (the folder of the last
    /// import); none remembers nothing.
    QSettings *userDefaults = nullptr;
};

} // namespace korvane::ui
