// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneTabSelector.h"

#include "ControlsTestSupport.h"
#include "common/TestSupport.h"

#include <QtGui/QAccessible>
#include <QtTest/QTest>

using namespace korvane::ui;
using Arrangement = KorvaneTabSelectorArrangement;
using korvane::model::LineStyle;
using korvane::model::PlotSymbolType;

namespace {

QString accessibilityValue(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Value) : QString();
}

QList<KorvaneTabOption<int>> textOptions(int count)
{
    QList<KorvaneTabOption<int>> options;
    for (int i = 0; i < count; ++i)
        options.append({QStringLiteral("Option %1").arg(i), i});
    return options;
}

} // namespace

TEST(KorvaneTabSelectorArrangement, ArrangesRowsThatFitOrFallsBackInProportion)
{
    struct Case
    {
        const char *name;
        QList<double> needs;
        QList<bool> isIcon;
        double available;
        int maximumRows;
        bool made;
        Arrangement expected;
    };
    const QList<bool> texts3(3, false);
    const Case cases[] = {
        {"equal shares below the level, wide cells their need", {40, 40, 40, 40, 120}, QList<bool>(5, false), 300, 1,
            true, {{{0, 1, 2, 3, 4}}, {43, 43, 43, 43, 120}}},
        {"two halves when one row is too narrow", {100, 100, 100}, texts3, 250, 2, true,
            {{{0, 1}, {2}}, {124, 124, 250}}},
        {"icons above texts even when one row would do", {30, 30, 30, 30}, {true, false, true, false}, 300, 2, true,
            {{{0, 2}, {1, 3}}, {149, 149, 149, 149}}},
        {"one row allowed and too narrow: shrunk in proportion", {50, 100}, {false, false}, 77, 1, false,
            {{{0, 1}}, {25, 50}}},
        {"narrower than the gaps: nothing left", {50, 100}, {false, false}, 1, 1, false, {{{0, 1}}, {0, 0}}},
        {"two rows still too narrow: the halves in proportion", {100, 100, 100}, texts3, 150, 2, false,
            {{{0, 1}, {2}}, {74, 74, 150}}},
        {"icon and text rows still too narrow", {100, 100}, {true, false}, 50, 2, false, {{{0}, {1}}, {50, 50}}},
    };
    for (const Case &c : cases) {
        const std::optional<Arrangement> made = Arrangement::make(c.needs, c.isIcon, c.available, c.maximumRows);
        EXPECT_EQ(made.has_value(), c.made) << c.name;
        const Arrangement arranged
            = made ? *made : Arrangement::backstop(c.needs, c.isIcon, c.available, c.maximumRows);
        EXPECT_EQ(arranged.rows, c.expected.rows) << c.name;
        EXPECT_EQ(arranged.cellWidths, c.expected.cellWidths) << c.name;
    }
}

TEST(KorvaneTabSelectorArrangement, BuildingBlocks)
{
    EXPECT_TRUE(Arrangement::fits({}, {}, 0.0));
    EXPECT_TRUE(Arrangement::fits({0, 1}, {10, 10}, 22.0 - 0.0000005));
    EXPECT_FALSE(Arrangement::fits({0, 1}, {10, 10}, 21.99));
    EXPECT_TRUE(Arrangement::waterFill({}, 100).isEmpty());
    EXPECT_FALSE(Arrangement::make({}, {}, 100, 2).has_value());
    EXPECT_FALSE(Arrangement::iconTextRows({true, true}, 2, 2).has_value());
    EXPECT_FALSE(Arrangement::iconTextRows({true, false}, 2, 1).has_value());
    EXPECT_FALSE(Arrangement::iconTextRows({true, false}, 3, 2).has_value());
    // Seven options split with the extra one on the first row.
    const Arrangement seven = Arrangement::backstop(QList<double>(7, 50), QList<bool>(7, false), 100, 2);
    EXPECT_EQ(seven.rows, (QList<QList<int>> {{0, 1, 2, 3}, {4, 5, 6}}));
}

