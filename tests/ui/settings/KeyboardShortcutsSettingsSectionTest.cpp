// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/KeyboardShortcutsSettingsSectionView.h"

#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneColor.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using services::KeyboardShortcutEntry;
using services::KeyboardShortcutGroup;
using K = KeyboardShortcutEntry::Kind;

KeyboardShortcutEntry entry(const char *id, K kind, QStringList keys = {"Command", "1"})
{
    return {QString::fromUtf8(id), QString::fromUtf8(id), std::nullopt, keys, QStringLiteral("Area"), kind};
}

QStringList idsOf(const QList<KeyboardShortcutGroup> &groups)
{
    QStringList ids;
    for (const KeyboardShortcutGroup &group : groups) {
        QStringList entries;
        for (const KeyboardShortcutEntry &item : group.entries)
            entries.append(item.id);
        ids.append(group.id + ":" + group.title + ":" + entries.join(','));
    }
    return ids;
}

TEST(KeyboardShortcutsSettingsSection, SplitsTheCatalogueIntoShortcutAndGestureGroups)
{
    const QList<KeyboardShortcutGroup> catalogue {
        {"mixed", "Mixed", {entry("a", K::keyboardShortcut), entry("b", K::gesture), entry("c", K::keyboardShortcut)}},
        {"only-gestures", "Gestures", {entry("d", K::gesture)}},
        {"only-keys", "Keys", {entry("e", K::keyboardShortcut)}},
        {"empty", "Empty", {}},
    };
    EXPECT_EQ(idsOf(ui::keyboardShortcutGroups(catalogue)), (QStringList {"mixed:Mixed:a,c", "only-keys:Keys:e"}));
    EXPECT_EQ(idsOf(ui::gestureShortcutGroups(catalogue)),
        (QStringList {"mixed-gestures:Mixed:b", "only-gestures-gestures:General Gestures:d"}));

    EXPECT_EQ(idsOf(ui::gestureShortcutGroups(services::KeyboardShortcutCatalog::groups())),
        (QStringList {"data-import-variables-gestures:Data Import and Variables:start-column-rename,"
                      "open-remote-import-folder,select-file-tabs,remote-import-connect",
            "gestures-gestures:General Gestures:chart-drag-create-or-select,drag-legends-colorbars-axis-labels,"
            "move-and-resize-floating-panels,rotate-3d-camera"}));
}

TEST(KeyboardShortcutsSettingsSection, ListsGesturesOnlyWhenThereAreSome)
{
    const auto texts = [](const QWidget &section) {
        QStringList found;
        for (const ui::KorvaneTextLabel *label : section.findChildren<ui::KorvaneTextLabel *>())
            found.append(label->text());
        return found;
    };
    const ui::KeyboardShortcutsSettingsSectionView keysOnly({{"keys", "Keys", {entry("only", K::keyboardShortcut)}}});
    EXPECT_TRUE(texts(keysOnly).contains("Keyboard Shortcuts"));
    EXPECT_FALSE(texts(keysOnly).contains("Gestures"));
    EXPECT_TRUE(texts(keysOnly).contains("Existing app shortcuts and gestures. This reference is read-only and follows "
                                         "the shortcuts already implemented in Korvane."));

    const ui::KeyboardShortcutsSettingsSectionView full;
    EXPECT_TRUE(texts(full).contains("Gestures"));
    EXPECT_TRUE(texts(full).contains("General Gestures"));
    EXPECT_TRUE(texts(full).contains("Opens or focuses the assistant from the app menu or titlebar hint."));
}

TEST(KeyboardShortcutsSettingsSection, KeyCapsStackWhenTheRowDoesNotFit)
{
    const ui::ShortcutKeyCluster cluster({"Space", "←", "→", "Home", "End"}, K::keyboardShortcut);
    const double rowWidth = cluster.sizeHint().width();
    const QList<QRectF> row = cluster.capRects(rowWidth);
    ASSERT_EQ(row.size(), 5);
    EXPECT_DOUBLE_EQ(row[1].left(), row[0].right() + 5.0);
    EXPECT_DOUBLE_EQ(row[4].top(), 0.0);
    EXPECT_EQ(cluster.heightForWidth(int(rowWidth)), 22);

    const double narrow = rowWidth - 10.0;
    const QList<QRectF> column = cluster.capRects(narrow);
    EXPECT_FALSE(cluster.fitsInRow(narrow));
    for (const QRectF &cap : column)
        EXPECT_DOUBLE_EQ(cap.right(), narrow);
    EXPECT_DOUBLE_EQ(column[1].top(), column[0].bottom() + 5.0);
    EXPECT_EQ(cluster.heightForWidth(int(narrow)), 5 * 22 + 4 * 5);
    EXPECT_EQ(cluster.accessibleName(), "Space ← → Home End");

    const ui::ShortcutKeyCluster gesture({"Drag"}, K::gesture);
    EXPECT_EQ(&gesture.keyColor(), &ui::KorvaneColor::accent());
    EXPECT_EQ(&cluster.keyColor(), &ui::KorvaneColor::text());
}

TEST(KeyboardShortcutsSettingsSection, KeyCapsReadAsThisPlatformWritesKeys)
{
    struct Case
    {
        QStringList catalogue;
        QStringList caps;
    };
    const Case cases[] = {
        {{"Command", "1"}, {"Ctrl+1"}},
        {{"Command", "Shift", "O"}, {"Ctrl+Shift+O"}},
        {{"Command", "Shift", "Z"}, {"Ctrl+Shift+Z"}},
        {{"Return"}, {"Return"}},
        {{"Space", "\u2190", "\u2192", "Home", "End"}, {"Space", "\u2190", "\u2192", "Home", "End"}},
        {{"\u2190", "\u2192", "\u21E7\u2190", "\u21E7\u2192"}, {"\u2190", "\u2192", "Shift+\u2190", "Shift+\u2192"}},
        {{"Click", "\u2318-click", "\u21E7-click"}, {"Click", "Ctrl+click", "Shift+click"}},
        {{"Double-click"}, {"Double-click"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ui::platformKeyCaps(c.catalogue), c.caps) << c.catalogue.join(' ').toStdString();

    // No cap of the whole reference names the Mac's keys.
    const ui::KeyboardShortcutsSettingsSectionView view(services::KeyboardShortcutCatalog::groups());
    const QList<ui::ShortcutKeyCluster *> clusters = view.findChildren<ui::ShortcutKeyCluster *>();
    ASSERT_FALSE(clusters.isEmpty());
    for (const ui::ShortcutKeyCluster *cluster : clusters) {
        const QString caps = cluster->accessibleName();
        for (const char *mac : {"Command", "\u2318", "\u21E7"})
            EXPECT_FALSE(caps.contains(QString::fromUtf8(mac))) << caps.toStdString();
    }
}

} // namespace
} // namespace korvane
