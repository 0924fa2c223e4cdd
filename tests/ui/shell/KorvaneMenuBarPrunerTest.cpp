// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/KorvaneMenuBarPruner.h"

#include "common/TestSupport.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace Pruner = korvane::ui::KorvaneMenuBarPruner;

namespace {

QStringList menuTitles(const QMenuBar &bar)
{
    QStringList titles;
    for (const QAction *item : bar.actions())
        titles.append(item->text());
    return titles;
}

} // namespace

TEST(KorvaneMenuBarPruner, RemovesExactlyTheHiddenTopLevelMenus)
{
    QMenuBar bar;
    for (const char *title : {"File", "Edit", "Format", "View", "Window", "Help", "view"})
        bar.addMenu(QString::fromLatin1(title));
    QMenu *edit = bar.actions().at(1)->menu();
    edit->addMenu(QStringLiteral("Format"));

    EXPECT_EQ(Pruner::removeHiddenTopLevelMenus(bar), (QStringList {QStringLiteral("Format"), QStringLiteral("View")}));
    EXPECT_EQ(menuTitles(bar),
        (QStringList {QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Window"), QStringLiteral("Help"),
            QStringLiteral("view")}));
    EXPECT_EQ(edit->actions().size(), 1);
    EXPECT_TRUE(Pruner::removeHiddenTopLevelMenus(bar).isEmpty());
}

TEST(KorvaneMenuBarPruner, SchedulesFourRetriesThatReadTheMenuBarWhenTheyRun)
{
    EXPECT_EQ(Pruner::hiddenTopLevelMenuTitles(), (QSet<QString> {QStringLiteral("Format"), QStringLiteral("View")}));
    QList<double> delays;
    QList<std::function<void()>> operations;
    QMenuBar *current = nullptr;
    Pruner::scheduleApplicationMenuPruningRetries([&current] { return current; },
        [&](double delay, std::function<void()> operation) {
            delays.append(delay);
            operations.append(std::move(operation));
        });
    EXPECT_EQ(delays, (QList<double> {0.05, 0.25, 1.0, 2.0}));

    // Without a menu bar a retry does nothing; one that appears later is pruned by the next.
    operations[0]();
    QMenuBar bar;
    bar.addMenu(QStringLiteral("View"));
    current = &bar;
    operations[1]();
    EXPECT_TRUE(bar.actions().isEmpty());
}
