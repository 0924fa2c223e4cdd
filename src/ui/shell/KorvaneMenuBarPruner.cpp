// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/KorvaneMenuBarPruner.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace korvane::ui::KorvaneMenuBarPruner {

const QSet<QString> &hiddenTopLevelMenuTitles()
{
    static const QSet<QString> titles {QStringLiteral("Format"), QStringLiteral("View")};
    return titles;
}

QStringList removeHiddenTopLevelMenus(QMenuBar &menuBar)
{
    QList<QAction *> marked;
    QStringList titles;
    for (QAction *item : menuBar.actions()) {
        if (hiddenTopLevelMenuTitles().contains(item->text())) {
            marked.append(item);
            titles.append(item->text());
        } else if (item->menu() && hiddenTopLevelMenuTitles().contains(item->menu()->title())) {
            marked.append(item);
            titles.append(item->menu()->title());
        }
    }
    for (QAction *item : marked)
        menuBar.removeAction(item);
    return titles;
}

void scheduleApplicationMenuPruningRetries(const MenuBarLookup &lookup, const DeferredScheduler &schedule)
{
    for (double delay : retryDelays) {
        schedule(delay, [lookup] {
            if (QMenuBar *menuBar = lookup())
                removeHiddenTopLevelMenus(*menuBar);
        });
    }
}

void defaultDeferredPruningScheduler(double delaySeconds, std::function<void()> operation)
{
    QTimer::singleShot(static_cast<int>(delaySeconds * 1000.0), QCoreApplication::instance(), std::move(operation));
}

void pruneWithRetries(const MenuBarLookup &lookup)
{
    if (QMenuBar *menuBar = lookup())
        removeHiddenTopLevelMenus(*menuBar);
    scheduleApplicationMenuPruningRetries(lookup, defaultDeferredPruningScheduler);
}

} // namespace korvane::ui::KorvaneMenuBarPruner
