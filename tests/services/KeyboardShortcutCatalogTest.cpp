// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/help/KeyboardShortcutCatalog.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>

namespace korvane {
namespace {

using services::KeyboardShortcutEntry;

TEST(KeyboardShortcutCatalog, HoldsTheEightGroupsInOrder)
{
    const std::pair<const char *, const char *> expected[] = {{"app-workspace", "App and Workspace"},
        {"navigation", "Navigation"}, {"assistant-input", "Assistant Text Input"},
        {"data-import-variables", "Data Import and Variables"}, {"figure-chart-annotations", "Figures and Charts"},
        {"compose", "Compose"}, {"dialogs-sheets", "Dialogs and Sheets"}, {"gestures", "Gestures"}};
    const auto &groups = services::KeyboardShortcutCatalog::groups();
    ASSERT_EQ(groups.size(), std::size(expected));
    for (qsizetype i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].id, QString::fromUtf8(expected[i].first));
        EXPECT_EQ(groups[i].title, QString::fromUtf8(expected[i].second));
    }
}

TEST(KeyboardShortcutCatalog, EntriesAreUniqueAndKeepTheirAreasAndKinds)
{
    QSet<QString> ids;
    int gestures = 0;
    int entries = 0;
    QHash<QString, KeyboardShortcutEntry> byId;
    for (const auto &group : services::KeyboardShortcutCatalog::groups()) {
        for (const KeyboardShortcutEntry &entry : group.entries) {
            ids.insert(entry.id);
            byId.insert(entry.id, entry);
            ++entries;
            gestures += entry.kind == KeyboardShortcutEntry::Kind::gesture;
            if (group.id != QLatin1String("figure-chart-annotations"))
                EXPECT_EQ(entry.area, group.title) << entry.id.toStdString();
            else
                EXPECT_NE(entry.area, group.title) << entry.id.toStdString();
        }
    }
    EXPECT_EQ(entries, 46);
    EXPECT_EQ(ids.size(), 46);
    EXPECT_EQ(gestures, 8);

    using K = KeyboardShortcutEntry::Kind;
    const KeyboardShortcutEntry examples[] = {
        {"remote-import-connect", "Connect to a remote server",
            "Applies in the SFTP connection form in Import & Assign.", {"↩"}, "Data Import and Variables", K::gesture},
        {"select-file-tabs", "Select file tabs",
            "Click selects one tab; Command-click toggles a tab; Shift-click selects the range from the last clicked "
            "tab.",
            {"Click", "⌘-click", "⇧-click"}, "Data Import and Variables", K::gesture},
        {"animated-surface-timeline", "Play, step or jump an animated 3D surface",
            "Available while the surface timeline is focused. Space plays or pauses; the arrows pause and step one "
            "frame; Home and End jump to the first and last frame.",
            {"Space", "←", "→", "Home", "End"}, "Animated 3D Surface", K::keyboardShortcut},
        {"save-workspace-as", "Save Workspace As", std::nullopt, {"Command", "Shift", "S"}, "App and Workspace",
            K::keyboardShortcut},
        {"focus-ai-assistant", "AI Assistant", "Opens or focuses the assistant from the app menu or titlebar hint.",
            {"Command", "L"}, "Navigation", K::keyboardShortcut},
    };
    for (const KeyboardShortcutEntry &example : examples)
        EXPECT_EQ(byId.value(example.id), example) << example.id.toStdString();
}

} // namespace
} // namespace korvane
