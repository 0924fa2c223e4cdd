// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneInspectorMenu.h"

#include "common/TestSupport.h"

#include <QtGui/QAccessible>
#include <QtTest/QTest>

using namespace korvane::ui;
using Kind = KorvaneMenuEntry::Kind;

namespace {

QString accessibilityValue(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Value) : QString();
}

const QList<KorvaneInspectorChoice<int>> sortModes {
    {QStringLiteral("Name"), 1, QStringLiteral("Text")},
    {QStringLiteral("Kind"), 2, QStringLiteral("Text")},
    {QStringLiteral("Mean"), 3, QStringLiteral("Statistics")},
    {QStringLiteral("Manual"), 4, std::nullopt},
    {QStringLiteral("Length"), 5, QStringLiteral("Text")},
};

} // namespace

TEST(KorvaneInspectorMenu, GroupHeadingsOpenEachRunOfAGroup)
{
    const QList<KorvaneMenuEntry> rows = KorvaneMenuEntry::entries({{QStringLiteral("a1"), QStringLiteral("A")},
        {QStringLiteral("a2"), QStringLiteral("A")}, {QStringLiteral("b1"), QStringLiteral("B")},
        {QStringLiteral("none"), std::nullopt}, {QStringLiteral("a3"), QStringLiteral("A")}});
    const QList<KorvaneMenuEntry> expected {{Kind::heading, QStringLiteral("A"), -1},
        {Kind::item, QStringLiteral("a1"), 0}, {Kind::item, QStringLiteral("a2"), 1}, {Kind::separator, {}, -1},
        {Kind::heading, QStringLiteral("B"), -1}, {Kind::item, QStringLiteral("b1"), 2},
        {Kind::item, QStringLiteral("none"), 3}, {Kind::separator, {}, -1}, {Kind::heading, QStringLiteral("A"), -1},
        {Kind::item, QStringLiteral("a3"), 4}};
    EXPECT_EQ(rows, expected);
    const QList<KorvaneMenuEntry> ungrouped = KorvaneMenuEntry::entries({{QStringLiteral("x"), std::nullopt}});
    EXPECT_EQ(ungrouped, (QList<KorvaneMenuEntry> {{Kind::item, QStringLiteral("x"), 0}}));
}

TEST(KorvaneInspectorMenu, SelectsTheFirstMatchOrNothingAndSaysUnavailable)
{
    int mode = 3;
    KorvaneInspectorMenu<int> menu(QStringLiteral("Sort"), bindingTo(mode), sortModes);
    EXPECT_EQ(menu.accessibleName(), QStringLiteral("Sort"));
    EXPECT_EQ(menu.selectedPosition(), 2);
    EXPECT_EQ(menu.currentText(), QStringLiteral("Mean"));
    EXPECT_EQ(accessibilityValue(&menu), QStringLiteral("Mean"));
    EXPECT_EQ(menu.height(), 26);

    mode = 42;
    menu.refresh();
    EXPECT_EQ(menu.currentIndex(), -1);
    EXPECT_EQ(accessibilityValue(&menu), QStringLiteral("Unavailable"));

    // Two choices with one value: the first is selected.
    QList<KorvaneInspectorChoice<int>> twins = sortModes;
    twins.append({QStringLiteral("Mean again"), 3, std::nullopt});
    mode = 3;
    menu.setChoices(bindingTo(mode), twins);
    EXPECT_EQ(menu.selectedPosition(), 2);
}

TEST(KorvaneInspectorMenu, RebuildsOnlyWhenTheChoicesChange)
{
    int mode = 1;
    KorvaneInspectorMenu<int> menu(QStringLiteral("Sort"), bindingTo(mode), sortModes);
    const QAbstractItemModel *built = menu.model();
    mode = 2;
    menu.setChoices(bindingTo(mode), sortModes);
    EXPECT_EQ(menu.model(), built);
    EXPECT_EQ(menu.selectedPosition(), 1);
    menu.setChoices(bindingTo(mode), sortModes.mid(0, 2));
    EXPECT_NE(menu.model(), built);
    EXPECT_EQ(menu.count(), 3); // heading and two items
}

TEST(KorvaneInspectorMenu, TheKeyboardChoosesItemsAndSkipsHeadings)
{
    int mode = 2;
    KorvaneInspectorMenu<int> menu(QStringLiteral("Sort"), bindingTo(mode), sortModes);
    QTest::keyClick(&menu, Qt::Key_Down);
    EXPECT_EQ(mode, 3);
    QTest::keyClick(&menu, Qt::Key_Down);
    EXPECT_EQ(mode, 4);
    QTest::keyClick(&menu, Qt::Key_Up);
    QTest::keyClick(&menu, Qt::Key_Up);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(accessibilityValue(&menu), QStringLiteral("Kind"));
}

TEST(KorvaneInspectorMenu, LineStyleOrNoneKeepsTheStyleWhileHidden)
{
    bool visible = true;
    korvane::model::LineStyle style = korvane::model::LineStyle::dotted;
    const auto selection = lineStyleSelection(bindingTo(visible), bindingTo(style));
    EXPECT_EQ(selection(), korvane::model::LineStyle::dotted);
    selection.set(std::nullopt);
    EXPECT_FALSE(visible);
    EXPECT_EQ(style, korvane::model::LineStyle::dotted);
    EXPECT_EQ(selection(), std::nullopt);
    visible = true;
    EXPECT_EQ(selection(), korvane::model::LineStyle::dotted);
    visible = false;
    selection.set(korvane::model::LineStyle::dashed);
    EXPECT_TRUE(visible);
    EXPECT_EQ(style, korvane::model::LineStyle::dashed);
}

TEST(KorvaneInspectorMenu, SizesSnapToTheControlsGridInsideItsRange)
{
    struct Case
    {
        double step;
        double written;
        double stored;
    };
    const Case cases[] = {
        {0.5, 2.6, 2.5},
        {0.5, 2.75, 3.0},
        {0.5, 20.0, 10.0},
        {0.5, -3.0, 1.0},
        // A step of zero or less only clamps.
        {0.0, 2.6, 2.6},
        {-1.0, 20.0, 10.0},
    };
    for (const Case &c : cases) {
        double size = 0.0;
        korvane::model::PlotSizeControl control;
        control.lowerBound = 1.0;
        control.upperBound = 10.0;
        control.step = c.step;
        const KorvaneBinding<double> binding = snapped(bindingTo(size), control);
        binding.set(c.written);
        EXPECT_EQ(size, c.stored) << c.step << " " << c.written;
        size = 7.3;
        EXPECT_EQ(binding(), 7.3);
    }
}