TEST(KorvaneTabSelectorRowsLayout, MeasuresAndPlacesRows)
{
    const KorvaneTabSelectorRowsLayout layout(2, QList<bool>(3, false));
    const QList<double> needs {100, 100, 100};
    // Without a width: one row at its ideal size, even for options that would wrap.
    EXPECT_EQ(layout.sizeThatFits(std::nullopt, needs), QSizeF(308, 30));
    EXPECT_EQ(layout.sizeThatFits(std::numeric_limits<double>::infinity(), needs), QSizeF(308, 30));
    EXPECT_EQ(layout.sizeThatFits(400, needs), QSizeF(400, 30));
    EXPECT_EQ(layout.sizeThatFits(254, needs), QSizeF(254, 58));
    const QList<QRectF> frames = layout.place(QRectF(10, 20, 254, 58), needs);
    EXPECT_EQ(frames, (QList<QRectF> {QRectF(12, 22, 124, 26), QRectF(138, 22, 124, 26), QRectF(12, 50, 250, 26)}));
}

TEST(KorvaneTabSelector, ReadyMadeOptionLists)
{
    const QList<KorvaneTabOption<LineStyle>> strokes = KorvaneTabOptions::strokes();
    ASSERT_EQ(strokes.size(), 3);
    const std::pair<const char *, LineStyle> expectedStrokes[]
        = {{"Solid", LineStyle::solid}, {"Dotted", LineStyle::dotted}, {"Fine Dotted", LineStyle::dashed}};
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(strokes[i].title, QString::fromUtf8(expectedStrokes[i].first));
        EXPECT_EQ(strokes[i].value, expectedStrokes[i].second);
        EXPECT_EQ(strokes[i].glyph, KorvaneTabGlyph(expectedStrokes[i].second));
    }
    const auto markers = KorvaneTabOptions::optionalMarkers();
    ASSERT_EQ(markers.size(), 7);
    EXPECT_EQ(markers[0].title, QStringLiteral("None"));
    EXPECT_FALSE(markers[0].value.has_value());
    EXPECT_FALSE(markers[0].glyph.has_value());
    const char *titles[] = {"Circle", "Square", "Diamond", "Triangle", "Plus", "Cross"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(markers[i + 1].title, QString::fromUtf8(titles[i]));
        EXPECT_EQ(markers[i + 1].value, static_cast<PlotSymbolType>(i));
    }
    EXPECT_EQ(KorvaneTabOptions::optionalStrokes().front().title, QStringLiteral("None"));
    EXPECT_EQ(KorvaneTabOptions::markers().size(), 6);
}

TEST(KorvaneTabSelector, ClickingWritesTheSelectionOrCallsOnSelect)
{
    LineStyle style = LineStyle::solid;
    KorvaneTabSelector<LineStyle> selector(QStringLiteral("Line style"), bindingTo(style), KorvaneTabOptions::strokes(),
        korvane::test::automationIdentifier(QStringLiteral("card.line-style")));
    selector.resize(240, 30);
    EXPECT_EQ(selector.objectName(), QStringLiteral("card.line-style"));
    EXPECT_EQ(selector.accessibleName(), QStringLiteral("Line style"));
    EXPECT_EQ(selector.property("korvaneFirstRow").toInt(), 15);
    EXPECT_EQ(accessibilityValue(&selector), QStringLiteral("Solid"));

    QTest::mouseClick(selector.cell(2), Qt::LeftButton);
    EXPECT_EQ(style, LineStyle::dashed);
    EXPECT_TRUE(selector.cell(2)->isSelected());
    EXPECT_FALSE(selector.cell(0)->isSelected());
    EXPECT_EQ(accessibilityValue(&selector), QStringLiteral("Fine Dotted"));
    // The keyboard reaches the cells too.
    QTest::keyClick(selector.cell(1), Qt::Key_Space);
    EXPECT_EQ(style, LineStyle::dotted);

    QList<LineStyle> chosen;
    KorvaneTabSelector<LineStyle> delegating(QStringLiteral("Line style"), bindingTo(style),
        KorvaneTabOptions::strokes(), {}, 1, {}, [&](const LineStyle &s) { chosen.append(s); });
    QTest::mouseClick(delegating.cell(0), Qt::LeftButton);
    EXPECT_EQ(chosen, (QList<LineStyle> {LineStyle::solid}));
    EXPECT_EQ(style, LineStyle::dotted);
}

