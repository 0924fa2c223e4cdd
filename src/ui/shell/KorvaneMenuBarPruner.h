// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <array>
#include <functional>

class QMenuBar;

namespace korvane::ui {

/// Keeps the "Format" and "View" menus out of the menu bar, whoever adds them: removes them at
/// once and again after short delays.
namespace KorvaneMenuBarPruner {

/// Runs an operation once on the main thread after a delay in seconds.
using DeferredScheduler = std::function<void(double delaySeconds, std::function<void()> operation)>;
/// The menu bar as it is when a retry runs; none when there is none.
using MenuBarLookup = std::function<QMenuBar *()>;

/// The retries' delays, each counted from the moment of scheduling.
inline constexpr std::array<double, 4> retryDelays {0.05, 0.25, 1.0, 2.0};

const QSet<QString> &hiddenTopLevelMenuTitles();

/// Removes every top-level item titled as a hidden menu, or whose submenu is; the titles
/// removed, in menu order. Titles match exactly; submenus' own items stay.
QStringList removeHiddenTopLevelMenus(QMenuBar &menuBar);

/// Hands @p schedule one pruning of the menu bar @p lookup finds then, for each retry delay.
void scheduleApplicationMenuPruningRetries(const MenuBarLookup &lookup, const DeferredScheduler &schedule);

/// Runs the operation through the event loop after the delay.
void defaultDeferredPruningScheduler(double delaySeconds, std::function<void()> operation);

/// Prunes the menu bar @p lookup finds now, then schedules the retries with the default scheduler.
void pruneWithRetries(const MenuBarLookup &lookup);

} // namespace KorvaneMenuBarPruner

} // namespace korvane::ui
