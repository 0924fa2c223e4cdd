// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneColorPicker.h"

#include "common/TestSupport.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QColorDialog>

using namespace korvane::ui;
using korvane::model::CodableColor;

namespace {

QString accessibilityValue(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Value) : QString();
}

} // namespace

TEST(KorvaneColorPicker, HexTextClampsEachComponentAndIgnoresOpacity)
{
    struct Case
    {
        const char *name;
        QColor color;
        const char *text;
    };
    const Case cases[] = {
        {"red", QColor::fromRgbF(1, 0, 0), "#FF0000"},
        {"half rounds up", QColor::fromRgbF(1, 0.5f, 0), "#FF8000"},
        {"half-transparent white", QColor::fromRgbF(1, 1, 1, 0.5f), "#FFFFFF"},
        {"extended range", QColor::fromRgbF(1.5f, -0.25f, 0.2f), "#FF0033"},
        {"no colour", QColor(), "#000000"},
        {"hsv", QColor::fromHsv(120, 255, 255), "#00FF00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(korvaneHexText(c.color), QString::fromUtf8(c.text)) << c.name;
}

TEST(KorvaneColorPicker, AClearingResetIsInEffectWhileNoColourIsStored)
{
    std::optional<CodableColor> stored;
    const auto binding = bindingTo(stored);
    KorvaneColorReset reset = KorvaneColorReset::clearing(binding, QStringLiteral("Use automatic fill"));
    EXPECT_EQ(reset.title, QStringLiteral("Automatic"));
    EXPECT_TRUE(reset.isActive);
    KorvaneColorResetButton button(reset);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Use automatic fill"));

    stored = CodableColor {1, 0, 0, 1};
    button.setReset(KorvaneColorReset::clearing(binding));
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Automatic"));
    button.click();
    EXPECT_FALSE(stored.has_value());
}

TEST(KorvaneColorPicker, TheOptionalFieldTurnsExplicitOnAPickAndBackOnAuto)
{
    std::optional<CodableColor> stored;
    const QColor automatic = QColor::fromRgbF(0.2f, 0.4f, 0.6f);
    KorvaneInspectorOptionalColorField field(QStringLiteral("Line Colour"), bindingTo(stored), automatic);
    KorvaneNativeColorWell *well = field.well();
    EXPECT_EQ(field.valueText(), QStringLiteral("Automatic"));
    EXPECT_EQ(well->color(), automatic);
    EXPECT_EQ(accessibilityValue(well), QStringLiteral("Automatic"));
    EXPECT_TRUE(field.resetButton()->isHidden());

    well->activate();
    ASSERT_NE(well->colorDialog(), nullptr);
    EXPECT_TRUE(well->colorDialog()->testOption(QColorDialog::ShowAlphaChannel));
    well->colorDialog()->setCurrentColor(QColor::fromRgbF(1, 0, 0));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, (CodableColor {1, 0, 0, 1}));
    EXPECT_EQ(field.valueText(), QStringLiteral("#FF0000"));
    EXPECT_FALSE(field.resetButton()->isHidden());
    EXPECT_EQ(field.resetButton()->text(), QStringLiteral("Auto"));
    EXPECT_EQ(field.resetButton()->accessibleName(), QStringLiteral("Use automatic line colour"));

    field.resetButton()->click();
    EXPECT_FALSE(stored.has_value());
    EXPECT_EQ(well->color(), automatic);
    EXPECT_EQ(field.valueText(), QStringLiteral("Automatic"));
}

TEST(KorvaneColorPicker, DisablingTheFieldDetachesAnOpenPicker)
{
    QColor model = Qt::blue;
    KorvaneInspectorColorField field(QStringLiteral("Fill"), bindingTo(model), false);
    EXPECT_EQ(field.valueText(), QStringLiteral("#0000FF"));
    KorvaneNativeColorWell *well = field.well();
    well->activate();
    QPointer<QColorDialog> picker = well->colorDialog();
    ASSERT_TRUE(picker);
    EXPECT_FALSE(picker->testOption(QColorDialog::ShowAlphaChannel));
    picker->setCurrentColor(Qt::green);
    EXPECT_EQ(model, QColor(Qt::green));

    field.setEnabled(false);
    EXPECT_EQ(well->colorDialog(), nullptr);
    if (picker)
        picker->setCurrentColor(Qt::red);
    EXPECT_EQ(model, QColor(Qt::green));
    // A disabled well cannot be activated.
    well->activate();
    EXPECT_EQ(well->colorDialog(), nullptr);
}

TEST(KorvaneColorPicker, AColourWellWithAResetButton)
{
    QColor model = Qt::black;
    std::optional<CodableColor> optional = CodableColor {0, 0, 0, 1};
    KorvaneColorWell well(
        QStringLiteral("Marker"), bindingTo(model), true, KorvaneColorReset::clearing(bindingTo(optional)));
    EXPECT_EQ(well.well()->accessibleName(), QStringLiteral("Marker"));
    EXPECT_EQ(well.well()->size(), QSize(34, 18));
    ASSERT_NE(well.resetButton(), nullptr);
    EXPECT_TRUE(well.resetButton()->isEnabled());
}
