// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/AppearanceMenu.h"

#include "common/TestSupport.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMenu>

using korvane::ui::AppearanceMenu;
using korvane::ui::KorvaneAppearance;
using korvane::ui::KorvaneAppearanceSetting;

namespace {

struct AppearanceMenuBench
{
    QTemporaryDir folder;
    QSettings defaults {folder.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
    KorvaneAppearanceSetting setting {defaults};
    AppearanceMenu menu {setting};

    QStringList itemSymbols() const
    {
        QStringList symbols;
        for (QAction *item : menu.choices()->actions())
            symbols.append(item->data().toString());
        return symbols;
    }
    QStringList itemTitles() const
    {
        QStringList titles;
        for (QAction *item : menu.choices()->actions())
            titles.append(item->text());
        return titles;
    }
};

} // namespace

TEST(AppearanceMenu, TheButtonAndItemsShowTheStoredChoice)
{
    struct Case
    {
        std::optional<const char *> stored;
        const char *buttonSymbol;
        QStringList itemSymbols;
    };
    const QList<Case> cases {
        {std::nullopt, "circle.lefthalf.filled", {"checkmark", "sun.max", "moon"}},
        {"dark", "moon", {"circle.lefthalf.filled", "sun.max", "checkmark"}},
        {"light", "sun.max", {"circle.lefthalf.filled", "checkmark", "moon"}},
        {"Dark", "circle.lefthalf.filled", {"checkmark", "sun.max", "moon"}},
        {"", "circle.lefthalf.filled", {"checkmark", "sun.max", "moon"}},
    };
    for (const Case &c : cases) {
        AppearanceMenuBench bench;
        if (c.stored)
            bench.setting.setRawValue(QString::fromUtf8(*c.stored));
        EXPECT_EQ(bench.menu.buttonSymbol(), QString::fromUtf8(c.buttonSymbol)) << c.stored.value_or("(none)");
        EXPECT_EQ(bench.itemSymbols(), c.itemSymbols) << c.stored.value_or("(none)");
    }
}

TEST(AppearanceMenu, ItOffersTheThreeChoicesUnderItsIdentifier)
{
    AppearanceMenuBench bench;
    EXPECT_EQ(bench.itemTitles(), QStringList({"System", "Light", "Dark"}));
    EXPECT_EQ(bench.menu.objectName(), QStringLiteral("topbar-appearance-menu"));
    EXPECT_EQ(bench.menu.toolTip(), QStringLiteral("Appearance"));
    EXPECT_EQ(bench.menu.size(), QSize(28, 26));
}

TEST(AppearanceMenu, ChoosingWritesTheRawValueAndAnotherMenuOnTheSettingFollows)
{
    AppearanceMenuBench bench;
    AppearanceMenu other(bench.setting);
    bench.menu.choices()->actions().at(2)->trigger();
    EXPECT_EQ(bench.defaults.value("korvane.appearance").toString(), QStringLiteral("dark"));
    EXPECT_EQ(other.buttonSymbol(), QStringLiteral("moon"));

    QSignalSpy writes(&bench.setting, &KorvaneAppearanceSetting::rawValueChanged);
    bench.menu.choices()->actions().at(2)->trigger();
    EXPECT_EQ(writes.count(), 0) << "the current choice again changes nothing";

    bench.setting.setRawValue(QStringLiteral("sepia"));
    bench.menu.choices()->actions().at(0)->trigger();
    EXPECT_EQ(bench.defaults.value("korvane.appearance").toString(), QStringLiteral("system"));
}