TEST(KorvaneTabSelector, NoMatchingOptionShowsNoChromeAndAnEmptyValue)
{
    int value = 99;
    KorvaneTabSelector<int> selector(QStringLiteral("Bins"), bindingTo(value), textOptions(3));
    selector.resize(selector.sizeHint());
    selector.show();
    EXPECT_FALSE(selector.chromeRect().has_value());
    EXPECT_TRUE(accessibilityValue(&selector).isEmpty());
    value = 1;
    selector.refresh();
    ASSERT_TRUE(selector.chromeRect().has_value());
    EXPECT_EQ(*selector.chromeRect(), QRectF(selector.cell(1)->geometry()));
    EXPECT_EQ(selector.cell(1)->geometry().topLeft(), QPoint(2 + selector.cell(0)->width() + 2, 2));
}

TEST(KorvaneTabSelector, ADisabledOptionIsMutedAndCannotBeChosen)
{
    int value = 0;
    KorvaneTabSelector<int> selector(
        QStringLiteral("Bins"), bindingTo(value), textOptions(3), {}, 1, [](const int &v) { return v != 0 && v != 2; });
    selector.resize(selector.sizeHint());
    KorvaneTabSelectorCell *disabled = selector.cell(2);
    EXPECT_EQ(&disabled->tint(), &KorvaneColor::textMuted());
    QTest::mouseClick(disabled, Qt::LeftButton);
    EXPECT_EQ(value, 0);
    // The selected option keeps its chrome even when it cannot be chosen.
    EXPECT_TRUE(selector.cell(0)->isSelected());
    EXPECT_TRUE(selector.chromeRect().has_value());
    EXPECT_EQ(&selector.cell(1)->tint(), &KorvaneColor::textSecondary());
    EXPECT_EQ(&selector.cell(0)->tint(), &KorvaneColor::textMuted());
}

TEST(KorvaneTabSelector, IconOptionsShowTheirTitleAsTooltip)
{
    PlotSymbolType symbol = PlotSymbolType::circle;
    QList<KorvaneTabOption<PlotSymbolType>> options = KorvaneTabOptions::markers().mid(0, 2);
    options[1].help = QStringLiteral("Square markers");
    options.append({QStringLiteral("Text"), PlotSymbolType::cross});
    options.append({QStringLiteral("Bold"), PlotSymbolType::plus, QFont::Bold});
    KorvaneTabSelector<PlotSymbolType> selector(QStringLiteral("Marker"), bindingTo(symbol), options, {}, 2);
    EXPECT_EQ(selector.cell(0)->toolTip(), QStringLiteral("Circle"));
    EXPECT_EQ(selector.cell(1)->toolTip(), QStringLiteral("Square markers"));
    EXPECT_TRUE(selector.cell(2)->toolTip().isEmpty());
    EXPECT_TRUE(selector.cell(3)->toolTip().isEmpty());
    EXPECT_FALSE(selector.cell(3)->option().isIcon());
    // Glyph cells on the first row, text cells on the second.
    selector.resize(300, selector.heightForWidth(300));
    selector.show();
    EXPECT_EQ(selector.height(), 58);
    EXPECT_EQ(selector.cell(0)->y(), selector.cell(1)->y());
    EXPECT_EQ(selector.cell(2)->y(), selector.cell(3)->y());
    EXPECT_GT(selector.cell(2)->y(), selector.cell(0)->y());
}

TEST(KorvaneTabSelector, AnOptionCountOutsideTwoToTenIsLoggedAndStillShown)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
              if (type == QtWarningMsg)
                  warnings.append(message);
          });
    int value = 0;
    KorvaneTabSelector<int> single(QStringLiteral("Lonely"), bindingTo(value), textOptions(1));
    KorvaneTabSelector<int> many(QStringLiteral("Crowded"), bindingTo(value), textOptions(11), {}, 3);
    qInstallMessageHandler(previous);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("Lonely")));
    EXPECT_TRUE(warnings[1].contains(QStringLiteral("Crowded")));
    single.resize(100, 30);
    single.show();
    EXPECT_EQ(single.cell(0)->geometry(), QRect(2, 2, 96, 26));
    EXPECT_EQ(many.maximumRows(), 2);
    many.resize(200, many.heightForWidth(200));
    many.show();
    EXPECT_EQ(many.height(), 58);
    EXPECT_EQ(many.cell(6)->y(), 30);
}
